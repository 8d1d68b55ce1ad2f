/*
 * Registers the import window's layout: a one-column table with OK and Cancel below it.
 */
#include "KALDORIX5_ImportPresetDialogController.h"
#include "appkit/Bundle.h"

void addImportPresetDialogControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("ImportPresetDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, 320, 300), "Import Presets");
    appkit::View& content = *window.contentView();
    // The table spans 48 to 288 of the 300 high window, which leaves 12 above it and 12 between it
    // and the buttons, whose tops are at 36.
    nib.add<appkit::TableView>(content, makeRect(12, 48, 296, 240), "table").addTableColumn("MainCell", "Name");
    nib.add<appkit::Button>(content, makeRect(214, 12, 94, 24), "okBtn", "okBtnAction:").setTitle("OK");
    nib.add<appkit::Button>(content, makeRect(112, 12, 94, 24), "cancelBtn", "cancelBtnAction:").setTitle("Cancel");
  });
}
