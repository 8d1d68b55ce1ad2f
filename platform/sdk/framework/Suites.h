// The host suites the plug-in holds, acquired once at start-up by the framework
// and released at shutdown. A pointer stays null when its build does not ask for
// the suite.
#pragma once
#include <span>

#include "../AIAnnotator.h"
#include "../AIAnnotatorDrawer.h"
#include "../AIAppContext.h"
#include "../AIAssert.h"
#include "../AIBlockAlloc.h"
#include "../AICharacterEncoding.h"
#include "../AICursor.h"
#include "../AIDataFilter.h"
#include "../AIDocument.h"
#include "../AIDocumentView.h"
#include "../AIFilter.h"
#include "../AIFolderDialog.h"
#include "../AIFolders.h"
#include "../AILimits.h"
#include "../AILiveEffect.h"
#include "../AIMenu.h"
#include "../AINotifier.h"
#include "../AIPanel.h"
#include "../AIPanelFlyoutMenu.h"
#include "../AIPlugin.h"
#include "../AIPluginGroup.h"
#include "../AIPreference.h"
#include "../AIRealBezier.h"
#include "../AIRuntime.h"
#include "../AITextPrompt.h"
#include "../AITool.h"
#include "../AIURL.h"
#include "../AIUser.h"
#include "../SPBasic.h"
#include "../AIArt.h"
#include "../AIArtConverter.h"
#include "../AIArtTag.h"
#include "../AIBlendStyle.h"
#include "../AICustomColor.h"
#include "../AIDictionary.h"
#include "../AIGradient.h"
#include "../AIGroup.h"
#include "../AIHitTest.h"
#include "../AILayer.h"
#include "../AIMatchingArt.h"
#include "../AIPath.h"
#include "../AIPathStyle.h"
#include "../AIRandom.h"
#include "../AIRealMath.h"
#include "../AITransformArt.h"
#include "../AIUndo.h"
#include "../AIColorConversion.h"
#include "../AIExpand.h"
#include "../AISymbol.h"
#include "../AIBeautifulStrokes.h"
#include "../AIActionManager.h"

extern SPBasicSuite* sSPBasic;
extern const AIBlockAllocSuite* sAIBlockAlloc;
extern const AINotifierSuite* sAINotifier;
extern const AIPluginSuite* sAIPlugin;
extern const AIPreferenceSuite* sAIPreference;
extern const AIFoldersSuite* sAIFolders;
extern const AIRuntimeSuite* sAIRuntime;
extern const AIUserSuite* sAIUser;
extern const AICharacterEncodingSuite* sAICharacterEncoding;
extern const AILimitsSuite* sAILimits;
extern const AIAssertionSuite* sAIAssertion;
extern const AIArtSuite* sAIArt;
extern const AIArtConverterSuite* sAIArtConverter;
extern const AIArtTagSuite* sAIArtTag;
extern const AIBlendStyleSuite* sAIBlendStyle;
extern const AICustomColorSuite* sAICustomColor;
extern const AIDictionarySuite* sAIDictionary;
extern const AIGradientSuite* sAIGradient;
extern const AIGroupSuite* sAIGroup;
extern const AIHitTestSuite* sAIHitTest;
extern const AILayerSuite* sAILayer;
extern const AIMatchingArtSuite* sAIMatchingArt;
extern const AIPathSuite* sAIPath;
extern const AIPathStyleSuite* sAIPathStyle;
extern const AIRandomSuite* sAIRandom;
extern const AIRealMathSuite* sAIRealMath;
extern const AITransformArtSuite* sAITransformArt;
extern const AIUndoSuite* sAIUndo;
extern const AIColorConversionSuite* sAIColorConversion;
extern const AIExpandSuite* sAIExpand;
extern const AISymbolSuite* sAISymbol;
extern const AISymbolPaletteSuite* sAISymbolPalette;
extern const AIBeautifulStrokesSuite* sAIBeautifulStrokes;
extern const AIPluginGroupSuite* sAIPluginGroup;
extern const AIMenuSuite* sAIMenu;
extern const AIFilterSuite* sAIFilter;
extern const AILiveEffectSuite* sAILiveEffect;
extern const AIToolSuite* sAITool;
extern const AIAnnotatorSuite* sAIAnnotator;
extern const AIAnnotatorDrawerSuite* sAIAnnotatorDrawer;
extern const AICursorSuite* sAICursor;
extern const AIDataFilterSuite* sAIDataFilter;
extern const AIDocumentSuite* sAIDocument;
extern const AIDocumentViewSuite* sAIDocumentView;
extern const AIAppContextSuite* sAIAppContext;
extern const AIFolderDialogSuite* sAIFolderDialog;
extern const AIRealBezierSuite* sAIRealBezier;
extern const AIPanelSuite* sAIPanel;
extern const AIPanelFlyoutMenuSuite* sAIPanelFlyoutMenu;
extern const AITextPromptSuite* sAITextPrompt;
extern const AIURLSuite* sAIURL;
// Null when the host offers no action manager: actions are then neither
// registered nor recorded.
extern const AIActionManagerSuite* sAIActionManager;

// One row of a build's suite table. altVersion 0 means none. An optional
// suite the host refuses leaves its pointer null and start-up goes on.
struct SuiteVersion {
  const char* name;
  int32_t version;
  int32_t altVersion;
  bool optional = false;
};

// Acquires every suite of the table into its pointer. With retryAlternative, a
// refused suite is asked for once more at its alternative version. Stops at the
// first suite that cannot be had, releases what it took, and returns the host's
// code; a name the framework does not know is kBadParameterErr.
[[nodiscard]] AIErr AcquireSuites(SPBasicSuite* basic, std::span<const SuiteVersion> table, bool retryAlternative);
// Releases what AcquireSuites took and clears the pointers.
void ReleaseSuites();
