#include "PresetDialog.h"

#include "KALDORIX5_PresetDialogController.h"
#include "PluginBundle.h"
#include "appkit/Application.h"
#include "core/KALDORIX4Ctrlr.h"
#include "core/PresetCtrlr.h"

namespace {

// The preset controller's link to the window while it runs: no later refresh
// reaches a window that is gone.
class WindowLink {
 public:
  WindowLink(PresetCtrlr* presets, KALDORIX5_PresetDialogController* window) : presets_(presets) {
    presets_->presetDialog = window;
  }
  ~WindowLink() { presets_->presetDialog = nullptr; }
  WindowLink(const WindowLink&) = delete;
  WindowLink& operator=(const WindowLink&) = delete;

 private:
  PresetCtrlr* presets_;
};

}  // namespace

PresetDialog::PresetDialog(PresetCtrlr* presets, KALDORIX4Ctrlr* parent) {
  KALDORIX5_PresetDialogController controller(pluginBundle());
  controller.setPresetCtrlr(presets);
  WindowLink link(presets, &controller);
  presets->setParent(parent);
  const long code = appkit::Application::shared().runModalForWindow(*controller.window());
  controller.close();
  if (parent) parent->result = static_cast<int>(code);
}
