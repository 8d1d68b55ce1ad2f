/*
 * Maintains the two-way link between a menu and its items: the menu shares ownership of its items,
 * and an item holds a plain back pointer, set on insertion and cleared on removal, emptying and
 * destruction. The insertions by title end in insertItem, so the link is made in one place.
 * Lookups scan the list in order and report a miss as null or -1.
 */
#include "Menu.h"

namespace appkit {

std::shared_ptr<MenuItem> MenuItem::separator() {
  auto item = std::make_shared<MenuItem>();
  item->separator_ = true;
  return item;
}

Menu::~Menu() {
  // Items are shared and may outlive the menu, so their back pointers must not be left dangling.
  for (const auto& item : items_) item->menu_ = nullptr;
}

MenuItem* Menu::itemAtIndex(long index) const {
  return index >= 0 && index < numberOfItems() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

long Menu::indexOfItem(const MenuItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<long>(i);
  return -1;
}

MenuItem* Menu::itemWithTag(long tag) const {
  for (const auto& item : items_)
    if (item->tag() == tag) return item.get();
  return nullptr;
}

MenuItem& Menu::insertItem(std::shared_ptr<MenuItem> item, long index) {
  // An item sits in at most one menu. It leaves the old one before the range check because a move
  // within the same menu shrinks the list: of three items, moving the first to index 3 leaves two,
  // and 3 > 2 appends it. The by-value pointer keeps the item alive meanwhile.
  if (item->menu_) item->menu_->removeItemAtIndex(item->menu_->indexOfItem(item.get()));
  if (index < 0 || index > numberOfItems()) index = numberOfItems();
  item->menu_ = this;
  items_.insert(items_.begin() + index, item);
  return *item;
}

MenuItem& Menu::insertItemWithTitle(std::string title, std::string action, std::string keyEquivalent, long index) {
  return insertItem(std::make_shared<MenuItem>(std::move(title), std::move(action), std::move(keyEquivalent)), index);
}

MenuItem& Menu::addItemWithTitle(std::string title, std::string action, std::string keyEquivalent) {
  return insertItemWithTitle(std::move(title), std::move(action), std::move(keyEquivalent), numberOfItems());
}

void Menu::removeItemAtIndex(long index) {
  if (index < 0 || index >= numberOfItems()) return;
  // Must come before the erase, which may destroy the item.
  items_[static_cast<size_t>(index)]->menu_ = nullptr;
  items_.erase(items_.begin() + index);
}

void Menu::removeAllItems() {
  for (const auto& item : items_) item->menu_ = nullptr;
  items_.clear();
}

}  // namespace appkit
