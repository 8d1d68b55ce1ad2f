// Interpolation between two instances of each effect: both dictionaries are
// read by the effect's own reading rules (fallbacks, the compatibility alert,
// ranges), the records interpolated, the result written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AILiveEffect.h"
#include "DistortionEffectTestSupport.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "framework/Suites.h"

namespace {

// compatibilityAlerts compares whole strings, so this text has to equal the effect's alert byte
// for byte. The escapes spell the curly quotation marks in UTF-8. If one character differs, the
// count stays 0 and both tests that look for the alert fail.
constexpr char kCompatibleAlert[] =
    "The object created with previous \xE2\x80\x9CKALDORIX4: Fractalize Effect\xE2\x80\x9D including 'Distortion' "
    "setting, KALDORIX 5 cannot reproduce its size to the original. \nPlease refer help file about the new "
    "specification.";

// One dictionary setting, used both to fill an input and to state an expected result. The value is
// a double whatever the type: dictionary() casts it to the type the letter names, and a switch is
// on when the value is not 0.
struct Entry {
  const char* key;
  char type;  // 'r' real, 'i' integer, 'b' switch
  double value;
};

// One blend of two settings lists and the keys its result must hold. Keys of the result that
// expected leaves out are not looked at.
struct InterpolationCase {
  const char* name;
  EffectIndex effect;
  std::vector<Entry> start, end;  // empty: the instance has no settings
  double t;
  std::vector<Entry> expected;
  // A running total, not the number for this case, so the cases depend on their order.
  size_t alertsAfter;  // compatibility alerts shown so far in the run
};

class EffectInterpolation : public DistortionEffectTest {
 protected:
  // Builds a new dictionary that the caller must release. Failures are reported without stopping,
  // since a fatal assertion cannot be used in a function that returns a value.
  static AIDictionaryRef dictionary(const std::vector<Entry>& entries) {
    AIDictionaryRef d = nullptr;
    EXPECT_EQ(sAIDictionary->CreateDictionary(&d), kNoErr);
    for (const Entry& e : entries) {
      if (e.type == 'r') { EXPECT_EQ(sAIDictionary->SetRealEntry(d, e.key, AIReal(e.value)), kNoErr); }
      if (e.type == 'i') { EXPECT_EQ(sAIDictionary->SetIntegerEntry(d, e.key, int32_t(e.value)), kNoErr); }
      if (e.type == 'b') { EXPECT_EQ(sAIDictionary->SetBooleanEntry(d, e.key, e.value != 0), kNoErr); }
    }
    return d;
  }
  // Counts over everything the host has shown since the test's plugin was set up; nothing resets
  // it between cases.
  size_t compatibilityAlerts() {
    const auto& shown = plugin.host.user().shown();
    return size_t(std::count_if(shown.begin(), shown.end(), [](const kxhost::ShownAlert& a) {
      return a.kind == kxhost::ShownAlert::Kind::message && a.text == kCompatibleAlert;
    }));
  }
};

// In the first case both sides lack uneven_f. The reals meet halfway (100 and 50 give 75, 40 and
// 20 give 30), while the generator is the start's 2 and not a blend with 5. In the second,
// generator 20 becomes 1, height 9000 is held to 4000 and gives 2000 against 0, and density 300 is
// held to 144 and gives 122 against 100. In the third, t is the share of the start that remains:
// 0.25 of height 80 is 20, and 0.25 of uneven 10 is 2.5.
TEST_F(EffectInterpolation, ReadsEachSideByTheEffectsRules) {
  // Warp's bend 100 is held to 40, so its midpoint with 0 is 20, and margin -1 is held to 0, which
  // gives 0.25 against 0.5 where the raw value would give -0.25. Wave's cycle -3 is held to 0 and
  // gives 2 against 4; unheld it would give 0.5. Lens's magnification of 100 comes out at 20.5,
  // far below half the raw value, and its twirl cycle 0 comes out as 1.
  const InterpolationCase cases[] = {
      {"an instance of the previous generation has jitter from its amount, told once",
       kEffectFractalize,
       {{"generator", 'i', 2}, {"genHeight", 'r', 100}, {"uneven", 'r', 40}, {"level", 'i', 2}},
       {{"generator", 'i', 5}, {"genHeight", 'r', 50}, {"uneven", 'r', 20}},
       0.5,
       {{"generator", 'i', 2}, {"level", 'i', 2}, {"genHeight", 'r', 75}, {"uneven", 'r', 30}, {"uneven_f", 'b', 1}},
       1},
      {"Fractalize values beyond the setters' ranges are held to them first",
       kEffectFractalize,
       {{"generator", 'i', 20}, {"genHeight", 'r', 9000}, {"density", 'r', 300}, {"uneven_f", 'b', 0}},
       {{"generator", 'i', 3}, {"genHeight", 'r', 0}, {"density", 'r', 100}, {"uneven_f", 'b', 0}},
       0.5,
       {{"generator", 'i', 1}, {"genHeight", 'r', 2000}, {"density", 'r', 122}, {"uneven_f", 'b', 0}},
       1},
      {"a missing end: the start faded toward the neutral values",
       kEffectFractalize,
       {{"generator", 'i', 4}, {"genHeight", 'r', 80}, {"uneven", 'r', 10}},
       {},
       0.25,
       {{"generator", 'i', 4}, {"genHeight", 'r', 20}, {"uneven", 'r', 2.5}, {"uneven_f", 'b', 1}},
       1},
      {"Warp's bend beyond its range and a kind outside its table",
       kEffectWarp,
       {{"transform", 'i', 30}, {"bendRatio", 'r', 100}, {"marginRatio", 'r', -1}},
       {{"transform", 'i', 0}, {"bendRatio", 'r', 0}, {"marginRatio", 'r', 0.5}},
       0.5,
       {{"transform", 'i', 0}, {"bendRatio", 'r', 20}, {"marginRatio", 'r', 0.25}, {"perspective_f", 'b', 0}},
       1},
      {"Wave's negative cycle count",
       kEffectWave,
       {{"transform", 'i', 1}, {"cycle", 'r', -3}},
       {{"transform", 'i', 1}, {"cycle", 'r', 4}},
       0.5,
       {{"transform", 'i', 1}, {"cycle", 'r', 2}},
       1},
      {"Lens's magnification and twirl cycles beyond their ranges, faded with a missing end",
       kEffectLens,
       {{"transform", 'i', 1}, {"lupeAmount", 'r', 100}, {"twirlCycle", 'i', 0}},
       {},
       0.5,
       {{"transform", 'i', 1}, {"lupeAmount", 'r', 20.5}, {"twirlCycle", 'i', 1}},
       1},
  };
  for (const InterpolationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The result dictionary starts empty, so a key found in it later was written by the
    // interpolation.
    AIDictionaryRef start = dictionary(c.start), end = dictionary(c.end), out = dictionary({});
    AILiveEffectInterpParamMessage message{};
    message.startParams = reinterpret_cast<AILiveEffectParameters>(start);
    message.endParams = reinterpret_cast<AILiveEffectParameters>(end);
    message.outParams = reinterpret_cast<AILiveEffectParameters>(out);
    message.percent = AIReal(c.t);
    EXPECT_EQ(gPlugin->effectCtrlrs[c.effect]->liveEffectInterpolate(&message), kNoErr);
    // A missing key ends the whole test here, because the reads are fatal assertions; the later
    // cases then do not run.
    for (const Entry& e : c.expected) {
      SCOPED_TRACE(e.key);
      if (e.type == 'r') {
        AIReal value = 0;
        ASSERT_EQ(sAIDictionary->GetRealEntry(out, e.key, &value), kNoErr);
        EXPECT_NEAR(value, e.value, 1e-4);
      } else if (e.type == 'i') {
        int32_t value = 0;
        ASSERT_EQ(sAIDictionary->GetIntegerEntry(out, e.key, &value), kNoErr);
        EXPECT_EQ(value, int32_t(e.value));
      } else {
        // Presence is checked on its own, so a missing switch cannot pass for one that is off.
        ASSERT_TRUE(sAIDictionary->IsKnown(out, e.key));
        ASBoolean value = false;
        ASSERT_EQ(sAIDictionary->GetBooleanEntry(out, e.key, &value), kNoErr);
        EXPECT_EQ(value != 0, e.value != 0);
      }
    }
    // The first case brings the total to 1 and the later ones must leave it there, even the third,
    // whose start again has no uneven_f. Moving a case to the front means working out these totals
    // again.
    EXPECT_EQ(compatibilityAlerts(), c.alertsAfter);
    for (AIDictionaryRef d : {start, end, out}) ASSERT_EQ(sAIDictionary->Release(d), kNoErr);
  }
}

// An instance of the previous generation whose compatibility alert the host
// cannot show is answered, never blended as if the person had been told; the
// alert is shown at the next read.
TEST_F(EffectInterpolation, ACompatibilityAlertThatCannotBeShownIsAnswered) {
  // The uneven amount without uneven_f is what marks the instance as one of the previous
  // generation. The same dictionary serves as start and end, so it is released only once below.
  AIDictionaryRef old = dictionary({{"generator", 'i', 2}, {"uneven", 'r', 30}});
  AIDictionaryRef out = dictionary({});
  AILiveEffectInterpParamMessage message{};
  message.startParams = reinterpret_cast<AILiveEffectParameters>(old);
  message.endParams = reinterpret_cast<AILiveEffectParameters>(old);
  message.outParams = reinterpret_cast<AILiveEffectParameters>(out);
  message.percent = AIReal(0.5);
  // The code is an arbitrary one, so that the answer can be traced to the alert and not to some
  // other failure.
  plugin.host.failures().add("MessageAlert", kx_fourcc("FAIL"));
  EXPECT_EQ(gPlugin->effectCtrlrs[kEffectFractalize]->liveEffectInterpolate(&message), kx_fourcc("FAIL"));
  // Without this the second interpolation would meet the same failure and the alert could not be
  // shown.
  plugin.host.failures().clear();
  EXPECT_EQ(compatibilityAlerts(), 0u);
  EXPECT_EQ(gPlugin->effectCtrlrs[kEffectFractalize]->liveEffectInterpolate(&message), kNoErr);
  // One alert, although both sides of the blend are old.
  EXPECT_EQ(compatibilityAlerts(), 1u);
  for (AIDictionaryRef d : {old, out}) ASSERT_EQ(sAIDictionary->Release(d), kNoErr);
}

// Any call on either dictionary that fails (the look-up, each read, each
// write of the result) is answered: never a blend with a key short, nor a
// result written in part. A missing key is no error.
TEST_F(EffectInterpolation, EveryFailedReadOrWriteIsAnswered) {
  // One list serves all four effects: it mixes the keys that the cases above use for Fractalize,
  // Warp, Wave and Lens.
  const std::vector<Entry> settings = {{"generator", 'i', 3}, {"transform", 'i', 1}, {"genHeight", 'r', 40},
                                       {"bendRatio", 'r', 0.2}, {"uneven_f", 'b', 0}, {"cycle", 'r', 2}};
  const EffectIndex effects[] = {kEffectFractalize, kEffectWarp, kEffectWave, kEffectLens};
  const char* calls[] = {"GetEntryType",    "GetIntegerEntry", "GetRealEntry",   "GetBooleanEntry",
                         "SetIntegerEntry", "SetRealEntry",    "SetBooleanEntry"};
  for (EffectIndex effect : effects) {
    // The failure, if any, is added once the test's own dictionaries are made.
    const auto interpolate = [&](const char* failing = nullptr, int skip = 0) {
      AIDictionaryRef start = dictionary(settings), end = dictionary(settings), out = dictionary({});
      // skip is the number of calls let through first, so 0 fails the first call made after this
      // line. Adding the failure any earlier would hit the writes inside dictionary().
      if (failing) plugin.host.failures().add(failing, kOutOfMemoryErr, skip);
      AILiveEffectInterpParamMessage message{};
      message.startParams = reinterpret_cast<AILiveEffectParameters>(start);
      message.endParams = reinterpret_cast<AILiveEffectParameters>(end);
      message.outParams = reinterpret_cast<AILiveEffectParameters>(out);
      message.percent = AIReal(0.5);
      // The counts already include the writes that filled the dictionaries. Taking them off
      // afterwards leaves only the calls made by the interpolation itself.
      const auto before = plugin.host.failures().callCounts();
      const AIErr err = gPlugin->effectCtrlrs[effect]->liveEffectInterpolate(&message);
      auto made = plugin.host.failures().callCounts();
      for (const auto& [function, count] : before) made[function] -= count;
      // Cleared before the releases, and so that the next run starts with no failure pending.
      plugin.host.failures().clear();
      for (AIDictionaryRef d : {start, end, out}) EXPECT_EQ(sAIDictionary->Release(d), kNoErr);
      return std::pair{err, made};
    };
    // A run without failures tells how often each function is called. The loops below rely on
    // later runs making the same calls, which holds because the settings are the same.
    const auto [clean, made] = interpolate();
    ASSERT_EQ(clean, kNoErr) << effect;
    EXPECT_GT(made.count("GetRealEntry") + made.count("SetRealEntry"), 1u) << effect;
    for (const char* call : calls) {
      const auto found = made.find(call);
      const int count = found == made.end() ? 0 : found->second;
      // Fails each call in turn: if a function is called four times, k goes from 0 to 3 and the
      // interpolation runs four times, each time with a different call failing. The error must
      // come back unchanged.
      for (int k = 0; k < count; ++k)
        EXPECT_EQ(interpolate(call, k).first, kOutOfMemoryErr) << effect << " " << call << " " << k;
    }
  }
}

}  // namespace
