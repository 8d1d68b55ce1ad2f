/*
 * Builds key and mouse events from a key or a location and the modifiers held. A table gives each
 * key its character, its key code and the flags it brings by itself.
 */
#include "Event.h"

namespace appkit {

namespace {

constexpr char32_t kBackTabCharacter = 0x19;
constexpr char32_t kEnterCharacter = 0x03;

struct KeyInfo {
  char32_t character;
  uint16_t keyCode;
  uint64_t flags;
};

KeyInfo info(Key key) {
  constexpr uint64_t arrow = ModifierFlag::numericPad | ModifierFlag::function;
  switch (key) {
    case Key::returnKey:
      return {U'\r', 36, 0};
    case Key::enter:
      return {kEnterCharacter, 76, ModifierFlag::numericPad};
    case Key::tab:
      return {U'\t', 48, 0};
    case Key::escape:
      return {0x1B, 53, 0};
    case Key::upArrow:
      return {kUpArrowCharacter, 126, arrow};
    case Key::downArrow:
      return {kDownArrowCharacter, 125, arrow};
    case Key::leftArrow:
      return {kLeftArrowCharacter, 123, arrow};
    case Key::rightArrow:
      return {kRightArrowCharacter, 124, arrow};
  }
  // Reached only by a value outside the enumerators; the event then carries a null character.
  return {0, 0, 0};
}

}  // namespace

Event Event::key(EventType type, Key key, uint64_t heldModifiers) {
  KeyInfo k = info(key);
  Event e;
  e.type = type;
  // The key's own flags join the held ones: the up arrow with Shift held carries shift, numericPad
  // and function.
  e.modifierFlags = heldModifiers | k.flags;
  e.keyCode = k.keyCode;
  e.charactersIgnoringModifiers = std::u32string(1, k.character);
  // Only characters changes: Shift with Tab gives 0x19 there, while charactersIgnoringModifiers
  // stays a tab.
  bool backTab = key == Key::tab && (heldModifiers & ModifierFlag::shift);
  e.characters = std::u32string(1, backTab ? kBackTabCharacter : k.character);
  return e;
}

Event Event::mouseDown(Point location, long clickCount, uint64_t heldModifiers) {
  Event e;
  e.type = EventType::leftMouseDown;
  e.modifierFlags = heldModifiers;
  e.clickCount = clickCount;
  e.location = location;
  return e;
}

}  // namespace appkit
