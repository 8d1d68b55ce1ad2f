/*
 * Defines the profile of the build with the shortest suite table of the four.
 */
#include "core/BuildProfile.h"

namespace {

// No row is optional or has an alternative, so any refusal makes AcquireSuites fail. There are no
// rows for the art, panel or action manager suites, so sAIArt, sAIPanel and sAIActionManager stay
// null in this build.
const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 0},       {kAINotifierSuite, 6, 0},
    {kAIPluginSuite, 7, 0},           {kAIPreferenceSuite, 4, 0},
    {kAIFoldersSuite, 6, 0},          {kAIRuntimeSuite, 13, 0},
    {kAIUserSuite, 12, 0},            {kAICharacterEncodingSuite, 1, 0},
    {kAILimitsSuite, 2, 0},           {kAIAssertionSuite, 1, 0},
    {kAIPluginGroupSuite, 7, 0},      {kAIMenuSuite, 10, 0},
    {kAIFilterSuite, 6, 0},           {kAILiveEffectSuite, 8, 0},
    {kAIToolSuite, 15, 0},            {kAIAnnotatorSuite, 6, 0},
    {kAIAnnotatorDrawerSuite, 7, 0},  {kAICursorSuite, 3, 0},
    {kAIDocumentSuite, 14, 0},        {kAIDocumentViewSuite, 12, 0},
    {kAIAppContextSuite, 5, 0},
    {kAIFolderDialogSuite, 3, 0},
    {kAIRealBezierSuite, 4, 0},
};

const BuildProfile kProfile = {"KALDORIX5-CC2020", kSuites, false, 2, true, false, DisplayScalingSource::askHost};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
