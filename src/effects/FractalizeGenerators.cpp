/*
 * Parses the chosen generator's path text into anchors and shapes them by the record.
 * getGeneratorSegs_FrF serves two passes: without segments the parser only counts, and with them
 * it fills an array that must hold that count, after which mirror and stretch may run. The parser
 * gathers digits and operator letters until a separator, then executes the operator on the numbers
 * before it. One anchor is held back throughout, because its out handle is known only when the
 * next operator arrives.
 */
#include "FractalizeGenerators.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "AIErrors.h"
#include "FractalFilterParams.h"
#include "FractalizeLimits.h"

// PATH must end with a newline; without it the last paint operator would run into LB, be taken for
// an unknown operator and never set the count.
#define KX_GENERATOR_TEXT(PATH)                                                \
  "%!PS-Adobe-3.0\n%%Creator: KALDORIX5\n%AI5_BeginLayer\n1 1 1 1 0 0 0 Lb\n" \
  "(Layer 1) Ln\n0 A\n" PATH "LB\n%AI5_EndLayer--\n%%Trailer\n%%EOF\n"

// clang-format off
const FractalGeneratorEntry GART[14] = {
    {KX_GENERATOR_TEXT("84.9849 602.5654 m\n155.6948 673.2764 L\n226.4058 602.5654 L\nS\n"), false},
    {KX_GENERATOR_TEXT("129.6089 553.6523 m\n204.6089 596.9531 l\n229.6089 553.6523 l\nB\n"), true},
    {KX_GENERATOR_TEXT("122 533 m\n222 583 l\n222 533 l\nS\n"), true},
    {KX_GENERATOR_TEXT("124.1738 529.7393 m\n174.1738 616.3418 l\n224.1733 529.7393 l\nS\n"), false},
    {KX_GENERATOR_TEXT("124.1738 529.7393 m\n174.1738 616.3418 l\n224.1733 529.7393 l\n324.1738 529.7393 l\nS\n"), true},
    {KX_GENERATOR_TEXT("69.8262 578.6523 m\n99.8262 578.6523 L\n114.8262 604.6328 L\n129.8262 578.6519 L\n159.8262 578.6519 l\nS\n"), false},
    {KX_GENERATOR_TEXT("66.5654 558 m\n116.5654 644.6025 l\n216.5654 644.6025 l\n266.5654 558 l\nS\n"), false},
    {KX_GENERATOR_TEXT("66.5654 558 m\n116.5654 644.6025 l\n216.5654 644.6025 l\n266.5654 558 l\n366.5654 558 l\nS\n"), true},
    {KX_GENERATOR_TEXT("-33.4346 558 m\n66.5654 558 l\n116.5654 644.6025 l\n216.5654 644.6025 l\n266.5654 558 l\n366.5654 558 l\nS\n"), false},
    {KX_GENERATOR_TEXT("141.5654 487.3477 m\n141.5654 587.3477 l\n241.5654 587.3477 l\n241.5654 487.3477 l\nS\n"), false},
    {KX_GENERATOR_TEXT("114.3911 535.1738 m\n114.3911 635.1738 l\n214.3911 635.1738 l\n214.3911 535.1738 l\n314.3906 535.1738 l\nB\n"), true},
    {KX_GENERATOR_TEXT("60.0435 589.522 m\n90.0435 589.522 l\n90.0435 619.522 l\n120.0435 619.522 l\n120.0435 589.522 l\n150.0435 589.522 l\nS\n"), false},
    {KX_GENERATOR_TEXT("66.5654 558 m\n166.5654 558 l\n116.5654 644.6025 l\n216.5654 644.6025 l\n166.5654 558 l\n266.5654 558 l\nS\n"), false},
    {KX_GENERATOR_TEXT("110.0435 565.6089 m\n110.0435 593.2231 132.4292 615.6089 160.0435 615.6089 c\n187.6577 615.6089 210.0435 593.2231 210.0435 565.6089 c\nB\n"), false},
};
// clang-format on

namespace {

constexpr int kOperandCapacity = 20;

class GeneratorParser {
 public:
  GeneratorParser(AIPathSegment* segments, int16_t* count) : segments_(segments), count_(count) {}

  void parse(const char* text) {
    for (const char* c = text; *c;) {
      if (*c == '-' || *c == '.' || (*c >= '0' && *c <= '9')) {
        number_ += *c++;
      } else if (*c == '\t' || *c == '\n' || *c == '\r' || *c == ' ' || *c == '%') {
        pushNumber();
        if (!op_.empty()) execute();
        if (*c != '%') {
          ++c;
        } else if (std::strncmp(c, "%%EOF", 5) == 0) {
          return;
        } else {
          c = std::strchr(c, '\n');
          if (!c) return;
          ++c;
        }
      } else if (*c == '(') {
        c = skipString(c + 1);
        operands_ = 0;
      } else {
        op_ += *c++;
      }
    }
  }

 private:
  // A backslash takes the next character with it, so an escaped parenthesis does not end the
  // string. An unclosed string stops at the terminator, which ends the parse.
  static const char* skipString(const char* c) {
    while (*c && *c != ')') c += (*c == '\\' && c[1]) ? 2 : 1;
    return *c ? c + 1 : c;
  }

  void pushNumber() {
    if (number_.empty()) return;
    const float value = std::strtof(number_.c_str(), nullptr);
    // Numbers beyond the capacity overwrite the last slot, so the stack cannot overrun.
    stack_[operands_ < kOperandCapacity ? operands_++ : kOperandCapacity - 1] = value;
    number_.clear();
  }

  AIRealPoint operand(int k) const {
    auto at = [&](int i) { return i < operands_ ? AIReal(stack_[i]) : AIReal(0); };
    return {at(2 * k), at(2 * k + 1)};
  }

  // For generator 1, m holds the first anchor, each L stores the held anchor and holds its own,
  // and S stores the third at index 2, so the count is 3.
  void emit(AIRealPoint out) {
    if (segments_) segments_[index_] = {current_, pendingIn_, out, pendingCorner_};
    ++index_;
  }

  void moveTo(AIRealPoint point, AIRealPoint in, bool corner) {
    current_ = point;
    pendingIn_ = in;
    pendingCorner_ = corner;
  }

  void execute() {
    const char k = op_.size() == 1 ? op_[0] : '\0';
    // An upper-case path operator makes the anchor it leads to a corner, a lower-case one a smooth
    // point.
    const bool corner = k >= 'A' && k <= 'Z';
    switch (k) {
      case 'm':
        index_ = 0;
        moveTo(operand(0), operand(0), false);
        break;
      case 'L':
      case 'l':
        emit(current_);
        moveTo(operand(0), operand(0), corner);
        break;
      case 'C':
      case 'c':
        // The first point is the out handle of the held anchor, the second the in handle of the
        // new one and the third its position.
        emit(operand(0));
        moveTo(operand(2), operand(1), corner);
        break;
      case 'V':
      case 'v':
        emit(current_);
        moveTo(operand(1), operand(0), corner);
        break;
      case 'Y':
      case 'y':
        emit(operand(0));
        moveTo(operand(1), operand(1), corner);
        break;
      case 'S':
      case 'F':
      case 'N':
      case 'B':
        if (segments_) segments_[index_] = {current_, pendingIn_, current_, pendingCorner_};
        *count_ = index_ + 1;
        break;
      case 's':
      case 'f':
      case 'n':
      case 'b':
        if (segments_) {
          segments_[0].in = pendingIn_;
          segments_[0].corner = pendingCorner_;
        }
        break;
      // The wrapper's Lb, Ln, A and LB end up here; they do nothing, but their operands are
      // dropped below.
      default:
        break;
    }
    op_.clear();
    operands_ = 0;
  }

  AIPathSegment* segments_;
  int16_t* count_;
  std::string number_;
  std::string op_;
  float stack_[kOperandCapacity] = {};
  int operands_ = 0;
  AIRealPoint current_{0, 0};
  AIRealPoint pendingIn_{0, 0};
  AIBoolean pendingCorner_ = false;
  int16_t index_ = 0;
};

// Mirrors left to right about the first anchor and reverses the order, so
// that the chord runs in +x again.
void mirror(AIPathSegment* s, int16_t n) {
  const AIRealPoint o = s[0].p;
  auto flip = [&](AIRealPoint q) { return AIRealPoint{-(q.h - o.h), q.v - o.v}; };
  // The in and out handles change places because the path is now walked backwards. Anchors at (0,
  // 0), (100, 50), (100, 0) become (-100, 0), (-100, 50), (0, 0): the chord runs in +x again but
  // no longer starts at the old origin.
  for (int16_t i = 0; i < n; ++i) s[i] = {flip(s[i].p), flip(s[i].out), flip(s[i].in), s[i].corner};
  for (int16_t i = 0; i < n / 2; ++i) std::swap(s[i], s[n - 1 - i]);
}

void stretch(AIPathSegment* s, int16_t n, AIReal h) {
  const AIRealPoint o = s[0].p;
  // Only the height above the chord is scaled, so the chord keeps its length and direction; a
  // negative h flips the shape to the other side.
  auto scale = [&](AIRealPoint q) { return AIRealPoint{q.h - o.h, (q.v - o.v) * h}; };
  for (int16_t i = 0; i < n; ++i) s[i] = {scale(s[i].p), scale(s[i].in), scale(s[i].out), s[i].corner};
}

}  // namespace

AIErr getGeneratorSegs_FrF(const FractalFilterParams* record, AIPathSegment* segments, int16_t* count) {
  const int32_t generator =
      record->generator >= 1 && record->generator <= kFractalGeneratorCount ? record->generator : 1;
  const FractalGeneratorEntry& entry = GART[generator - 1];
  GeneratorParser(segments, count).parse(entry.text);
  if (!segments) return kNoErr;
  AIReal h = record->genHeight / 100;
  if (record->reverseH) h = -h;
  // The entries marked as not reversible are symmetric, so mirroring would not change their shape.
  if (entry.reversible && record->reverseV) mirror(segments, *count);
  // At h = 1 the anchors keep the coordinates of the text, so callers must measure from the first
  // anchor and not from zero.
  if (h != 1) stretch(segments, *count, h);
  return kNoErr;
}
