// What a view draws, recorded instead of painted: filled and framed
// rectangles and images, in the view's own coordinates.
#pragma once
#include <string>
#include <vector>

#include "Color.h"
#include "Geometry.h"
#include "Image.h"

namespace appkit {

struct DrawOp {
  enum class Kind { fill, frame, image };
  Kind kind;
  Rect rect;
  Color color;
  double lineWidth = 0;
  std::string image;
};

class DrawingLog {
 public:
  void fill(Rect rect, Color color) { ops_.push_back({DrawOp::Kind::fill, rect, color, 0, {}}); }
  void frame(Rect rect, Color color, double lineWidth) {
    ops_.push_back({DrawOp::Kind::frame, rect, color, lineWidth, {}});
  }
  void image(const Image& image, Rect rect) { ops_.push_back({DrawOp::Kind::image, rect, {}, 0, image.name()}); }
  const std::vector<DrawOp>& ops() const { return ops_; }

 private:
  std::vector<DrawOp> ops_;
};

}  // namespace appkit
