/*
 * Turns path text into paths of anchors with handles. Reader takes command letters and numbers off
 * the text, parsePathData resolves them to absolute points, and Builder collects the anchors of
 * the current subpath. Each drawing command ends up as a cubic curve, so Builder has a single way
 * to add an anchor. A subpath is handed over when it is closed, when the next move begins or when
 * the text ends.
 */
#include "PathData.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ScriptError.h"
#include "Tokens.h"

namespace kxscript {
namespace {

using kxhost::doc::PathGeometry;

// Positions stay in double while relative moves add up; real() rounds them only when they are
// stored in an anchor.
struct Point {
  double x, y;
};

AIRealPoint real(Point p) { return {AIReal(p.x), AIReal(p.y)}; }

class Reader {
 public:
  // Only a reference is kept, so the text must outlive the Reader.
  explicit Reader(const std::string& text) : text_(text) {}

  void skip() {
    while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ',')) ++pos_;
  }
  bool atEnd() {
    skip();
    return pos_ >= text_.size();
  }
  bool atCommand() {
    skip();
    return pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]));
  }
  // Neither skips nor checks the end: call it only after atCommand() has returned true.
  char command() { return text_[pos_++]; }
  double number() {
    skip();
    const char* begin = text_.c_str() + pos_;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(begin, &end);
    // An infinity or NaN spelled out in the text is refused here as not a number. An overflow such
    // as 1e999 sets ERANGE and goes on to the finiteness check below instead.
    if (end == begin || (!std::isfinite(v) && errno != ERANGE)) fail("a number");
    finiteOrRefuse(std::isfinite(AIReal(v)), "path data: the number at character " + std::to_string(pos_ + 1));
    // Moves on only after both checks, so an error names where the number starts. Reading stops
    // where the number does, so "10-5" gives 10 and then -5.
    pos_ += size_t(end - begin);
    return v;
  }
  [[noreturn]] void fail(const std::string& what) const {
    std::string where = pos_ < text_.size() ? "at character " + std::to_string(pos_ + 1) : "at the end";
    throw ScriptError("path data: expected " + what + " " + where);
  }

 private:
  const std::string& text_;
  size_t pos_ = 0;
};

class Builder {
 public:
  void moveTo(Point p) {
    finish(false);
    current_.segments.push_back({real(p), real(p), real(p), true});
    at_ = start_ = p;
  }
  void curveTo(Point c1, Point c2, Point p) {
    needStart();
    // The outgoing handle of the previous anchor is known only now; until then it lay on the
    // anchor itself.
    current_.segments.back().out = real(c1);
    current_.segments.push_back({real(p), real(c2), real(p), true});
    at_ = p;
  }
  // Handles lying on their own anchors make the curve a straight line.
  void lineTo(Point p) { curveTo(at_, p, p); }
  void close() {
    needStart();
    std::vector<AIPathSegment>& s = current_.segments;
    // A last anchor on the first one is the closing curve's end.
    if (s.size() > 1 && s.back().p.h == s.front().p.h && s.back().p.v == s.front().p.v) {
      // The dropped anchor's incoming handle shapes the closing curve, so the first anchor takes
      // it over. With M 0 0 L 10 0 L 10 10 L 0 0 Z, four anchors become three.
      s.front().in = s.back().in;
      s.pop_back();
    }
    finish(true);
    // A relative move after Z counts from the start of the closed subpath: after M 10 10 l 5 0 z,
    // m 1 1 begins at 11, 11.
    at_ = start_;
  }
  Point at() const { return at_; }
  std::vector<PathGeometry> done() {
    finish(false);
    return std::move(paths_);
  }

 private:
  void needStart() {
    if (current_.segments.empty()) throw ScriptError("path data: a drawing command before the first M");
  }
  void finish(bool closed) {
    // Nothing is pending before the first move or right after a close, and no empty path must be
    // added then.
    if (current_.segments.empty()) return;
    current_.closed = closed;
    // Corners are settled here because an anchor's two handles come from two different commands.
    for (AIPathSegment& s : current_.segments) s.corner = !smooth(s);
    paths_.push_back(std::move(current_));
    current_ = {};
  }
  // Both handles out and pointing in opposite directions.
  static bool smooth(const AIPathSegment& s) {
    double ix = s.in.h - s.p.h, iy = s.in.v - s.p.v, ox = s.out.h - s.p.h, oy = s.out.v - s.p.v;
    double li = std::hypot(ix, iy), lo = std::hypot(ox, oy);
    if (li == 0 || lo == 0) return false;
    // The cross product is compared with the handle lengths, so the test does not depend on scale.
    // Handles (-3, 0) and (5, 0) give cross 0 and dot -15, which is smooth; (3, 0) and (5, 0) give
    // dot 15, a corner.
    return std::fabs(ix * oy - iy * ox) <= 1e-6 * li * lo && ix * ox + iy * oy < 0;
  }

  PathGeometry current_;
  std::vector<PathGeometry> paths_;
  Point at_{0, 0}, start_{0, 0};
};

}  // namespace

std::vector<PathGeometry> parsePathData(const std::string& data) {
  Reader in(data);
  Builder out;
  char command = 0;
  Point lastControl{0, 0};
  char previous = 0;
  while (!in.atEnd()) {
    if (in.atCommand())
      command = in.command();
    else if (!command)
      in.fail("a command");
    bool relative = std::islower(static_cast<unsigned char>(command));
    // Taken once per command, so all the points of a relative curve count from where the curve
    // starts.
    Point base = relative ? out.at() : Point{0, 0};
    auto point = [&] {
      double x = in.number();
      double y = in.number();
      return Point{base.x + x, base.y + y};
    };
    // The reflection of the last control point, for the smooth commands.
    auto reflected = [&](const char* kinds) {
      Point a = out.at();
      bool follows = previous && std::string(kinds).find(char(std::toupper(previous))) != std::string::npos;
      // From 10, 0 with the last control at 8, 3 this gives 12, -3. Without a fitting command
      // before it, the control is the current point.
      return follows ? Point{2 * a.x - lastControl.x, 2 * a.y - lastControl.y} : a;
    };
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        out.moveTo(point());
        command = relative ? 'l' : 'L';  // further pairs draw lines
        break;
      case 'L':
        out.lineTo(point());
        break;
      case 'H':
        out.lineTo({(relative ? out.at().x : 0) + in.number(), out.at().y});
        break;
      case 'V':
        out.lineTo({out.at().x, (relative ? out.at().y : 0) + in.number()});
        break;
      case 'C': {
        Point c1 = point(), c2 = point(), p = point();
        out.curveTo(c1, c2, p);
        lastControl = c2;
        break;
      }
      case 'S': {
        Point c1 = reflected("CS"), c2 = point(), p = point();
        out.curveTo(c1, c2, p);
        lastControl = c2;
        break;
      }
      case 'Q':
      case 'T': {
        Point a = out.at();
        Point q = std::toupper(static_cast<unsigned char>(command)) == 'Q' ? point() : reflected("QT");
        Point p = point();
        // Raises the quadratic to a cubic, each control two thirds of the way from its end to q.
        // From 0, 0 by 3, 6 to 6, 0 the controls are 2, 4 and 4, 4.
        out.curveTo({a.x + 2 * (q.x - a.x) / 3, a.y + 2 * (q.y - a.y) / 3},
                    {p.x + 2 * (q.x - p.x) / 3, p.y + 2 * (q.y - p.y) / 3}, p);
        // Keeps the quadratic control, not a cubic one, since a following T reflects that.
        lastControl = q;
        break;
      }
      case 'Z':
        out.close();
        break;
      case 'A':
        throw ScriptError("path data: elliptical arcs are not supported");
      default:
        throw ScriptError(std::string("path data: unknown command '") + command + "'");
    }
    previous = command;
  }
  std::vector<PathGeometry> paths = out.done();
  if (paths.empty()) throw ScriptError("path data: no path in it");
  return paths;
}

}  // namespace kxscript
