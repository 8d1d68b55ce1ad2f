#include "BlockData.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "AICharacterEncoding.h"
#include "AIColor.h"
#include "KALDORIX4Globals.h"
#include "TextEncodings.h"
#include "framework/Suites.h"

namespace {

constexpr size_t kPascalTextLength = 255;

char spaceForBreaks(char c) { return c == '\t' || c == '\r' || c == '\n' ? ' ' : c; }

// Appends "tag TAB value CR" unless the block would outgrow kBlockDataSize.
void appendLine(char* text, std::string_view tag, std::string_view value) {
  const size_t length = strnlen(text, kBlockDataSize);
  if (length + tag.size() + value.size() + 2 >= kBlockDataSize) return;
  char* end = text + length;
  end = std::copy(tag.begin(), tag.end(), end);
  *end++ = '\t';
  for (char c : value) *end++ = spaceForBreaks(c);
  *end++ = '\r';
  *end = '\0';
}

// snprintf into the scratch area; false when the value does not fit it.
template <typename... Args>
bool format(char (&out)[kBlockValueSize], const char* pattern, Args... args) {
  const int n = std::snprintf(out, sizeof out, pattern, args...);
  return n >= 0 && static_cast<size_t>(n) < sizeof out;
}

bool formatColor(char (&out)[kBlockValueSize], const AIColor& color) {
  double r[4] = {0, 0, 0, 0};
  switch (color.kind) {
    case kGrayColor:
      r[0] = color.c.g.gray;
      break;
    case kFourColor:
      r[0] = color.c.f.cyan, r[1] = color.c.f.magenta, r[2] = color.c.f.yellow, r[3] = color.c.f.black;
      break;
    case kThreeColor:
      r[0] = color.c.rgb.red, r[1] = color.c.rgb.green, r[2] = color.c.rgb.blue;
      break;
    default:
      break;
  }
  return format(out, "%hd,%.6f,%.6f,%.6f,%.6f", static_cast<short>(color.kind), r[0], r[1], r[2], r[3]);
}

// The value text of a numeric field; false for the text codes, the read-only
// ones and values that do not fit.
bool formatNumber(char (&out)[kBlockValueSize], short type, const void* field) {
  switch (type) {
    case kTagLong:
      return format(out, "%" PRId64, *static_cast<const int64_t*>(field));
    case kTagShort:
      return format(out, "%hd", *static_cast<const int16_t*>(field));
    case kTagBool:
      return format(out, "%s", *static_cast<const uint8_t*>(field) ? "1" : "0");
    case kTagFloat:
      return format(out, "%.6f", static_cast<double>(*static_cast<const float*>(field)));
    case kTagDouble:
      return format(out, "%.6f", static_cast<double>(*static_cast<const AIReal*>(field)));
    case kTagFixed:
      return format(out, "%.6f", *static_cast<const int32_t*>(field) / 65536.0);
    case kTagUnsignedLong:
      return format(out, "%" PRIu64, *static_cast<const uint64_t*>(field));
    case kTagInt:
      return format(out, "%d", *static_cast<const int32_t*>(field));
    case kTagPoint: {
      const auto* p = static_cast<const AIRealPoint*>(field);
      return format(out, "%.6f,%.6f", static_cast<double>(p->h), static_cast<double>(p->v));
    }
    case kTagColor:
      return formatColor(out, *static_cast<const AIColor*>(field));
    default:
      return false;
  }
}

// The first line of the block with exactly this tag: its value, up to the line
// end, cut to capacity - 1 bytes at a character boundary. Scanning starts at
// byte 1, so the header line reads as a line with an empty tag; a line that
// begins with "$" starts the next block and ends the search.
bool getValueStr_fromBlockData(const char* text, const char* tag, char* value, size_t capacity) {
  if (!text || !tag || strnlen(text, 2) < 2) return false;
  const std::string_view wanted(tag);
  const char* p = text + 1;
  while (*p) {
    if (*p == '\r' || *p == '\n') {
      ++p;
      continue;
    }
    if (*p == '$') return false;
    const char* lineEnd = p + std::strcspn(p, "\r\n");
    const auto* tab = static_cast<const char*>(std::memchr(p, '\t', lineEnd - p));
    if (tab && std::string_view(p, tab - p) == wanted) {
      const std::string_view found(tab + 1, lineEnd - tab - 1);
      const size_t n = utf8_prefix_length(found, capacity - 1);
      std::memcpy(value, found.data(), n);
      value[n] = '\0';
      return true;
    }
    p = lineEnd;
  }
  return false;
}

template <typename T>
bool parseInteger(const char* s, T& out) {
  char* end = nullptr;
  if constexpr (std::is_signed_v<T>) {
    const long long v = std::strtoll(s, &end, 10);
    if (end == s) return false;
    const long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    out = static_cast<T>(v < lo ? lo : v > hi ? hi : v);
  } else {
    const unsigned long long v = std::strtoull(s, &end, 10);
    if (end == s) return false;
    out = static_cast<T>(v);
  }
  return true;
}

// A finite real at s; end is set past it.
bool parseReal(const char* s, double& out, const char** end = nullptr) {
  char* stop = nullptr;
  const double v = std::strtod(s, &stop);
  // A value past the build's real type would narrow to infinity.
  if (stop == s || !std::isfinite(v) || !std::isfinite(static_cast<AIReal>(v))) return false;
  out = v;
  if (end) *end = stop;
  return true;
}

// count reals separated by commas, as "%lf,%lf,..." reads them.
bool parseReals(const char* s, double* out, int count) {
  for (int k = 0; k < count; ++k) {
    if (k > 0) {
      if (*s != ',') return false;
      ++s;
    }
    if (!parseReal(s, out[k], &s)) return false;
  }
  return true;
}

void readColor(const char* value, AIColor& color) {
  char* end = nullptr;
  const long kind = std::strtol(value, &end, 10);
  double r[4];
  if (end == value || *end != ',' || !parseReals(end + 1, r, 4)) return;
  // A kind the host does not know would be read as another kind's colour;
  // -1 is the records' "no colour stored".
  if (kind < -1 || kind > kNoneColor) return;
  color.kind = static_cast<AIColorTag>(kind);
  switch (color.kind) {
    case kGrayColor:
      color.c.g.gray = static_cast<AIReal>(r[0]);
      break;
    case kFourColor:
      color.c.f = {static_cast<AIReal>(r[0]), static_cast<AIReal>(r[1]), static_cast<AIReal>(r[2]),
                   static_cast<AIReal>(r[3])};
      break;
    case kThreeColor:
      color.c.rgb = {static_cast<AIReal>(r[0]), static_cast<AIReal>(r[1]), static_cast<AIReal>(r[2])};
      break;
    default:
      break;
  }
}

void readFixed(const char* value, int32_t& field) {
  char* end = nullptr;
  const float f = std::strtof(value, &end);
  if (end == value || !std::isfinite(f)) return;
  const double scaled = std::trunc(f * 65536.0);
  const double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  field = static_cast<int32_t>(scaled < lo ? lo : scaled > hi ? hi : scaled);
}

// UTF-8 into Shift-JIS through the host, at most capacity bytes and a
// terminator; what does not convert is left off.
void convertToShiftJIS(const char* value, char* field, size_t capacity) {
  size_t written = 0;
  if (sAICharacterEncoding)
    ignoreError(sAICharacterEncoding->ConvertBuffer(value, std::strlen(value), kAIUTF8CharacterEncoding, field, capacity,
                                        kAIJapaneseCharacterEncoding, &written, true), DropReason::optional);
  field[written > capacity ? capacity : written] = '\0';
}

// At most limit bytes of value, cut at a character boundary, and a terminator.
char* copyText(const char* value, char* out, size_t limit) {
  const size_t n = utf8_prefix_length(value, limit);
  std::memcpy(out, value, n);
  out[n] = '\0';
  return out;
}

void readValue(const char* value, short type, void* field, size_t textFieldSize) {
  switch (type) {
    case kTagLong:
      parseInteger(value, *static_cast<int64_t*>(field));
      break;
    case kTagShort:
      parseInteger(value, *static_cast<int16_t*>(field));
      break;
    case kTagText:
      if (textFieldSize > 0) copyText(value, static_cast<char*>(field), textFieldSize - 1);
      break;
    case kTagConvertedText:
      convertToShiftJIS(value, static_cast<char*>(field), kLongTextSize);
      break;
    case kTagPascalText:
      SUctopstr(copyText(value, static_cast<char*>(field), kPascalTextLength));
      break;
    case kTagConvertedPascalText: {
      auto* text = static_cast<char*>(field);
      convertToShiftJIS(value, text, kPascalTextLength);
      SUctopstr(text);
      break;
    }
    case kTagBool:
      *static_cast<uint8_t*>(field) = std::strcmp(value, "0") == 0 ? 0 : 1;
      break;
    case kTagFloat: {
      char* end = nullptr;
      const float f = std::strtof(value, &end);
      if (end != value && std::isfinite(f)) *static_cast<float*>(field) = f;
      break;
    }
    case kTagDouble: {
      double d;
      if (parseReal(value, d)) *static_cast<AIReal*>(field) = static_cast<AIReal>(d);
      break;
    }
    case kTagFixed:
      readFixed(value, *static_cast<int32_t*>(field));
      break;
    case kTagUnsignedLong:
      parseInteger(value, *static_cast<uint64_t*>(field));
      break;
    case kTagInt:
      parseInteger(value, *static_cast<int32_t*>(field));
      break;
    case kTagPoint: {
      double r[2];
      if (parseReals(value, r, 2))
        *static_cast<AIRealPoint*>(field) = {static_cast<AIReal>(r[0]), static_cast<AIReal>(r[1])};
      break;
    }
    case kTagColor:
      readColor(value, *static_cast<AIColor*>(field));
      break;
    default:
      break;
  }
}

}  // namespace

void setHeader_toBlockData(char* text, const char* presetName) {
  if (!text) return;
  const char* source = presetName ? presetName : "";
  // A record's name field may lack its terminator: never read past it.
  const std::string_view name(source, strnlen(source, kPresetNameLength + 1));
  const size_t n = utf8_prefix_length(name, kPresetNameLength);
  char* end = text;
  *end++ = '$';
  *end++ = '\t';
  for (size_t k = 0; k < n; ++k) *end++ = k == 0 && name[0] == '$' ? ' ' : spaceForBreaks(name[k]);
  *end++ = '\r';
  *end = '\0';
}

void setTagValue_toBlockData(char* text, const char* tag, short type, const void* field) {
  if (!text || !tag || !field) return;
  switch (type) {
    case kTagText: {
      const auto* value = static_cast<const char*>(field);
      appendLine(text, tag, std::string_view(value, strnlen(value, kBlockDataSize)));
      break;
    }
    case kTagPascalText: {
      const auto* value = static_cast<const unsigned char*>(field);
      appendLine(text, tag, std::string_view(reinterpret_cast<const char*>(value + 1), value[0]));
      break;
    }
    default: {
      char scratch[kBlockValueSize];
      if (formatNumber(scratch, type, field)) appendLine(text, tag, scratch);
      break;
    }
  }
}

unsigned char getTagValue_fromBlockData(const char* text, const char* tag, short type, void* field,
                                        size_t textFieldSize) {
  if (type == kTagConvertedText) {
    // Long texts are looked up through the globals' buffer, not the scratch area.
    if (!g || !g->longTextBuffer || !getValueStr_fromBlockData(text, tag, g->longTextBuffer, kLongTextBufferSize))
      return 0;
    if (field) readValue(g->longTextBuffer, type, field, textFieldSize);
    return 1;
  }
  char value[kBlockValueSize];
  if (!getValueStr_fromBlockData(text, tag, value, sizeof value)) return 0;
  if (field) readValue(value, type, field, textFieldSize);
  return 1;
}
