/*
 * Turns a script's colour word into an AIColor. Plain words and hex colours are handled first; the
 * rest is split into a name and arguments, the count is checked, and the components are converted
 * and range-checked. Spot colours and gradients are looked up by name in the document's resources,
 * and a gradient also gets a matrix computed from the painted bounds. Refusals are thrown as
 * ScriptError with a hint or the names there are.
 */
#include "Colors.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "NameChoices.h"
#include "ScriptError.h"
#include "Tokens.h"

namespace kxscript {
namespace {

using kxhost::doc::Document;

// "name(a,b,c)" split into its name and arguments.
bool call(const std::string& text, std::string& name, std::vector<std::string>& args) {
  // "rgb(0, 0.5,1)" gives the name rgb and the arguments 0, 0.5 and 1. Looking at the last
  // character is valid because a bracket was found, so the text is not empty.
  size_t open = text.find('(');
  if (open == std::string::npos || text.back() != ')') return false;
  name = text.substr(0, open);
  // The 2 stands for the two brackets: "gray(1)" has 7 characters with the bracket at 4, which
  // leaves 7 - 4 - 2 = 1.
  std::string inner = text.substr(open + 1, text.size() - open - 2);
  args.clear();
  size_t start = 0;
  while (true) {
    // The piece after the last comma is stored before returning, so empty brackets give one empty
    // argument, not zero arguments.
    size_t comma = inner.find(',', start);
    std::string arg = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // For an argument of spaces alone the search gives npos, which erases the whole text; the next
    // line then erases from npos + 1 = 0, harmless on an empty string.
    arg.erase(0, arg.find_first_not_of(' '));
    arg.erase(arg.find_last_not_of(' ') + 1);
    args.push_back(arg);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

AIReal component(const std::string& word) {
  double v = toNumber(word, "a colour component from 0 to 1");
  if (v < 0 || v > 1) throw ScriptError("colour component " + word + " is outside 0 to 1");
  return AIReal(v);
}

void expectArgs(const std::string& name, const std::vector<std::string>& args, size_t low, size_t high) {
  if (args.size() < low || args.size() > high)
    throw ScriptError(name + "(...) takes " + std::to_string(low) + (low == high ? "" : " or " + std::to_string(high)) +
                      " values");
}

AIColor gradientOver(const std::vector<std::string>& args, const Document& document, const AIRealRect& b) {
  const auto& gradients = document.resources().gradients;
  for (size_t i = 0; i < gradients.size(); ++i) {
    // The first gradient of the name is taken.
    if (gradients.nthValue(i).name != args[0]) continue;
    AIColor c{};
    c.kind = kGradient;
    c.c.b.gradient = gradients.nth(i);
    double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    // Half the longer side, so the gradient spans the art in its longer direction. Top is the
    // larger coordinate here.
    double half = std::max(b.right - b.left, b.top - b.bottom) / 2;
    // Bounds without extent would give a matrix of zeros, so a half of 1 stands in.
    if (half <= 0) half = 1;
    if (gradients.nthValue(i).type == kRadialGradient) {
      // Scales by the half and moves the origin to the centre.
      c.c.b.matrix = {AIReal(half), 0, 0, AIReal(half), AIReal(cx), AIReal(cy)};
    } else {
      double angle = args.size() > 1 ? toNumber(args[1], "an angle") * std::numbers::pi / 180 : 0;
      double w = 2 * half, cs = std::cos(angle), sn = std::sin(angle);
      // The axis runs through the centre with length w. For bounds 0 to 100 across and 0 to 40 up,
      // half is 50 and w is 100: at angle 0 it starts at (0, 20) and ends at (100, 20), at 90
      // degrees it runs from (50, -30) to (50, 70).
      c.c.b.matrix = {AIReal(w * cs), AIReal(w * sn),         AIReal(-w * sn),
                      AIReal(w * cs), AIReal(cx - half * cs), AIReal(cy - half * sn)};
    }
    return c;
  }
  std::vector<std::string> names;
  for (size_t i = 0; i < gradients.size(); ++i) names.push_back(gradients.nthValue(i).name);
  throw ScriptError(kxhost::refusalWithNames("no gradient named '" + args[0] + "'", args[0], names, "the gradients",
                                             "the document has no gradient"));
}

// Every form a colour takes, the hint found from the word's name before its
// bracket.
[[noreturn]] void notAColour(const std::string& text) {
  const std::string name = text.substr(0, text.find('('));
  // A correct name with broken brackets, such as "rgb" alone, is its own nearest name; the hint is
  // then left out.
  const std::string near = kxhost::nearestName(name, {"none", "gray", "rgb", "cmyk", "spot", "gradient"});
  throw ScriptError("not a colour: '" + text + "' (" + (near.empty() || near == name ? "" : "did you mean '" + near + "'? ") +
                    "a colour is none, #rrggbb, gray(G), rgb(R,G,B), cmyk(C,M,Y,K) with components from 0 to 1, "
                    "spot(NAME,TINT) or gradient(NAME[,ANGLE]))");
}

}  // namespace

AIColor parseColor(const std::string& text, const Document& document, const AIRealRect& bounds) {
  AIColor c{};
  if (text == "none") {
    c.kind = kNoneColor;
    return c;
  }
  if (isHexColour(text)) {
    // Skips the # and cuts the number into bytes: #ff8000 gives 255, 128 and 0, that is 1, about
    // 0.502 and 0.
    const long v = std::strtol(text.c_str() + 1, nullptr, 16);
    c.kind = kThreeColor;
    c.c.rgb = {AIReal(((v >> 16) & 255) / 255.0), AIReal(((v >> 8) & 255) / 255.0), AIReal((v & 255) / 255.0)};
    return c;
  }
  std::string name;
  std::vector<std::string> args;
  if (!call(text, name, args)) notAColour(text);
  if (name == "gray") {
    expectArgs(name, args, 1, 1);
    c.kind = kGrayColor;
    c.c.g.gray = component(args[0]);
  } else if (name == "rgb") {
    expectArgs(name, args, 3, 3);
    c.kind = kThreeColor;
    c.c.rgb = {component(args[0]), component(args[1]), component(args[2])};
  } else if (name == "cmyk") {
    expectArgs(name, args, 4, 4);
    c.kind = kFourColor;
    c.c.f = {component(args[0]), component(args[1]), component(args[2]), component(args[3])};
  } else if (name == "spot") {
    expectArgs(name, args, 2, 2);
    const auto& spots = document.resources().customColors;
    c.kind = kCustomColor;
    c.c.c.tint = component(args[1]);
    std::vector<std::string> names;
    // The loop runs to the end to gather the names for a refusal, so of two spot colours with one
    // name the last is taken.
    for (size_t i = 0; i < spots.size(); ++i) {
      if (spots.nthValue(i).name == args[0]) c.c.c.color = spots.nth(i);
      names.push_back(spots.nthValue(i).name);
    }
    // The colour started zeroed, so an empty handle means that no name matched.
    if (!c.c.c.color)
      throw ScriptError(kxhost::refusalWithNames("no spot colour named '" + args[0] + "'", args[0], names,
                                                 "the spot colours", "the document has no spot colour"));
  } else if (name == "gradient") {
    expectArgs(name, args, 1, 2);
    return gradientOver(args, document, bounds);
  } else {
    notAColour(text);
  }
  return c;
}

}  // namespace kxscript
