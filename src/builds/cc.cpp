#include "core/BuildProfile.h"

namespace {

const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 2},       {kAINotifierSuite, 5, 4},
    {kAIPluginSuite, 6, 5},           {kAIPreferenceSuite, 4, 3},
    {kAIFoldersSuite, 5, 4},          {kAIRuntimeSuite, 11, 10},
    {kAIUserSuite, 10, 8},            {kAICharacterEncodingSuite, 1, 0},
    {kAIPluginGroupSuite, 6, 5},      {kAIMenuSuite, 9, 8},
    {kAIFilterSuite, 5, 4},           {kAILiveEffectSuite, 7, 6},
    {kAIToolSuite, 14, 13},           {kAIAnnotatorSuite, 5, 4},
    {kAIAnnotatorDrawerSuite, 6, 5},  {kAICursorSuite, 2, 1},
    {kAIDocumentSuite, 13, 12},       {kAIDocumentViewSuite, 11, 10},
    {kAIAppContextSuite, 4, 3},
    {kAIFolderDialogSuite, 3, 2},
    {kAIRealBezierSuite, 4, 3},
};

const BuildProfile kProfile = {"KALDORIX5-CC", kSuites, true, 2, true, false, DisplayScalingSource::one};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
