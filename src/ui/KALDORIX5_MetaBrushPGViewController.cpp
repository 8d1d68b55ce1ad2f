/*
 * Runs the settings panel of a symbol brush, passing values between its controls and a
 * MetaBrushPGCtrlr. The constructor binds controls by name, partly from tables, and awakeFromNib
 * gives them the tags that the shared handlers later use as indices. sendParameters fills the
 * panel from the record; action handlers send single changes to the controller and then refresh
 * the controls that depend on them. Several enabling rules overlap, so the order of the update
 * calls matters: the expanded-symbol rule has to come after the colour-row rule, because it can
 * disable what that one enabled.
 */
#include "KALDORIX5_MetaBrushPGViewController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "KALDORIX5_QVRUIUtils.h"
#include "PGPanelParts.h"
#include "TvLmKdX5ColorImageView.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Application.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/Angles.h"
#include "core/ColorUtils.h"
#include "core/KALDORIX4Plugin.h"
#include "symbolpath/MetaBrushPGCtrlr.h"

namespace {

using namespace pgpanel;
using Ctrlr = MetaBrushPGCtrlr;
using Params = MetaBrushPGParams;

// The position in this list is the item number, and the position in kKindNames is the variation
// kind. Both orders must follow the kItem and kVary constants, because flagName turns a tag into
// an outlet name through them.
const char* const kItemNames[kSymbolItemCount] = {"object", "HOffset", "VOffset",  "HSize",    "VSize", "HShear",
                                                  "VShear", "rotate",  "HDistort", "VDistort", "color"};
const char* const kKindNames[3] = {"Rnd", "Turn", "Rvrs"};
const char* const kColorRowNames[kMbrColorRows] = {"rndCyan", "rndMagenta", "rndYellow", "rndBlack",
                                                   "rndRed",  "rndGreen",   "rndBlue",   "rndGray"};
const char* const SizeBtnTitle[2] = {"Size(%):", "Size H(%):"};
const char* const FadeColorTag[7] = {"(K)", "(CMYK)", "", "", "", "(RGB)", ""};
// Rows 0 to 3 are the four-colour inks, then the three-colour ones, then gray.
constexpr int kFirstThreeRow = 4, kGrayRow = 7;
constexpr uint64_t kOptionKeyMask = 1ull << 19;

double percent(double fraction) { return fraction * 100; }

// A tag is kind * kSymbolItemCount + item. With eleven items, tag 13 splits into item 2 and kind 1
// and gives "VOffsetTurn_f".
std::string flagName(int tag) {
  return std::string(kItemNames[tag % kSymbolItemCount]) + kKindNames[tag / kSymbolItemCount] + "_f";
}

// The colour rows a colour kind shows: 0 gray, 1 RGB, 2 CMYK.
bool rowShown(int row, int kind) {
  if (row < kFirstThreeRow) return kind == 2;
  if (row < kGrayRow) return kind == 1;
  return kind == 0;
}

// Maps a panel row to its place in the record, which keeps three separate stores. Row 5 becomes
// rndThreeColor[1], the green range, and row 7 is the single gray value.
double colorRange(const Params& r, int row) {
  if (row < kFirstThreeRow) return r.rndFourColor[row];
  if (row < kGrayRow) return r.rndThreeColor[row - kFirstThreeRow];
  return r.rndGrayColor;
}

// Halves away from zero.
double nearestWhole(double v) { return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

}  // namespace

// Each entry of numbers_ joins a control name, the controller's setter and a function that reads
// the record in display units. The order is fixed: the enabling methods address sizeV as entry 6
// and distortH and distortV as entries 10 and 11, so a row put in before them would shift those
// indices.
KALDORIX5_MetaBrushPGViewController::KALDORIX5_MetaBrushPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("MetaBrushPGViewController_US", bundle),
      numbers_{{
          {"spacePercent", &Ctrlr::set_spacePercent, [](const Params& r) { return percent(r.spacePercent); }},
          {"scale", &Ctrlr::set_scale, [](const Params& r) { return percent(r.scale); }},
          {"angle", &Ctrlr::set_angle, [](const Params& r) { return degreesFromRadians(r.angle); }},
          {"offsetH", &Ctrlr::set_offsetH, [](const Params& r) { return percent(r.offset.h); }},
          {"offsetV", &Ctrlr::set_offsetV, [](const Params& r) { return percent(r.offset.v); }},
          {"sizeH", &Ctrlr::set_sizeH, [](const Params& r) { return percent(r.size.h); }},
          {"sizeV", &Ctrlr::set_sizeV, [](const Params& r) { return percent(r.size.v); }},
          {"shearH", &Ctrlr::set_shearH, [](const Params& r) { return percent(r.shear.h); }},
          {"shearV", &Ctrlr::set_shearV, [](const Params& r) { return percent(r.shear.v); }},
          {"rotate", &Ctrlr::set_rotate, [](const Params& r) { return degreesFromRadians(r.rotate); }},
          {"distortH", &Ctrlr::set_distortH, [](const Params& r) { return percent(r.distort.h); }},
          {"distortV", &Ctrlr::set_distortV, [](const Params& r) { return percent(r.distort.v); }},
          {"shiftAngle", &Ctrlr::set_shiftAngle, [](const Params& r) { return degreesFromRadians(r.shiftAngle); }},
          {"randRatio", &Ctrlr::set_randRatio, [](const Params& r) { return percent(r.randRatio); }},
      }} {
  using Self = KALDORIX5_MetaBrushPGViewController;
  addOutlet("dragStyle", dragStyle);
  addOutlet("stackStyle", stackStyle);
  addOutlet("transparencyPath_f", transparencyPath_f);
  addOutlet("constantSpace_f", constantSpace_f);
  addOutlet("expandedSymbol_f", expandedSymbol_f);
  addOutlet("inStrokeWidth_f", inStrokeWidth_f);
  addOutlet("stroke_f", stroke_f);
  addOutlet("adjustTerminal", adjustTerminal);
  addOutlet("baseWidthLabel", baseWidthLabel);
  addOutlet("baseWidth", baseWidth);
  addOutlet("baseWidthStepper", baseWidthStepper);
  addOutlet("arrangedSumInfo", arrangedSumInfo);
  addOutlet("fadeKind", fadeKind);
  addOutlet("fadeCount", fadeCount);
  addOutlet("fadeCountStepper", fadeCountStepper);
  addOutlet("transparency_f", transparency_f);
  addOutlet("fadeColorSW_f", fadeColorSW_f);
  addOutlet("fadeColorBtn", fadeColorBtn);
  addOutlet("fadeColorIView", fadeColorIView);
  addOutlet("fadeColorLabel", fadeColorLabel);
  addOutlet("sizeBtn", sizeBtn);
  addOutlet("sizeVLabel", sizeVLabel);
  addOutlet("distortHLabel", distortHLabel);
  addOutlet("distortVLabel", distortVLabel);
  addOutlet("cycleCount", cycleCount);
  addOutlet("cycleCountStepper", cycleCountStepper);
  addOutlet("cycleCountLabel", cycleCountLabel);
  addOutlet("reProRandom_f", reProRandom_f);
  addOutlet("colorKind", colorKind);
  addOutlet("colorFill_f", colorFill_f);
  addOutlet("colorStroke_f", colorStroke_f);
  // One entry yields three names: "scale" gives the field "scale", the stepper "scaleStepper" and
  // the action "scaleAction:". The handler keeps a reference to the row inside numbers_, so the
  // table must stay in place for as long as the actions can fire.
  for (NumberRow& row : numbers_) {
    addOutlet(row.name, row.field);
    addOutlet(std::string(row.name) + "Stepper", row.stepper);
    addAction(std::string(row.name) + "Action:", [this, &row](appkit::Object* sender) { numberAction(sender, row); });
  }
  // Only the slider has an action here; the value field beside it just displays. The row number is
  // captured by value because the loop variable is gone when the handler runs.
  for (int i = 0; i < kMbrColorRows; ++i) {
    const std::string name = kColorRowNames[i];
    addOutlet(name + "Label", rndLabel[size_t(i)]);
    addOutlet(name, rndValue[size_t(i)]);
    addOutlet(name + "Slider", rndSlider[size_t(i)]);
    addAction(name + "SliderAction:", [this, i](appkit::Object* sender) { rndColorSliderAction(sender, i); });
  }
  // The check boxes lie in one flat array indexed by tag, whereas the radio groups have one entry
  // per item.
  for (int tag = 0; tag < kSymbolVariationFlagCount; ++tag) addOutlet(flagName(tag), cyCheckButton_[size_t(tag)]);
  for (int tag = 0; tag < kSymbolItemCount; ++tag)
    addOutlet(std::string(kItemNames[tag]) + "Var", cyRadioButton_[size_t(tag)]);
  addAction("dragStyleAction:", &Self::dragStyleAction);
  addAction("stackStyleAction:", &Self::stackStyleAction);
  addAction("transparencyPath_fAction:", &Self::transparencyPath_fAction);
  addAction("constantSpace_fAction:", &Self::constantSpace_fAction);
  addAction("stroke_fAction:", &Self::stroke_fAction);
  addAction("reProRandom_fAction:", &Self::reProRandom_fAction);
  addAction("fadeKindAction:", &Self::fadeKindAction);
  addAction("adjustTerminalAction:", &Self::adjustTerminalAction);
  addAction("inStrokeWidth_fAction:", &Self::inStrokeWidth_fAction);
  addAction("transparency_fAction:", &Self::transparency_fAction);
  addAction("fadeColorSW_fAction:", &Self::fadeColorSW_fAction);
  addAction("fadeColorBtnAction:", &Self::fadeColorBtnAction);
  addAction("expandedSymbol_fAction:", &Self::expandedSymbol_fAction);
  addAction("sizeBtnAction:", &Self::sizeBtnAction);
  addAction("fadeCountAction:", &Self::fadeCountAction);
  addAction("cycleCountAction:", &Self::cycleCountAction);
  addAction("baseWidthAction:", &Self::baseWidthAction);
  addAction("colorKindAction:", &Self::colorKindAction);
  addAction("colorFill_fAction:", &Self::colorFill_fAction);
  addAction("colorStroke_fAction:", &Self::colorStroke_fAction);
  addAction("cyCheckButtonAction:", &Self::cyCheckButtonAction);
  addAction("cyRadioButtonAction:", &Self::cyRadioButtonAction);
}

// The cast is unchecked and the result is dereferenced, so fPG() must be a non-null
// MetaBrushPGCtrlr. sendParameters tests fPG() before it comes here.
MetaBrushPGCtrlr& KALDORIX5_MetaBrushPGViewController::controller() const {
  return *static_cast<MetaBrushPGCtrlr*>(fPG());
}

const MetaBrushPGParams& KALDORIX5_MetaBrushPGViewController::record() const { return *controller().record(); }

// Needs the outlets connected, since it dereferences the fields, sliders and buttons directly.
void KALDORIX5_MetaBrushPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  auto link = [this](TvLmKdX5TextField* field, appkit::Stepper* stepper) {
    field->setDelegate(this);
    field->setStepper(stepper);
    validate(stepper, 1);
  };
  link(fadeCount, fadeCountStepper);
  link(baseWidth, baseWidthStepper);
  link(cycleCount, cycleCountStepper);
  for (NumberRow& row : numbers_) link(row.field, row.stepper);
  for (appkit::Slider* slider : rndSlider) {
    setUpSlider(slider, {0, 100});
    slider->setAltIncrementValue(5);
  }
  // The tags set here are what cyCheckButtonAction and cyRadioButtonAction later pass to the
  // controller, so they must equal the array indices that sendParameters uses.
  for (int tag = 0; tag < kSymbolVariationFlagCount; ++tag) cyCheckButton_[size_t(tag)]->setTag(tag);
  for (int tag = 0; tag < kSymbolItemCount; ++tag) cyRadioButton_[size_t(tag)]->setTag(tag);
  // Switches the arrangement does not read stay on and fixed.
  for (int tag : {kVaryTurn * kSymbolItemCount + kItemObject, kVaryRnd * kSymbolItemCount + kItemDistortH,
                  kVaryRnd * kSymbolItemCount + kItemDistortV}) {
    setOn(cyCheckButton_[size_t(tag)], true);
    setEnabled(cyCheckButton_[size_t(tag)], false);
  }
  // The button draws no background or border of its own; the colour is drawn by fadeColorIView.
  fadeColorBtn->setTransparent(true);
  fadeColorBtn->setBordered(false);
  fadeColorIView->setPlugin(gPlugin ? gPlugin->GetPluginRef() : nullptr);
}

// Refreshes the whole panel whatever the reason passed, and does nothing while no controller is
// attached. The values are set first within each group, then the enabling that depends on them.
void KALDORIX5_MetaBrushPGViewController::sendParameters(long) {
  if (!fPG()) return;
  const MetaBrushPGParams& r = record();
  dragStyle->setSelectedSegment(r.dragStyle);
  stackStyle->setSelectedSegment(r.stackStyle);
  setOn(transparencyPath_f, r.transparencyPath_f);
  setOn(constantSpace_f, r.constantSpace_f);
  setOn(expandedSymbol_f, r.expandedSymbol_f);
  adjustTerminal->selectCellAtRow(0, r.adjustTerminal);
  setOn(inStrokeWidth_f, r.inStrokeWidth_f);
  enabledInStrokeWidthItems(r.inStrokeWidth_f);
  setOn(stroke_f, r.stroke_f);
  KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(r.baseWidth, kPrecision, baseWidth, baseWidthStepper);
  fadeKind->selectCellAtRow(0, r.fadeKind);
  showCount(r.fadeCount, fadeCount, fadeCountStepper);
  setOn(transparency_f, r.transparency_f);
  setOn(fadeColorSW_f, r.fadeColorSW_f);
  // Copied because updateFadeColor takes a non-const pointer, while the record is read-only here.
  AIColor fade = r.fadeColor;
  updateFadeColor(&fade);
  enabledFadeItems(r.fadeKind);
  // The member is brought in line with the record so that the next click in sizeBtnAction toggles
  // from the stored form.
  sizeForm = r.sizeForm;
  updateSizeItemsAtIndex(sizeForm);
  for (NumberRow& row : numbers_) showNumber(row.shown(r), row.field, row.stepper);
  for (int i = 0; i < kSymbolVariationFlagCount; ++i) setOn(cyCheckButton_[size_t(i)], r.commonYuragi_f[i] != 0);
  for (int i = 0; i < kSymbolItemCount; ++i) cyRadioButton_[size_t(i)]->selectCellAtRow(0, r.commonYuragi_select[i]);
  showCount(r.cycleCount, cycleCount, cycleCountStepper);
  setOn(reProRandom_f, r.reProRandom_f);
  // An index below kSymbolItemCount is a flag of the first kind, Rnd. The object's Rvrs box can be
  // used only while the object's Rnd flag is off.
  setEnabled(cyCheckButton_[kVaryRvrs * kSymbolItemCount + kItemObject], r.commonYuragi_f[kItemObject] == 0);
  setOn(colorFill_f, r.colorFill_f);
  setOn(colorStroke_f, r.colorStroke_f);
  colorKind->selectItemAtIndex(r.colorKind);
  // Either colour switch is enough to make the ranges usable. This call enables the visible rows
  // by the switches alone, without looking at expandedSymbol_f.
  updateRndColorItemsAtIndex(r.colorKind, r.colorFill_f || r.colorStroke_f);
  showColorRows();
  // Must follow the call above. With expandedSymbol_f off and colorFill_f on, the rows have just
  // been enabled and are disabled again here.
  enabledExpandedSymbolItems(r.expandedSymbol_f);
  updateArrangedSumInfo(r.arrangedCount);
}

// Field and slider show the same percentage, so a range of 0.4 puts both at 40. The null argument
// stands for the stepper, which these rows do not have.
void KALDORIX5_MetaBrushPGViewController::showColorRows() {
  const MetaBrushPGParams& r = record();
  for (int i = 0; i < kMbrColorRows; ++i) {
    showNumber(percent(colorRange(r, i)), rndValue[size_t(i)], nullptr);
    rndSlider[size_t(i)]->setDoubleValue(percent(colorRange(r, i)));
  }
}

// Form 1 has separate sizes for the two directions. In any other form the single "Size(%):" title
// is used and everything that belongs to the vertical size is disabled: number, stepper, three
// variation flags and radio group.
void KALDORIX5_MetaBrushPGViewController::updateSizeItemsAtIndex(int form) {
  sizeBtn->setTitle(SizeBtnTitle[form == 1 ? 1 : 0]);
  enableItems({sizeVLabel},
              {numbers_[6].field, numbers_[6].stepper, cyCheckButton_[kVaryRnd * kSymbolItemCount + kItemSizeV],
               cyCheckButton_[kVaryTurn * kSymbolItemCount + kItemSizeV],
               cyCheckButton_[kVaryRvrs * kSymbolItemCount + kItemSizeV], cyRadioButton_[kItemSizeV]},
              form == 1);
}

// The label comes from the colour's kind, capped at 6 so that larger kinds get the empty last
// entry instead of reading past the table.
void KALDORIX5_MetaBrushPGViewController::updateFadeColor(AIColor* color) {
  fadeColorLabel->setStringValue(FadeColorTag[std::min<int>(color->kind, 6)]);
  int rgb = 0xFFFFFF;
  // A non-zero result means there is no usable conversion, so white is set again over whatever may
  // have been written to rgb.
  if (convertAIColor2RGB(*color, &rgb)) rgb = 0xFFFFFF;
  fadeColorIView->displayToColor(uint32_t(rgb), false);
}

// Kind 1 shows rows 4 to 6 and hides the rest. Hidden rows keep their old enabled state, which
// does no harm because a row is given a new state in the same pass that shows it.
void KALDORIX5_MetaBrushPGViewController::updateRndColorItemsAtIndex(int kind, int on) {
  setEnabled(colorKind, on != 0);
  for (int i = 0; i < kMbrColorRows; ++i) {
    const bool shown = rowShown(i, kind);
    for (appkit::View* v :
         {static_cast<appkit::View*>(rndLabel[size_t(i)]), static_cast<appkit::View*>(rndValue[size_t(i)]),
          static_cast<appkit::View*>(rndSlider[size_t(i)])})
      v->setHidden(!shown);
    if (shown) enableItems({rndLabel[size_t(i)]}, {rndValue[size_t(i)], rndSlider[size_t(i)]}, on != 0);
  }
}

// The count applies to kind 2 alone, transparency to every kind but 0. The colour controls also
// need expandedSymbol_f, so with kind 1 and that flag off, transparency is usable and colour is
// not.
void KALDORIX5_MetaBrushPGViewController::enabledFadeItems(int kind) {
  setEnabled(fadeCount, kind == 2);
  setEnabled(fadeCountStepper, kind == 2);
  setEnabled(transparency_f, kind != 0);
  const bool colour = kind != 0 && record().expandedSymbol_f;
  enableItems({fadeColorLabel}, {fadeColorSW_f, fadeColorBtn}, colour);
  fadeColorIView->setEnabled(colour);
}

void KALDORIX5_MetaBrushPGViewController::enabledInStrokeWidthItems(int on) {
  enableItems({baseWidthLabel}, {baseWidth, baseWidthStepper}, on != 0);
}

// Applies the same colour condition as enabledFadeItems, seen from the other side: here the
// expanded state is passed in and the fade kind is read from the record. A change to the condition
// has to be made in both methods.
void KALDORIX5_MetaBrushPGViewController::enabledExpandedSymbolItems(int on) {
  const MetaBrushPGParams& r = record();
  const bool enabled = on != 0;
  setEnabled(stroke_f, enabled);
  const bool colour = enabled && r.fadeKind != 0;
  enableItems({fadeColorLabel}, {fadeColorSW_f, fadeColorBtn}, colour);
  fadeColorIView->setEnabled(colour);
  auto flag = [this](int kind, int item) { return cyCheckButton_[size_t(kind * kSymbolItemCount + item)]; };
  // The Rnd flags of the two distort items are left out on purpose of this list's effect:
  // awakeFromNib has fixed them as disabled, and listing them would enable them again.
  enableItems({distortHLabel, distortVLabel},
              {numbers_[10].field, numbers_[10].stepper, numbers_[11].field, numbers_[11].stepper,
               cyRadioButton_[kItemDistortH], cyRadioButton_[kItemDistortV], cyRadioButton_[kItemColor],
               flag(kVaryRnd, kItemColor), flag(kVaryTurn, kItemDistortH), flag(kVaryTurn, kItemDistortV),
               flag(kVaryTurn, kItemColor), flag(kVaryRvrs, kItemDistortH), flag(kVaryRvrs, kItemDistortV),
               flag(kVaryRvrs, kItemColor), colorFill_f, colorStroke_f, colorKind},
              enabled);
  // With both colour switches off the visible rows are already disabled by
  // updateRndColorItemsAtIndex. Returning here keeps an expanded symbol from enabling them.
  if (!r.colorFill_f && !r.colorStroke_f) return;
  for (int i = 0; i < kMbrColorRows; ++i)
    if (rowShown(i, r.colorKind))
      enableItems({rndLabel[size_t(i)]}, {rndValue[size_t(i)], rndSlider[size_t(i)]}, enabled);
}

// A negative count means there is no total to show and clears the text, while 12 gives "Total:
// 12". The buffer has ample room, as a 16-bit number adds at most five digits to the prefix.
void KALDORIX5_MetaBrushPGViewController::updateArrangedSumInfo(int count) {
  const int16_t copies = static_cast<int16_t>(count);
  if (copies < 0) {
    arrangedSumInfo->setStringValue("");
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "Total: %d", copies);
  arrangedSumInfo->setStringValue(text);
}

// Serves every row of numbers_. The wrapper calls the row's member-pointer setter with the address
// of the value, so the setter is able to change it in place.
void KALDORIX5_MetaBrushPGViewController::numberAction(appkit::Object* sender, NumberRow& row) {
  MetaBrushPGCtrlr& c = controller();
  commitNumber(
      sender, [&c, &row](double* value) { (c.*row.set)(value); }, row.field, row.stepper);
}

// The sender is cast without a check, so this action may be wired only to a segmented control. The
// segment index is itself the stored style.
void KALDORIX5_MetaBrushPGViewController::dragStyleAction(appkit::Object* sender) {
  killFocus();
  controller().set_dragStyle(short(static_cast<appkit::SegmentedControl*>(sender)->selectedSegment()));
}

void KALDORIX5_MetaBrushPGViewController::stackStyleAction(appkit::Object* sender) {
  killFocus();
  controller().set_stackStyle(short(static_cast<appkit::SegmentedControl*>(sender)->selectedSegment()));
}

void KALDORIX5_MetaBrushPGViewController::transparencyPath_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_transparencyPath_f(isOn(sender));
}

void KALDORIX5_MetaBrushPGViewController::constantSpace_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_constantSpace_f(isOn(sender));
}

void KALDORIX5_MetaBrushPGViewController::stroke_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_stroke_f(isOn(sender));
}

void KALDORIX5_MetaBrushPGViewController::reProRandom_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_reProRandom_f(isOn(sender));
}

// The column is the stored kind, the same mapping sendParameters uses to select the cell. The
// record is updated first, then the controls that depend on the kind.
void KALDORIX5_MetaBrushPGViewController::fadeKindAction(appkit::Object*) {
  killFocus();
  const short kind = short(fadeKind->selectedColumn());
  controller().set_fadeKind(kind);
  enabledFadeItems(kind);
}

void KALDORIX5_MetaBrushPGViewController::adjustTerminalAction(appkit::Object*) {
  killFocus();
  controller().set_adjustTerminal(short(adjustTerminal->selectedColumn()));
}

// The base width is used only with this switch on, so its label, field and stepper follow at once.
void KALDORIX5_MetaBrushPGViewController::inStrokeWidth_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  controller().set_inStrokeWidth_f(on);
  enabledInStrokeWidthItems(on);
}

// At least one of the two fade switches stays on.
void KALDORIX5_MetaBrushPGViewController::transparency_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  // The other switch is turned on, in the panel and in the record, before this one is stored as
  // off. In that order the record does not pass through a state with both off.
  if (!on && !isOn(fadeColorSW_f)) {
    setOn(fadeColorSW_f, true);
    controller().set_fadeColorSW_f(1);
  }
  controller().set_transparency_f(on);
}

void KALDORIX5_MetaBrushPGViewController::fadeColorSW_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  // Mirror image of transparency_fAction: clearing the colour fade while transparency is off turns
  // transparency on first.
  if (!on && !isOn(transparency_f)) {
    setOn(transparency_f, true);
    controller().set_transparency_f(1);
  }
  controller().set_fadeColorSW_f(on);
}

void KALDORIX5_MetaBrushPGViewController::fadeColorBtnAction(appkit::Object*) {
  killFocus();
  AIColor color{};
  // Holding Option is passed to the controller as 1, otherwise 0. The colour starts zeroed and is
  // shown only when the call returns 1; with any other result the label and swatch stay as they
  // were.
  const unsigned char option = (KALDORIX5_QVRUIUtils::heldModifiers() & kOptionKeyMask) != 0;
  if (controller().set_fadeColor(&color, option) == 1) updateFadeColor(&color);
}

void KALDORIX5_MetaBrushPGViewController::expandedSymbol_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  controller().set_expandedSymbol_f(on);
  enabledExpandedSymbolItems(on);
  // Whichever way the expanded switch went, a cleared stroke_f box is set again. Calling its own
  // handler stores the change in the record as well, so panel and record agree.
  if (!isOn(stroke_f)) {
    setOn(stroke_f, true);
    stroke_fAction(stroke_f);
  }
}

// Steps the form between 0 and 1 from the member, not from the button, which carries no state of
// its own beyond its title.
void KALDORIX5_MetaBrushPGViewController::sizeBtnAction(appkit::Object*) {
  sizeForm = short((sizeForm + 1) % 2);
  controller().set_sizeForm(sizeForm);
  updateSizeItemsAtIndex(sizeForm);
}

// The count goes to the setter by reference, which lets the setter change it before commitCount is
// done with it.
void KALDORIX5_MetaBrushPGViewController::fadeCountAction(appkit::Object* sender) {
  MetaBrushPGCtrlr& c = controller();
  commitCount(
      sender, [&c](long& count) { c.set_fadeCount(count); }, fadeCount, fadeCountStepper);
}

void KALDORIX5_MetaBrushPGViewController::cycleCountAction(appkit::Object* sender) {
  MetaBrushPGCtrlr& c = controller();
  commitCount(
      sender, [&c](long& count) { c.set_cycleCount(count); }, cycleCount, cycleCountStepper);
}

// The width is handled as text, and the cut at 126 bytes leaves one byte for the terminating zero.
// An error from the setter is dropped deliberately; the field and stepper show whatever text the
// call put in shown.
void KALDORIX5_MetaBrushPGViewController::baseWidthAction(appkit::Object* sender) {
  ai::UnicodeString shown;
  // The text travels in a buffer of 127 bytes.
  std::string typed = textOf(sender).as_UTF8().substr(0, 126);
  ignoreError(controller().set_baseWidth(ai::UnicodeString(typed.c_str()), kPrecision, shown), DropReason::ignoredByDesign);
  showText(shown, baseWidth, baseWidthStepper);
}

// Reads the state from the controls rather than the record, so it fits after a click, when the
// clicked control already has its new state. Fill off and stroke on still counts as on.
void KALDORIX5_MetaBrushPGViewController::colorRowsAfterSwitch() {
  updateRndColorItemsAtIndex(int(colorKind->indexOfSelectedItem()), isOn(colorFill_f) || isOn(colorStroke_f));
}

void KALDORIX5_MetaBrushPGViewController::colorKindAction(appkit::Object*) {
  killFocus();
  controller().set_colorKind(short(colorKind->indexOfSelectedItem()));
  colorRowsAfterSwitch();
}

void KALDORIX5_MetaBrushPGViewController::colorFill_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_colorFill_f(isOn(sender));
  colorRowsAfterSwitch();
}

void KALDORIX5_MetaBrushPGViewController::colorStroke_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_colorStroke_f(isOn(sender));
  colorRowsAfterSwitch();
}

// The slider value is rounded to a whole percent before it is stored, so 42.5 becomes 43. The row
// is then split as in colorRange: row 6 goes to the three-colour setter as index 2.
void KALDORIX5_MetaBrushPGViewController::rndColorSliderAction(appkit::Object* sender, int row) {
  killFocus();
  double value = nearestWhole(doubleValueOf(sender));
  if (row < kFirstThreeRow)
    controller().set_rndFourColor(&value, short(row));
  else if (row < kGrayRow)
    controller().set_rndThreeColor(&value, short(row - kFirstThreeRow));
  else
    controller().set_rndGrayColor(&value);
  // The setter had the address of value, so the number shown is the one it left. Writing it back
  // to the slider also moves the knob onto that number.
  showNumber(value, rndValue[size_t(row)], nullptr);
  rndSlider[size_t(row)]->setDoubleValue(value);
}

// The button's tag is the flat flag index, so one handler serves all the variation boxes.
void KALDORIX5_MetaBrushPGViewController::cyCheckButtonAction(appkit::Object* sender) {
  killFocus();
  controller().set_commonYuragi_f(short(asControl(sender)->tag()), isOn(sender));
  // Checked after every click, whichever box it was, and read from the record once the new flag is
  // stored. Turning on the object's Rnd flag disables its Rvrs box, and turning it off enables the
  // box again.
  setEnabled(cyCheckButton_[kVaryRvrs * kSymbolItemCount + kItemObject], record().commonYuragi_f[kItemObject] == 0);
}

// The matrix's tag names the item and its selected column the choice. A click in the third column
// of the group tagged 4 sends item 4 with choice 2.
void KALDORIX5_MetaBrushPGViewController::cyRadioButtonAction(appkit::Object* sender) {
  killFocus();
  auto* matrix = static_cast<appkit::Matrix*>(sender);
  controller().set_commonYuragi_select(short(matrix->tag()), short(matrix->selectedColumn()));
}
