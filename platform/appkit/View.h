// A rectangle in a window's view tree. A view keeps its subviews alive; its
// frame is in its superview's coordinates. Views are always held by
// std::shared_ptr (nibs make them so).
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Color.h"
#include "Drawing.h"
#include "Geometry.h"
#include "Responder.h"

namespace appkit {

class Window;

// The backing layer of a layer-hosting view; only its background is modelled.
struct Layer {
  Color backgroundColor;
};

class View : public Responder, public std::enable_shared_from_this<View> {
 public:
  View() = default;
  ~View() override;

  Rect frame() const { return frame_; }
  virtual void setFrame(Rect frame) { frame_ = frame; }
  void setFrameOrigin(Point origin) { setFrame({origin, frame_.size}); }
  void setFrameSize(Size size) { setFrame({frame_.origin, size}); }
  Rect bounds() const { return {{0, 0}, frame_.size}; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  bool isHiddenOrHasHiddenAncestor() const;
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  View* superview() const { return superview_; }
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  // Takes the view from its old superview first.
  void addSubview(std::shared_ptr<View> view);
  // A view that holds its window's first responder gives it up without
  // committing an edit.
  void removeFromSuperview();
  bool isDescendantOf(const View& view) const;
  Window* window() const;
  // This view's point in its window's coordinates.
  Point convertToWindow(Point point) const;

  // This view or the first descendant with the identifier; null when none.
  View* findView(std::string_view identifier);
  // As findView, of the kind T; throws std::out_of_range when there is none.
  template <class T>
  T& find(std::string_view identifier) {
    T* view = dynamic_cast<T*>(findView(identifier));
    if (!view) throw std::out_of_range("no view \"" + std::string(identifier) + "\" of that kind");
    return *view;
  }

  // Keyboard (Tab) navigation.
  View* nextKeyView() const { return nextKeyView_.lock().get(); }
  void setNextKeyView(View* view);
  virtual bool canBecomeKeyView() const { return false; }
  // Drops an edit in progress without committing it; false when there was none.
  virtual bool abortEditing() { return false; }

  bool wantsLayer() const { return wantsLayer_; }
  void setWantsLayer(bool wants) { wantsLayer_ = wants; }
  const Layer* layer() const { return layer_.get(); }
  void setLayer(std::unique_ptr<Layer> layer) { layer_ = std::move(layer); }

  bool needsDisplay() const { return needsDisplay_; }
  void setNeedsDisplay(bool needs) { needsDisplay_ = needs; }
  // Draws the view (not its subviews) into a fresh log.
  DrawingLog display();
  virtual void drawRect(Rect dirtyRect, DrawingLog& log);

 private:
  friend class Window;
  Rect frame_;
  bool hidden_ = false;
  long tag_ = 0;
  std::string identifier_;
  View* superview_ = nullptr;
  Window* window_ = nullptr;  // set on a window's content view only
  std::vector<std::shared_ptr<View>> subviews_;
  std::weak_ptr<View> nextKeyView_;
  bool wantsLayer_ = false;
  std::unique_ptr<Layer> layer_;
  bool needsDisplay_ = false;
};

}  // namespace appkit
