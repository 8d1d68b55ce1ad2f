/*
 * Registers the builder for the preset window's nib, which lays out the table, a column of buttons
 * and a help text.
 */
#include "KALDORIX5_PresetDialogController.h"
#include "appkit/Bundle.h"

void addPresetDialogControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  // The nib name and the outlet and action names below have to match the strings in the
  // controller's constructor.
  bundle.addNib("PresetDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, 380, 320), "Presets");
    appkit::View& content = *window.contentView();
    nib.add<TvLmKdX5TableView>(content, makeRect(12, 60, 250, 248), "table").addTableColumn("MainCell", "Name");
    auto button = [&](double y, const char* outlet, const char* action, const char* title) {
      nib.add<appkit::Button>(content, makeRect(274, y, 94, 24), outlet, action).setTitle(title);
    };
    // Heights count from the bottom edge: New ends at 284 + 24 = 308, level with the table's top
    // at 60 + 248.
    button(284, "newBtn", "newBtnAction:", "New");
    button(254, "removeBtn", "removeBtnAction:", "Remove");
    button(214, "importBtn", "importBtnAction:", "Import...");
    button(184, "exportBtn", "exportBtnAction:", "Export...");
    button(12, "closeBtn", "closeBtnAction:", "Close");
    auto& tips = nib.add<appkit::TextField>(content, makeRect(12, 8, 250, 44), "tips");
    tips.setEditable(false);
    tips.setStringValue(
        "Double-click a preset to load it. Option-click it to save the current settings under it. Drag a preset to "
        "move it.");
  });
}
