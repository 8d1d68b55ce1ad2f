// The text prompt and the web-address opener the stand-in host offers: the
// scripted user answers the one and keeps what the other opened.
#pragma once
#include "Host.h"

namespace kxhost {

Host::SuiteOffer textPromptSuiteOffer();
Host::SuiteOffer urlSuiteOffer();

}  // namespace kxhost
