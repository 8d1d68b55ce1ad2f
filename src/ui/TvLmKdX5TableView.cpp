/*
 * Lets the base table handle a press, then reports a single one made with Option held.
 */
#include "TvLmKdX5TableView.h"

void TvLmKdX5TableView::mouseDown(const appkit::Event& event) {
  if (event.clickCount != 1) {
    TableView::mouseDown(event);
    return;
  }
  uint64_t held = event.modifierFlags & (appkit::ModifierFlag::control | appkit::ModifierFlag::option);
  TableView::mouseDown(event);
  // Control is in the mask too, so Control and Option together do not count.
  if (held != appkit::ModifierFlag::option) return;
  if (auto* listener = dynamic_cast<TvLmKdX5TableViewDelegate*>(delegate())) listener->tableViewDidOptionClick(this);
}
