// The host's floating panels and their flyout menus. A panel is a window of
// the toolkit whose content holds one container view; the plug-in adds its
// own view to the container. The window frames the container with a 1-point
// border left, right and below and a 2-point strip above.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AIPanel.h"
#include "appkit/Geometry.h"
#include "appkit/View.h"
#include "appkit/Window.h"

namespace kxhost {

struct FlyoutItem {
  uint32_t id;
  std::string title;
  bool separator = false;
  bool enabled = true;
};

class FlyoutMenu {
 public:
  const std::vector<FlyoutItem>& items() const { return items_; }
  const FlyoutItem* item(uint32_t id) const;
  // kBadParameterErr for an identifier already used, or a beforeID not found.
  [[nodiscard]] AIErr append(FlyoutItem item);
  [[nodiscard]] AIErr insertBefore(uint32_t beforeID, FlyoutItem item);
  [[nodiscard]] AIErr remove(uint32_t id);
  [[nodiscard]] AIErr setEnabled(uint32_t id, bool enabled);

 private:
  std::vector<FlyoutItem> items_;
};

class HostPanel {
 public:
  HostPanel(std::string id, std::string title, int32_t stateCount, appkit::Size minimumSize, bool resizable,
            FlyoutMenu* flyout, void* userData);

  AIPanelRef ref() { return reinterpret_cast<AIPanelRef>(this); }
  const std::string& id() const { return id_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  int32_t stateCount() const { return stateCount_; }
  bool isResizable() const { return resizable_; }
  bool isShown() const { return window_->isVisible(); }
  void show(bool show);
  bool isMinimized() const { return minimized_; }
  void setMinimized(bool minimized) { minimized_ = minimized; }

  appkit::Size size() const { return size_; }
  // Kept within the minimum and maximum sizes; the window's top edge stays.
  void setSize(appkit::Size size);
  appkit::Size minimumSize() const { return minimumSize_; }
  void setMinimumSize(appkit::Size size) { minimumSize_ = size; }
  // Zero means no limit that way.
  appkit::Size maximumSize() const { return maximumSize_; }
  void setMaximumSize(appkit::Size size) { maximumSize_ = size; }
  appkit::Size preferredConstrainedSize() const { return preferredConstrained_; }
  appkit::Size preferredUnconstrainedSize() const { return preferredUnconstrained_; }
  void setPreferredSizes(appkit::Size constrained, appkit::Size unconstrained);
  void move(AIPoint topLeft);

  appkit::View& container() { return *container_; }
  appkit::Window& window() { return *window_; }
  void* userData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }
  FlyoutMenu* flyout() const { return flyout_; }
  void setFlyout(FlyoutMenu* flyout) { flyout_ = flyout; }
  AIPanelFlyoutMenuProc flyoutProc() const { return flyoutProc_; }
  void setFlyoutProc(AIPanelFlyoutMenuProc proc) { flyoutProc_ = proc; }

  // The person chooses an item of the flyout menu: the plug-in's handler gets
  // it. False when there is no such enabled item or no handler.
  bool chooseFlyoutItem(uint32_t id);

 private:
  void placeWindow(double left, double top);

  std::string id_;
  std::string title_;
  int32_t stateCount_;
  bool resizable_;
  bool minimized_ = false;
  appkit::Size size_;
  appkit::Size minimumSize_;
  appkit::Size maximumSize_;
  appkit::Size preferredConstrained_;
  appkit::Size preferredUnconstrained_;
  std::shared_ptr<appkit::Window> window_;
  std::shared_ptr<appkit::View> container_;
  FlyoutMenu* flyout_;
  AIPanelFlyoutMenuProc flyoutProc_ = nullptr;
  void* userData_;
};

class PanelRegistry {
 public:
  [[nodiscard]] AIErr createPanel(const char* id, const char* title, int32_t stateCount, appkit::Size minimumSize, bool resizable,
                    AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel);
  [[nodiscard]] AIErr destroyPanel(AIPanelRef panel);
  // Null for a reference the registry did not hand out (or has destroyed).
  HostPanel* panel(AIPanelRef panel) const;
  HostPanel* panelWithId(const std::string& id) const;
  std::vector<HostPanel*> panels() const;

  [[nodiscard]] AIErr createFlyout(AIPanelFlyoutMenuRef* flyout);
  [[nodiscard]] AIErr destroyFlyout(AIPanelFlyoutMenuRef flyout);
  FlyoutMenu* flyout(AIPanelFlyoutMenuRef flyout) const;

  // The plug-in asked to destroy the panel and an injected failure refused:
  // the host kept it, not the plug-in.
  void markDestroyRefused(AIPanelRef panel) { destroyRefused_.push_back(panel); }
  // The identifiers of the panels left: those the plug-in left, and those an
  // injected failure kept.
  struct PanelsLeft {
    std::vector<std::string> notDestroyed;
    std::vector<std::string> destroyRefused;
  };
  // Destroys every panel and flyout menu; answers the panels that were left.
  PanelsLeft clear();

 private:
  std::vector<AIPanelRef> destroyRefused_;
  std::vector<std::unique_ptr<HostPanel>> panels_;
  std::vector<std::unique_ptr<FlyoutMenu>> flyouts_;
};

}  // namespace kxhost
