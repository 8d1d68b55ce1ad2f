#include "core/BuildProfile.h"

namespace {

const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 0},       {kAINotifierSuite, 6, 0},
    {kAIPluginSuite, 7, 0},           {kAIPreferenceSuite, 4, 0},
    {kAIFoldersSuite, 6, 0},          {kAIRuntimeSuite, 12, 0},
    {kAIUserSuite, 11, 0},            {kAICharacterEncodingSuite, 1, 0},
    {kAILimitsSuite, 2, 0},           {kAIAssertionSuite, 1, 0},
    {kAIPluginGroupSuite, 6, 0},      {kAIMenuSuite, 9, 0},
    {kAIFilterSuite, 5, 0},           {kAILiveEffectSuite, 7, 0},
    {kAIToolSuite, 14, 0},            {kAIAnnotatorSuite, 5, 0},
    {kAIAnnotatorDrawerSuite, 6, 0},  {kAICursorSuite, 2, 0},
    {kAIDocumentSuite, 13, 0},        {kAIDocumentViewSuite, 11, 0},
    {kAIAppContextSuite, 4, 0},
    {kAIFolderDialogSuite, 3, 0},
    {kAIRealBezierSuite, 4, 0},
};

const BuildProfile kProfile = {"KALDORIX5-CC2019", kSuites, false, 2, true, false,
                               DisplayScalingSource::hostPreference};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
