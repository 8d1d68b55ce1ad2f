/*
 * Announces the plug-in's images and nibs to the toolkit under one bundle identifier. Registration
 * obtains that identifier from the plug-in reference, stores it, and then passes the bundle it
 * gets back through one add function after another. Lookup and removal go by the stored identifier
 * and not by a kept pointer, so an empty identifier stands for "nothing registered" in both.
 */
#include "PluginBundle.h"

#include <string>

#include "KALDORIX5_3DTransPGViewController.h"
#include "KALDORIX5_AboutDialogController.h"
#include "KALDORIX5_BorderPGViewController.h"
#include "KALDORIX5_BroomToolViewController.h"
#include "KALDORIX5_CraftToolViewController.h"
#include "KALDORIX5_CutoutPGViewController.h"
#include "KALDORIX5_EmbossPGViewController.h"
#include "KALDORIX5_CirclePGViewController.h"
#include "KALDORIX5_ExplosionPGViewController.h"
#include "KALDORIX5_GalaxyPGViewController.h"
#include "KALDORIX5_ReflectionsPGViewController.h"
#include "KALDORIX5_FramePGViewController.h"
#include "KALDORIX5_GenerationPGViewController.h"
#include "KALDORIX5_NeonPGViewController.h"
#include "KALDORIX5_FractalizeDialogController.h"
#include "KALDORIX5_HelpViewController.h"
#include "KALDORIX5_LensDialogController.h"
#include "KALDORIX5_ImportPresetDialogController.h"
#include "KALDORIX5_LensToolViewController.h"
#include "KALDORIX5_MetaBrushPGViewController.h"
#include "KALDORIX5_PresetDialogController.h"
#include "KALDORIX5_ShadowPGViewController.h"
#include "KALDORIX5_QVRUIUtils.h"
#include "KALDORIX5_TilingPGViewController.h"
#include "KALDORIX5_RoughToolViewController.h"
#include "KALDORIX5_TrailPGViewController.h"
#include "KALDORIX5_WarpDialogController.h"
#include "KALDORIX5_WarpToolViewController.h"
#include "KALDORIX5_WaveDialogController.h"
#include "KALDORIX5_WaveToolViewController.h"
#include "appkit/Bundle.h"

namespace {

// An image's resource name and the size it is announced with; the type "png" is the same for all
// and is supplied in the loop below.
struct ImageResource {
  // TvLmKdX5ColorImageView looks these images up by name, so a spelling changed here must change
  // in its table too.
  const char* name;
  double width;
  double height;
};

// The colour swatch's choices.
constexpr ImageResource kImages[] = {
    {"to_fill_object_fill", 24, 24},   {"to_stroke_object_stroke", 24, 24}, {"to_stroke_object_fill", 24, 24},
    {"to_fill_object_stroke", 24, 24}, {"to_fillcolor_non", 24, 24},        {"to_strokecolor_non", 24, 24},
};

// Shared by the three functions below; empty before registration and again after removal.
std::string gIdentifier;

}  // namespace

void registerPluginBundle(SPPluginRef plugin) {
  // The identifier has to be stored here because pluginBundle() and unregisterPluginBundle() have
  // no other way to find the bundle.
  gIdentifier = KALDORIX5_QVRUIUtils::getThisPluginPanelNSBundleIdentifier(plugin);
  appkit::Bundle& bundle = appkit::Bundle::registerBundle(gIdentifier);
  for (const ImageResource& image : kImages) bundle.addImageResource(image.name, "png", {image.width, image.height});
  addHelpViewControllerNib(bundle);
  addPresetDialogControllerNib(bundle);
  addImportPresetDialogControllerNib(bundle);
  addAboutDialogControllerNib(bundle);
  add3DTransPGViewControllerNib(bundle);
  addBorderPGViewControllerNib(bundle);
  addCutoutPGViewControllerNib(bundle);
  addEmbossPGViewControllerNib(bundle);
  addCirclePGViewControllerNib(bundle);
  addExplosionPGViewControllerNib(bundle);
  addGalaxyPGViewControllerNib(bundle);
  addReflectionsPGViewControllerNib(bundle);
  addFramePGViewControllerNib(bundle);
  addGenerationPGViewControllerNib(bundle);
  addNeonPGViewControllerNib(bundle);
  addShadowPGViewControllerNib(bundle);
  addTilingPGViewControllerNib(bundle);
  addTrailPGViewControllerNib(bundle);
  addMetaBrushPGViewControllerNib(bundle);
  addWarpToolViewControllerNib(bundle);
  addWaveToolViewControllerNib(bundle);
  addFractalizeGeneratorImages(bundle);
  addFractalizeDialogControllerNib(bundle);
  addLensToolViewControllerNib(bundle);
  addCraftToolViewControllerNib(bundle);
  addBroomToolViewControllerNib(bundle);
  addRoughToolViewControllerNib(bundle);
  addWarpDialogControllerNib(bundle);
  addWaveDialogControllerNib(bundle);
  addLensDialogControllerNib(bundle);
}

const appkit::Bundle* pluginBundle() {
  // The empty test answers null without asking the toolkit.
  return gIdentifier.empty() ? nullptr : appkit::Bundle::withIdentifier(gIdentifier);
}

void unregisterPluginBundle() {
  if (gIdentifier.empty()) return;
  // The identifier must be used before it is cleared; once it is cleared, a second call returns at
  // the test above.
  appkit::Bundle::unregisterBundle(gIdentifier);
  gIdentifier.clear();
}
