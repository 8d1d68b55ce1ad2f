// Keyboard and mouse events, and the modifier key bits they carry.
#pragma once
#include <cstdint>
#include <string>

#include "Geometry.h"

namespace appkit {

namespace ModifierFlag {
constexpr uint64_t capsLock = 1ull << 16;
constexpr uint64_t shift = 1ull << 17;
constexpr uint64_t control = 1ull << 18;
constexpr uint64_t option = 1ull << 19;
constexpr uint64_t command = 1ull << 20;
// Set on keys of the numeric pad and on the arrow keys.
constexpr uint64_t numericPad = 1ull << 21;
constexpr uint64_t function = 1ull << 23;
}  // namespace ModifierFlag

// Characters the arrow keys produce.
constexpr char32_t kUpArrowCharacter = 0xF700;
constexpr char32_t kDownArrowCharacter = 0xF701;
constexpr char32_t kLeftArrowCharacter = 0xF702;
constexpr char32_t kRightArrowCharacter = 0xF703;

enum class Key { returnKey, enter, tab, escape, upArrow, downArrow, leftArrow, rightArrow };

enum class EventType { keyDown, keyUp, leftMouseDown };

struct Event {
  EventType type = EventType::leftMouseDown;
  uint64_t modifierFlags = 0;
  std::u32string characters;
  std::u32string charactersIgnoringModifiers;
  uint16_t keyCode = 0;
  long clickCount = 0;
  // In the coordinates of the view the event is sent to.
  Point location;

  // A key event of that key with the modifiers held (Tab with Shift held gives back-tab).
  static Event key(EventType type, Key key, uint64_t heldModifiers);
  static Event mouseDown(Point location, long clickCount, uint64_t heldModifiers);
};

}  // namespace appkit
