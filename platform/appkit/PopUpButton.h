// A pop-up button: a menu of which one item is selected (and marked on). A
// person choosing an enabled item selects it and sends the item's own action
// when it has one, else the pop-up's.
#pragma once
#include <memory>
#include <string>

#include "Control.h"
#include "Menu.h"

namespace appkit {

class PopUpButton : public Control {
 public:
  PopUpButton() : menu_(std::make_shared<Menu>()) {}

  Menu& menu() const { return *menu_; }
  void setMenu(std::shared_ptr<Menu> menu);
  long numberOfItems() const { return menu_->numberOfItems(); }
  MenuItem* itemAtIndex(long index) const { return menu_->itemAtIndex(index); }
  // An item of the same title is removed first, as the platform does.
  void addItemWithTitle(std::string title);
  void insertItemWithTitle(std::string title, long index);
  void removeItemAtIndex(long index) { menu_->removeItemAtIndex(index); }
  void removeAllItems() { menu_->removeAllItems(); }

  // -1 when nothing is selected; a selected item taken out of the menu leaves
  // the first item selected.
  long indexOfSelectedItem() const;
  MenuItem* selectedItem() const { return itemAtIndex(indexOfSelectedItem()); }
  std::string titleOfSelectedItem() const;
  // An index outside the menu selects nothing.
  void selectItemAtIndex(long index);
  bool selectItemWithTag(long tag);

  // The value is the selected index.
  std::string stringValue() const override { return titleOfSelectedItem(); }
  double doubleValue() const override { return static_cast<double>(indexOfSelectedItem()); }
  long integerValue() const override { return indexOfSelectedItem(); }

  bool choose(long index);

 private:
  std::shared_ptr<Menu> menu_;
  std::weak_ptr<MenuItem> selected_;
  bool nothingSelected_ = false;
};

}  // namespace appkit
