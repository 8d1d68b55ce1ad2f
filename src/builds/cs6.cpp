/*
 * Defines the profile of a build that asks for mostly lower suite versions than the other three,
 * each without an alternative.
 */
#include "core/BuildProfile.h"

namespace {

// Only kAIActionManagerSuite may be refused without AcquireSuites failing. The symbol, symbol
// palette, beautiful strokes and data filter suites are asked for here and in none of the other
// three tables, so code shared between builds must expect their pointers to be null elsewhere. In
// turn, sAILimits and sAIAssertion stay null here, as they do with the cc table.
const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 2, 0},       {kAINotifierSuite, 4, 0},
    {kAIPluginSuite, 5, 0},           {kAIPreferenceSuite, 3, 0},
    {kAIFoldersSuite, 4, 0},          {kAIRuntimeSuite, 10, 0},
    {kAIUserSuite, 8, 0},             {kAICharacterEncodingSuite, 1, 0},
    {kAIArtSuite, 16, 0},
    {kAIArtConverterSuite, 1, 0},
    {kAIArtTagSuite, 4, 0},
    {kAIBlendStyleSuite, 6, 0},
    {kAICustomColorSuite, 5, 0},
    {kAIDictionarySuite, 7, 0},
    {kAIGradientSuite, 5, 0},
    {kAIGroupSuite, 5, 0},
    {kAIHitTestSuite, 3, 0},
    {kAILayerSuite, 14, 0},
    {kAIMatchingArtSuite, 11, 0},
    {kAIPathSuite, 5, 0},
    {kAIPathStyleSuite, 9, 0},
    {kAIRandomSuite, 1, 0},
    {kAIRealMathSuite, 3, 0},
    {kAITransformArtSuite, 3, 0},
    {kAIUndoSuite, 4, 0},
    {kAIColorConversionSuite, 5, 0},
    {kAIExpandSuite, 3, 0},
    {kAISymbolSuite, 1, 0},
    {kAISymbolPaletteSuite, 1, 0},
    {kAIBeautifulStrokesSuite, 1, 0},
    {kAIPluginGroupSuite, 5, 0},      {kAIMenuSuite, 8, 0},
    {kAIFilterSuite, 4, 0},           {kAILiveEffectSuite, 6, 0},
    {kAIToolSuite, 13, 0},            {kAIAnnotatorSuite, 4, 0},
    {kAIAnnotatorDrawerSuite, 5, 0},  {kAICursorSuite, 1, 0},
    {kAIDataFilterSuite, 1, 0},
    {kAIDocumentSuite, 12, 0},        {kAIDocumentViewSuite, 10, 0},
    {kAIAppContextSuite, 3, 0},
    {kAIFolderDialogSuite, 2, 0},
    {kAIRealBezierSuite, 3, 0},
    {kAIPanelSuite, 5, 0},
    {kAIPanelFlyoutMenuSuite, 3, 0},
    {kAITextPromptSuite, 1, 0},
    {kAIURLSuite, 3, 0},
    {kAIActionManagerSuite, 3, 0, true},
};

// The name is spelt with an underscore, where the other three profiles have a hyphen.
const BuildProfile kProfile = {"KALDORIX5_CS6", kSuites, false, 0x20002, false, true, DisplayScalingSource::one};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
