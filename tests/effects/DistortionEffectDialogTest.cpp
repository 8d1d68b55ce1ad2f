// The Warp, Wave and Lens dialogs through the toolkit: the kind buttons, the
// bend slider's range, the values the fields and sliders store and show, the
// arrow keys, Shift-linked sizes and the lens outline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/ExpectNoError.h"
#include "DistortionEffectTestSupport.h"
#include "appkit/Box.h"
#include "appkit/Button.h"
#include "appkit/Event.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "appkit/TextField.h"
#include "core/Angles.h"
#include "core/ErrorReport.h"
#include "ui/KALDORIX5_LensDialogController.h"
#include "ui/KALDORIX5_WarpDialogController.h"

namespace {

using appkit::ModalScript;
using appkit::Window;

// A test hands over a script of steps that run while the dialog is open, then checks the effect's
// record after it has closed. Control values must be copied into locals inside a step, because the
// window is there only for the length of the dialog.
class DistortionEffectDialog : public DistortionEffectTest {
 protected:
  static appkit::Button& button(Window& w, const char* id) { return w.find<appkit::Button>(id); }
  static appkit::Slider& slider(Window& w, const char* id) { return w.find<appkit::Slider>(id); }
  static std::string text(Window& w, const char* id) { return w.find<appkit::TextField>(id).stringValue(); }
  // The modifier keys belong to the shared application, not to the drag. They are set before it,
  // so that the slider's action sees them, and cleared after it, so that Shift does not leak into
  // later steps.
  static void slide(Window& w, const char* id, double value, uint64_t keys = 0) {
    appkit::Application::shared().setModifierFlags(keys);
    slider(w, id).dragTo(value);
    appkit::Application::shared().setModifierFlags(0);
  }
  // The art selected alone, the effect applied with the steps, then OK.
  AIErr applyTo(AIArtHandle art, const EffectNames& effect, ModalScript script) {
    selectOnly(art);
    // The OK click is added behind all the steps of the script. A test that wants to cancel has to
    // call apply itself.
    return apply(effect, std::move(script.click("okBtn")));
  }
  // The guides among the art beside art in its layer.
  static size_t guides(AIArtHandle art) {
    AIArtHandle layer = nullptr, child = nullptr;
    EXPECT_EQ(sAIArt->GetArtParent(art, &layer), kNoErr);
    EXPECT_EQ(sAIArt->GetArtFirstChild(layer, &child), kNoErr);
    size_t n = 0;
    // GetArtSibling overwrites child with the next art, and the walk ends when that is null. The
    // count covers the direct children of the layer, not art nested in groups.
    for (; child; expectNoError(sAIArt->GetArtSibling(child, &child))) {
      int32_t attributes = 0;
      EXPECT_EQ(sAIArt->GetArtUserAttr(child, kArtGuide, &attributes), kNoErr);
      n += (attributes & kArtGuide) != 0;
    }
    return n;
  }
};

// The buttons count from 1 and the kinds from 0, so wpBtn14 is kind 13 and wpBtn01 is kind 0. The
// test goes from a flat kind to another and then back to kind 0, where the perspective switch must
// be usable again.
TEST_F(DistortionEffectDialog, FlatKindsTurnPerspectiveOff) {
  // Each flag starts at the opposite of what is expected, so a step that did not run makes the
  // test fail.
  bool enabledFor13 = true, enabledFor0 = false, othersOff = false;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kWarpEffect,
                    ModalScript(kWarpEffect.title)
                        .click("wpBtn14")
                        .then([&](Window& w) {
                          enabledFor13 = button(w, "perspective_f").isEnabled();
                          othersOff = true;
                          for (int k = 1; k <= 22; ++k) {
                            const std::string id = (k < 10 ? "wpBtn0" : "wpBtn") + std::to_string(k);
                            // The flag stays true only if button 14 is on and the other 21 are
                            // off.
                            othersOff &= button(w, id.c_str()).isOn() == (k == 14);
                          }
                        })
                        .click("wpBtn22")
                        .click("wpBtn01")
                        .then([&](Window& w) { enabledFor0 = button(w, "perspective_f").isEnabled(); })),
            kNoErr);
  EXPECT_FALSE(enabledFor13);
  EXPECT_TRUE(othersOff);
  EXPECT_TRUE(enabledFor0);
  EXPECT_EQ(warp()->record->transform, 0);
}

// The bend slider reaches further along a flat art.
TEST_F(DistortionEffectDialog, TheBendRangeFollowsTheArtsProportions) {
  // Orientation 0 goes with the width and 1 with the height. The limit is 1600 when the chosen
  // side is the long one, as for 300 x 10 with 0 or 10 x 300 with 1, and 800 for the square or
  // along the short side.
  const struct {
    AIReal width, height;
    int32_t orientation;
    double limit;
  } cases[] = {{300, 10, 0, 1600}, {300, 10, 1, 800}, {100, 100, 0, 800}, {100, 100, 1, 800}, {10, 300, 1, 1600}};
  for (const auto& c : cases) {
    // The orientation is stored before the dialog opens, because the range is read from the slider
    // as the dialog first shows it.
    warp()->record->orientation = c.orientation;
    double min = 0, max = 0;
    ASSERT_EQ(applyTo(rectangle(0, 0, c.width, c.height), kWarpEffect,
                      ModalScript(kWarpEffect.title).then([&](Window& w) {
                        min = slider(w, "bendRatioSlider").minValue();
                        max = slider(w, "bendRatioSlider").maxValue();
                      })),
              kNoErr);
    EXPECT_EQ(min, -c.limit) << c.width << " x " << c.height << ", " << c.orientation;
    EXPECT_EQ(max, c.limit) << c.width << " x " << c.height << ", " << c.orientation;
  }
}

// Controls show percent and the record holds ratios. The slider rounds 37.6 to 38 and stores 0.38,
// while the typed 37.6 is kept and stored as 0.376. A typed 5000 is cut to 4000, which is the
// ratio 40.
TEST_F(DistortionEffectDialog, SlidersStoreWholeValuesFieldsWhatIsTyped) {
  std::string shownBySlider, shownByField, margin;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kWarpEffect,
                    ModalScript(kWarpEffect.title)
                        .then([&](Window& w) {
                          slide(w, "bendRatioSlider", 37.6);
                          shownBySlider = text(w, "bendRatio");
                        })
                        .type("centerRatio", "37.6")
                        .press(appkit::Key::returnKey)
                        .type("marginRatio", "5000")
                        .press(appkit::Key::returnKey)
                        .then([&](Window& w) {
                          // Both fields are read after Return has committed them, so the text is
                          // what the dialog put back, not what was typed.
                          shownByField = text(w, "centerRatio");
                          margin = text(w, "marginRatio");
                        })),
            kNoErr);
  EXPECT_EQ(shownBySlider, "38");
  EXPECT_FLOAT_EQ(warp()->record->bendRatio, 0.38f);
  EXPECT_EQ(shownByField, "37.6");
  EXPECT_FLOAT_EQ(warp()->record->centerRatio, 0.376f);
  EXPECT_EQ(margin, "4000");
  EXPECT_FLOAT_EQ(warp()->record->marginRatio, 40);
}

// The Warp dialog hears its fields' arrow keys: the stepped value is stored.
TEST_F(DistortionEffectDialog, ArrowKeysInTheWarpFieldsStoreTheirValues) {
  // One key press is one percent: 20 goes up twice to 22, stored as 0.22, and 5 goes down once to
  // 4, stored as 0.04.
  warp()->record->bendRatio = 0.2f;
  warp()->record->marginRatio = 0.05f;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kWarpEffect,
                    ModalScript(kWarpEffect.title)
                        .then([](Window& w) { w.makeFirstResponder(&w.find<appkit::TextField>("bendRatio")); })
                        .press(appkit::Key::upArrow)
                        .press(appkit::Key::upArrow)
                        .then([](Window& w) { w.makeFirstResponder(&w.find<appkit::TextField>("marginRatio")); })
                        .press(appkit::Key::downArrow)),
            kNoErr);
  EXPECT_FLOAT_EQ(warp()->record->bendRatio, 0.22f);
  EXPECT_FLOAT_EQ(warp()->record->marginRatio, 0.04f);
}

TEST_F(DistortionEffectDialog, TheWaveCycleSliderStepsByTenths) {
  std::string shown;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kWaveEffect,
                    ModalScript(kWaveEffect.title).then([&](Window& w) {
                      // The drag to 3.25 lands on 3.3, both in the field and in the record. The
                      // typed 2.25 further down keeps its second decimal, so the rounding belongs
                      // to the slider alone.
                      slide(w, "cycleSlider", 3.25);
                      shown = text(w, "cycle");
                    })),
            kNoErr);
  EXPECT_EQ(shown, "3.3");
  EXPECT_FLOAT_EQ(wave()->record->cycle, 3.3f);
  ASSERT_EQ(applyTo(rectangle(200, 0, 300, 100), kWaveEffect,
                    ModalScript(kWaveEffect.title).type("cycle", "2.25").press(appkit::Key::returnKey)),
            kNoErr);
  EXPECT_FLOAT_EQ(wave()->record->cycle, 2.25f);
}

// A preset that changes the orientation moves the matrix and the bend range together.
TEST_F(DistortionEffectDialog, APresetSetsTheOrientationAndTheBendRange) {
  // The record starts with orientation 1, so the dialog opens with the matrix and the range set
  // for the short side of a 300 x 10 art.
  wave()->record->orientation = 1;
  long column = -1;
  double max = 0;
  ASSERT_EQ(applyTo(rectangle(0, 0, 300, 10), kWaveEffect,
                    ModalScript(kWaveEffect.title).then([&](Window& w) {
                      // Writing to the record directly does not touch the controls. Matrix and
                      // slider can agree with the record afterwards only if loading the preset
                      // refreshes both.
                      wave()->record->orientation = 0;
                      wave()->callbackLoadPresetData(kPresetLastSetting);
                      column = w.find<appkit::Matrix>("orientation").selectedColumn();
                      max = slider(w, "bendRatioSlider").maxValue();
                    })),
            kNoErr);
  // The orientation the preset leaves is not fixed here; the test asks that the controls match it,
  // with 1600 for 0 and 800 otherwise.
  EXPECT_EQ(column, wave()->record->orientation);
  EXPECT_EQ(max, wave()->record->orientation == 0 ? 1600 : 800);
}

TEST_F(DistortionEffectDialog, TheOpticalKindShowsItsBoxWithItsButtonHidden) {
  // Kind 3 would be transBtn04, which is hidden, so it is chosen through the record and no visible
  // kind button may be on.
  lens()->record->transform = 3;
  bool hidden = false, othersOff = false, opticalShown = false, fishEyeShown = true;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kLensEffect,
                    ModalScript(kLensEffect.title).then([&](Window& w) {
                      hidden = button(w, "transBtn04").isHidden();
                      othersOff = !button(w, "transBtn01").isOn() && !button(w, "transBtn02").isOn() &&
                                  !button(w, "transBtn03").isOn();
                      opticalShown = !w.find<appkit::Box>("opticalLensBox").isHidden();
                      fishEyeShown = !w.find<appkit::Box>("fishEyeLensBox").isHidden();
                    })),
            kNoErr);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(othersOff);
  EXPECT_TRUE(opticalShown);
  EXPECT_FALSE(fishEyeShown);
}

// With Shift down, one drag of the width to 150 must reach the other size in three places: its
// field, its slider and the record, where 150 percent is 1.5.
TEST_F(DistortionEffectDialog, ShiftLinksTheLensSizes) {
  std::string width, height;
  double heightSlider = 0;
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kLensEffect,
                    ModalScript(kLensEffect.title).then([&](Window& w) {
                      slide(w, "sizeRatioHSlider", 150, appkit::ModifierFlag::shift);
                      width = text(w, "sizeRatioH");
                      height = text(w, "sizeRatioV");
                      heightSlider = slider(w, "sizeRatioVSlider").doubleValue();
                    })),
            kNoErr);
  EXPECT_EQ(width, "150");
  EXPECT_EQ(height, "150");
  EXPECT_EQ(heightSlider, 150);
  EXPECT_FLOAT_EQ(lens()->record->sizeRatio.h, 1.5f);
  EXPECT_FLOAT_EQ(lens()->record->sizeRatio.v, 1.5f);

  // Without Shift the sizes part: the width becomes 0.8 and the height takes the typed 250 as 2.5.
  // The height slider ends at 200, so it can show less than the record holds.
  ASSERT_EQ(applyTo(rectangle(200, 0, 300, 100), kLensEffect,
                    ModalScript(kLensEffect.title)
                        .then([&](Window& w) { slide(w, "sizeRatioHSlider", 80); })
                        .type("sizeRatioV", "250")
                        .press(appkit::Key::returnKey)
                        .then([&](Window& w) { heightSlider = slider(w, "sizeRatioVSlider").doubleValue(); })),
            kNoErr);
  EXPECT_FLOAT_EQ(lens()->record->sizeRatio.h, 0.8f);
  EXPECT_FLOAT_EQ(lens()->record->sizeRatio.v, 2.5f);
  EXPECT_EQ(heightSlider, 200) << "the slider rests at its end";
}

// The slider stops at 180 degrees, but the field accepts 720, and the record keeps the full angle
// in radians, about 12.566. A typed count of 0 is raised to 1.
TEST_F(DistortionEffectDialog, TheTwirlKeepsWhatIsTypedBeyondItsSlider) {
  std::string shown, count, centre, size;
  double twirlSlider = 0;
  lens()->record->transform = 2;
  // The centre starts away from zero, so the 0 read at the end shows that resetArea really moved
  // it.
  lens()->record->centerRatio = {0.3f, -0.2f};
  ASSERT_EQ(applyTo(rectangle(0, 0, 100, 100), kLensEffect,
                    ModalScript(kLensEffect.title)
                        .type("twirlAmount", "720")
                        .press(appkit::Key::returnKey)
                        .type("twirlCycle", "0")
                        .press(appkit::Key::returnKey)
                        .click("resetArea")
                        .then([&](Window& w) {
                          twirlSlider = slider(w, "twirlAmountSlider").doubleValue();
                          // The slider is read before this call and the fields after it, so the
                          // 720 must survive the dialog being sent its parameters again. The cast
                          // to a reference throws if the window has some other controller.
                          dynamic_cast<KALDORIX5_EffectDialogController&>(*w.windowController()).sendParameters(1);
                          shown = text(w, "twirlAmount");
                          count = text(w, "twirlCycle");
                          centre = text(w, "centerRatioH");
                          size = text(w, "sizeRatioV");
                        })),
            kNoErr);
  EXPECT_NEAR(lens()->record->twirlAmount, radiansFromDegrees(720), 1e-5);
  EXPECT_EQ(twirlSlider, 180);
  EXPECT_EQ(shown, "720");
  EXPECT_EQ(count, "1");
  EXPECT_EQ(lens()->record->twirlCycle, 1);
  EXPECT_EQ(centre, "0");
  EXPECT_EQ(size, "100");
}

// The outline shows while the dialog previews with it on, and goes with the dialog.
TEST_F(DistortionEffectDialog, TheLensOutlineLivesWithTheDialog) {
  AIArtHandle art = rectangle(0, 0, 100, 60);
  // Guides are counted beside the first art, so the same count serves while the dialog is open,
  // after it has closed, and for the second rectangle further down.
  const auto outlines = [art] { return guides(art); };
  size_t shown = 0, off = 0, again = 0;
  AIRealPoint top{};
  ASSERT_EQ(applyTo(art, kLensEffect,
                    ModalScript(kLensEffect.title)
                        .then([&](Window&) {
                          shown = outlines();
                          // If there is no outline, top stays at 0,0 and the point check below
                          // fails, instead of the path call being given a null handle.
                          if (lens()->lensArt) {
                            AIPathSegment s{};
                            EXPECT_EQ(sAIPath->GetPathSegments(lens()->lensArt, 0, 1, &s), kNoErr);
                            top = s.p;
                          }
                        })
                        .click("showLens_f")
                        .then([&](Window&) { off = outlines(); })
                        .click("showLens_f")
                        .then([&](Window&) { again = outlines(); })),
            kNoErr);
  EXPECT_EQ(shown, 1u);
  // The outline's first segment is at the top middle of the art: half of the width 100, and the
  // full height 60.
  expectPoint(top, 50, 60);
  EXPECT_EQ(off, 0u);
  EXPECT_EQ(again, 1u);
  EXPECT_EQ(outlines(), 0u) << "gone after OK";

  selectOnly(rectangle(200, 0, 300, 100));
  size_t during = 0;
  // apply is called directly because applyTo would add an OK click. Cancelling must report
  // kCanceledErr and still take the outline away.
  EXPECT_EQ(apply(kLensEffect,
                  ModalScript(kLensEffect.title).then([&](Window&) { during = outlines(); }).click("cancelBtn")),
            kCanceledErr);
  EXPECT_EQ(during, 1u);
  EXPECT_EQ(outlines(), 0u) << "gone after Cancel";
}

}  // namespace

namespace {

// An outline that cannot be taken away when the dialog closes would stay in
// the drawing: the person is told.
TEST_F(DistortionEffectDialog, AnOutlineThatCannotBeTakenAwayIsShownAsAnError) {
  AIArtHandle art = rectangle(0, 0, 100, 60);
  size_t shown = 0;
  ASSERT_EQ(applyTo(art, kLensEffect,
                    ModalScript(kLensEffect.title)
                        .then([&](Window&) {
                          shown = guides(art);
                          // The failure is armed in the last step before OK, when the outline is
                          // already drawn, so the call it hits is the removal at closing.
                          plugin.host.failures().add("DisposeArt", kOutOfMemoryErr);
                        })),
            kNoErr);
  ASSERT_EQ(shown, 1u);
  // The guide is still in the layer, yet the effect itself answered kNoErr; the alert is how the
  // failed removal comes to light.
  EXPECT_EQ(guides(art), 1u);
  ASSERT_FALSE(plugin.host.user().shown().empty());
  EXPECT_EQ(plugin.host.user().shown().back().kind, kxhost::ShownAlert::Kind::error);
  // The last alert is the one compared, and its text must be the one made for the very error that
  // DisposeArt gave.
  EXPECT_EQ(plugin.host.user().shown().back().text, qvr::error_alert_text(kOutOfMemoryErr));
}

}  // namespace

namespace {

// An outline that could not be taken away at a preview is tried again at the
// next, never drawn over: OK leaves no guide behind.
TEST_F(DistortionEffectDialog, AnOutlineThatResistsAPreviewIsNotLostTrackOf) {
  AIArtHandle art = rectangle(0, 0, 100, 60);
  size_t afterFailure = 0;
  ASSERT_EQ(applyTo(art, kLensEffect,
                    ModalScript(kLensEffect.title).then([&](Window&) {
                      // This failure strikes in the middle of the dialog: setting the size
                      // previews again, and that preview has to remove the old outline first.
                      plugin.host.failures().add("DisposeArt", kOutOfMemoryErr);
                      double percent = 50;
                      // The setter takes its value by pointer and in percent. It answers kNoErr
                      // even though the old outline could not be removed.
                      EXPECT_EQ(lens()->set_sizeRatio(&percent), kNoErr);
                      afterFailure = guides(art);
                    })),
            kNoErr);
  // One guide, not two: the old outline stays and no second one is drawn over it. Its handle must
  // be kept, or the later removal would have nothing to act on.
  EXPECT_EQ(afterFailure, 1u);
  EXPECT_EQ(guides(art), 0u) << "gone after OK";
  // The handle is cleared together with the art, so nothing is left pointing at a disposed
  // outline.
  EXPECT_EQ(lens()->lensArt, nullptr);
}

}  // namespace
