/*
 * Stores a record in a live object and rebuilds the object's drawing from it. updateLiveObject
 * reads the stored text over the effect's defaults, finds the edit and result art, and passes them
 * to regenerate, which empties the result, copies and outlines the source and runs the generator.
 * Storing and reading both set the shared g->pgObjectIndex to the effect's index first.
 */
#include <cstring>

#include "AIArtConverter.h"
#include "FiniteExtents.h"
#include "LiveEffectObjects.h"
#include "ScratchRecord.h"
#include "core/KALDORIX4Globals.h"
#include "core/LiveObjectData.h"
#include "core/PresetRecordHeader.h"
#include "framework/Suites.h"

namespace {

[[nodiscard]] AIErr duplicateSource(const LiveEffect& effect, AIArtHandle source, AIArtHandle workGroup, AIArtHandle* copy) {
  if (effect.sourceCopy == SourceCopy::belowSource) return sAIArt->DuplicateArt(source, kPlaceBelow, source, copy);
  return sAIArt->DuplicateArt(source, kPlaceInsideOnTop, workGroup, copy);
}

}  // namespace

AIErr emptyResultArt(AIArtHandle result) {
  for (AIArtHandle child = nullptr;;) {
    // Asks for the first child again each round, because the previous one has been disposed of; an
    // empty result art gives null and ends the loop with kNoErr.
    if (AIErr err = sAIArt->GetArtFirstChild(result, &child); err || !child) return err;
    if (AIErr err = sAIArt->DisposeArt(child)) return err;
  }
}

AIErr setLiveObjectData(const LiveEffect& effect, ArtObject* object, void* scratch) {
  constexpr size_t kHeader = sizeof(PresetRecordHeader);
  // Both offsets skip the header, so the working record's file and preset names stay out of
  // scratch.
  std::memcpy(static_cast<char*>(scratch) + kHeader, static_cast<const char*>(effect.workingRecord()) + kHeader,
              effect.recordSize - kHeader);
  if (effect.completeObjectData) effect.completeObjectData(scratch);
  g->pgObjectIndex = effect.index;
  return setPluginArtData(object, scratch);
}

namespace {

// Builds the object's result anew from a copy of its source.
[[nodiscard]] AIErr regenerate(const LiveEffect& effect, GeneratorArt& art, void* record) {
  if (AIErr err = emptyResultArt(art.resultArt)) return err;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, art.resultArt, &art.workGroup)) return err;
  AIArtHandle source = nullptr;
  // An object whose source was deleted has nothing to generate from.
  if (AIErr err = sAIArt->GetArtFirstChild(art.editArt, &source); err || !source) return err;
  if (AIErr err = duplicateSource(effect, source, art.workGroup, &art.copy)) return err;
  // A failure here does not return at once, because the copy still has to be disposed of below.
  AIErr err = sAIArtConverter->ConvertToOutlines(&art.copy);
  // A source whose extents pass the largest real makes nothing (FiniteExtents.h).
  if (!err && effect.generate) err = checkSourceExtents(art.copy);
  if (!err && effect.generate) err = effect.generate(art, record);
  // After an error the kept copy goes too, since it lies in the result art that updateLiveObject
  // then empties.
  if (effect.sourceCopy == SourceCopy::keptInWorkGroup) return err;
  const AIErr disposal = sAIArt->DisposeArt(art.copy);
  // The earlier error wins; a disposal error is answered only when everything before it succeeded.
  return err ? err : disposal;
}

}  // namespace

AIErr updateLiveObject(const LiveEffect& effect, ArtObject* object) {
  ScratchRecord local(effect.recordSize);
  if (effect.defaults) std::memcpy(local.get(), effect.defaults, effect.recordSize);
  g->pgObjectIndex = effect.index;
  if (AIErr err = getPluginArtData(object, local.get(), 0)) return err;
  GeneratorArt art{object, nullptr, nullptr, nullptr, nullptr};
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &art.editArt)) return err;
  if (AIErr err = sAIPluginGroup->GetPluginArtResultArt(object, &art.resultArt)) return err;
  const AIErr err = regenerate(effect, art, local.get());
  // A failed update leaves an empty result, never half of a new one.
  if (err) ignoreError(emptyResultArt(art.resultArt), DropReason::cleanupAfterFirstError);
  return err;
}
