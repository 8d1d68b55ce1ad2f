// The four effects' recorded actions: their keys registered in order, the
// working record recorded and played back, optional and conditional keys,
// and counts and choices from playback held to the panel's ranges.
#include <string>
#include <vector>

#include "RotatingDocument.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "livegroups/circle/CirclePGLimits.h"
#include "livegroups/explosion/ExplosionPGLimits.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"

namespace {

using kxhost::ActionParamValue;
using kxhost::ActionValue;
using kxhost::RecordedAction;

// The key a four-character name stands for, its first character most significant.
ActionParamKeyID keyNamed(const std::string& name) {
  // Each turn moves the key up one byte and puts the next character in the low byte: "axSt"
  // becomes 0x61785374. Four characters are read whatever the length, so "seed!" gives the same
  // key as "seed". The cast to unsigned char keeps a character above 127 from being sign-extended
  // over the bytes already placed.
  uint32_t key = 0;
  for (size_t k = 0; k < 4; ++k) key = key << 8 | static_cast<unsigned char>(name[k]);
  return key;
}

// What one effect's registration must look like. The code picks the entry of g->actionCodes that
// the event has to carry as its user data.
struct Registered {
  const char* event;
  const char* title;
  ActionCode code;
  std::vector<const char*> keys;  // in order; a key ending in '!' is hidden
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its title instead
// of the bytes of the struct.
void PrintTo(const Registered& c, std::ostream* os) { *os << c.title; }

class RotatingActionEvents : public RotatingDocument, public ::testing::WithParamInterface<Registered> {};

TEST_P(RotatingActionEvents, AreRegisteredWithTheirKeysInOrder) {
  const Registered& c = GetParam();
  const kxhost::ActionEvent* event = plugin.host.registrations().actionEvents.findNamed(c.event);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->title, c.title);
  // The address is compared, not the value behind it: the event must point into the plug-in's own
  // table, at the entry for this effect.
  EXPECT_EQ(event->userData, &g->actionCodes[c.code]);
  // Fatal on a mismatch, because the loop below indexes the event's keys by the expected count.
  ASSERT_EQ(event->keys.size(), c.keys.size());
  for (size_t k = 0; k < c.keys.size(); ++k) {
    const std::string name = c.keys[k];
    EXPECT_EQ(event->keys[k].key, keyNamed(name)) << name;
    // The hidden mark makes a name five characters long, so "seed!" expects show to be false and a
    // plain four-character name expects true.
    EXPECT_EQ(event->keys[k].show, name.size() == 4) << name;
  }
}

// The last argument names the cases: four characters after the five of "KdX4_", which gives Refl,
// Circ, Expl and Gala. GoogleTest needs these to be distinct and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rotating, RotatingActionEvents,
    ::testing::Values(
        Registered{"KdX4_Reflections_Action", "Live Reflections", kActionReflections, {"axSt", "hOfs", "vOfs", "axNm"}},
        Registered{"KdX4_Circle_Action",
                   "Live Circle",
                   kActionCircle,
                   {"cpNm", "kpAg", "oInd", "hOfs", "vOfs", "crsH", "ovlR"}},
        Registered{"KdX4_Explosion_Action",
                   "Live Explosion",
                   kActionExplosion,
                   {"cpNm", "rAng", "kpAg", "rdus", "rRng", "stKd", "crsH", "pers", "trpS", "opaq", "rRnd", "seed!"}},
        Registered{"KdX4_Galaxy_Action",
                   "Live Galaxy",
                   kActionGalaxy,
                   {"cpNm", "rAng", "sgNm", "segR", "sAng", "sAgR", "kpAg", "mnRd", "nRdR", "crsH", "mxRd", "xRdR",
                    "pers", "rSiz", "styl", "rRnd", "seed!"}}),
    [](const auto& info) { return std::string(info.param.event).substr(5, 4); });

class RotatingActions : public RotatingDocument {
 protected:
  // Plays one event with no dialog and returns the playback's error. It does not update the host,
  // so a test that looks at copies calls hostUpdates() afterwards.
  AIErr play(const char* event, ActionParamValue values) {
    return plugin.host.playAction(RecordedAction{event, kDialogNone, values});
  }
  const std::vector<RecordedAction>& recorded() { return plugin.host.actions().recorded(); }
};

// Playback holds counts to the panel's ranges: Total 1 makes two copies.
TEST_F(RotatingActions, CirclePlayedWithTotalOneMakesTwoCopiesAndADatumPastTheTableIsTheCentre) {
  ActionParamValue v;
  v.set(kActionFourCC("cpNm"), ActionValue::ofInteger(1));
  v.set(kActionFourCC("kpAg"), ActionValue::ofBoolean(false));
  // Index 9 is one past the last datum, 8, and the text names none, so the choice has to fall back
  // to the centre.
  v.set(kActionFourCC("oInd"), ActionValue::ofEnum(9, "Nowhere"));
  v.set(kActionFourCC("hOfs"), ActionValue::ofReal(-50, kActionDistanceUnit));
  v.set(kActionFourCC("vOfs"), ActionValue::ofReal(0));
  // With the cross hairs off, the children of the work group can be counted as copies.
  v.set(kActionFourCC("crsH"), ActionValue::ofBoolean(false));
  v.set(kActionFourCC("ovlR"), ActionValue::ofReal(100, kActionPercentUnit));
  AIArtHandle source = square(0, 0, 10);
  select(source);
  ASSERT_EQ(play("KdX4_Circle_Action", v), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(gCirGpp->copyNum, 2);
  EXPECT_EQ(gCirGpp->originIndex, kCircleDatumCenter);
  const auto copies = made(objectAbove(source));
  ASSERT_EQ(copies.size(), 2u);
  // Two copies stand 180 degrees apart. The square's centre is (5, 5) and the offset of -50 puts
  // the centre of rotation at (-45, 5), so the second copy lands at 2 * -45 - 5 = -95 with the
  // same height.
  expectNear(centreOf(copies[1]), -95, 5);
}

TEST_F(RotatingActions, GalaxyPlayedWithNoCopiesPerBranchMakesOneABranch) {
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Galaxy"), kNoErr);
  GalaxyPGParams& r = *gGalGpp;
  r.countPerRound = 3;
  r.crossHairs_f = 0;
  r.reProRandom_f = 1;
  // Turned on only after the menu item has been chosen, so that applyPG() accounts for the single
  // recorded action.
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  // Taken by value, because one key is overwritten below before the action is played back.
  ActionParamValue v = recorded()[0].values;
  EXPECT_EQ(v.get(kActionFourCC("styl"), kActionEnumType)->text, "Above");
  // Zero copies per branch lies below the range. The recorded branch count of 3 stays, and
  // playback must still produce the three branches.
  v.set(kActionFourCC("sgNm"), ActionValue::ofInteger(0));
  AIArtHandle source = square(0, 0, 10);
  select(source);
  ASSERT_EQ(play("KdX4_Galaxy_Action", v), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(made(objectAbove(source)).size(), 3u);
}

TEST_F(RotatingActions, ReflectionsRecordsOnlyWhatItsReflectorUsesAndReadsOnlyThat) {
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Reflections"), kNoErr);
  // A horizontal reflector uses the vertical offset alone. The three values differ from each other
  // and from what is recorded for the unused keys, so a mix-up of fields shows.
  gRefGpp->axisStyle = kReflectHorizontal;
  gRefGpp->hrzOffset = 7;
  gRefGpp->vrtOffset = 3;
  gRefGpp->axisNum = 9;
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  const ActionParamValue& v = recorded()[0].values;
  EXPECT_EQ(v.get(kActionFourCC("axSt"), kActionEnumType)->text, "Horizontal");
  // The unused keys are still present, but with the neutral values 0 and 1 instead of the record's
  // 7 and 9.
  EXPECT_EQ(v.get(kActionFourCC("hOfs"), kActionRealType)->real, 0);
  EXPECT_EQ(v.get(kActionFourCC("vOfs"), kActionRealType)->real, 3);
  EXPECT_EQ(v.get(kActionFourCC("axNm"), kActionIntegerType)->integer, 1);
  ASSERT_EQ(play("KdX4_Reflections_Action", v), kNoErr);
  // The recording holds 0 and 1 for these two, so finding 7 and 9 again shows that playback left
  // the fields alone instead of writing the neutral values into them.
  EXPECT_EQ(gRefGpp->hrzOffset, 7) << "not read for Horizontal";
  EXPECT_EQ(gRefGpp->axisNum, 9);
}

// Without "trpS" and "opaq" an Explosion plays back Inward at 0 %; the seed
// comes back with the recording.
TEST_F(RotatingActions, ExplosionsOptionalKeysDefaultAndItsSeedComesBack) {
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Explosion"), kNoErr);
  // Style, opacity and step kind are set away from what playback without their keys would give.
  // Step kind stays in the recording and serves as the control for the two keys that are taken
  // out.
  gExpGpp->transparencyStyle = kExplosionRandom;
  gExpGpp->opacity = AIReal(0.5);
  gExpGpp->stepKind = kExplosionUniform;
  gExpGpp->seed = 4242;
  plugin.host.actions().setRecording(true);
  ASSERT_EQ(gPlugin->pgCtrlr->applyPG(), kNoErr);
  ASSERT_EQ(recorded().size(), 1u);
  // Rebuilt key by key without the two optional ones; the seed and the other keys go over
  // unchanged.
  ActionParamValue kept;
  for (const auto& [k, value] : recorded()[0].values.entries())
    if (k != kActionFourCC("trpS") && k != kActionFourCC("opaq")) kept.set(k, value);
  // Overwritten so that the 4242 expected below can only come from the recording.
  gExpGpp->seed = 1;
  ASSERT_EQ(play("KdX4_Explosion_Action", kept), kNoErr);
  EXPECT_EQ(gExpGpp->transparencyStyle, kExplosionInward);
  EXPECT_EQ(gExpGpp->opacity, 0);
  EXPECT_EQ(gExpGpp->stepKind, kExplosionUniform);
  EXPECT_EQ(gExpGpp->seed, 4242);
  ActionParamValue noSeed;
  for (const auto& [k, value] : kept.entries())
    if (k != kActionFourCC("seed")) noSeed.set(k, value);
  // The seed is hidden from the user but not optional: without it the playback is answered with an
  // error, not with a default.
  EXPECT_EQ(play("KdX4_Explosion_Action", noSeed), kActionNoSuchKeyErr);
}

}  // namespace
