/*
 * Keeps a window's content view, first responder and key view order in step. The first responder
 * is held weakly, so a destroyed view reads as none, and viewLeavesWindow drops it when its
 * subtree goes. Moving between key views picks a candidate from the linked ring, or else the
 * reading order, and then goes through makeFirstResponder, so either view can still refuse.
 */
#include "Window.h"

#include <algorithm>

#include "Application.h"

namespace appkit {

Window::Window(Rect frame, std::string title) : frame_(frame), title_(std::move(title)) {
  setContentView(std::make_shared<View>());
}

Window::~Window() {
  firstResponder_.reset();
  // The view is shared and may outlive the window, so its back pointer is cleared.
  if (contentView_) contentView_->window_ = nullptr;
}

void Window::setFrame(Rect frame, bool, bool animate) {
  frame_ = frame;
  lastFrameChangeAnimated_ = animate;
  if (contentView_) contentView_->setFrame({{0, 0}, frame.size});
}

void Window::setContentView(std::shared_ptr<View> view) {
  if (contentView_) {
    // Runs while the old tree is still attached and before its window pointer is cleared.
    viewLeavesWindow(*contentView_);
    contentView_->window_ = nullptr;
  }
  contentView_ = std::move(view);
  if (!contentView_) return;
  contentView_->removeFromSuperview();
  contentView_->window_ = this;
  contentView_->setFrame({{0, 0}, frame_.size});
}

bool Window::makeFirstResponder(View* responder) {
  std::shared_ptr<View> current = firstResponder_.lock();
  if (current.get() == responder) return true;
  std::shared_ptr<View> next = responder ? responder->shared_from_this() : nullptr;
  // The new view is checked before the old one is asked to resign, so an unsuitable request leaves
  // the first responder as it was.
  if (next && (next->window() != this || !next->acceptsFirstResponder())) return false;
  if (current && !current->resignFirstResponder()) return false;
  firstResponder_.reset();
  if (!next) return true;
  // The old view has already resigned here, so a refusal leaves the keys with the window itself.
  if (!next->becomeFirstResponder()) return false;
  firstResponder_ = next;
  return true;
}

void Window::viewLeavesWindow(const View& view) {
  std::shared_ptr<View> current = firstResponder_.lock();
  if (!current || !current->isDescendantOf(view)) return;
  // Cleared before abortEditing, so code run from there no longer finds the leaving view as first
  // responder.
  firstResponder_.reset();
  current->abortEditing();
}

void Window::collectKeyViews(View& view, std::vector<View*>& out) const {
  // A hidden view takes its whole subtree out of the loop.
  if (view.isHidden()) return;
  if (view.canBecomeKeyView()) out.push_back(&view);
  for (const auto& sub : view.subviews()) collectKeyViews(*sub, out);
}

// Reading order: the higher top edge first, then the left edge.
static std::vector<View*> readingOrder(std::vector<View*> views) {
  // Compares top left corners in window coordinates, where y grows upwards: a top edge at 300
  // comes before one at 200. Equal corners keep tree order, a parent before its subviews.
  std::stable_sort(views.begin(), views.end(), [](View* a, View* b) {
    Point pa = a->convertToWindow({0, a->frame().size.height});
    Point pb = b->convertToWindow({0, b->frame().size.height});
    if (pa.y != pb.y) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return views;
}

void Window::recalculateKeyViewLoop() {
  std::vector<View*> views;
  if (contentView_) collectKeyViews(*contentView_, views);
  views = readingOrder(views);
  for (size_t i = 0; i < views.size(); ++i) views[i]->setNextKeyView(views[(i + 1) % views.size()]);
}

std::vector<View*> Window::keyViewLoop() const {
  std::vector<View*> views;
  if (contentView_) collectKeyViews(*contentView_, views);
  views = readingOrder(views);
  // Without a link on the first view the reading order is the answer. Otherwise the links are
  // followed until one is null or leads to a view already listed, so a ring that closes in its
  // middle still ends.
  if (views.empty() || !views.front()->nextKeyView()) return views;
  std::vector<View*> loop;
  for (View* v = views.front(); v && std::find(loop.begin(), loop.end(), v) == loop.end(); v = v->nextKeyView())
    loop.push_back(v);
  return loop;
}

// Walks the ring of key views that from belongs to (its links when it has
// them, else the reading order) to the next one that can take the keyboard.
View* Window::nextKeyViewCandidate(View& from, bool forward) const {
  std::vector<View*> ring;
  if (from.nextKeyView()) {
    for (View* v = &from; v && std::find(ring.begin(), ring.end(), v) == ring.end(); v = v->nextKeyView())
      ring.push_back(v);
  } else {
    std::vector<View*> views;
    if (contentView_) collectKeyViews(*contentView_, views);
    ring = readingOrder(views);
    auto at = std::find(ring.begin(), ring.end(), &from);
    if (at == ring.end()) return nullptr;
    std::rotate(ring.begin(), at, ring.end());
  }
  // Index 0 is the starting view and stays there. From C, the ring C, D, A, B becomes C, B, A, D,
  // so the nearest preceding view is tried first.
  if (!forward) std::reverse(ring.begin() + 1, ring.end());
  for (size_t i = 1; i < ring.size(); ++i)
    if (ring[i]->acceptsFirstResponder() && !ring[i]->isHiddenOrHasHiddenAncestor()) return ring[i];
  return nullptr;
}

bool Window::selectKeyViewFollowingView(View& view) {
  View* next = nextKeyViewCandidate(view, true);
  return next && makeFirstResponder(next);
}

bool Window::selectKeyViewPrecedingView(View& view) {
  View* previous = nextKeyViewCandidate(view, false);
  return previous && makeFirstResponder(previous);
}

void Window::pressKey(Key key) {
  uint64_t held = Application::shared().modifierFlags();
  Event down = Event::key(EventType::keyDown, key, held);
  {
    Application::EventScope scope(down);
    // The lock keeps the view alive while it handles the key. The keyUp below looks it up again,
    // since keyDown may have moved the first responder.
    if (std::shared_ptr<View> target = firstResponder_.lock()) target->keyDown(down);
  }
  Event up = Event::key(EventType::keyUp, key, held);
  Application::EventScope scope(up);
  if (std::shared_ptr<View> target = firstResponder_.lock()) target->keyUp(up);
}

void Window::userResize(Size size) {
  // std::clamp needs its lower bound not to exceed its upper one, so the minimum wins: limits of
  // 200 and 100 give 200.
  size.width = std::clamp(size.width, minSize_.width, std::max(minSize_.width, maxSize_.width));
  size.height = std::clamp(size.height, minSize_.height, std::max(minSize_.height, maxSize_.height));
  // The top edge stays put: at y 100 and height 300, shrinking to 200 moves y to 200.
  setFrame({{frame_.origin.x, frame_.maxY() - size.height}, size});
}

}  // namespace appkit
