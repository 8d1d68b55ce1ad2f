// The 3D record's defaults, block text and the ranges a block read is held to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ThreeDRecord.h"
#include "core/BlockData.h"
#include "core/PresetBlockDispatch.h"
#include "core/PresetData.h"
#include "core/PresetTestSupport.h"
#include "support/TempFolder.h"
#include "tools/ToolEngineTest.h"

namespace {

using ThreeDBlock = ToolEngineTest;

struct InitCase {
  // The kind passed to initParms, as against the kind the record is expected to end with.
  int16_t asked;
  int16_t kind;
  int16_t whichRot;
  double x0Rot;
  double perspective;
  double ratioH;
  double ratioV;
};

TEST_F(ThreeDBlock, InitParmsGivesTheKindsDefaultsAndTwistForAKindOutsideTheTable) {
  // Kinds run from 0 to 11, so 12, -1 and 32767 fall outside the table and become Twist (1). The
  // other rows check defaults that differ between kinds.
  const InitCase cases[] = {
      {12, 1, 1, 0, 10, 0, 0},       {-1, 1, 1, 0, 10, 0, 0},      {32767, 1, 1, 0, 10, 0, 0},
      {0, 0, 0, -70, 35, 0.5, -0.5}, {9, 9, 1, 0, 10, 0.05, 2},    {11, 11, 1, 90, 10, 0, 0.5},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.asked);
    _3DTFilterParams r{};
    // The fields are filled beforehand to tell what initParms keeps from what it resets: the file
    // name stays, while the preset name, reserved_f and the core offset are cleared.
    std::strcpy(r.header.fileName, "kept.txt");
    std::strcpy(r.header.presetName, "named");
    r.reserved_f = 1;
    r.coreOffset = {3, 4};
    initParms(&r, c.asked);
    EXPECT_EQ(r.whatEffect, c.kind);
    EXPECT_EQ(r.whichRot, c.whichRot);
    // The expected value is cast to AIReal so that both sides are rounded alike; 0.05, for one,
    // has no exact binary form.
    EXPECT_EQ(r.x0Rot, AIReal(c.x0Rot));
    EXPECT_EQ(r.perspective, AIReal(c.perspective));
    EXPECT_EQ(r.coreOfstRatioH, AIReal(c.ratioH));
    EXPECT_EQ(r.coreOfstRatioV, AIReal(c.ratioV));
    EXPECT_EQ(r.common1, AIReal(_3DDefaultValue[c.kind][0]));
    EXPECT_STREQ(r.header.fileName, "kept.txt");
    EXPECT_EQ(r.header.presetName[0], '\0');
    EXPECT_EQ(r.reserved_f, 0);
    EXPECT_EQ(r.coreOffset.h, 0);
    EXPECT_EQ(r.coreOffset.v, 0);
  }
}

std::string blockOf(_3DTFilterParams& r, unsigned char withName) {
  std::vector<char> text(kBlockDataSize);
  setPresetBlockData_3DTFilter(text.data(), &r, withName);
  // The string ends at the first NUL, so the unused rest of the buffer is dropped.
  return text.data();
}

TEST_F(ThreeDBlock, BlockHoldsFifteenValueLinesWithoutBAndReadsBackEveryStoredField) {
  _3DTFilterParams written = defaultRecord(k3DScrew);
  std::strcpy(written.header.presetName, "mine");
  written.common1 = 540, written.common2 = -12.5, written.common3 = 40, written.common4 = 15;
  written.x0Rot = 10, written.y0Rot = -20, written.z0Rot = 30, written.xRot = 40, written.yRot = -50;
  written.zRot = 60, written.perspective = 55, written.whichRot = 0, written.reserved_f = 1;
  written.coreOfstRatioH = 0.25, written.coreOfstRatioV = -3.5;
  const std::string text = blockOf(written, 0);
  // A is the kind, C to F the common values, G to L the angles, M the perspective, N whichRot, O
  // reserved_f, and P both core ratios split by a comma. Reals have six decimals, and each line
  // ends in a carriage return.
  EXPECT_EQ(text,
            "$\t\rA\t3\rC\t540.000000\rD\t-12.500000\rE\t40.000000\rF\t15.000000\rG\t10.000000\rH\t-20.000000\r"
            "I\t30.000000\rJ\t40.000000\rK\t-50.000000\rL\t60.000000\rM\t55.000000\rN\t0\rO\t1\r"
            "P\t0.250000,-3.500000\r");
  EXPECT_EQ(blockOf(written, 1).substr(0, 7), "$\tmine\r");

  // The record must start as a Screw, because a Last Setting block does not change the kind of its
  // file.
  _3DTFilterParams read = defaultRecord(k3DScrew);
  std::vector<char> buffer(text.begin(), text.end());
  // The vector copies the characters without the string's terminator, which the reader needs.
  buffer.push_back('\0');
  getPresetBlockData_3DTFilter(buffer.data(), &read, kPresetLastSetting);
  // Writing the record out again and comparing the text checks all the stored fields at once.
  EXPECT_EQ(blockOf(read, 0), text);
}

TEST_F(ThreeDBlock, DefaultSettingBlockIsNotReadButTheFilesKindsDefaults) {
  g->current3DKind = -1;  // the panel has not shown yet
  _3DTFilterParams r = defaultRecord(k3DSphere);
  r.common1 = 5;
  char text[] = "$\tDefault Setting\rA\t2\rC\t7.000000\r";
  // With the default index the text is ignored: common1 goes from 5 to the Sphere's own 360, not
  // to the 7 in the block.
  getPresetBlockData_3DTFilter(text, &r, kPresetDefaultSetting);
  EXPECT_EQ(r.whatEffect, k3DSphere);
  EXPECT_EQ(r.common1, AIReal(360));
  // The same text read as a Last Setting does give its 7, but its kind 2 is passed over.
  getPresetBlockData_3DTFilter(text, &r, kPresetLastSetting);
  EXPECT_EQ(r.whatEffect, k3DSphere) << "a block of the Sphere's file is a Sphere's";
  EXPECT_EQ(r.common1, AIReal(7));
}

// A kind's file holds that kind's settings: whatever kind a damaged or edited
// block names, the record keeps the file's kind, its values held to that
// kind's ranges, so that the record and its file never part.
struct PresetBlockCase {
  const char* name;
  int16_t fileKind;
  // Either the Last Setting or the number of a user preset; both must keep the file's kind.
  PresetIndex index;
  const char* lines;
  double common1;
  double common2;
  int16_t whichRot;
};

TEST_F(ThreeDBlock, APresetBlockKeepsTheKindOfItsFileAndItsRanges) {
  // The limits are those of the file's kind, not the kind named in the text. The cylinder cuts
  // 99999 to 36000 and -5000 to -4000, Twirl raises a cycle of 0 to 1, and Simple Rotation brings
  // 720 and whichRot 1 down to 0. A value with no line, such as Twirl's 60, keeps its default.
  const PresetBlockCase cases[] = {
      {"another kind in the cylinder's last setting", k3DCylinder, kPresetLastSetting,
       "A\t0\rC\t99999.000000\rD\t-5000.000000\rN\t0\r", 36000, -4000, 0},
      {"a kind past the table in a user preset", k3DTwirl, 0, "A\t40\rD\t0.000000\r", 60, 1, 1},
      {"a shape kind in simple rotation's file", k3DSimpleRotation, kPresetLastSetting,
       "A\t3\rC\t720.000000\rN\t1\r", 0, 0, 0},
      {"a negative kind", k3DArc, 2, "A\t-1\rD\t15.000000\r", 120, 15, 1},
  };
  for (const PresetBlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    _3DTFilterParams r = defaultRecord(c.fileKind);
    std::string text = std::string("$\tmine\r") + c.lines;
    getPresetBlockData_3DTFilter(text.data(), &r, c.index);
    EXPECT_EQ(r.whatEffect, c.fileKind);
    EXPECT_STREQ(r.header.fileName, g3DFTPresetFileName[c.fileKind]);
    EXPECT_EQ(r.common1, AIReal(c.common1));
    EXPECT_EQ(r.common2, AIReal(c.common2));
    EXPECT_EQ(r.whichRot, c.whichRot);
    EXPECT_NE(findPresetBlockFunctions(&r), nullptr) << "the store takes the record back into its file";
  }
}

TEST_F(ThreeDBlock, ALiveObjectsTextGivesItsKindAndTheRecordsFileFollows) {
  // Here the text decides the kind, unlike in a preset file. A kind past the table (15) becomes
  // Simple Rotation, where initParms would give Twist; with no A line the record's Twist stays.
  const struct {
    const char* text;
    int16_t kind;
  } cases[] = {{"$\t\rA\t0\rG\t-20.000000\r", k3DSimpleRotation},
               {"$\t\rA\t11\r", k3DCylinder},
               {"$\t\rA\t15\r", k3DSimpleRotation},
               {"$\t\rC\t5.000000\r", k3DTwist}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    _3DTFilterParams r = defaultRecord(k3DTwist);
    std::string text = c.text;
    getPresetBlockData_3DTFilter(text.data(), &r, kPresetLiveObject);
    EXPECT_EQ(r.whatEffect, c.kind);
    // The file name has to change with the kind, since the lookup below finds nothing when the two
    // disagree.
    EXPECT_STREQ(r.header.fileName, g3DFTPresetFileName[c.kind]);
    EXPECT_NE(findPresetBlockFunctions(&r), nullptr);
  }
}

TEST_F(ThreeDBlock, MissingTagsLeaveTheirFields) {
  _3DTFilterParams r = defaultRecord(k3DTorus);
  // The text has no J or P line, so xRot and both core ratios must come through at the Torus's
  // defaults.
  char text[] = "$\t\rA\t9\rC\t90.000000\r";
  getPresetBlockData_3DTFilter(text, &r, kPresetLiveObject);
  EXPECT_EQ(r.common1, AIReal(90));
  EXPECT_EQ(r.coreOfstRatioH, AIReal(0.05));
  EXPECT_EQ(r.coreOfstRatioV, AIReal(2));
  EXPECT_EQ(r.xRot, AIReal(45));
}

struct ClampCase {
  const char* name;
  const char* lines;
  int16_t kind;
  double common1;
  double common2;
  double x0Rot;
  double perspective;
  double ratioH;
  // Cases that leave this out expect 0, the value the starting record already has.
  int16_t whichRot = 0;
};

TEST_F(ThreeDBlock, ValuesReadAreHeldToThePanelsRangesForTheKindRead) {
  // Each case starts from Simple Rotation's defaults, so -70, 35 and 0.5 mark fields the text did
  // not give. Values past a limit stop at it: -720 becomes -360, 250 becomes 100, a ratio of 55
  // becomes 40. A whichRot of 7 becomes 1, except that Simple Rotation allows 0 alone.
  const ClampCase cases[] = {
      {"kind above the table", "A\t12\rC\t50.000000\r", 0, 0, 0, -70, 35, 0.5},
      {"negative kind", "A\t-4\r", 0, 0, 0, -70, 35, 0.5},
      {"twirl cycle below 1", "A\t4\rD\t0.000000\r", 4, 0, 1, -70, 35, 0.5},
      {"rotation and perspective", "A\t1\rC\t99999.000000\rG\t-720.000000\rM\t250.000000\r", 1, 36000, 0, -360, 100,
       0.5},
      {"core ratios", "A\t2\rP\t55.000000,-1.000000\r", 2, 0, 0, -70, 35, 40},
      {"simple rotation with the shape on", "A\t0\rN\t1\r", 0, 0, 0, -70, 35, 0.5, 0},
      {"a choice outside the two", "A\t3\rN\t7\r", 3, 0, 0, -70, 35, 0.5, 1},
      {"rotation only kept", "A\t5\rN\t0\r", 5, 0, 0, -70, 35, 0.5, 0},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.name);
    _3DTFilterParams r = defaultRecord(k3DSimpleRotation);
    std::string text = std::string("$\t\r") + c.lines;
    getPresetBlockData_3DTFilter(text.data(), &r, kPresetLiveObject);
    EXPECT_EQ(r.whatEffect, c.kind);
    EXPECT_EQ(r.common1, AIReal(c.common1));
    EXPECT_EQ(r.common2, AIReal(c.common2));
    EXPECT_EQ(r.x0Rot, AIReal(c.x0Rot));
    EXPECT_EQ(r.perspective, AIReal(c.perspective));
    EXPECT_EQ(r.coreOfstRatioH, AIReal(c.ratioH));
    EXPECT_EQ(r.whichRot, c.whichRot);
  }
}

TEST_F(ThreeDBlock, EachKindsFileHoldsItsDefaultsAndAnotherKindsNameIsNotItsFile) {
  for (int16_t kind = 0; kind < k3DKindCount; ++kind) {
    SCOPED_TRACE(_3DPathTitle[kind]);
    _3DTFilterParams r = defaultRecord(kind);
    r.common1 = 1;  // not a default of any kind
    ASSERT_EQ(setupDefaultParms_3DTFilter(nullptr, &r), kNoErr);
    const _3DTFilterParams defaults = defaultRecord(kind);
    EXPECT_EQ(r.whatEffect, kind);
    EXPECT_EQ(r.common1, defaults.common1);
    EXPECT_EQ(r.perspective, defaults.perspective);
    // The kind is changed to another one while the file name stays, and the lookup must refuse the
    // mismatched pair.
    r.whatEffect = kind == 0 ? 1 : 0;
    EXPECT_EQ(findPresetBlockFunctions(&r), nullptr);
  }
}

TEST_F(ThreeDBlock, ALostFileIsMadeAnewFromTheDefaultsOfItsOwnKind) {
  g->current3DKind = -1;
  const TempFolder home;
  const std::filesystem::path folder = settingsFolderIn(home.path());
  const std::string kept = g->userSettingsFolder;
  // The settings folder is pointed at an empty temporary one, so the kind's file does not exist
  // yet; the old path is put back at the end.
  std::snprintf(g->userSettingsFolder, sizeof g->userSettingsFolder, "%s/", folder.c_str());
  _3DTFilterParams r{};
  // The file name is the one thing filled in. The -70 checked below shows that the defaults were
  // loaded, since the zeroed record held 0.
  std::snprintf(r.header.fileName, sizeof r.header.fileName, "%s", g3DFTPresetFileName[k3DSimpleRotation]);
  ASSERT_EQ(setupDefaultParms_3DTFilter(nullptr, &r), kNoErr);
  EXPECT_EQ(r.whatEffect, k3DSimpleRotation);
  EXPECT_EQ(r.x0Rot, AIReal(-70));
  EXPECT_EQ(r.whichRot, 0);
  const std::string made = readFile(folder / g3DFTPresetFileName[k3DSimpleRotation]);
  // The new file must hold a Last Setting block that names its own kind.
  EXPECT_NE(made.find("$\tLast Setting\rA\t0\r"), std::string::npos);
  std::snprintf(g->userSettingsFolder, sizeof g->userSettingsFolder, "%s", kept.c_str());
}

// Memory running short while the Last Setting is read: the record is left
// whole at its kind's defaults, not at the values of the kind it held, and
// the file keeps its presets.
TEST_F(ThreeDBlock, MemoryRunningShortTakesTheKindsDefaultsAndLeavesTheFile) {
  const TempFolder home;
  const std::filesystem::path folder = settingsFolderIn(home.path());
  const std::string kept = g->userSettingsFolder;
  std::snprintf(g->userSettingsFolder, sizeof g->userSettingsFolder, "%s/", folder.c_str());
  _3DTFilterParams r = defaultRecord(k3DTwist);
  // This first call creates the Twist file in the empty folder; its text is then kept to compare
  // with after the failure.
  ASSERT_EQ(setupDefaultParms_3DTFilter(nullptr, &r), kNoErr);
  const std::string file = readFile(folder / g3DFTPresetFileName[k3DTwist]);
  // The record now holds Simple Rotation's values under the Twist file's name, so ending as a
  // Twist proves that the file name chose the defaults.
  r = defaultRecord(k3DSimpleRotation);
  std::snprintf(r.header.fileName, sizeof r.header.fileName, "%s", g3DFTPresetFileName[k3DTwist]);
  // Armed right before the call, so that the next block allocated under this name fails while the
  // setting is read.
  host().blocks().failNextAllocationNamed("blockData");
  // The error is returned, yet the record must still be usable, as the checks on its fields below
  // require.
  EXPECT_EQ(setupDefaultParms_3DTFilter(nullptr, &r), kOutOfMemoryErr);
  const _3DTFilterParams defaults = defaultRecord(k3DTwist);
  EXPECT_EQ(r.whatEffect, k3DTwist);
  EXPECT_EQ(r.whichRot, defaults.whichRot);
  EXPECT_EQ(r.x0Rot, defaults.x0Rot);
  EXPECT_EQ(r.common1, defaults.common1);
  EXPECT_EQ(r.perspective, defaults.perspective);
  EXPECT_EQ(readFile(folder / g3DFTPresetFileName[k3DTwist]), file);
  std::snprintf(g->userSettingsFolder, sizeof g->userSettingsFolder, "%s", kept.c_str());
}

}  // namespace
