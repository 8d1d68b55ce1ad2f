// The Live Symbol Path panel and its controller as a person uses them: the
// setters' clamps and what they write back, the colour picker, Apply with the
// replacement question, the variation switches' tags, the paired fade
// switches, the enabling rules, the colour rows and sliders, the copy count
// and the base width with units.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "AIDocument.h"
#include "UiTest.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "core/Angles.h"
#include "core/ErrorReport.h"
#include "core/PresetTestSupport.h"
#include "document/Symbols.h"
#include "symbolpath/MetaBrushPGBlock.h"
#include "symbolpath/MetaBrushPGCtrlr.h"
#include "tools/common/ToolRecordBlock.h"
#include "ui/KALDORIX5_MetaBrushPGViewController.h"
#include "ui/TvLmKdX5TextField.h"

namespace {

class SymbolPathPanel : public UiTest {
 protected:
  // Runs in a fixed order: the panel must be open before its record exists to be reset, and the
  // reset writes the record behind the controls' backs, so sendParamsToUI comes last to make them
  // show the defaults. Tests therefore start from the same values, whatever an earlier panel left.
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
    // The colour picker test expects a kThreeColor value and the label "(RGB)", so the document's
    // colour model is set before the panel opens.
    ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Symbol Path"), kNoErr);
    // Fatal on purpose: record() dereferences the controller, and googletest skips the test body
    // after a fatal failure in SetUp.
    ASSERT_NE(controller(), nullptr);
    resetToDefaults(record(), kMetaBrushPGDefaults);
    controller()->sendParamsToUI(kSendPresetFromMenu);
  }
  // Both checks are non-fatal, so the application still quits when an alert came up that no test
  // had queued an answer for.
  void TearDown() override {
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  // Gives null when the current controller is of another type, which is what SetUp tests for after
  // choosing the menu item.
  MetaBrushPGCtrlr* controller() { return dynamic_cast<MetaBrushPGCtrlr*>(gPlugin->pgCtrlr); }
  // A reference into the controller's own record, not a copy. Writing through it bypasses the
  // setters and their clamps and leaves the controls unchanged until sendParamsToUI runs.
  MetaBrushPGParams& record() { return *controller()->record(); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  // Looks the control up afresh on each call, so no test holds on to a control of a panel that has
  // gone.
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<appkit::TextField>(field).stringValue(); }
  bool enabled(const std::string& name) { return control<appkit::Control>(name).isEnabled(); }
  bool shown(const std::string& name) { return !control<appkit::Control>(name).isHidden(); }
  // Typing only opens an edit; the Return key commits it to the setter. A failed assertion returns
  // from this helper alone, so the test goes on without the key press.
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  void click(const std::string& button) { ASSERT_TRUE(control<appkit::Button>(button).click()) << button; }
  // The matrices used here are addressed by column in row 0, counted from zero, so column 3 is the
  // fourth cell.
  void choose(const std::string& matrix, long column) {
    ASSERT_TRUE(control<appkit::Matrix>(matrix).clickCell(0, column)) << matrix;
  }
};

// A setter, the value handed in, what it writes back and what it stores.
struct SetterCase {
  const char* name;
  // In the units of the panel, as is writtenBack, while stored is in the units of the record. A
  // spacing of 1500 percent is written back as 1000 and stored as 10.
  double given;
  double writtenBack;
  double stored;
  // Plain function pointers, so that one table can hold setters of differing signatures: the
  // byCount and byValue instances and the captureless lambdas both convert to them.
  double (*call)(MetaBrushPGCtrlr&, double);
  double (*field)(const MetaBrushPGParams&);
};

// Found by googletest through argument lookup; without it a failure would print the case as raw
// bytes.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SymbolPathSetters : public SymbolPathPanel, public ::testing::WithParamInterface<SetterCase> {};

// The write-back is what the panel puts into its field, so it is checked apart from the record.
// The stored value gets a tolerance because converting, as from 180 degrees to kPi, may round.
TEST_P(SymbolPathSetters, ClampWriteBackAndStoreConverted) {
  const SetterCase& c = GetParam();
  EXPECT_DOUBLE_EQ(c.call(*controller(), c.given), c.writtenBack);
  EXPECT_NEAR(c.field(record()), c.stored, 1e-6);
}

// Adapts a setter that takes its count by reference: the setter changes the local n, and returning
// n exposes the write-back. The setter is a template argument, so each instance is an ordinary
// function that fits SetterCase::call.
template <void (MetaBrushPGCtrlr::*set)(long&)>
double byCount(MetaBrushPGCtrlr& c, double value) {
  long n = long(value);
  (c.*set)(n);
  return double(n);
}
// The same adapter for setters that take a pointer. The parameter is the adapter's own copy, so
// the setter can overwrite it without touching the table.
template <void (MetaBrushPGCtrlr::*set)(double*)>
double byValue(MetaBrushPGCtrlr& c, double value) {
  (c.*set)(&value);
  return value;
}

// Out-of-range values are held to the nearest end and not wrapped: an angle of 270 becomes 180,
// where wrapping would give -90. The case names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Panel, SymbolPathSetters,
    ::testing::Values(SetterCase{"FadeCountZero", 0, 1, 1, byCount<&MetaBrushPGCtrlr::set_fadeCount>,
                                 [](const MetaBrushPGParams& r) { return double(r.fadeCount); }},
                      SetterCase{"FadeCountHigh", 40000, 32767, 32767, byCount<&MetaBrushPGCtrlr::set_fadeCount>,
                                 [](const MetaBrushPGParams& r) { return double(r.fadeCount); }},
                      SetterCase{"CycleOne", 1, 2, 2, byCount<&MetaBrushPGCtrlr::set_cycleCount>,
                                 [](const MetaBrushPGParams& r) { return double(r.cycleCount); }},
                      SetterCase{"CycleHigh", 40000, 32767, 32767, byCount<&MetaBrushPGCtrlr::set_cycleCount>,
                                 [](const MetaBrushPGParams& r) { return double(r.cycleCount); }},
                      SetterCase{"SpacingNegative", -5, 0, 0, byValue<&MetaBrushPGCtrlr::set_spacePercent>,
                                 [](const MetaBrushPGParams& r) { return double(r.spacePercent); }},
                      SetterCase{"SpacingHigh", 1500, 1000, 10, byValue<&MetaBrushPGCtrlr::set_spacePercent>,
                                 [](const MetaBrushPGParams& r) { return double(r.spacePercent); }},
                      SetterCase{"AngleThreeQuarters", 270, 180, kPi, byValue<&MetaBrushPGCtrlr::set_angle>,
                                 [](const MetaBrushPGParams& r) { return double(r.angle); }},
                      SetterCase{"ScaleLow", -5000, -4000, -40, byValue<&MetaBrushPGCtrlr::set_scale>,
                                 [](const MetaBrushPGParams& r) { return double(r.scale); }},
                      SetterCase{"RandomRatio", 150, 100, 1, byValue<&MetaBrushPGCtrlr::set_randRatio>,
                                 [](const MetaBrushPGParams& r) { return double(r.randRatio); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolPathPanel, IndicesOutsideTheArraysStoreNothing) {
  // A whole copy of the record, compared byte for byte below, so a stray write into a neighbouring
  // field is caught as well as one into the arrays themselves.
  const MetaBrushPGParams before = record();
  double value = 50;
  controller()->set_rndFourColor(&value, 4);
  controller()->set_rndThreeColor(&value, -1);
  controller()->set_commonYuragi_f(33, 1);
  controller()->set_commonYuragi_f(-1, 1);
  controller()->set_commonYuragi_select(11, 3);
  controller()->set_commonYuragi_select(-1, 3);
  EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0);
  // The last valid index does store, which shows that the silence above comes from the range check
  // and not from a setter that ignores its input.
  controller()->set_commonYuragi_f(32, 1);
  EXPECT_EQ(record().commonYuragi_f[32], 1);
}

TEST_F(SymbolPathPanel, ThePickedFadeColourTakesTheDocumentsKindAndACancelKeepsIt) {
  AIColor offered{};
  offered.kind = kThreeColor;
  offered.c.rgb = {1, 0, 0};
  // The picker takes its answer from this queue during the click, so the choice has to be queued
  // first.
  plugin.host.user().queueColorChoice(offered);
  // The colour button is enabled only with expanded symbols and a fade kind other than 0. Both are
  // set in the record and sent to the panel before the click.
  record().expandedSymbol_f = 1;
  record().fadeKind = 1;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  click("fadeColorBtn");
  EXPECT_EQ(record().fadeColor.kind, kThreeColor);
  EXPECT_EQ(record().fadeColor.c.rgb.red, 1);
  EXPECT_EQ(text("fadeColorLabel"), "(RGB)");

  // An empty choice stands for Cancel. The setter is called directly here so that its return
  // value, 0 for nothing picked, can be checked along with the unchanged colour.
  plugin.host.user().queueColorChoice(std::nullopt);
  AIColor kept = record().fadeColor, color{};
  EXPECT_EQ(controller()->set_fadeColor(&color, 0), 0);
  EXPECT_EQ(std::memcmp(&kept, &record().fadeColor, sizeof kept), 0);
}

// The index into commonYuragi_f is kind * 11 + item. VShearTurn_f lands in 17 = 1 * 11 + 6 and
// colorRvrs_f in 32 = 2 * 11 + 10, the last entry. The source choices have one entry per item and
// are indexed by item alone.
TEST_F(SymbolPathPanel, VariationSwitchesAreTaggedKindTimesElevenPlusItem) {
  record().expandedSymbol_f = 1;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  click("VShearTurn_f");
  EXPECT_EQ(record().commonYuragi_f[17], 1);
  click("colorRvrs_f");
  EXPECT_EQ(record().commonYuragi_f[32], 1);
  choose("HSizeVar", 3);
  EXPECT_EQ(record().commonYuragi_select[kItemSizeH], kSourceCycle);
  click("objectRnd_f");
  EXPECT_FALSE(enabled("objectRvrs_f")) << "a random symbol has no reverse order";
  EXPECT_FALSE(enabled("objectTurn_f"));
}

// Traced as opacity/colour: the start is 1/0, the first click gives 0/1 because the last switch on
// hands over to the other, the second gives 1/1, and the third gives 0/1 with no hand-over needed.
TEST_F(SymbolPathPanel, OneOfTheTwoFadeSwitchesStaysOn) {
  choose("fadeKind", 1);
  record().fadeColorSW_f = 0;
  record().transparency_f = 1;
  // The two switches were written straight into the record, so the buttons must be reloaded before
  // a click can toggle them from the intended state.
  controller()->sendParamsToUI(kSendPresetFromMenu);
  click("transparency_f");
  EXPECT_EQ(record().transparency_f, 0);
  EXPECT_EQ(record().fadeColorSW_f, 1);
  EXPECT_EQ(control<appkit::Button>("fadeColorSW_f").state(), appkit::ControlState::on);
  click("transparency_f");
  click("transparency_f");
  EXPECT_EQ(record().transparency_f, 0);
  EXPECT_EQ(record().fadeColorSW_f, 1) << "already on: only the opacity switch changed";
}

// The count belongs to fade kind 2 alone, opacity to kinds 1 and 2, and the colour items need
// expanded symbols on top of kind 1 or 2. The last two rows differ only in the expanded flag, so
// they isolate that condition.
TEST_F(SymbolPathPanel, FadeItemsFollowTheFadeKindAndExpandedSymbols) {
  struct Want {
    long fadeKind;
    uint8_t expanded;
    bool count, opacity, colour;
  };
  for (Want w : {Want{0, 1, false, false, false}, Want{1, 1, false, true, true}, Want{2, 1, true, true, true},
                 Want{2, 0, true, true, false}}) {
    record().expandedSymbol_f = w.expanded;
    record().fadeKind = int16_t(w.fadeKind);
    controller()->sendParamsToUI(kSendPresetFromMenu);
    EXPECT_EQ(enabled("fadeCount"), w.count) << w.fadeKind;
    EXPECT_EQ(enabled("transparency_f"), w.opacity) << w.fadeKind;
    EXPECT_EQ(enabled("fadeColorBtn"), w.colour) << w.fadeKind << " " << int(w.expanded);
    EXPECT_EQ(enabled("fadeColorSW_f"), w.colour) << w.fadeKind << " " << int(w.expanded);
  }
}

// A drag is rounded to a whole percent before it is stored as a fraction: 37.5 becomes 38 and
// 0.38, while 37.4 becomes 37 and 0.37.
TEST_F(SymbolPathPanel, ColourSlidersRoundHalvesAwayAndRowsFollowTheKind) {
  record().expandedSymbol_f = 1;
  record().colorKind = 2;
  record().colorFill_f = 1;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  ASSERT_TRUE(control<appkit::Slider>("rndCyanSlider").dragTo(37.5));
  EXPECT_NEAR(record().rndFourColor[0], 0.38, 1e-6);
  EXPECT_EQ(text("rndCyan"), "38");
  ASSERT_TRUE(control<appkit::Slider>("rndCyanSlider").dragTo(37.4));
  EXPECT_NEAR(record().rndFourColor[0], 0.37, 1e-6);

  // The item index is the stored kind. Going from 2 to 1 must hide the cyan and gray sliders and
  // show the red one, in the same step as the record changes.
  ASSERT_TRUE(control<appkit::PopUpButton>("colorKind").choose(1));
  EXPECT_EQ(record().colorKind, 1);
  EXPECT_FALSE(shown("rndCyanSlider"));
  EXPECT_FALSE(shown("rndGraySlider"));
  EXPECT_TRUE(shown("rndRedSlider"));
  EXPECT_TRUE(enabled("rndRedSlider"));
  // Filling was the one colouring switched on above, so this click leaves neither fill nor stroke
  // coloured, and the random colour controls go dead together with the kind menu.
  click("colorFill_f");
  EXPECT_FALSE(enabled("rndRedSlider")) << "neither fill nor stroke colouring";
  EXPECT_FALSE(enabled("colorKind"));
}

// A count of -1 marks several paths, for which no single total can be shown; the label is then
// emptied so that the earlier "Total: 12" does not linger.
TEST_F(SymbolPathPanel, TheCopyCountShowsTotalOrNothingForSeveralPaths) {
  record().arrangedCount = 12;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_EQ(text("arrangedSumInfo"), "Total: 12");
  record().arrangedCount = -1;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_EQ(text("arrangedSumInfo"), "");
}

// Typed units are converted to points, 72 to the inch, so "2 in" is stored as 144 and shown again
// as "144 pt". An entry of 0 is raised to 1.
TEST_F(SymbolPathPanel, BaseWidthTakesUnitsAndIsHeldToOnePoint) {
  record().inStrokeWidth_f = 1;
  controller()->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_TRUE(enabled("baseWidth"));
  enter("baseWidth", "2 in");
  EXPECT_NEAR(record().baseWidth, 144, 1e-4);
  EXPECT_EQ(text("baseWidth"), "144 pt");
  enter("baseWidth", "0");
  EXPECT_NEAR(record().baseWidth, 1, 1e-6);
}

// The defaults link both sizes under one title. One click sets sizeForm to 1, renames the
// remaining title to the horizontal size, and frees the vertical field and its variation matrix
// together.
TEST_F(SymbolPathPanel, TheSizeButtonLinksOrFreesTheVerticalSize) {
  EXPECT_EQ(control<appkit::Button>("sizeBtn").title(), "Size(%):");
  EXPECT_FALSE(enabled("sizeV"));
  click("sizeBtn");
  EXPECT_EQ(record().sizeForm, 1);
  EXPECT_EQ(control<appkit::Button>("sizeBtn").title(), "Size H(%):");
  EXPECT_TRUE(enabled("sizeV"));
  EXPECT_TRUE(enabled("VSizeVar"));
}

TEST_F(SymbolPathPanel, ApplyAsksBeforeReplacingAndADeclineChangesNothing) {
  kxhost::doc::Document& doc = *plugin.host.document();
  AIArtHandle art = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art), kNoErr);
  const AIPathSegment square[] = {
      {{0, 0}, {0, 0}, {0, 0}, true}, {{10, 0}, {10, 0}, {10, 0}, true}, {{10, 10}, {10, 10}, {10, 10}, true}};
  ASSERT_EQ(sAIPath->SetPathSegments(art, 0, 3, square), kNoErr);
  AISymbolHandle symbol = nullptr;
  ASSERT_EQ(kxhost::doc::defineSymbol(doc, doc.resolve(art), "S", &symbol), kNoErr);
  // Apply needs both a chosen symbol and selected art, so the path serves twice here: as the
  // definition of the symbol and as the path it is applied to.
  doc.chooseSymbols({symbol});
  ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr);
  // With live update off, the explicit applyPG calls are the ones that change the art, which keeps
  // the count of questions below exact.
  controller()->liveUpdate_f = 0;
  ASSERT_EQ(controller()->applyPG(), kNoErr);
  AIArtHandle object = nullptr;
  // Two steps up from the path: its parent is the group inside the object, and that group's parent
  // is the plugin art itself.
  ASSERT_EQ(sAIArt->GetArtParent(art, &object), kNoErr);
  ASSERT_EQ(sAIArt->GetArtParent(object, &object), kNoErr);
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(object, &type), kNoErr);
  ASSERT_EQ(type, kPluginArt) << "the path went into a new symbol path";

  // Queued before the second apply, which now finds a symbol path and asks. The declined command
  // still returns kNoErr, since declining is not an error.
  plugin.host.user().queueAnswer(false);
  ASSERT_EQ(controller()->applyPG(), kNoErr);
  AIArtHandle still = nullptr;
  ASSERT_EQ(sAIArt->GetArtParent(art, &still), kNoErr);
  ASSERT_EQ(sAIArt->GetArtParent(still, &still), kNoErr);
  EXPECT_EQ(still, object) << "declined: the object stays as it was";
  // Counts over the whole test, so a result of 1 also proves that the first apply, on a plain
  // path, asked nothing.
  int questions = 0;
  for (const auto& shown : plugin.host.user().shown()) questions += shown.kind == kxhost::ShownAlert::Kind::question;
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(sAIArt->ValidArt(object, false));
}

// Apply failing at one of its host calls, on a plain path and again over the
// object it made (the old object released first): the document is as it was
// before the click, and the person sees the error once.
TEST_F(SymbolPathPanel, AFailedApplyLeavesTheDocumentAsItWasAndShowsTheErrorOnce) {
  kxhost::doc::Document& doc = *plugin.host.document();
  const AIPathSegment square[] = {
      {{0, 0}, {0, 0}, {0, 0}, true}, {{10, 0}, {10, 0}, {10, 0}, true}, {{10, 10}, {10, 10}, {10, 10}, true}};
  // The symbol is defined from a shape of its own, so the path being applied to is a separate,
  // selected object.
  AIArtHandle shape = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &shape), kNoErr);
  ASSERT_EQ(sAIPath->SetPathSegments(shape, 0, 3, square), kNoErr);
  AISymbolHandle symbol = nullptr;
  ASSERT_EQ(kxhost::doc::defineSymbol(doc, doc.resolve(shape), "S", &symbol), kNoErr);
  doc.chooseSymbols({symbol});
  AIArtHandle art = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art), kNoErr);
  ASSERT_EQ(sAIPath->SetPathSegments(art, 0, 3, square), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr);
  controller()->liveUpdate_f = 0;

  // The saved file serves as a snapshot: comparing its text before and after catches a change
  // anywhere that gets saved, not just in the path.
  const auto documentText = [this] {
    const std::filesystem::path file = plugin.home.path() / "document.svg";
    EXPECT_EQ(plugin.host.saveDocument(file), kNoErr);
    return readFile(file);
  };
  // Returns the errors shown since the start of the test, so each run compares against the number
  // it found beforehand.
  const auto errorsShown = [this] {
    std::vector<std::string> errors;
    for (const auto& shown : plugin.host.user().shown())
      if (shown.kind == kxhost::ShownAlert::Kind::error) errors.push_back(shown.text);
    return errors;
  };
  struct FailingCall {
    const char* function;
    // How many calls of the function succeed before one fails; with 1, the second SetArtUserAttr
    // is the one that fails.
    int skip;
    // The error the person sees, which can differ from the one injected: a failing
    // IsSymbolSelected is reported as kCantHappenErr.
    AIErr shown;
  };
  const auto applyFailing = [&](const FailingCall& call, bool replacing) {
    SCOPED_TRACE(std::string(call.function) + (replacing ? " replacing" : ""));
    // Idle work runs before the snapshot, so changes it makes are not blamed on the failed apply.
    ASSERT_EQ(plugin.host.idle(), kNoErr);
    const std::string before = documentText();
    const size_t errors = errorsShown().size();
    if (replacing) plugin.host.user().queueAnswer(true);
    plugin.host.failures().add(call.function, kOutOfMemoryErr, call.skip);
    // Goes through runCommand, as a button does, because the alert is part of what is checked; the
    // direct applyPG calls elsewhere return the error code instead.
    controller()->runCommand(&PGCtrlr::applyPG);
    // Cleared before the document is saved again, so that a failure still waiting cannot hit the
    // save or the next run.
    plugin.host.failures().clear();
    EXPECT_EQ(documentText(), before);
    const std::vector<std::string> shown = errorsShown();
    ASSERT_EQ(shown.size(), errors + 1);
    EXPECT_EQ(shown.back(), qvr::error_alert_text(call.shown));
  };

  // One failure after another on the same path. This works only because each run leaves the
  // document as it was, so the next one again starts from a plain path.
  const FailingCall onAPath[] = {
      {"CountSelectedSymbols", 0, kOutOfMemoryErr},
      {"IsSymbolSelected", 0, kCantHappenErr},
      {"NewArt", 0, kOutOfMemoryErr},
      {"UseAIPluginGroup", 0, kOutOfMemoryErr},
      {"SetPluginArtDataRange", 0, kOutOfMemoryErr},
      {"SetIntegerEntry", 0, kOutOfMemoryErr},
      {"Set", 0, kOutOfMemoryErr},
      {"SetArtUserAttr", 1, kOutOfMemoryErr},  // the source's unlock
      {"GetPluginArtEditArt", 0, kOutOfMemoryErr},
      {"ReorderArt", 0, kOutOfMemoryErr},
  };
  for (const FailingCall& call : onAPath) applyFailing(call, false);

  // A real apply between the two tables turns the path into an object, so the runs below have
  // something to release and replace.
  ASSERT_EQ(controller()->applyPG(), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  AIArtHandle edit = nullptr;
  ASSERT_EQ(sAIArt->GetArtParent(art, &edit), kNoErr);
  ASSERT_NE(edit, nullptr) << "applied without a failure, the path went into an object";
  const FailingCall overTheObject[] = {
      {"DuplicateArt", 0, kOutOfMemoryErr},  // the release's copy of the path
      {"NewArt", 0, kOutOfMemoryErr},
      {"ReorderArt", 0, kOutOfMemoryErr},  // once the release put a copy back
  };
  for (const FailingCall& call : overTheObject) applyFailing(call, true);
}

}  // namespace
