// The values a dictionary holds, shared by art dictionaries and free ones.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "AIDictionary.h"

namespace kxhost::doc {

// The type tag and the variant alternative must agree, since a reader picks the alternative by the
// tag; the makers below set both in one step. A default value is kUnknownEntry with an empty
// variant. AIReal and int32_t stay apart: integer(1) and real(1) are different entries.
struct EntryValue {
  int32_t type = kUnknownEntry;  // AIEntryType
  std::variant<std::monostate, int32_t, bool, AIReal, std::string, AIRealPoint, AIArtHandle, AISymbolHandle> value;

  static EntryValue integer(int32_t v) { return {kIntegerEntry, v}; }
  static EntryValue boolean(bool v) { return {kBooleanEntry, v}; }
  static EntryValue real(AIReal v) { return {kRealEntry, v}; }
  static EntryValue string(std::string v) { return {kStringEntry, std::move(v)}; }
  static EntryValue point(AIRealPoint v) { return {kPointEntry, v}; }
  static EntryValue art(AIArtHandle v) { return {kArtEntry, v}; }
  static EntryValue symbol(AISymbolHandle v) { return {kSymbolEntry, v}; }
};

using Dictionary = std::map<std::string, EntryValue>;

}  // namespace kxhost::doc
