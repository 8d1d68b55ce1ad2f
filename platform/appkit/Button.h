// A button: push, push on/push off (toggle), checkbox (switch) or radio. A
// click flips the state of the on/off kinds, turns a radio button on, then
// sends the action. Transparent buttons draw nothing but are clicked alike.
#pragma once
#include <memory>
#include <string>

#include "Control.h"
#include "Image.h"

namespace appkit {

class Button : public Control {
 public:
  enum class Type { momentaryPush, pushOnPushOff, toggle, checkbox, radio };

  Type buttonType() const { return type_; }
  void setButtonType(Type type) { type_ = type; }
  ControlState state() const { return state_; }
  void setState(ControlState state) { state_ = state; }
  bool isOn() const { return state_ == ControlState::on; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
  bool isBordered() const { return bordered_; }
  void setBordered(bool bordered) { bordered_ = bordered; }
  bool isTransparent() const { return transparent_; }
  void setTransparent(bool transparent) { transparent_ = transparent; }

  // A person clicks it (with the modifiers held); false when it is disabled or hidden.
  bool click();

 private:
  Type type_ = Type::momentaryPush;
  ControlState state_ = ControlState::off;
  std::string title_;
  std::shared_ptr<Image> image_;
  bool bordered_ = true;
  bool transparent_ = false;
};

}  // namespace appkit
