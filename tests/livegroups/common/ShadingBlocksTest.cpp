// The Shadow, Cutout and Emboss records' block text: their lines and
// defaults, the preset file made from them, a missing tag keeping its field,
// and every value read held to the panel's ranges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ErrorFunction.h"
#include "core/BlockData.h"
#include "core/PresetTestSupport.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/shadow/ShadowPGBlock.h"

namespace {

// Drives the Shadow, Cutout and Emboss block readers and writers through one untyped Effect, so a
// single fixture serves three record types. A test picks an effect with use(), which clears the
// record and stores its file name, then fills it through setup or read() and gets the text back
// from lines(). One test compares the defaults with the written block and the preset file; the
// table test feeds in one line and checks the line written back. Expected fractions pass through
// real(), which narrows them to AIReal before printing, as a record's field would.
std::string real(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(static_cast<AIReal>(value)));
  return text;
}

const std::string k135 = real(2.356194490192345);

// One effect's record behind untyped calls.
struct Effect {
  const char* file;
  std::string defaultLines;
  ErrorFunction<AIErr(void*)> setup;
  std::function<void(char*, void*, unsigned char)> write;
  std::function<void(char*, void*)> read;
};

// Wraps the typed functions in lambdas that cast the void pointer back to Record, so callers must
// pass storage that is laid out as this effect's record. Setup gets a null plug-in reference, and
// read is fixed to kPresetDefaultSetting.
template <class Record>
Effect effect(const char* file, std::string defaults, AIErr (*setup)(SPPluginRef, Record*) KX_NODISCARD,
              void (*write)(char*, Record*, unsigned char), void (*read)(char*, Record*, short)) {
  return {file, std::move(defaults), [setup](void* r) { return setup(nullptr, static_cast<Record*>(r)); },
          [write](char* t, void* r, unsigned char n) { write(t, static_cast<Record*>(r), n); },
          [read](char* t, void* r) { read(t, static_cast<Record*>(r), kPresetDefaultSetting); }};
}

const Effect& shadow() {
  static const Effect e = effect("KALDORIX4_PST_Shadow.txt",
                                 "A\t" + real(0.3333) + "\rB\t10.000000\rC\t" + k135 + "\rD\t0.000000\r",
                                 setupDefaultParms_ShadowPG, setPresetBlockData_ShadowPG, getPresetBlockData_ShadowPG);
  return e;
}
const Effect& cutout() {
  static const Effect e = effect("KALDORIX4_PST_Cutout.txt",
                                 "A\t" + real(0.6667) + "\rB\t5.000000\rC\t" + k135 + "\rD\t5\r",
                                 setupDefaultParms_CutoutPG, setPresetBlockData_CutoutPG, getPresetBlockData_CutoutPG);
  return e;
}
const Effect& emboss() {
  static const Effect e =
      effect("KALDORIX4_PST_Emboss.txt",
             "A\t0\rB\t" + real(0.6667) + "\rC\t1.000000\rD\t" + k135 + "\rE\t0\rF\t1\r",
             setupDefaultParms_EmbossPG, setPresetBlockData_EmbossPG, getPresetBlockData_EmbossPG);
  return e;
}

class ShadingBlock : public PresetStoreTest {
 protected:
  // Big enough for any of the three records.
  struct alignas(8) Record {
    // Stays first: use() writes the file name through this member, while the effect's functions
    // see the same bytes as their own record type.
    PresetRecordHeader header;
    char fields[64];
  };
  void use(const Effect& e) {
    effect_ = &e;
    record = Record{};
    std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", e.file);
  }
  std::string lines(unsigned char withName = 0) {
    std::vector<char> text(kBlockDataSize);
    effect_->write(text.data(), &record, withName);
    return text.data();
  }
  void read(const std::string& body) {
    std::string text = "$\t\r" + body;
    effect_->read(text.data(), &record);
  }
  const Effect* effect_ = nullptr;
  Record record{};
};

TEST_F(ShadingBlock, DefaultsAreWrittenAsTheNewPresetFileAndReadBackFromIt) {
  for (const Effect* e : {&shadow(), &cutout(), &emboss()}) {
    use(*e);
    EXPECT_EQ(e->setup(&record), kNoErr) << e->file;
    EXPECT_EQ(lines(), "$\t\r" + e->defaultLines) << e->file;
    EXPECT_EQ(readFile(plugin.defaultSettings() / e->file),
              presetText(e->file, {block("Default Setting", e->defaultLines), block("Last Setting", e->defaultLines)}));
    std::snprintf(record.header.presetName, sizeof record.header.presetName, "Mine");
    EXPECT_EQ(lines(1), "$\tMine\r" + e->defaultLines);
  }
}

struct ClampCase {
  const char* name;
  const Effect& (*effect)();
  std::string line;
  std::string expected;  // the line written back
};

class ShadingBlockRanges : public ShadingBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ShadingBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  use(GetParam().effect());
  // The defaults go in first because a second read leaves fields without a tag alone:
  // ShadowMissingTagKeepsItsField sends only A and expects B still to be 10.
  read(GetParam().effect().defaultLines);
  read(GetParam().line);
  const std::string written = lines();
  const std::string tag = GetParam().expected.substr(0, GetParam().expected.find('\t') + 1);
  // Looking for the tag right after a carriage return keeps it from matching inside a value, and
  // the + 1 steps past that return to the start of the line. A tag that is not found gives npos +
  // 1, which is 0, so the name line is compared instead and the case fails.
  const size_t at = written.find("\r" + tag) + 1;
  EXPECT_EQ(written.substr(at, written.find('\r', at) - at + 1), GetParam().expected);
}

// CutoutStepHuge is one more than a signed 32-bit integer holds and must end at the upper limit of
// 1000, not wrap round to the lower one. An Emboss style outside 0 to 2 comes back as 0, not as
// the nearest limit: 3 gives 0, not 2.
const ClampCase kClampCases[] = {
    {"ShadowShadeAbove", shadow, "A\t1.5\r", "A\t1.000000\r"},
    {"ShadowOffsetNegative", shadow, "B\t-3\r", "B\t0.000000\r"},
    {"ShadowOffsetAbove", shadow, "B\t5000\r", "B\t4000.000000\r"},
    {"ShadowAngleBelow", shadow, "C\t-9\r", "C\t" + real(-3.14159265358979) + "\r"},
    {"ShadowTransparencyNegative", shadow, "D\t-0.5\r", "D\t0.000000\r"},
    {"ShadowMissingTagKeepsItsField", shadow, "A\t0.5\r", "B\t10.000000\r"},
    {"CutoutStepZero", cutout, "D\t0\r", "D\t1\r"},
    {"CutoutStepHuge", cutout, "D\t2147483648\r", "D\t1000\r"},
    {"CutoutShadeNegative", cutout, "A\t-1\r", "A\t0.000000\r"},
    {"CutoutNotANumberLeavesTheField", cutout, "B\tnan\r", "B\t5.000000\r"},
    {"EmbossStyleOutside", emboss, "A\t3\r", "A\t0\r"},
    {"EmbossStyleNegative", emboss, "A\t-1\r", "A\t0\r"},
    {"EmbossStyleShadowOnly", emboss, "A\t2\r", "A\t2\r"},
    {"EmbossStepZero", emboss, "F\t0\r", "F\t1\r"},
    {"EmbossStepTooMany", emboss, "F\t1001\r", "F\t1000\r"},
    {"EmbossContrastAbove", emboss, "B\t2\r", "B\t1.000000\r"},
    {"EmbossReverse", emboss, "E\t1\r", "E\t1\r"},
};

INSTANTIATE_TEST_SUITE_P(Shading, ShadingBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
