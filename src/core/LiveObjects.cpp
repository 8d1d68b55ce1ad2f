#include "LiveObjects.h"

#include "AIMatchingArt.h"
#include "KALDORIX4Globals.h"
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
  for (const auto& row : g->v4PGHandles)
    for (int k = 0; k < 25; ++k)
      if (row[k] == entry) return g->pgHandles[convertPGTitleIndex[k]];
  return nullptr;
}

}  // namespace

AIPluginGroupHandle getPGEntry(bool convert) {
  AIArtHandle** list = nullptr;
  int32_t count = 0;
  if (sAIMatchingArt->GetSelectedArt(&list, &count) || count < 2) {
    if (list) sAIBlockAlloc->DisposeBlock(list);
    return nullptr;
  }
  AIPluginGroupHandle found = nullptr;
  // The first entry is not examined, as everywhere in the plug-in.
  for (int32_t k = 1; k < count; ++k) {
    AIArtHandle art = (*list)[k];
    int16_t type = 0;
    if (sAIArt->GetArtType(art, &type)) break;
    if (type != kPluginArt) continue;
    AIPluginGroupHandle entry = nullptr;
    if (sAIPluginGroup->GetPluginArtPluginGroup(art, &entry)) break;
    if (convert) convertKALDORIX4to5LiveObject(art, &entry);
    found = entry;
  }
  sAIBlockAlloc->DisposeBlock(list);
  return found;
}

int convertKALDORIX4to5LiveObject(AIArtHandle object, AIPluginGroupHandle* entry) {
  AIPluginGroupHandle current = currentClassOf(*entry);
  if (!current) return kNotConverted;
  ASBoolean yes = false;
  if (sAIUser->YesNoAlert(kConversionQuestion, &yes) || !yes) return kConversionDeclined;
  if (sAIPluginGroup->UseAIPluginGroup(object, current)) return kNotConverted;
  *entry = current;
  return kConverted;
}
