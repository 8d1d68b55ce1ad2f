// The Live Symbol Path panel: direction, stacking, spacing and end fitting,
// size and base width, fading with its colour, the copies' offsets, sizes,
// shears, turn and distortion, the grid of variation switches and sources,
// the random colour ranges, and how many copies the object holds. Every
// control hands its value to one setter of the symbol path controller and
// shows what the setter kept.
#pragma once
#include <array>

#include "AIColor.h"
#include "KALDORIX5_PGViewController.h"
#include "symbolpath/MetaBrushPGParams.h"

namespace appkit {
class Matrix;
class PopUpButton;
class SegmentedControl;
class Slider;
class Stepper;
class TextField;
}  // namespace appkit
class MetaBrushPGCtrlr;
class TvLmKdX5ColorImageView;
class TvLmKdX5TextField;

// The colour rows: cyan, magenta, yellow, black, red, green, blue, gray.
inline constexpr int kMbrColorRows = 8;

class KALDORIX5_MetaBrushPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_MetaBrushPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void updateSizeItemsAtIndex(int form);
  void updateFadeColor(AIColor* color);
  void updateRndColorItemsAtIndex(int kind, int on);
  void enabledFadeItems(int fadeKind);
  void enabledInStrokeWidthItems(int on);
  void enabledExpandedSymbolItems(int on);
  void updateArrangedSumInfo(int count);

  void dragStyleAction(appkit::Object* sender);
  void stackStyleAction(appkit::Object* sender);
  void transparencyPath_fAction(appkit::Object* sender);
  void constantSpace_fAction(appkit::Object* sender);
  void stroke_fAction(appkit::Object* sender);
  void reProRandom_fAction(appkit::Object* sender);
  void fadeKindAction(appkit::Object* sender);
  void adjustTerminalAction(appkit::Object* sender);
  void inStrokeWidth_fAction(appkit::Object* sender);
  void transparency_fAction(appkit::Object* sender);
  void fadeColorSW_fAction(appkit::Object* sender);
  void fadeColorBtnAction(appkit::Object* sender);
  void expandedSymbol_fAction(appkit::Object* sender);
  void sizeBtnAction(appkit::Object* sender);
  void fadeCountAction(appkit::Object* sender);
  void cycleCountAction(appkit::Object* sender);
  void baseWidthAction(appkit::Object* sender);
  void colorKindAction(appkit::Object* sender);
  void colorFill_fAction(appkit::Object* sender);
  void colorStroke_fAction(appkit::Object* sender);
  void rndColorSliderAction(appkit::Object* sender, int row);
  void cyCheckButtonAction(appkit::Object* sender);
  void cyRadioButtonAction(appkit::Object* sender);

  // The 33 variation switches by tag, the 11 source matrices by tag.
  const std::array<appkit::Button*, kSymbolVariationFlagCount>& cyCheckButton() const { return cyCheckButton_; }
  const std::array<appkit::Matrix*, kSymbolItemCount>& cyRadioButton() const { return cyRadioButton_; }

 private:
  MetaBrushPGCtrlr& controller() const;
  const MetaBrushPGParams& record() const;
  // A percent or degree field and its stepper, by the setter it sends to.
  struct NumberRow {
    const char* name;
    void (MetaBrushPGCtrlr::*set)(double*);
    // The record's value as the field shows it.
    double (*shown)(const MetaBrushPGParams&);
    TvLmKdX5TextField* field = nullptr;
    appkit::Stepper* stepper = nullptr;
  };
  void numberAction(appkit::Object* sender, NumberRow& row);
  void showColorRows();
  void colorRowsAfterSwitch();

  appkit::SegmentedControl* dragStyle = nullptr;
  appkit::SegmentedControl* stackStyle = nullptr;
  appkit::Button* transparencyPath_f = nullptr;
  appkit::Button* constantSpace_f = nullptr;
  appkit::Button* expandedSymbol_f = nullptr;
  appkit::Button* inStrokeWidth_f = nullptr;
  appkit::Button* stroke_f = nullptr;
  appkit::Matrix* adjustTerminal = nullptr;
  appkit::TextField* baseWidthLabel = nullptr;
  TvLmKdX5TextField* baseWidth = nullptr;
  appkit::Stepper* baseWidthStepper = nullptr;
  appkit::TextField* arrangedSumInfo = nullptr;
  appkit::Matrix* fadeKind = nullptr;
  TvLmKdX5TextField* fadeCount = nullptr;
  appkit::Stepper* fadeCountStepper = nullptr;
  appkit::Button* transparency_f = nullptr;
  appkit::Button* fadeColorSW_f = nullptr;
  appkit::Button* fadeColorBtn = nullptr;
  TvLmKdX5ColorImageView* fadeColorIView = nullptr;
  appkit::TextField* fadeColorLabel = nullptr;
  appkit::Button* sizeBtn = nullptr;
  appkit::TextField* sizeVLabel = nullptr;
  appkit::TextField* distortHLabel = nullptr;
  appkit::TextField* distortVLabel = nullptr;
  TvLmKdX5TextField* cycleCount = nullptr;
  appkit::Stepper* cycleCountStepper = nullptr;
  appkit::TextField* cycleCountLabel = nullptr;
  appkit::Button* reProRandom_f = nullptr;
  appkit::PopUpButton* colorKind = nullptr;
  appkit::Button* colorFill_f = nullptr;
  appkit::Button* colorStroke_f = nullptr;
  std::array<appkit::TextField*, kMbrColorRows> rndLabel{};
  std::array<appkit::TextField*, kMbrColorRows> rndValue{};
  std::array<appkit::Slider*, kMbrColorRows> rndSlider{};
  std::array<appkit::Button*, kSymbolVariationFlagCount> cyCheckButton_{};
  std::array<appkit::Matrix*, kSymbolItemCount> cyRadioButton_{};
  std::array<NumberRow, 14> numbers_;
  // The size form shown: 0 the vertical size follows the horizontal one.
  short sizeForm = 0;
};

// The panel's nib, "MetaBrushPGViewController_US".
void addMetaBrushPGViewControllerNib(appkit::Bundle& bundle);
