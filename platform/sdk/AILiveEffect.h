// Live effects: effects the host keeps attached to art and re-runs when the art
// or the effect's parameters change. Documents store them by effect name.
#pragma once
#include "SPMessages.h"

#define kAILiveEffectSuite "AI Live Effect Suite"
#define kCallerAILiveEffect "AI Live Effect"
#define kSelectorAIEditLiveEffectParameters "AI Live Effect Edit Parameters"
#define kSelectorAIGoLiveEffect "AI Live Effect Go Live"
#define kSelectorAILiveEffectInterpolate "AI Live Effect Interpolate Parameters"

// An instance's parameter dictionary, and its instance information (what the
// effect keeps of its own for the instance, no parameter).
typedef struct _t_AIDictionary* AILiveEffectParameters;
// The instances an edit message is about, for UpdateParameters.
typedef struct _t_AILiveEffectParamContext* AILiveEffectParamContext;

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
  AILiveEffectParamContext context;
};

struct AILiveEffectGoMessage {
  SPMessageData d;
  AILiveEffectHandle effect;
  AILiveEffectParameters parameters;
  AIArtHandle art;  // the input art, a detached copy the plug-in changes in place
  AILiveEffectParameters instanceInfo;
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
  AIErr (*AddLiveEffect)(const AILiveEffectData* data, AILiveEffectHandle* effect) KX_NODISCARD;
  // Adds an item for the effect to the host's effect menu, under its category.
  // item may be null.
  AIErr (*AddLiveEffectMenuItem)(AILiveEffectHandle effect, const AIAddLiveEffectMenuData* data,
                                 AIMenuItemHandle* item) KX_NODISCARD;
  // While an edit message runs: the message's parameter dictionary becomes the
  // instances' parameters (a new instance is attached to its art the first
  // time), and the instances run again before the call returns.
  AIErr (*UpdateParameters)(AILiveEffectParamContext context) KX_NODISCARD;
};
