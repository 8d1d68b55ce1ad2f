/*
 * Fills the global suite pointers from a build's table and empties them again. AcquireSuites looks
 * up each row's name in kSlots to find the pointer to fill, asks the host for the suite and
 * records each success in gHeld. ReleaseSuites works from gHeld alone, so it gives back just what
 * was granted, at the version granted. A suite pointer is therefore usable only between the two
 * calls.
 */
#include "Suites.h"

#include <cstring>
#include <vector>

#include "../AIErrors.h"

// Set from the argument of AcquireSuites, not through kSlots, and left as it is by ReleaseSuites,
// which calls the host through it.
SPBasicSuite* sSPBasic = nullptr;
const AIBlockAllocSuite* sAIBlockAlloc = nullptr;
const AINotifierSuite* sAINotifier = nullptr;
const AIPluginSuite* sAIPlugin = nullptr;
const AIPreferenceSuite* sAIPreference = nullptr;
const AIFoldersSuite* sAIFolders = nullptr;
const AIRuntimeSuite* sAIRuntime = nullptr;
const AIUserSuite* sAIUser = nullptr;
const AICharacterEncodingSuite* sAICharacterEncoding = nullptr;
const AILimitsSuite* sAILimits = nullptr;
const AIAssertionSuite* sAIAssertion = nullptr;
const AIArtSuite* sAIArt = nullptr;
const AIArtConverterSuite* sAIArtConverter = nullptr;
const AIArtTagSuite* sAIArtTag = nullptr;
const AIBlendStyleSuite* sAIBlendStyle = nullptr;
const AICustomColorSuite* sAICustomColor = nullptr;
const AIDictionarySuite* sAIDictionary = nullptr;
const AIGradientSuite* sAIGradient = nullptr;
const AIGroupSuite* sAIGroup = nullptr;
const AIHitTestSuite* sAIHitTest = nullptr;
const AILayerSuite* sAILayer = nullptr;
const AIMatchingArtSuite* sAIMatchingArt = nullptr;
const AIPathSuite* sAIPath = nullptr;
const AIPathStyleSuite* sAIPathStyle = nullptr;
const AIRandomSuite* sAIRandom = nullptr;
const AIRealMathSuite* sAIRealMath = nullptr;
const AITransformArtSuite* sAITransformArt = nullptr;
const AIUndoSuite* sAIUndo = nullptr;
const AIColorConversionSuite* sAIColorConversion = nullptr;
const AIExpandSuite* sAIExpand = nullptr;
const AISymbolSuite* sAISymbol = nullptr;
const AISymbolPaletteSuite* sAISymbolPalette = nullptr;
const AIBeautifulStrokesSuite* sAIBeautifulStrokes = nullptr;
const AIPluginGroupSuite* sAIPluginGroup = nullptr;
const AIMenuSuite* sAIMenu = nullptr;
const AIFilterSuite* sAIFilter = nullptr;
const AILiveEffectSuite* sAILiveEffect = nullptr;
const AIToolSuite* sAITool = nullptr;
const AIAnnotatorSuite* sAIAnnotator = nullptr;
const AIAnnotatorDrawerSuite* sAIAnnotatorDrawer = nullptr;
const AICursorSuite* sAICursor = nullptr;
const AIDataFilterSuite* sAIDataFilter = nullptr;
const AIDocumentSuite* sAIDocument = nullptr;
const AIDocumentViewSuite* sAIDocumentView = nullptr;
const AIAppContextSuite* sAIAppContext = nullptr;
const AIFolderDialogSuite* sAIFolderDialog = nullptr;
const AIRealBezierSuite* sAIRealBezier = nullptr;
const AIPanelSuite* sAIPanel = nullptr;
const AIPanelFlyoutMenuSuite* sAIPanelFlyoutMenu = nullptr;
const AITextPromptSuite* sAITextPrompt = nullptr;
const AIURLSuite* sAIURL = nullptr;
const AIActionManagerSuite* sAIActionManager = nullptr;

namespace {

// Ties a suite's name to the address of the global pointer that receives it.
struct Slot {
  const char* name;
  const void** pointer;
};

// Gives the addresses of differently typed suite pointers one common type, so that they fit in one
// table and can be handed to AcquireSuite.
template <typename T>
const void** slot(const T*& pointer) {
  return reinterpret_cast<const void**>(&pointer);
}

// A suite named in a build's table needs a row here; without one AcquireSuites fails with
// kBadParameterErr, even where the build marks the suite optional.
const Slot kSlots[] = {
    {kAIBlockAllocSuite, slot(sAIBlockAlloc)},
    {kAINotifierSuite, slot(sAINotifier)},
    {kAIPluginSuite, slot(sAIPlugin)},
    {kAIPreferenceSuite, slot(sAIPreference)},
    {kAIFoldersSuite, slot(sAIFolders)},
    {kAIRuntimeSuite, slot(sAIRuntime)},
    {kAIUserSuite, slot(sAIUser)},
    {kAICharacterEncodingSuite, slot(sAICharacterEncoding)},
    {kAILimitsSuite, slot(sAILimits)},
    {kAIAssertionSuite, slot(sAIAssertion)},
    {kAIArtSuite, slot(sAIArt)},
    {kAIArtConverterSuite, slot(sAIArtConverter)},
    {kAIArtTagSuite, slot(sAIArtTag)},
    {kAIBlendStyleSuite, slot(sAIBlendStyle)},
    {kAICustomColorSuite, slot(sAICustomColor)},
    {kAIDictionarySuite, slot(sAIDictionary)},
    {kAIGradientSuite, slot(sAIGradient)},
    {kAIGroupSuite, slot(sAIGroup)},
    {kAIHitTestSuite, slot(sAIHitTest)},
    {kAILayerSuite, slot(sAILayer)},
    {kAIMatchingArtSuite, slot(sAIMatchingArt)},
    {kAIPathSuite, slot(sAIPath)},
    {kAIPathStyleSuite, slot(sAIPathStyle)},
    {kAIRandomSuite, slot(sAIRandom)},
    {kAIRealMathSuite, slot(sAIRealMath)},
    {kAITransformArtSuite, slot(sAITransformArt)},
    {kAIUndoSuite, slot(sAIUndo)},
    {kAIColorConversionSuite, slot(sAIColorConversion)},
    {kAIExpandSuite, slot(sAIExpand)},
    {kAISymbolSuite, slot(sAISymbol)},
    {kAISymbolPaletteSuite, slot(sAISymbolPalette)},
    {kAIBeautifulStrokesSuite, slot(sAIBeautifulStrokes)},
    {kAIPluginGroupSuite, slot(sAIPluginGroup)},
    {kAIMenuSuite, slot(sAIMenu)},
    {kAIFilterSuite, slot(sAIFilter)},
    {kAILiveEffectSuite, slot(sAILiveEffect)},
    {kAIToolSuite, slot(sAITool)},
    {kAIAnnotatorSuite, slot(sAIAnnotator)},
    {kAIAnnotatorDrawerSuite, slot(sAIAnnotatorDrawer)},
    {kAICursorSuite, slot(sAICursor)},
    {kAIDataFilterSuite, slot(sAIDataFilter)},
    {kAIDocumentSuite, slot(sAIDocument)},
    {kAIDocumentViewSuite, slot(sAIDocumentView)},
    {kAIAppContextSuite, slot(sAIAppContext)},
    {kAIFolderDialogSuite, slot(sAIFolderDialog)},
    {kAIRealBezierSuite, slot(sAIRealBezier)},
    {kAIPanelSuite, slot(sAIPanel)},
    {kAIPanelFlyoutMenuSuite, slot(sAIPanelFlyoutMenu)},
    {kAITextPromptSuite, slot(sAITextPrompt)},
    {kAIURLSuite, slot(sAIURL)},
    {kAIActionManagerSuite, slot(sAIActionManager)},
};

// One granted suite. The version is the one the host accepted, which may be the alternative,
// because the release has to name the same one. The name is not copied, so the table's string must
// outlive the hold.
struct Held {
  const char* name;
  int32_t version;
  const void** pointer;
};
std::vector<Held> gHeld;

// Matches by text, not by address, so a table may hold its own copy of a name. Null when no row
// matches.
const Slot* findSlot(const char* name) {
  for (const Slot& s : kSlots)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

}  // namespace

AIErr AcquireSuites(SPBasicSuite* basic, std::span<const SuiteVersion> table, bool retryAlternative) {
  if (!basic) return kBadParameterErr;
  sSPBasic = basic;
  for (const SuiteVersion& row : table) {
    const Slot* s = findSlot(row.name);
    // An unknown name is caught before the host is asked for it, and the suites of earlier rows
    // are given back.
    if (!s) {
      ReleaseSuites();
      return kBadParameterErr;
    }
    int32_t version = row.version;
    AIErr err = basic->AcquireSuite(row.name, version, s->pointer);
    // With the row {kAIUserSuite, 10, 8}, a refused 10 leads to a request for 8, and a granted 8
    // is what gHeld records. A row whose altVersion is 0 is asked for once.
    if (err && retryAlternative && row.altVersion != 0) {
      version = row.altVersion;
      err = basic->AcquireSuite(row.name, version, s->pointer);
    }
    if (err && row.optional) {
      *s->pointer = nullptr;
      // Nothing goes into gHeld, so ReleaseSuites will not give back a suite that was not granted.
      continue;
    }
    // The refused row is not in gHeld, so its pointer has to be cleared here; ReleaseSuites clears
    // only those of the rows before it.
    if (err) {
      *s->pointer = nullptr;
      ReleaseSuites();
      return err;
    }
    gHeld.push_back({row.name, version, s->pointer});
  }
  return kNoErr;
}

void ReleaseSuites() {
  // Goes backwards, so that a suite is given back before those acquired ahead of it.
  for (auto it = gHeld.rbegin(); it != gHeld.rend(); ++it) {
    // A failed release does not stop the loop: the pointer is cleared all the same and the
    // remaining suites still go back.
    if (sSPBasic) ignoreError(sSPBasic->ReleaseSuite(it->name, it->version), DropReason::nobodyToAnswer);
    *it->pointer = nullptr;
  }
  // With the list empty, a further call does nothing until suites are acquired again.
  gHeld.clear();
}
