// A tool cursor made from the plug-in's own image of that number, for the
// build that does not use the host's cursors. Nothing is cached: the image is
// read and the cursor made anew every time.
#pragma once
#include <cstdint>
#include <memory>

#include "AIErrors.h"
#include "appkit/Cursor.h"

inline constexpr long kCursorImageType = kx_fourcc("PNGI");

class QVRCursor {
 public:
  explicit QVRCursor(int id);
  virtual ~QVRCursor();
  QVRCursor(const QVRCursor&) = delete;
  QVRCursor& operator=(const QVRCursor&) = delete;

  // Makes the cursor current; nothing when its image is missing.
  virtual void enable();

  int32_t id;
  std::unique_ptr<appkit::Cursor> cursor;
};

// Makes, sets and frees the cursor of that number; 0.
[[nodiscard]] AIErr setCursorFromResources(int cursorID);
