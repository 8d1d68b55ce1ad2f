/*
 * Keeps the main screen in one file-wide optional; mainScreen points into it, so setMainScreen
 * changes what earlier callers see.
 */
#include "Screen.h"

namespace appkit {

namespace {
std::optional<Screen> gMainScreen = Screen{};
}

const Screen* Screen::mainScreen() { return gMainScreen ? &*gMainScreen : nullptr; }

void Screen::setMainScreen(std::optional<Screen> screen) { gMainScreen = screen; }

}  // namespace appkit
