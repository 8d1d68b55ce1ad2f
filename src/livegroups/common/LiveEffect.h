// What sets one live effect's objects apart in the life cycle every effect
// shares (LiveEffectObjects.h): one row per effect, in LiveEffectTable.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

#include "AIArt.h"
#include "core/KALDORIX4Indices.h"

// How a selected group or compound path is looked through before it is wrapped.
enum class GroupScan : uint8_t {
  // Another effect's live object inside refuses the apply; groups and compound
  // paths that are layer groups are passed over.
  plain,
  // Besides, old text inside passes the group over and ends the apply for a
  // compound path; compound paths are not tested for being layer groups.
  oldText,
  // The same, and once a group was passed over for old text every later group
  // of the apply is passed over too.
  oldTextOnce,
};

// Where the generator's copy of the source goes.
enum class SourceCopy : uint8_t {
  belowSource,      // inside the edit art, under the source; disposed of
  intoWorkGroup,    // into the work group; disposed of
  keptInWorkGroup,  // into the work group, where it stays as part of the result
};

// The art a generation works on.
struct GeneratorArt {
  AIArtHandle object;
  AIArtHandle editArt;
  AIArtHandle resultArt;
  AIArtHandle workGroup;  // new and empty, on top inside the result art
  AIArtHandle copy;       // the converted duplicate of the source
};

struct LiveEffect {
  PGTitleIndex index;
  size_t recordSize;
  void* (*workingRecord)();
  // The record the generator reads an object's text over, so that a tag
  // missing from the text leaves its default; null starts from zeros.
  const void* defaults;
  GroupScan scan;
  // The source passes through the locked state on its way into the object
  // and ends unlocked.
  bool unlocksSource;
  // Old text anywhere in the selection makes the apply do nothing.
  bool refusesOldText;
  SourceCopy sourceCopy;
  // Adds to the object's record what the working record does not give (a
  // seed); null for none.
  void (*completeObjectData)(void* record);
  // Builds the result from the copy and the object's record; null builds
  // nothing beyond the empty work group.
  AIErr (*generate)(const GeneratorArt& art, const void* record) KX_NODISCARD;
  // Stores in a new object what its text does not hold (the symbol path's
  // symbols), right after the text; null for nothing.
  AIErr (*storeObjectExtras)(AIArtHandle object) KX_NODISCARD = nullptr;
};

// The working record behind a global record pointer.
template <auto* pointer>
void* workingRecordOf() {
  return *pointer;
}

// The row of one of the thirteen effects or of the symbol path; null for any
// other index.
const LiveEffect* liveEffectOf(PGTitleIndex effect);
