/*
 * Maintains the view tree, in which superviews own their subviews and the links upward are plain
 * pointers that must be cleared when a parent goes away. Window lookup, hidden state and
 * coordinates are not cached but worked out by walking those links, so they follow every move in
 * the tree.
 */
#include "View.h"

#include <algorithm>

#include "Window.h"

namespace appkit {

View::~View() {
  // Subviews held elsewhere can outlive this view and would keep a dangling superview.
  for (const auto& view : subviews_) view->superview_ = nullptr;
}

bool View::isHiddenOrHasHiddenAncestor() const {
  for (const View* v = this; v; v = v->superview_)
    if (v->hidden_) return true;
  return false;
}

void View::addSubview(std::shared_ptr<View> view) {
  if (!view || view.get() == this) return;
  view->removeFromSuperview();
  view->superview_ = this;
  subviews_.push_back(std::move(view));
}

void View::removeFromSuperview() {
  if (!superview_) return;
  // The superview may hold the last reference, so this one keeps the view alive until the function
  // ends.
  auto keep = shared_from_this();
  // Must come before unlinking, because window() finds the window through the superview.
  if (Window* w = window()) w->viewLeavesWindow(*this);
  auto& siblings = superview_->subviews_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  superview_ = nullptr;
}

bool View::isDescendantOf(const View& view) const {
  for (const View* v = this; v; v = v->superview_)
    if (v == &view) return true;
  return false;
}

Window* View::window() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  return v->window_;
}

// Adds each frame origin up to and including the root's: (1, 1) in a view at (10, 5), under a root
// at (0, 0), gives (11, 6).
Point View::convertToWindow(Point point) const {
  for (const View* v = this; v; v = v->superview_) {
    point.x += v->frame_.origin.x;
    point.y += v->frame_.origin.y;
  }
  return point;
}

View* View::findView(std::string_view identifier) {
  if (identifier_ == identifier) return this;
  for (const auto& view : subviews_)
    if (View* found = view->findView(identifier)) return found;
  return nullptr;
}

// Held weakly, so the key loop keeps no view alive and a destroyed view reads as null.
void View::setNextKeyView(View* view) { nextKeyView_ = view ? view->weak_from_this() : std::weak_ptr<View>(); }

DrawingLog View::display() {
  DrawingLog log;
  drawRect(bounds(), log);
  // Cleared last, so a redraw requested from within drawRect is dropped too.
  needsDisplay_ = false;
  return log;
}

void View::drawRect(Rect, DrawingLog&) {}

}  // namespace appkit
