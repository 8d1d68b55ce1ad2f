// Live effects: effects the host keeps attached to art and re-runs when the art
// or the effect's parameters change. Documents store them by effect name.
#pragma once
#include "SPMessages.h"

#define kAILiveEffectSuite "AI Live Effect Suite"
#define kCallerAILiveEffect "AI Live Effect"
#define kSelectorAIEditLiveEffectParameters "AI Live Effect Edit Parameters"
#define kSelectorAIGoLiveEffect "AI Live Effect Go Live"
#define kSelectorAILiveEffectInterpolate "AI Live Effect Interpolate Parameters"

// An instance's parameter dictionary.
typedef struct _t_AIDictionary* AILiveEffectParameters;

struct AILiveEffectData {
  SPPluginRef self;
  const char* name;
  const char* title;
  int32_t majorVersion;
  int32_t minorVersion;
  int32_t prefersAsInput;    // art kinds the effect wants as input
  int32_t styleFilterFlags;  // where the effect may stand in an appearance
};

struct AIAddLiveEffectMenuData {
  const char* category;
  const char* title;
  int32_t options;
};

struct AILiveEffectEditParamMessage {
  SPMessageData d;
  AILiveEffectHandle effect;
  AILiveEffectParameters parameters;
  ASBoolean isNewInstance;  // the effect is being applied, not edited
};

struct AILiveEffectGoMessage {
  SPMessageData d;
  AILiveEffectHandle effect;
  AILiveEffectParameters parameters;
  AIArtHandle art;  // the input art; the plug-in replaces it by its result
};

struct AILiveEffectInterpParamMessage {
  SPMessageData d;
  AILiveEffectHandle effect;
  AILiveEffectParameters startParams;
  AILiveEffectParameters endParams;
  AILiveEffectParameters outParams;
  AIReal percent;
};

struct AILiveEffectSuite {
  // Names are unique; a name in use or null arguments fail with kBadParameterErr.
  AIErr (*AddLiveEffect)(const AILiveEffectData* data, AILiveEffectHandle* effect);
  // Adds an item for the effect to the host's effect menu, under its category.
  // item may be null.
  AIErr (*AddLiveEffectMenuItem)(AILiveEffectHandle effect, const AIAddLiveEffectMenuData* data,
                                 AIMenuItemHandle* item);
};
