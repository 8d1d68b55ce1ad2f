// The delivered default-settings folder holds exactly what the plug-in's own
// writer makes of each feature's built-in defaults, so that the two cannot
// drift apart. A feature that changes its defaults regenerates the folder with
//   KX_WRITE_DEFAULT_SETTINGS=1 build/tests/core/core_tests --gtest_filter='DefaultSettings.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "ErrorFunction.h"
#include "PresetTestSupport.h"
#include "core/PresetData.h"
#include "core/PresetFileNames.h"
#include "core/PresetFolders.h"
#include "effects/DistortionEffectBlocks.h"
#include "effects/FractalFilterParams.h"
#include "effects/FractalizeBlock.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/circle/CirclePGParams.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/explosion/ExplosionPGBlock.h"
#include "livegroups/explosion/ExplosionPGParams.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/frame/FramePGParams.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/galaxy/GalaxyPGParams.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/generation/GenerationPGParams.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/reflections/ReflectionsPGBlock.h"
#include "livegroups/reflections/ReflectionsPGParams.h"
#include "livegroups/shadow/ShadowPGBlock.h"
#include "livegroups/shadow/ShadowPGParams.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "livegroups/tiling/TilingPGParams.h"
#include "livegroups/trail/TrailPGBlock.h"
#include "symbolpath/MetaBrushPGBlock.h"
#include "threed/_3DTFilterBlock.h"
#include "tools/broom/BroomToolParams.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/craft/CraftToolParams.h"
#include "tools/lens/LensToolParams.h"
#include "tools/rough/RoughToolParams.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolParams.h"

namespace {

namespace fs = std::filesystem;

// Writes one default file into the user settings folder the way the feature
// does when it finds no preset file: its built-in defaults, then newPresetFile.
using DefaultFileMaker = ErrorFunction<AIErr(PresetFileIndex file)>;

// A file that belongs to no feature.
struct HeaderOnlyRecord {
  PresetRecordHeader header;
};

template <typename Record>
AIErr fromDefaults(PresetFileIndex file) {
  Record record{};
  std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", gPresetFileName[file]);
  return newPresetFile(nullptr, &record);
}

// A tool fills a new record from its defaults when it finds no preset file.
template <typename Record, AIErr (*setupDefaultParms)(SPPluginRef, void*)>
AIErr fromToolSetup(PresetFileIndex file) {
  Record record{};
  std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", gPresetFileName[file]);
  return setupDefaultParms(nullptr, &record);
}

// A live effect fills its working record from its defaults when it finds no preset file.
template <typename Record, AIErr (*setupDefaultParms)(SPPluginRef, Record*)>
AIErr fromEffectSetup(PresetFileIndex file) {
  Record record{};
  std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", gPresetFileName[file]);
  return setupDefaultParms(nullptr, &record);
}

// The seeded effects take a seed from the clock; the delivered files keep a
// fixed one, written by the same writer.
constexpr int32_t kDeliveredSeed = 0;

template <typename Record, AIErr (*setupDefaultParms)(SPPluginRef, Record*)>
AIErr fromSeededSetup(PresetFileIndex file) {
  Record record{};
  std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", gPresetFileName[file]);
  if (AIErr err = setupDefaultParms(nullptr, &record)) return err;
  record.seed = kDeliveredSeed;
  return newPresetFile(nullptr, &record);
}

// The seed lines (Explosion's J, Galaxy's Q, Fractalize's K, the symbol path's S4) say when a file was
// made, not what it holds.
std::string withoutSeedLines(const std::string& text, PresetFileIndex file) {
  const char* tag = file == kPresetFileExplosion    ? "\rJ\t"
                    : file == kPresetFileGalaxy     ? "\rQ\t"
                    : file == kPresetFileFractalize ? "\rK\t"
                    : file == kPresetFileSymbolPath ? "\rS4\t"
                                                    : nullptr;
  if (!tag) return text;
  std::string out = text;
  for (size_t at = out.find(tag); at != std::string::npos; at = out.find(tag, at + 1))
    out.erase(at + 1, out.find('\r', at + 1) - at - 1);
  return out;
}

AIErr threeDFromDefaults(PresetFileIndex file) {
  _3DTFilterParams record{};
  std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", gPresetFileName[file]);
  initParms(&record, static_cast<int16_t>(file - kPresetFile3DRotate));
  return newPresetFile(nullptr, &record);
}

const std::map<PresetFileIndex, DefaultFileMaker> kMakers = {
    {kPresetFileFractalize, fromToolSetup<FractalFilterParams, setupDefaultParms_FractalFilter>},
    {kPresetFileWarpEffect, fromToolSetup<WarpEffectParams, setupDefaultParms_WarpEffect>},
    {kPresetFileWaveEffect, fromToolSetup<WaveEffectParams, setupDefaultParms_WaveEffect>},
    {kPresetFileLensEffect, fromToolSetup<LensEffectParams, setupDefaultParms_LensEffect>},
    {kPresetFileWarpTool, fromToolSetup<WarpToolParams, setupDefaultParms_WarpTool>},
    {kPresetFileWaveTool, fromToolSetup<WaveToolParams, setupDefaultParms_WaveTool>},
    {kPresetFileLensTool, fromToolSetup<LensToolParams, setupDefaultParms_LensTool>},
    {kPresetFileCraftTool, fromToolSetup<CraftToolParams, setupDefaultParms_CraftTool>},
    {kPresetFileRoughTool, fromToolSetup<RoughToolParams, setupDefaultParms_RoughTool>},
    {kPresetFileBroomTool, fromToolSetup<BroomToolParams, setupDefaultParms_BroomTool>},
    {kPresetFileTrailTool, fromDefaults<HeaderOnlyRecord>},
    {kPresetFile3DRotate, threeDFromDefaults},
    {kPresetFile3DTwist, threeDFromDefaults},
    {kPresetFile3DArc, threeDFromDefaults},
    {kPresetFile3DScrew, threeDFromDefaults},
    {kPresetFile3DTwirl, threeDFromDefaults},
    {kPresetFile3DWaveHV, threeDFromDefaults},
    {kPresetFile3DWaveZ, threeDFromDefaults},
    {kPresetFile3DWaveR, threeDFromDefaults},
    {kPresetFile3DSphere, threeDFromDefaults},
    {kPresetFile3DTorus, threeDFromDefaults},
    {kPresetFile3DSpiral, threeDFromDefaults},
    {kPresetFile3DCylinder, threeDFromDefaults},
    {kPresetFileBorder, fromEffectSetup<BorderPGParams, setupDefaultParms_BorderPG>},
    {kPresetFileCircle, fromEffectSetup<CirclePGParams, setupDefaultParms_CirclePG>},
    {kPresetFileCutout, fromEffectSetup<CutoutPGParams, setupDefaultParms_CutoutPG>},
    {kPresetFileEmboss, fromEffectSetup<EmbossPGParams, setupDefaultParms_EmbossPG>},
    {kPresetFileExplosion, fromSeededSetup<ExplosionPGParams, setupDefaultParms_ExplosionPG>},
    {kPresetFileFrame, fromEffectSetup<FramePGParams, setupDefaultParms_FramePG>},
    {kPresetFileGalaxy, fromSeededSetup<GalaxyPGParams, setupDefaultParms_GalaxyPG>},
    {kPresetFileGeneration, fromEffectSetup<GenerationPGParams, setupDefaultParms_GenerationPG>},
    {kPresetFileSymbolPath, fromSeededSetup<MetaBrushPGParams, setupDefaultParms_MetaBrushPG>},
    {kPresetFileNeon, fromEffectSetup<NeonPGParams, setupDefaultParms_NeonPG>},
    {kPresetFileReflections, fromEffectSetup<ReflectionsPGParams, setupDefaultParms_ReflectionsPG>},
    {kPresetFileShadow, fromEffectSetup<ShadowPGParams, setupDefaultParms_ShadowPG>},
    {kPresetFileTiling, fromEffectSetup<TilingPGParams, setupDefaultParms_TilingPG>},
    {kPresetFileTrail, fromEffectSetup<TrailPGParams, setupDefaultParms_TrailPG>},
};

// Seeds come from the clock: only their tags are compared.
// Tiling's default seed is the clock's: its delivered file keeps 0, and the
// comparison looks past the seed.
std::string withFixedSeed(PresetFileIndex file, std::string text) {
  if (file != kPresetFileTiling) return text;
  for (size_t at = text.find("\rf\t"); at != std::string::npos; at = text.find("\rf\t", at + 1)) {
    const size_t value = at + 3;
    text.replace(value, text.find('\r', value) - value, "0");
  }
  return text;
}

const fs::path kDelivered = fs::path(KX_RESOURCES_DIR) / kDefaultSettingsFolderName;

TEST(DefaultSettings, AreWhatThePluginWritesFromEachFeaturesDefaults) {
  InProcessPlugin plugin;
  ASSERT_EQ(plugin.start(), kNoErr);
  const TempFolder home;
  const fs::path generatedFolder = settingsFolderIn(home.path());
  // The delivered folder may be the one being made.
  g->presetsEnabled = 1;
  std::snprintf(g->userSettingsFolder, sizeof g->userSettingsFolder, "%s/", generatedFolder.c_str());
  const bool regenerate = std::getenv("KX_WRITE_DEFAULT_SETTINGS") != nullptr;
  // The delivered files keep a fixed seed.
  g->randSeed = 1;

  ASSERT_EQ(kMakers.size(), static_cast<size_t>(kPresetFileCount));
  for (int k = 0; k < kPresetFileCount; ++k) {
    const auto file = static_cast<PresetFileIndex>(k);
    SCOPED_TRACE(gPresetFileName[k]);
    ASSERT_EQ(kMakers.at(file)(file), kNoErr);
    const std::string made = readFile(generatedFolder / gPresetFileName[k]);
    EXPECT_EQ(made.substr(0, kPresetFileBannerLength), kPresetFileBanner);
    if (regenerate) writeFile(kDelivered / gPresetFileName[k], withFixedSeed(file, made));
    EXPECT_EQ(withoutSeedLines(withFixedSeed(file, readFile(kDelivered / gPresetFileName[k])), file),
              withoutSeedLines(withFixedSeed(file, made), file));
  }
  EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
}

TEST(DefaultSettings, HoldNothingElse) {
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(kDelivered)) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, static_cast<size_t>(kPresetFileCount));
}

}  // namespace
