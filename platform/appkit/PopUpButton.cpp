/*
 * Remembers the selected item by weak pointer and not by index, so the selection follows the item
 * when others are inserted or removed around it. A flag separates an explicit empty selection from
 * the default, where the first item counts as selected. Selecting from code sends no action;
 * choose() checks whether a person could pick the item, selects it and then sends.
 */
#include "PopUpButton.h"

#include "Application.h"

namespace appkit {

namespace {

void removeTitled(Menu& menu, const std::string& title) {
  // Goes backwards, so that a removal does not shift the items still to be checked.
  for (long i = menu.numberOfItems() - 1; i >= 0; --i)
    if (menu.itemAtIndex(i)->title() == title) menu.removeItemAtIndex(i);
}

}  // namespace

void PopUpButton::setMenu(std::shared_ptr<Menu> menu) {
  menu_ = menu ? std::move(menu) : std::make_shared<Menu>();
  // Back to the default: the new menu's first item counts as selected, though its state is not set
  // to on here.
  selected_.reset();
  nothingSelected_ = false;
}

void PopUpButton::addItemWithTitle(std::string title) {
  removeTitled(*menu_, title);
  menu_->addItemWithTitle(std::move(title));
}

void PopUpButton::insertItemWithTitle(std::string title, long index) {
  removeTitled(*menu_, title);
  menu_->insertItemWithTitle(std::move(title), {}, {}, index);
}

long PopUpButton::indexOfSelectedItem() const {
  if (nothingSelected_) return -1;
  if (auto item = selected_.lock()) {
    // A removed item may still be alive because someone else holds it, so being able to lock it is
    // not enough.
    long index = menu_->indexOfItem(item.get());
    if (index >= 0) return index;
  }
  return numberOfItems() > 0 ? 0 : -1;
}

std::string PopUpButton::titleOfSelectedItem() const {
  MenuItem* item = selectedItem();
  return item ? item->title() : std::string();
}

void PopUpButton::selectItemAtIndex(long index) {
  // Must run before the fields below change, because selectedItem() is worked out from them.
  if (MenuItem* previous = selectedItem()) previous->setState(ControlState::off);
  MenuItem* item = itemAtIndex(index);
  nothingSelected_ = !item;
  selected_ = item ? item->weak_from_this() : std::weak_ptr<MenuItem>();
  if (item) item->setState(ControlState::on);
}

bool PopUpButton::selectItemWithTag(long tag) {
  MenuItem* item = menu_->itemWithTag(tag);
  // Without a matching tag the present selection stays, unlike an index outside the menu, which
  // clears it.
  if (item) selectItemAtIndex(menu_->indexOfItem(item));
  return item != nullptr;
}

bool PopUpButton::choose(long index) {
  MenuItem* item = itemAtIndex(index);
  if (!canBeOperated() || !item || !item->isEnabled() || item->isSeparatorItem()) return false;
  // Comes before the action, so that its handler already sees the new selection.
  selectItemAtIndex(index);
  Application::ClickScope click;
  if (item->action().empty()) {
    sendAction();
  } else if (Responder* target = item->target()) {
    target->performAction(item->action(), item);
  }
  return true;
}

}  // namespace appkit
