/*
 * Keeps the panels and flyout menus a plug-in creates, and lays out the toolkit window behind each
 * panel. PanelRegistry owns both kinds of object, and the references it hands out are their
 * addresses, found again by comparing. A panel only borrows its menu, so several panels may share
 * one, and destroying a menu first detaches it from them. Sizes and positions are those of the
 * container, from which the window's frame is worked out.
 */
#include "Panels.h"

#include <algorithm>

#include "AIErrors.h"
#include "appkit/Application.h"
#include "appkit/Screen.h"

namespace kxhost {

namespace {

constexpr double kSideBorder = 1;
constexpr double kBottomBorder = 1;
constexpr double kTopStrip = 2;

// The minimum wins where the limits conflict: a width of 500 with minimum 200 and maximum 100
// becomes 200. Width and height are limited separately, so one may have a maximum and the other
// none.
appkit::Size withinLimits(appkit::Size size, appkit::Size minimum, appkit::Size maximum) {
  size.width = std::max(size.width, minimum.width);
  size.height = std::max(size.height, minimum.height);
  if (maximum.width > 0) size.width = std::min(size.width, std::max(maximum.width, minimum.width));
  if (maximum.height > 0) size.height = std::min(size.height, std::max(maximum.height, minimum.height));
  return size;
}

// Without a main screen the height counts as 0, and panels are placed relative to that.
double screenHeight() {
  const appkit::Screen* screen = appkit::Screen::mainScreen();
  return screen ? screen->frame.size.height : 0;
}

}  // namespace

// The pointer leads into the vector, so it holds only until an item is added or removed.
const FlyoutItem* FlyoutMenu::item(uint32_t id) const {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const FlyoutItem& i) { return i.id == id; });
  return it == items_.end() ? nullptr : &*it;
}

AIErr FlyoutMenu::append(FlyoutItem item) {
  if (this->item(item.id)) return kBadParameterErr;
  items_.push_back(std::move(item));
  return kNoErr;
}

// Both checks come before the insertion, so a refused call leaves the menu unchanged.
AIErr FlyoutMenu::insertBefore(uint32_t beforeID, FlyoutItem item) {
  auto before = std::find_if(items_.begin(), items_.end(), [&](const FlyoutItem& i) { return i.id == beforeID; });
  if (before == items_.end() || this->item(item.id)) return kBadParameterErr;
  items_.insert(before, std::move(item));
  return kNoErr;
}

// Identifiers are unique in a menu, so at most one item goes; erasing none means the identifier
// was unknown.
AIErr FlyoutMenu::remove(uint32_t id) {
  return std::erase_if(items_, [&](const FlyoutItem& i) { return i.id == id; }) ? kNoErr : kBadParameterErr;
}

AIErr FlyoutMenu::setEnabled(uint32_t id, bool enabled) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const FlyoutItem& i) { return i.id == id; });
  if (it == items_.end()) return kBadParameterErr;
  it->enabled = enabled;
  return kNoErr;
}

// The window is given title_, not the parameter, which has been moved from by then. This relies on
// title_ being declared before window_.
HostPanel::HostPanel(std::string id, std::string title, int32_t stateCount, appkit::Size minimumSize, bool resizable,
                     FlyoutMenu* flyout, void* userData)
    : id_(std::move(id)),
      title_(std::move(title)),
      stateCount_(stateCount),
      resizable_(resizable),
      minimumSize_(minimumSize),
      window_(std::make_shared<appkit::Window>(appkit::Rect{}, title_)),
      container_(std::make_shared<appkit::View>()),
      flyout_(flyout),
      userData_(userData) {
  window_->contentView()->addSubview(container_);
  // The size has to be set before the move, which works out the window's origin from its height.
  setSize(minimumSize);
  move({0, 0});
}

void HostPanel::setTitle(std::string title) {
  title_ = std::move(title);
  window_->setTitle(title_);
}

void HostPanel::show(bool show) {
  if (show) {
    window_->makeKeyAndOrderFront();
  } else {
    window_->orderOut();
  }
}

// A container of 200 by 100 gets a window of 202 by 103. The origin is the bottom left corner, so
// with the top edge at 500 it moves to 397 and the panel grows or shrinks downwards.
void HostPanel::setSize(appkit::Size size) {
  size_ = withinLimits(size, minimumSize_, maximumSize_);
  container_->setFrame({{kSideBorder, kBottomBorder}, size_});
  appkit::Rect frame = window_->frame();
  appkit::Size windowSize{size_.width + 2 * kSideBorder, size_.height + kBottomBorder + kTopStrip};
  window_->setFrame({{frame.origin.x, frame.maxY() - windowSize.height}, windowSize});
}

void HostPanel::setPreferredSizes(appkit::Size constrained, appkit::Size unconstrained) {
  preferredConstrained_ = constrained;
  preferredUnconstrained_ = unconstrained;
}

// The point counts down from the top of the screen, the window's origin up from the bottom. The
// strip lies above the point: on a screen 900 high, v = 50 puts the top of the window at 852 and
// the container's at 850.
void HostPanel::move(AIPoint topLeft) {
  appkit::Rect frame = window_->frame();
  double top = screenHeight() - (topLeft.v - kTopStrip);
  window_->setFrameOrigin({static_cast<double>(topLeft.h), top - frame.size.height});
}

bool HostPanel::chooseFlyoutItem(uint32_t id) {
  const FlyoutItem* item = flyout_ ? flyout_->item(id) : nullptr;
  if (!item || item->separator || !item->enabled || !flyoutProc_) return false;
  // A person's click in the menu: one event, whatever the plug-in does in it.
  appkit::Application::ClickScope click;
  // The handler may destroy this panel or change its menu, so neither the panel nor the item is
  // touched after it returns.
  flyoutProc_(ref(), id);
  return true;
}

AIErr PanelRegistry::createPanel(const char* id, const char* title, int32_t stateCount, appkit::Size minimumSize,
                                 bool resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel) {
  if (!id || !*id || !title || stateCount < 1 || !panel || panelWithId(id)) return kBadParameterErr;
  // A null reference finds no menu and means a panel without one; only a non-null reference that
  // is unknown is refused.
  FlyoutMenu* menu = this->flyout(flyout);
  if (flyout && !menu) return kBadParameterErr;
  // Each panel is allocated on its own, so its address, which is its reference, stays the same
  // when the vector grows.
  panels_.push_back(std::make_unique<HostPanel>(id, title, stateCount, minimumSize, resizable, menu, userData));
  *panel = panels_.back()->ref();
  return kNoErr;
}

AIErr PanelRegistry::destroyPanel(AIPanelRef panel) {
  return std::erase_if(panels_, [&](const auto& p) { return p->ref() == panel; }) ? kNoErr : kBadParameterErr;
}

// The reference is compared, never followed, so an unknown one is harmless to look up.
HostPanel* PanelRegistry::panel(AIPanelRef panel) const {
  for (const auto& p : panels_)
    if (p->ref() == panel) return p.get();
  return nullptr;
}

HostPanel* PanelRegistry::panelWithId(const std::string& id) const {
  for (const auto& p : panels_)
    if (p->id() == id) return p.get();
  return nullptr;
}

std::vector<HostPanel*> PanelRegistry::panels() const {
  std::vector<HostPanel*> out;
  for (const auto& p : panels_) out.push_back(p.get());
  return out;
}

AIErr PanelRegistry::createFlyout(AIPanelFlyoutMenuRef* flyout) {
  if (!flyout) return kBadParameterErr;
  flyouts_.push_back(std::make_unique<FlyoutMenu>());
  *flyout = reinterpret_cast<AIPanelFlyoutMenuRef>(flyouts_.back().get());
  return kNoErr;
}

AIErr PanelRegistry::destroyFlyout(AIPanelFlyoutMenuRef flyout) {
  FlyoutMenu* menu = this->flyout(flyout);
  if (!menu) return kBadParameterErr;
  // Panels hold a plain pointer to the menu, which would dangle if the menu were erased first.
  for (const auto& p : panels_)
    if (p->flyout() == menu) p->setFlyout(nullptr);
  std::erase_if(flyouts_, [&](const auto& f) { return f.get() == menu; });
  return kNoErr;
}

FlyoutMenu* PanelRegistry::flyout(AIPanelFlyoutMenuRef flyout) const {
  for (const auto& f : flyouts_)
    if (reinterpret_cast<AIPanelFlyoutMenuRef>(f.get()) == flyout) return f.get();
  return nullptr;
}

// Only panels still present are reported, so one refused at first but destroyed later is in
// neither list. The marks are cleared too, since a later panel may get the same address.
PanelRegistry::PanelsLeft PanelRegistry::clear() {
  PanelsLeft left;
  for (const auto& p : panels_)
    (std::ranges::count(destroyRefused_, p->ref()) ? left.destroyRefused : left.notDestroyed).push_back(p->id());
  panels_.clear();
  flyouts_.clear();
  destroyRefused_.clear();
  return left;
}

}  // namespace kxhost
