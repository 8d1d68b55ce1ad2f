// A host call's answer checked where a statement cannot stand: in a loop's
// step or its condition.
#pragma once
#include <gtest/gtest.h>

#include "AIErrors.h"
#include "AITypes.h"

inline void expectNoError(AIErr err) { EXPECT_EQ(err, kNoErr); }
