// A cursor made from an image with its hot spot. Setting one makes it the
// current cursor, which outlives the cursor object, and records it. Live
// cursors are counted so that leaks show.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Geometry.h"
#include "Image.h"
#include "Object.h"

namespace appkit {

class Cursor : public Object {
 public:
  // What a set cursor showed.
  struct Shown {
    std::shared_ptr<const Image> image;
    Point hotSpot;
  };

  Cursor(std::shared_ptr<const Image> image, Point hotSpot);  // initWithImage:hotSpot:
  ~Cursor() override;

  const std::shared_ptr<const Image>& image() const { return image_; }
  Point hotSpot() const { return hotSpot_; }
  void set() const;

  static std::optional<Shown> current();
  // Every set, oldest first.
  static const std::vector<Shown>& setsRecorded();
  static void forgetRecord();
  static size_t liveCount();

 private:
  std::shared_ptr<const Image> image_;
  Point hotSpot_;
};

}  // namespace appkit
