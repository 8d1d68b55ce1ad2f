/*
 * Defines the profile of one build: the suites it asks of the host, and its settings. The cc2019,
 * cc2020 and cs6 files define the same buildProfile function, so a program can link just one of
 * the four.
 */
#include "core/BuildProfile.h"

namespace {

// Alternatives are one version lower, except that kAIUserSuite falls from 10 to 8, and
// kAICharacterEncodingSuite and kAIArtConverterSuite, at 1, have none. Only the last row is
// optional; a final refusal of any other makes AcquireSuites fail.
const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 2},       {kAINotifierSuite, 5, 4},
    {kAIPluginSuite, 6, 5},           {kAIPreferenceSuite, 4, 3},
    {kAIFoldersSuite, 5, 4},          {kAIRuntimeSuite, 11, 10},
    {kAIUserSuite, 10, 8},            {kAICharacterEncodingSuite, 1, 0},
    {kAIArtSuite, 19, 18},
    {kAIArtConverterSuite, 1, 0},
    {kAIArtTagSuite, 5, 4},
    {kAIBlendStyleSuite, 7, 6},
    {kAICustomColorSuite, 6, 5},
    {kAIDictionarySuite, 9, 8},
    {kAIGradientSuite, 6, 5},
    {kAIGroupSuite, 6, 5},
    {kAIHitTestSuite, 4, 3},
    {kAILayerSuite, 16, 15},
    {kAIMatchingArtSuite, 13, 12},
    {kAIPathSuite, 6, 5},
    {kAIPathStyleSuite, 11, 10},
    {kAIRandomSuite, 2, 1},
    {kAIRealMathSuite, 4, 3},
    {kAITransformArtSuite, 4, 3},
    {kAIUndoSuite, 5, 4},
    {kAIColorConversionSuite, 6, 5},
    {kAIExpandSuite, 4, 3},
    {kAIPluginGroupSuite, 6, 5},      {kAIMenuSuite, 9, 8},
    {kAIFilterSuite, 5, 4},           {kAILiveEffectSuite, 7, 6},
    {kAIToolSuite, 14, 13},           {kAIAnnotatorSuite, 5, 4},
    {kAIAnnotatorDrawerSuite, 6, 5},  {kAICursorSuite, 2, 1},
    {kAIDocumentSuite, 13, 12},       {kAIDocumentViewSuite, 11, 10},
    {kAIAppContextSuite, 4, 3},
    {kAIFolderDialogSuite, 3, 2},
    {kAIRealBezierSuite, 4, 3},
    {kAIPanelSuite, 6, 5},
    {kAIPanelFlyoutMenuSuite, 4, 3},
    {kAITextPromptSuite, 2, 1},
    {kAIURLSuite, 4, 3},
    {kAIActionManagerSuite, 4, 3, true},
};

const BuildProfile kProfile = {"KALDORIX5-CC", kSuites, true, 2, true, false, DisplayScalingSource::one};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
