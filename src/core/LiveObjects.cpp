/*
 * Finds the class of the selected live object and moves old-generation objects to the current
 * classes. getPGEntry walks the selection, passes each plug-in object through the conversion when
 * asked, and lets the last one found decide the answer. The conversion looks the class up in the
 * globals' v4PGHandles and, only on a match, asks the user and changes the object.
 */
#include "LiveObjects.h"

#include "AIMatchingArt.h"
#include "KALDORIX4Globals.h"
#include "SelectedArtList.h"
#include "framework/Suites.h"

namespace {

// The current effect of each previous-generation class entry: the twelve 3D
// kinds became the live 3D path.
const int16_t convertPGTitleIndex[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};

constexpr const char* kConversionQuestion =
    "Selected object contains Live object created with the previous KALDORIX 4 and will convert to KALDORIX 5 "
    "compatible version. Proceed? \nAfter the conversion, you can no longer edit in the KALDORIX 4.";

AIPluginGroupHandle currentClassOf(AIPluginGroupHandle entry) {
  if (!entry) return nullptr;
  // The column alone picks the effect, whichever row matches. Columns 0 to 11 give effect 0,
  // column 12 gives 1 and column 22 gives 11, but column 23 gives 13: effect 12 has no old
  // counterpart.
  for (const auto& row : g->v4PGHandles)
    for (int k = 0; k < 25; ++k)
      if (row[k] == entry) return g->pgHandles[convertPGTitleIndex[k]];
  return nullptr;
}

}  // namespace

AIErr getPGEntry(bool convert, AIPluginGroupHandle* entry) {
  *entry = nullptr;
  SelectedArtList list;
  if (AIErr err = list.fetch()) return err == kNoDocumentErr ? kNoErr : err;
  // The first entry is not examined, as everywhere in the plug-in.
  for (int32_t k = 1; k < list.count; ++k) {
    AIArtHandle art = (*list.handles)[k];
    int16_t type = 0;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (type != kPluginArt) continue;
    AIPluginGroupHandle found = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(art, &found)) return err;
    // A declined conversion is no error: found keeps the old class, and the walk goes on.
    LiveObjectConversion outcome = kNotConverted;
    if (convert)
      if (AIErr err = convertKALDORIX4to5LiveObject(art, &found, &outcome)) return err;
    *entry = found;
  }
  return kNoErr;
}

AIErr convertKALDORIX4to5LiveObject(AIArtHandle object, AIPluginGroupHandle* entry, LiveObjectConversion* outcome) {
  *outcome = kNotConverted;
  AIPluginGroupHandle current = currentClassOf(*entry);
  if (!current) return kNoErr;
  ASBoolean yes = false;
  if (AIErr err = sAIUser->YesNoAlert(kConversionQuestion, &yes)) return err;
  if (!yes) {
    *outcome = kConversionDeclined;
    return kNoErr;
  }
  if (AIErr err = sAIPluginGroup->UseAIPluginGroup(object, current)) return err;
  *entry = current;
  *outcome = kConverted;
  return kNoErr;
}
