/*
 * Carries values both ways between the Live 3D Path panel and the 3D controller's record.
 * Refreshes go through sendParameters, which rebuilds the kind-dependent parts when the record's
 * kind differs from g->current3DKind and then shows the rotation choice and the values. Edits go
 * the other way: an action hands its value to a setter, and the row then shows what came back. A
 * change of kind has its own sequence in whatEffectAction, where the order of the calls matters
 * and a full refresh follows the setters.
 */
#include "KALDORIX5_3DTransPGViewController.h"

#include <cmath>
#include <string>

#include "PGPanelParts.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "threed/_3DTKindTables.h"
#include "threed/_3DTransPGCtrlr.h"

// clang-format off
const double _3DCommonSliderMin[12][4] = {
    {0, 0, 0, 0},        {-720, 0, 0, 0},     {-720, -800, 0, 0},   {-3600, -800, -800, -3600},
    {-720, 1, 0, 0},     {-200, 0, -200, 0},  {-200, 0, -200, 0},   {-200, 0, -180, 0},
    {0, -90, -90, -1600}, {0, -360, -180, -1600}, {-3600, -360, -180, -800}, {0, -1600, 0, 0}};
// Paired entry by entry with the minimums, the column being the item: the second slider of kind 4
// runs from 1 to 20.
const double _3DCommonSliderMax[12][4] = {
    {0, 0, 0, 0},        {720, 0, 0, 0},      {720, 800, 0, 0},     {3600, 800, 800, 3600},
    {720, 20, 0, 0},     {200, 100, 200, 100}, {200, 100, 200, 100}, {200, 100, 180, 0},
    {360, 90, 90, 1600}, {360, 360, 180, 1600}, {3600, 360, 180, 800}, {360, 1600, 0, 0}};
// clang-format on

namespace {

// set_value's numbers are 0 to 3 for common1 to common4, 4 to 9 for the six rotations and 10 for
// the perspective.
constexpr short kPerspectiveNumber = 10;
constexpr short kFirstRotationNumber = 4;
constexpr RealRange kPerspectiveSlider = {0, 100};
const char* const kRotationNames[6] = {"x0Rot", "y0Rot", "z0Rot", "xRot", "yRot", "zRot"};

// "Angle:" with "°" reads "Angle(°):"; a label without unit stays.
std::string itemLabel(const _3DTUIItem& item) {
  std::string label = item.label;
  const std::string unit = item.unit;
  // An item without a label keeps its empty text here even if it has a unit; setupCommonItems
  // relies on that to tell unused items.
  if (unit.empty() || label.size() < 2) return label;
  // Only the last byte goes, so a label with a unit has to end in a one-byte character such as the
  // colon.
  label.pop_back();
  return label + "(" + unit + "):";
}

long kindOf(long kind) { return kindIndex_3DT(static_cast<int16_t>(kind)); }

}  // namespace

KALDORIX5_3DTransPGViewController::KALDORIX5_3DTransPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("_3DTransPGViewController_US", bundle) {
  using Self = KALDORIX5_3DTransPGViewController;
  addOutlet("whatEffect", whatEffect);
  for (int k = 0; k < 4; ++k) {
    const std::string name = "common" + std::to_string(k + 1);
    addOutlet(name + "Label", common[k].label);
    addOutlet(name, common[k].field);
    addOutlet(name + "Stepper", common[k].stepper);
    addOutlet(name + "Slider", common[k].slider);
  }
  addOutlet("perspective", perspective.field);
  addOutlet("perspectiveStepper", perspective.stepper);
  addOutlet("perspectiveSlider", perspective.slider);
  for (int k = 0; k < 6; ++k) {
    const std::string name = kRotationNames[k];
    addOutlet(name + "Label", rotations[k].label);
    addOutlet(name, rotations[k].field);
    addOutlet(name + "Stepper", rotations[k].stepper);
  }
  addOutlet("coreOfstRatioH", coreRatio[0].field);
  addOutlet("coreOfstRatioHStepper", coreRatio[0].stepper);
  addOutlet("coreOfstRatioV", coreRatio[1].field);
  addOutlet("coreOfstRatioVStepper", coreRatio[1].stepper);
  addOutlet("whichRot", whichRot);
  addOutlet("rotateToolButton", rotateToolButton);
  addAction("whatEffectAction:", &Self::whatEffectAction);
  addAction("common1Action:", &Self::common1Action);
  addAction("common2Action:", &Self::common2Action);
  addAction("common3Action:", &Self::common3Action);
  addAction("common4Action:", &Self::common4Action);
  addAction("perspectiveAction:", &Self::perspectiveAction);
  addAction("x0RotAction:", &Self::x0RotAction);
  addAction("y0RotAction:", &Self::y0RotAction);
  addAction("z0RotAction:", &Self::z0RotAction);
  addAction("xRotAction:", &Self::xRotAction);
  addAction("yRotAction:", &Self::yRotAction);
  addAction("zRotAction:", &Self::zRotAction);
  addAction("coreOfstRatioHAction:", &Self::coreOfstRatioHAction);
  addAction("coreOfstRatioVAction:", &Self::coreOfstRatioVAction);
  addAction("whichRotAction:", &Self::whichRotAction);
  addAction("rotateToolButtonAction:", &Self::rotateToolButtonAction);
}

// The cast is unchecked: fPG() has to be set and be the 3D controller. sendParameters returns
// early while it is null.
_3DTransPGCtrlr& KALDORIX5_3DTransPGViewController::controller() const {
  return *static_cast<_3DTransPGCtrlr*>(fPG());
}

void KALDORIX5_3DTransPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  if (g) g->annotatorActive_f = 0;
  ValueRow* linked[] = {&common[0],    &common[1],    &common[2],    &common[3],    &perspective,
                        &rotations[0], &rotations[1], &rotations[2], &rotations[3], &rotations[4],
                        &rotations[5], &coreRatio[0], &coreRatio[1]};
  for (ValueRow* row : linked) {
    row->field->setDelegate(this);
    row->field->setStepper(row->stepper);
    pgpanel::validate(row->stepper, 1);
  }
  auto menu = std::make_shared<appkit::Menu>();
  whatEffect->setMenu(menu);
  // Titles are added in kind order, because whatEffectAction takes the popup's index as the kind.
  for (int kind = 0; kind < k3DKindCount; ++kind) whatEffect->addItemWithTitle(_3DPathTitle[kind]);
  AIToolHandle current = nullptr;
  // GetSelectedTool returns zero on success, so the button starts on only if the call worked and
  // the tool it gave is the 3D rotate tool.
  const bool rotating = g && sAITool && !sAITool->GetSelectedTool(&current) && current &&
                        current == g->toolHandles[kTool3DRotate];
  pgpanel::setOn(rotateToolButton, rotating);
}

void KALDORIX5_3DTransPGViewController::updateUICommonItems(long kind) {
  const long k = kindOf(kind);
  // Ranges are set before showRows runs, so the values land on sliders that already have the new
  // kind's span.
  for (int i = 0; i < 4; ++i)
    pgpanel::setUpSlider(common[i].slider, {_3DCommonSliderMin[k][i], _3DCommonSliderMax[k][i]});
  pgpanel::setUpSlider(perspective.slider, kPerspectiveSlider);
  setupCommonItems(kind);
}

void KALDORIX5_3DTransPGViewController::setupCommonItems(long kind) {
  const _3DTUIRow& row = _3DTUIItems[kindOf(kind)];
  for (int i = 0; i < 4; ++i) {
    const std::string label = itemLabel(row.items[i]);
    common[i].label->setStringValue(label);
    const bool used = !label.empty();
    pgpanel::setEnabled(common[i].field, used);
    pgpanel::setEnabled(common[i].stepper, used);
    pgpanel::setEnabled(common[i].slider, used);
  }
}

void KALDORIX5_3DTransPGViewController::enableSecondRotation(bool on) {
  pgpanel::setEnabled(whichRot, on);
  // Entries 3 to 5 are xRot, yRot and zRot; the first rotation is not touched here.
  for (int k = 3; k < 6; ++k)
    pgpanel::enableItems({rotations[k].label}, {rotations[k].field, rotations[k].stepper}, on);
}

// Unlike showWhichRot, this overwrites the stored choice, so it belongs to a change of kind and
// not to a refresh. Kind 0 gives column 0, any other kind column 1.
void KALDORIX5_3DTransPGViewController::initWhichRot(long kind, int update) {
  const bool on = kind != 0;
  enableSecondRotation(on);
  whichRot->selectCellAtRow(0, on ? 1 : 0);
  controller().set_whichRot(on ? 1 : 0, static_cast<unsigned char>(update));
}

void KALDORIX5_3DTransPGViewController::showWhichRot(long kind) {
  const bool on = kind != 0;
  enableSecondRotation(on);
  // A nonzero stored choice shows as column 1, but kind 0 shows column 0 whatever the record
  // holds.
  const short column = on && controller().record()->whichRot != 0 ? 1 : 0;
  whichRot->selectCellAtRow(0, column);
  g->whichRot = column;
}

void KALDORIX5_3DTransPGViewController::showRows() {
  const _3DTFilterParams& r = *controller().record();
  // The order follows set_value's numbers, so rotation k is at 4 + k and the perspective at 10.
  const double values[11] = {r.common1, r.common2, r.common3, r.common4, r.x0Rot, r.y0Rot,
                             r.z0Rot,   r.xRot,    r.yRot,    r.zRot,    r.perspective};
  for (int i = 0; i < 4; ++i)
    pgpanel::showNumberAndSlider(values[i], common[i].field, common[i].stepper, common[i].slider);
  for (int k = 0; k < 6; ++k) pgpanel::showNumber(values[4 + k], rotations[k].field, rotations[k].stepper);
  pgpanel::showNumberAndSlider(values[10], perspective.field, perspective.stepper, perspective.slider);
  // The record keeps a ratio and the panel shows percent: 0.25 appears as 25.
  pgpanel::showNumber(r.coreOfstRatioH * 100.0, coreRatio[0].field, coreRatio[0].stepper);
  pgpanel::showNumber(r.coreOfstRatioV * 100.0, coreRatio[1].field, coreRatio[1].stepper);
}

// A refresh never changes the record's rotation choice: an object read from
// the selection keeps its own when a setter stores the record back.
void KALDORIX5_3DTransPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  _3DTFilterParams& r = *controller().record();
  // The popup, slider ranges, labels and preset menu are redone only on a first show or when the
  // record's kind has changed; the choice and the values below are shown on each refresh.
  if ((reason & kSendFirstShow) || r.whatEffect != g->current3DKind) {
    const int16_t kind = kindIndex_3DT(r.whatEffect);
    g->current3DKind = kind;
    whatEffect->selectItemAtIndex(kind);
    updateUICommonItems(kind);
    controller().setupPresetMenuOnThePanel(kind, (reason & kSendSelectedObject) ? 0 : 1);
  }
  showWhichRot(r.whatEffect);
  showRows();
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

void KALDORIX5_3DTransPGViewController::whatEffectAction(appkit::Object*) {
  killFocus();
  const long kind = whatEffect->indexOfSelectedItem();
  if (kind < 0 || kind >= k3DKindCount || kind == g->current3DKind) return;
  _3DTransPGCtrlr& c = controller();
  const bool released = c.checkRelease3DPathPG();
  // The outgoing kind's settings are stored while current3DKind still names that kind and before
  // set_whatEffect is called.
  c.storeLastSettingOfByebyeEffect();
  g->current3DKind = static_cast<int16_t>(kind);
  initWhichRot(kind, 0);
  updateUICommonItems(kind);
  c.set_whatEffect(kind);
  // current3DKind already equals the new kind, so without this flag sendParameters could skip the
  // popup and the preset menu.
  sendParameters(kSendFirstShow);
  // Runs last, after the setters and the panel have taken the new kind.
  if (released) c.runCommand(&PGCtrlr::applyPG);
}

void KALDORIX5_3DTransPGViewController::commitValue(appkit::Object* sender, ValueRow& row, short number) {
  double value = pgpanel::doubleValueOf(sender);
  // A dragged slider gives whole numbers, rounded half away from zero: 12.5 becomes 13 and -12.5
  // becomes -13. Values from the field or stepper keep their fraction, and the rotation rows have
  // no slider.
  if (row.slider && sender == row.slider) value = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
  ignoreError(controller().set_value(&value, number), DropReason::nobodyToAnswer);
  // Shown even when the setter returned an error, so that field, stepper and slider agree again.
  pgpanel::showNumberAndSlider(value, row.field, row.stepper, row.slider);
}

void KALDORIX5_3DTransPGViewController::common1Action(appkit::Object* sender) { commitValue(sender, common[0], 0); }
void KALDORIX5_3DTransPGViewController::common2Action(appkit::Object* sender) { commitValue(sender, common[1], 1); }
void KALDORIX5_3DTransPGViewController::common3Action(appkit::Object* sender) { commitValue(sender, common[2], 2); }
void KALDORIX5_3DTransPGViewController::common4Action(appkit::Object* sender) { commitValue(sender, common[3], 3); }
void KALDORIX5_3DTransPGViewController::perspectiveAction(appkit::Object* sender) {
  commitValue(sender, perspective, kPerspectiveNumber);
}
void KALDORIX5_3DTransPGViewController::x0RotAction(appkit::Object* sender) {
  commitValue(sender, rotations[0], kFirstRotationNumber);
}
void KALDORIX5_3DTransPGViewController::y0RotAction(appkit::Object* sender) {
  commitValue(sender, rotations[1], kFirstRotationNumber + 1);
}
void KALDORIX5_3DTransPGViewController::z0RotAction(appkit::Object* sender) {
  commitValue(sender, rotations[2], kFirstRotationNumber + 2);
}
void KALDORIX5_3DTransPGViewController::xRotAction(appkit::Object* sender) {
  commitValue(sender, rotations[3], kFirstRotationNumber + 3);
}
void KALDORIX5_3DTransPGViewController::yRotAction(appkit::Object* sender) {
  commitValue(sender, rotations[4], kFirstRotationNumber + 4);
}
void KALDORIX5_3DTransPGViewController::zRotAction(appkit::Object* sender) {
  commitValue(sender, rotations[5], kFirstRotationNumber + 5);
}

void KALDORIX5_3DTransPGViewController::coreOfstRatioHAction(appkit::Object* sender) {
  // The row has no slider, so nothing is rounded here; the setter gets the percent, without a
  // division by 100.
  pgpanel::commitNumber(
      sender, [this](double* v) { ignoreError(controller().set_coreOfstRatioH(v), DropReason::nobodyToAnswer); },
      coreRatio[0].field, coreRatio[0].stepper);
}

void KALDORIX5_3DTransPGViewController::coreOfstRatioVAction(appkit::Object* sender) {
  pgpanel::commitNumber(
      sender, [this](double* v) { ignoreError(controller().set_coreOfstRatioV(v), DropReason::nobodyToAnswer); },
      coreRatio[1].field, coreRatio[1].stepper);
}

void KALDORIX5_3DTransPGViewController::whichRotAction(appkit::Object*) {
  killFocus();
  controller().set_whichRot(static_cast<short>(whichRot->selectedColumn()), 1);
}

void KALDORIX5_3DTransPGViewController::rotateToolButtonAction(appkit::Object*) {
  killFocus();
  // The button toggles on each click, so clicking it while the tool is current would turn it off;
  // it is forced on and stays so until resetRotateToolButton.
  pgpanel::setOn(rotateToolButton, true);
  ignoreError(controller().select3DPGRotateTool(), DropReason::nobodyToAnswer);
}

void KALDORIX5_3DTransPGViewController::resetRotateToolButton() {
  // The outlet is null until the nib has connected it, hence the first test.
  if (rotateToolButton && rotateToolButton->isOn()) pgpanel::setOn(rotateToolButton, false);
}
