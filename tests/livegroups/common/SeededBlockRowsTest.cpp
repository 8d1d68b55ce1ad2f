// The rows of the seeded effects' readers hand the read mode on as seedOnly.
#include <gtest/gtest.h>

#include "livegroups/common/LiveEffectBlockRows.h"

namespace {

// Passes a recording reader as a template argument to the two block-reading wrappers and checks
// which index and mode reach it. The live object wrapper forwards its last argument; the preset
// wrapper takes none and must deliver 0.
struct Seeded {
  short index = 0;
  // Starts at a value no expectation uses, so a reader that never ran is noticed.
  unsigned char seedOnly = 9;
};

void readSeeded(char*, Seeded* record, short index, unsigned char seedOnly) {
  record->index = index;
  record->seedOnly = seedOnly;
}

TEST(SeededBlockRows, ALiveObjectsModeBecomesSeedOnlyAndAPresetIsReadWhole) {
  char text[] = "";
  Seeded record;
  readSeededLiveObjectBlock<Seeded, readSeeded>(text, &record, kPresetLiveObject, 1);
  EXPECT_EQ(record.index, kPresetLiveObject);
  EXPECT_EQ(record.seedOnly, 1);
  readSeededLiveObjectBlock<Seeded, readSeeded>(text, &record, kPresetLiveObject, 0);
  EXPECT_EQ(record.seedOnly, 0);
  readSeededPresetBlock<Seeded, readSeeded>(text, &record, kPresetDefaultSetting);
  EXPECT_EQ(record.index, kPresetDefaultSetting);
  EXPECT_EQ(record.seedOnly, 0);
}

}  // namespace
