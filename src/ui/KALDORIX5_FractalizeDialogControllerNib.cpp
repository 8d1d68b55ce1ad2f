/*
 * Builds the Fractalize window and registers the generator pictures it displays. Layout runs from
 * top to bottom with one shared y that the small helper lambdas read, and some of them also move
 * it. Outlet and action names are put together from a base name, and the results must equal the
 * strings registered in the dialog's constructor. Pictures are stored and fetched through one
 * naming function, which keeps both sides in step.
 */
#include <cstdio>

#include "KALDORIX5_FractalizeDialogController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Bundle.h"
#include "appkit/Stepper.h"
#include "effects/FractalizeLimits.h"

namespace {

using appkit::makeRect;

constexpr double kFractalizeWidth = 640, kFractalizeHeight = 380, kFractalizeControlsWidth = 300;
constexpr double kFractalizeRow = 24, kFractalizeLeft = 12, kFractalizeFieldLeft = 140;

// Pads the number to two digits, so 7 gives "fractalize_generator_07". The buffer of 48 leaves
// ample room for any 32-bit number.
std::string generatorImageName(int32_t k) {
  char name[48];
  std::snprintf(name, sizeof name, "fractalize_generator_%02d", k);
  return name;
}

}  // namespace

void addFractalizeGeneratorImages(appkit::Bundle& bundle) {
  for (int32_t k = 1; k <= kFractalGeneratorCount; ++k) bundle.addImageResource(generatorImageName(k), "png", {96, 48});
}

void addFractalizeDialogControllerNib(appkit::Bundle& bundle) {
  // The bundle is captured by reference and used when the window is built, so it has to outlive
  // the registered builder.
  bundle.addNib("FractalizeDialogController_US", [&bundle](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kFractalizeWidth, kFractalizeHeight), "Fractalize");
    appkit::View& content = *window.contentView();
    // The y axis points up: rows start at 340 and each new row subtracts 24.
    double y = kFractalizeHeight - 40;
    // Draws at the current y without moving it, so that a control can be placed beside the text.
    auto label = [&](const char* text) {
      auto& l = nib.add<appkit::TextField>(content, makeRect(kFractalizeLeft, y, kFractalizeFieldLeft - kFractalizeLeft, 22));
      l.setEditable(false);
      l.setBezeled(false);
      l.setStringValue(text);
    };
    // Leaves y alone, which lets two boxes share a row; the caller steps down afterwards. The
    // action name is derived from the outlet, so "reverseH_f" sends "reverseH_fAction:".
    auto check = [&](double x, const char* outlet, const char* title) {
      auto& b = nib.add<appkit::Button>(content, makeRect(x, y, 130, 22), outlet, std::string(outlet) + "Action:");
      b.setButtonType(appkit::Button::Type::checkbox);
      b.setTitle(title);
    };
    // Places label, field and stepper and then moves y down itself, so callers must not step
    // again. For "fracDensity" the stepper's outlet is "fracDensityStepper", and both controls
    // send "fracDensityAction:".
    auto number = [&](const char* text, const std::string& outlet, double min, double max) {
      label(text);
      nib.add<TvLmKdX5TextField>(content, makeRect(kFractalizeFieldLeft, y, 80, 22), outlet, outlet + "Action:")
          .setSendsActionOnEndEditing(true);
      auto& stepper =
          nib.add<appkit::Stepper>(content, makeRect(kFractalizeFieldLeft + 83, y, 15, 22), outlet + "Stepper", outlet + "Action:");
      stepper.setMinValue(min);
      stepper.setMaxValue(max);
      stepper.setIncrement(1);
      y -= kFractalizeRow;
    };
    label("Generator:");
    auto& generators =
        nib.add<appkit::PopUpButton>(content, makeRect(kFractalizeFieldLeft, y, 140, 22), "fracGenerator", "fracGeneratorAction:");
    for (int32_t k = 1; k <= kFractalGeneratorCount; ++k) {
      generators.addItemWithTitle(std::to_string(k));
      // Item k - 1 holds generator k, the same shift the dialog uses when it selects an item.
      generators.itemAtIndex(k - 1)->setImage(bundle.imageForResource(generatorImageName(k), "png"));
    }
    y -= kFractalizeRow;
    check(kFractalizeLeft, "reverseH_f", "Upside Down");
    check(kFractalizeFieldLeft, "reverseV_f", "Reverse");
    y -= kFractalizeRow;
    number("Height (%):", "fracGenHeight", -4000, 4000);
    label("Level:");
    auto& levels = nib.add<appkit::PopUpButton>(content, makeRect(kFractalizeFieldLeft, y, 80, 22), "fracLevel", "fracLevelAction:");
    // One item per level in rising order, both ends included.
    for (int32_t k = kFractalLevelRange.min; k <= kFractalLevelRange.max; ++k) levels.addItemWithTitle(std::to_string(k));
    y -= kFractalizeRow;
    number("Max. Count per Inch:", "fracDensity", 0, 144);
    check(kFractalizeLeft, "constantSize_f", "Constant Size");
    y -= kFractalizeRow;
    number("Gap (%):", "gapSpaceRatio", 0, 100);
    number("Shift (%):", "shiftGapRatio", 0, 100);
    check(kFractalizeLeft, "fracUneven_f", "Distortion");
    check(kFractalizeFieldLeft, "fracUnevenGenerator_f", "Also Generator");
    y -= kFractalizeRow;
    number("Distortion (%):", "fracUneven", 0, 4000);
    // number() has already moved down a row, so one row is added back to put the button beside the
    // Distortion field. At x 240 it just clears the stepper, which ends at 238.
    nib.add<appkit::Button>(content, makeRect(kFractalizeFieldLeft + 100, y + kFractalizeRow, 30, 22), "fracUnevenUnit",
                            "fracUnevenUnitAction:")
        .setTitle("%");
    nib.add<appkit::Button>(content, makeRect(kFractalizeLeft, y, 130, 22), "newSequence", "newSequenceAction:")
        .setTitle("New Sequence");
    check(kFractalizeFieldLeft, "preview_f", "Preview");
    addEffectDialogButtons(nib, content, kFractalizeWidth, kFractalizeHeight, kFractalizeControlsWidth);
  });
}
