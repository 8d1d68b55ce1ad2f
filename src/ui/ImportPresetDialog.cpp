/*
 * Blocks in the constructor until the import window's modal run ends, then passes its code to the
 * caller if one was asked for.
 */
#include "ImportPresetDialog.h"

#include "KALDORIX5_ImportPresetDialogController.h"
#include "PluginBundle.h"
#include "appkit/Application.h"

ImportPresetDialog::ImportPresetDialog(PresetCtrlr* presets, int* result)
    : controller_(std::make_unique<KALDORIX5_ImportPresetDialogController>(pluginBundle())) {
  controller_->setFPreset(presets);
  const long code = appkit::Application::shared().runModalForWindow(*controller_->window());
  controller_->close();
  if (result) *result = static_cast<int>(code);
}

// Defaulted here because unique_ptr needs the complete controller type.
ImportPresetDialog::~ImportPresetDialog() = default;
