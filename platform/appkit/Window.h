// A window on the main screen: frame in screen coordinates (origin at the
// bottom left), title, size limits, content view, and the first responder that
// receives the keys. A null first responder means the window itself.
#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "View.h"

namespace appkit {

class WindowController;

class Window : public Responder, public std::enable_shared_from_this<Window> {
 public:
  explicit Window(Rect frame = {}, std::string title = {});
  ~Window() override;

  Rect frame() const { return frame_; }
  // The content view follows the window's size.
  void setFrame(Rect frame, bool display = true, bool animate = false);
  void setFrameOrigin(Point origin) { setFrame({origin, frame_.size}); }
  bool lastFrameChangeAnimated() const { return lastFrameChangeAnimated_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  Size minSize() const { return minSize_; }
  void setMinSize(Size size) { minSize_ = size; }
  Size maxSize() const { return maxSize_; }
  void setMaxSize(Size size) { maxSize_ = size; }

  View* contentView() const { return contentView_.get(); }
  void setContentView(std::shared_ptr<View> view);
  WindowController* windowController() const { return windowController_; }
  void setWindowController(WindowController* controller) { windowController_ = controller; }

  bool isVisible() const { return visible_; }
  void makeKeyAndOrderFront() { visible_ = true; }
  void orderOut() { visible_ = false; }
  void close() { visible_ = false; }

  View* firstResponder() const { return firstResponder_.lock().get(); }
  // The old first responder resigns first (a field being edited commits and
  // sends its action); false when one of the two refuses. Null gives the keys
  // to the window itself.
  bool makeFirstResponder(View* responder);
  // Links the views that can take the keyboard in reading order (top to
  // bottom, then left to right), the last back to the first.
  void recalculateKeyViewLoop();
  std::vector<View*> keyViewLoop() const;
  bool selectKeyViewFollowingView(View& view);
  bool selectKeyViewPrecedingView(View& view);

  // What a person does: a key press goes to the first responder (keyDown,
  // then keyUp to whoever is first responder then) with the modifiers held.
  void pressKey(Key key);
  // Resizing by hand stays within the minimum and maximum sizes.
  void userResize(Size size);
  template <class T>
  T& find(std::string_view identifier) {
    if (!contentView_) throw std::out_of_range("window has no content view");
    return contentView_->find<T>(identifier);
  }

  // Called by a view about to leave this window.
  void viewLeavesWindow(const View& view);

 private:
  View* nextKeyViewCandidate(View& from, bool forward) const;
  void collectKeyViews(View& view, std::vector<View*>& out) const;

  Rect frame_;
  std::string title_;
  Size minSize_;
  Size maxSize_{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  std::shared_ptr<View> contentView_;
  WindowController* windowController_ = nullptr;
  std::weak_ptr<View> firstResponder_;
  bool visible_ = false;
  bool lastFrameChangeAnimated_ = false;
};

}  // namespace appkit
