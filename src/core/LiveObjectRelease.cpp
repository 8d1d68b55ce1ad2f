#include "LiveObjectRelease.h"

#include <cstring>
#include <vector>

#include "AIArtTag.h"
#include "framework/Suites.h"

namespace {

// Whether the art is the tagged work group; a missing tag is no error.
[[nodiscard]] AIErr isWorkGroup(AIArtHandle art, bool* workGroup) {
  char value[64];
  AIErr err = sAIArtTag->GetTag(art, kWorkGroupTagName, "string", value, sizeof value);
  *workGroup = !err && std::strcmp(value, kWorkGroupTagValue) == 0;
  return err == kTagNotFoundErr || err == kOutputTooShortErr ? kNoErr : err;
}

[[nodiscard]] AIErr replaceByChildren(ArtObject* object, AIArtHandle container, bool unwrapWorkGroup) {
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(container, &child)) return err;
  if (child && unwrapWorkGroup) {
    bool workGroup = false;
    if (AIErr err = isWorkGroup(child, &workGroup)) return err;
    if (workGroup)
      if (AIErr err = sAIArt->GetArtFirstChild(child, &child)) return err;
  }
  // From the top down, each copy goes directly above the object: the copies
  // keep the children's stacking order. A failure takes the copies made away
  // again, so that the object is not there twice.
  std::vector<AIArtHandle> copies;
  AIErr err = kNoErr;
  while (child && !err) {
    AIArtHandle copy = nullptr;
    err = sAIArt->DuplicateArt(child, kPlaceAbove, object, &copy);
    if (err) break;
    copies.push_back(copy);
    err = sAIArt->GetArtSibling(child, &child);
  }
  if (!err) err = sAIArt->DisposeArt(object);
  if (err)
    for (AIArtHandle copy : copies) ignoreError(sAIArt->DisposeArt(copy), DropReason::cleanupAfterFirstError);
  return err;
}

[[nodiscard]] AIErr unlock(ArtObject* object) {
  if (AIErr err = sAIArt->SetArtUserAttr(object, kArtLocked, kArtLocked)) return err;
  return sAIArt->SetArtUserAttr(object, kArtLocked, 0);
}

}  // namespace

AIErr releaseLensObject(ArtObject* object, bool unwrapWorkGroup) {
  if (AIErr err = unlock(object)) return err;
  AIArtHandle edit = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &edit)) return err;
  return replaceByChildren(object, edit, unwrapWorkGroup);
}

AIErr expandLensObject(ArtObject* object) {
  if (AIErr err = unlock(object)) return err;
  AIArtHandle result = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtResultArt(object, &result)) return err;
  AIArtHandle first = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(result, &first)) return err;
  if (first) return replaceByChildren(object, result, false);
  // Nothing generated (the last update failed): the source comes back, so
  // that expanding never loses it.
  AIArtHandle edit = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &edit)) return err;
  return replaceByChildren(object, edit, true);
}
