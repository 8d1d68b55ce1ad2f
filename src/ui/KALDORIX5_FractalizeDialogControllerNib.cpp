#include <cstdio>

#include "KALDORIX5_FractalizeDialogController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Bundle.h"
#include "appkit/Stepper.h"
#include "effects/FractalizeLimits.h"

namespace {

using appkit::makeRect;

constexpr double kWidth = 640, kHeight = 380, kControlsWidth = 300;
constexpr double kRow = 24, kLeft = 12, kFieldLeft = 140;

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
  bundle.addNib("FractalizeDialogController_US", [&bundle](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kWidth, kHeight), "Fractalize");
    appkit::View& content = *window.contentView();
    double y = kHeight - 40;
    auto label = [&](const char* text) {
      auto& l = nib.add<appkit::TextField>(content, makeRect(kLeft, y, kFieldLeft - kLeft, 22));
      l.setEditable(false);
      l.setBezeled(false);
      l.setStringValue(text);
    };
    auto check = [&](double x, const char* outlet, const char* title) {
      auto& b = nib.add<appkit::Button>(content, makeRect(x, y, 130, 22), outlet, std::string(outlet) + "Action:");
      b.setButtonType(appkit::Button::Type::checkbox);
      b.setTitle(title);
    };
    auto number = [&](const char* text, const std::string& outlet, double min, double max) {
      label(text);
      nib.add<TvLmKdX5TextField>(content, makeRect(kFieldLeft, y, 80, 22), outlet, outlet + "Action:")
          .setSendsActionOnEndEditing(true);
      auto& stepper =
          nib.add<appkit::Stepper>(content, makeRect(kFieldLeft + 83, y, 15, 22), outlet + "Stepper", outlet + "Action:");
      stepper.setMinValue(min);
      stepper.setMaxValue(max);
      stepper.setIncrement(1);
      y -= kRow;
    };
    label("Generator:");
    auto& generators =
        nib.add<appkit::PopUpButton>(content, makeRect(kFieldLeft, y, 140, 22), "fracGenerator", "fracGeneratorAction:");
    for (int32_t k = 1; k <= kFractalGeneratorCount; ++k) {
      generators.addItemWithTitle(std::to_string(k));
      generators.itemAtIndex(k - 1)->setImage(bundle.imageForResource(generatorImageName(k), "png"));
    }
    y -= kRow;
    check(kLeft, "reverseH_f", "Upside Down");
    check(kFieldLeft, "reverseV_f", "Reverse");
    y -= kRow;
    number("Height (%):", "fracGenHeight", -4000, 4000);
    label("Level:");
    auto& levels = nib.add<appkit::PopUpButton>(content, makeRect(kFieldLeft, y, 80, 22), "fracLevel", "fracLevelAction:");
    for (int32_t k = kFractalLevelRange.min; k <= kFractalLevelRange.max; ++k) levels.addItemWithTitle(std::to_string(k));
    y -= kRow;
    number("Max. Count per Inch:", "fracDensity", 0, 144);
    check(kLeft, "constantSize_f", "Constant Size");
    y -= kRow;
    number("Gap (%):", "gapSpaceRatio", 0, 100);
    number("Shift (%):", "shiftGapRatio", 0, 100);
    check(kLeft, "fracUneven_f", "Distortion");
    check(kFieldLeft, "fracUnevenGenerator_f", "Also Generator");
    y -= kRow;
    number("Distortion (%):", "fracUneven", 0, 4000);
    nib.add<appkit::Button>(content, makeRect(kFieldLeft + 100, y + kRow, 30, 22), "fracUnevenUnit",
                            "fracUnevenUnitAction:")
        .setTitle("%");
    nib.add<appkit::Button>(content, makeRect(kLeft, y, 130, 22), "newSequence", "newSequenceAction:")
        .setTitle("New Sequence");
    check(kFieldLeft, "preview_f", "Preview");
    addEffectDialogButtons(nib, content, kWidth, kHeight, kControlsWidth);
  });
}
