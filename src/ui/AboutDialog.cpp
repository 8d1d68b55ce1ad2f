/*
 * Construction shows the window and returns once the modal run has ended and the window is closed.
 */
#include "AboutDialog.h"

#include "KALDORIX5_AboutDialogController.h"
#include "PluginBundle.h"
#include "appkit/Application.h"

AboutDialog::AboutDialog() {
  KALDORIX5_AboutDialogController controller(pluginBundle());
  appkit::Application::shared().runModalForWindow(*controller.window());
  controller.close();
}
