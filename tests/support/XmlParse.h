// A real XML parser's reading of a file: whether it is well-formed, with the
// character data of each element and the attributes, decoded, so a test sees
// what an SVG reader sees.
#pragma once
#include <expat.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct XmlReading {
  bool wellFormed = false;
  std::string error;  // the parser's, with its line, when not well-formed
  struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
  };
  std::vector<Element> elements;  // in the order they open

  // The first element of that name, or null.
  const Element* first(std::string_view name) const {
    for (const Element& e : elements)
      if (e.name == name) return &e;
    return nullptr;
  }
};

inline XmlReading parseXml(std::string_view text) {
  struct State {
    XmlReading reading;
    std::vector<size_t> open;
  } state;
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(
      parser.get(),
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& s = *static_cast<State*>(data);
        XmlReading::Element e{name, {}, {}};
        for (const XML_Char** a = attributes; *a; a += 2) e.attributes[a[0]] = a[1];
        s.open.push_back(s.reading.elements.size());
        s.reading.elements.push_back(std::move(e));
      },
      [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
    auto& s = *static_cast<State*>(data);
    if (!s.open.empty()) s.reading.elements[s.open.back()].text.append(text, size_t(length));
  });
  bool ok = true;
  for (size_t at = 0; ok && at < text.size(); at += 1 << 20) {
    const std::string_view piece = text.substr(at, 1 << 20);
    ok = XML_Parse(parser.get(), piece.data(), int(piece.size()), XML_FALSE) == XML_STATUS_OK;
  }
  ok = ok && XML_Parse(parser.get(), "", 0, XML_TRUE) == XML_STATUS_OK;
  state.reading.wellFormed = ok;
  if (!ok)
    state.reading.error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                          std::to_string(XML_GetCurrentLineNumber(parser.get()));
  return state.reading;
}
