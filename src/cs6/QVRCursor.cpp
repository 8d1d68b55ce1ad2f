/*
 * Builds a cursor from a PNG resource with its hot spot at (0, 0) and makes it current; when the
 * resource or the image cannot be had, cursor stays null and enable does nothing.
 */
#include "QVRCursor.h"

#include "AIErrors.h"
#include "appkit/Image.h"
#include "ResourceData.h"

QVRCursor::QVRCursor(int cursorID) : id(cursorID) {
  char* png = nullptr;
  int length = 0;
  if (!getResourceData(kCursorImageType, id, png, length)) return;
  std::shared_ptr<appkit::Image> image =
      appkit::Image::fromPNGData(reinterpret_cast<const uint8_t*>(png), static_cast<size_t>(length));
  // getResourceData hands over ownership of the buffer, so it is freed whether or not an image
  // came of it.
  delete[] png;
  if (image) cursor = std::make_unique<appkit::Cursor>(std::move(image), appkit::Point{0, 0});
}

QVRCursor::~QVRCursor() { cursor.reset(); }

void QVRCursor::enable() {
  if (cursor) cursor->set();
}

AIErr setCursorFromResources(int cursorID) {
  QVRCursor made(cursorID);
  made.enable();
  return kNoErr;
}
