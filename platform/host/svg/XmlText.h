// Text as the drawing's XML holds it, well-formed whatever the bytes: each bad
// UTF-8 sequence (Utf8Text.h) and each character XML 1.0 forbids (the C0
// controls but tab, line feed and carriage return; U+FFFE and U+FFFF) is
// written as U+FFFD; markup is escaped; in an attribute tab, line feed and
// carriage return are written as references, and in content a carriage
// return, so that a reader's normalising keeps them.
#pragma once
#include <string>
#include <string_view>

namespace kxhost {

enum class XmlPlace { content, attribute };

void appendXmlText(std::string& out, std::string_view text, XmlPlace place);

}  // namespace kxhost
