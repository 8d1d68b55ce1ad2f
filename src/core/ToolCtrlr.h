// The tool controller base: what the tool panels rely on.
#pragma once
#include "KALDORIX4Ctrlr.h"

class ToolCtrlr : public KALDORIX4PanelCtrlr {};
