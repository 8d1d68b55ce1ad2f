/*
 * Defines the profile of a build that asks for each suite at a single version, with no alternative
 * to fall back on.
 */
#include "core/BuildProfile.h"

namespace {

// Every altVersion is 0, so a first refusal is final and makes AcquireSuites fail, except for the
// optional kAIActionManagerSuite. Compared with the cc table, this one adds kAILimitsSuite and
// kAIAssertionSuite and asks for the notifier, plugin, folders, runtime, user and panel suites one
// version higher, for example runtime 12 instead of 11. The other rows ask for the same version as
// the first choice there.
const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 0},       {kAINotifierSuite, 6, 0},
    {kAIPluginSuite, 7, 0},           {kAIPreferenceSuite, 4, 0},
    {kAIFoldersSuite, 6, 0},          {kAIRuntimeSuite, 12, 0},
    {kAIUserSuite, 11, 0},            {kAICharacterEncodingSuite, 1, 0},
    {kAILimitsSuite, 2, 0},           {kAIAssertionSuite, 1, 0},
    {kAIArtSuite, 19, 0},
    {kAIArtConverterSuite, 1, 0},
    {kAIArtTagSuite, 5, 0},
    {kAIBlendStyleSuite, 7, 0},
    {kAICustomColorSuite, 6, 0},
    {kAIDictionarySuite, 9, 0},
    {kAIGradientSuite, 6, 0},
    {kAIGroupSuite, 6, 0},
    {kAIHitTestSuite, 4, 0},
    {kAILayerSuite, 16, 0},
    {kAIMatchingArtSuite, 13, 0},
    {kAIPathSuite, 6, 0},
    {kAIPathStyleSuite, 11, 0},
    {kAIRandomSuite, 2, 0},
    {kAIRealMathSuite, 4, 0},
    {kAITransformArtSuite, 4, 0},
    {kAIUndoSuite, 5, 0},
    {kAIColorConversionSuite, 6, 0},
    {kAIExpandSuite, 4, 0},
    {kAIPluginGroupSuite, 6, 0},      {kAIMenuSuite, 9, 0},
    {kAIFilterSuite, 5, 0},           {kAILiveEffectSuite, 7, 0},
    {kAIToolSuite, 14, 0},            {kAIAnnotatorSuite, 5, 0},
    {kAIAnnotatorDrawerSuite, 6, 0},  {kAICursorSuite, 2, 0},
    {kAIDocumentSuite, 13, 0},        {kAIDocumentViewSuite, 11, 0},
    {kAIAppContextSuite, 4, 0},
    {kAIFolderDialogSuite, 3, 0},
    {kAIRealBezierSuite, 4, 0},
    {kAIPanelSuite, 7, 0},
    {kAIPanelFlyoutMenuSuite, 4, 0},
    {kAITextPromptSuite, 2, 0},
    {kAIURLSuite, 4, 0},
    {kAIActionManagerSuite, 4, 0, true},
};

const BuildProfile kProfile = {"KALDORIX5-CC2019", kSuites, false, 2, true, false,
                               DisplayScalingSource::hostPreference};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
