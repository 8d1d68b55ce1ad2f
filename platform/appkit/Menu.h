// Menus and their items: titles, tags, separators, images, states, enabling,
// and an action of the item's own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Control.h"
#include "Image.h"
#include "Object.h"

namespace appkit {

class Menu;
class Responder;

// Items need to be owned by a shared_ptr: PopUpButton remembers its selection through
// weak_from_this(), which gives an empty pointer for an item that is not.
class MenuItem : public Object, public std::enable_shared_from_this<MenuItem> {
 public:
  explicit MenuItem(std::string title = {}, std::string action = {}, std::string keyEquivalent = {})
      : title_(std::move(title)), action_(std::move(action)), keyEquivalent_(std::move(keyEquivalent)) {}
  static std::shared_ptr<MenuItem> separator();

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  const std::string& action() const { return action_; }
  // An empty action makes PopUpButton::choose send the pop-up's own action instead.
  void setAction(std::string action) { action_ = std::move(action); }
  Responder* target() const { return target_; }
  // The target is not owned, so it must outlive the item or be replaced before the item is next
  // chosen.
  void setTarget(Responder* target) { target_ = target; }
  const std::string& keyEquivalent() const { return keyEquivalent_; }
  ControlState state() const { return state_; }
  void setState(ControlState state) { state_ = state; }
  bool isEnabled() const { return enabled_; }
  // Only stored here. PopUpButton::choose refuses a disabled item, while selectItemAtIndex does
  // not look at this.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isSeparatorItem() const { return separator_; }
  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
  // Null while the item is in no menu.
  Menu* menu() const { return menu_; }

 private:
  // Lets Menu write menu_, which has to agree with the list that holds the item.
  friend class Menu;
  std::string title_;
  std::string action_;
  std::string keyEquivalent_;
  long tag_ = 0;
  Responder* target_ = nullptr;
  ControlState state_ = ControlState::off;
  bool enabled_ = true;
  bool separator_ = false;
  std::shared_ptr<Image> image_;
  // A plain pointer, since an owning one would form a cycle with the menu's items_ and keep both
  // alive.
  Menu* menu_ = nullptr;
};

class Menu : public Object {
 public:
  explicit Menu(std::string title = {}) : title_(std::move(title)) {}
  ~Menu() override;

  const std::string& title() const { return title_; }
  long numberOfItems() const { return static_cast<long>(items_.size()); }
  // Null outside 0..numberOfItems()-1.
  MenuItem* itemAtIndex(long index) const;
  // Compares addresses, not titles or tags. The -1 for an absent item can be passed to
  // removeItemAtIndex, which ignores it.
  long indexOfItem(const MenuItem* item) const;
  // The first match wins. Tags start at 0, so looking for 0 finds the first item whose tag was
  // never set.
  MenuItem* itemWithTag(long tag) const;
  // An index outside 0..numberOfItems() appends.
  MenuItem& insertItem(std::shared_ptr<MenuItem> item, long index);
  // If the item is already in this menu, the count taken here is one too high once insertItem has
  // removed it, and the range check there still puts it last.
  MenuItem& addItem(std::shared_ptr<MenuItem> item) { return insertItem(std::move(item), numberOfItems()); }
  MenuItem& insertItemWithTitle(std::string title, std::string action, std::string keyEquivalent, long index);
  MenuItem& addItemWithTitle(std::string title, std::string action = {}, std::string keyEquivalent = {});
  // Does nothing for an index outside the menu.
  void removeItemAtIndex(long index);
  void removeAllItems();

 private:
  std::string title_;
  std::vector<std::shared_ptr<MenuItem>> items_;
};

}  // namespace appkit
