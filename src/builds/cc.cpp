#include "core/BuildProfile.h"

namespace {

const SuiteVersion kSuites[] = {
    {kAIBlockAllocSuite, 3, 2},       {kAINotifierSuite, 5, 4},
    {kAIPluginSuite, 6, 5},           {kAIPreferenceSuite, 4, 3},
    {kAIFoldersSuite, 5, 4},          {kAIRuntimeSuite, 11, 10},
    {kAIUserSuite, 10, 8},            {kAICharacterEncodingSuite, 1, 0},
    {kAIFolderDialogSuite, 3, 2},
    {kAIRealBezierSuite, 4, 3},
    {kAIPanelSuite, 6, 5},
    {kAIPanelFlyoutMenuSuite, 4, 3},
};

const BuildProfile kProfile = {"KALDORIX5-CC", kSuites, true, 2, true, false, DisplayScalingSource::one};

}  // namespace

const BuildProfile& buildProfile() { return kProfile; }
