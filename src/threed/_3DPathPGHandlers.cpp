/*
 * Answers notifications without any work and hands updates on to update3DTrans.
 */
#include "_3DPathPGHandlers.h"

#include "AIErrors.h"
#include "_3DTransObject.h"

AIErr goNotify_3DT(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_3DT(AIPluginGroupMessage* message) { return update3DTrans(message->art); }
