// Everything a plug-in registered with the host besides its notifiers. It goes
// with the plug-in: a plug-in dropped after a failed start-up or unloaded
// leaves none of it behind.
#pragma once
#include <string>
#include <vector>

#include "AIActionManager.h"
#include "AIFilter.h"
#include "AILiveEffect.h"
#include "AIPluginGroup.h"
#include "Menus.h"
#include "Registry.h"
#include "Tools.h"

namespace kxhost {

struct PluginGroupClass {
  std::string name;
  std::string description;
  std::string displayName;
  int32_t major = 0;
  int32_t minor = 0;
  int32_t options = 0;
};

struct Filter {
  std::string name;
  std::string category;
  std::string title;
  int32_t options = 0;
  AIMenuItemHandle menuItem = nullptr;
  AIFilterParameters parameters = nullptr;  // kept for the plug-in between its messages
};

struct LiveEffect {
  std::string name;
  std::string title;
  int32_t majorVersion = 0;
  int32_t minorVersion = 0;
  int32_t prefersAsInput = 0;
  int32_t styleFilterFlags = 0;
};

struct Annotator {
  std::string name;
  bool active = true;
};

struct ActionKey {
  ActionParamKeyID key;
  std::string name;
  ActionParamTypeID type;
  bool show;
};

struct ActionParamType {
  std::vector<ActionKey> keys;
};

struct ActionEvent {
  std::string name;
  std::string title;
  int32_t version = 0;
  int32_t flags = 0;
  AIActionCallbackProc callback = nullptr;
  void* userData = nullptr;
  std::vector<ActionKey> keys;
};

struct Registrations {
  Registry<PluginGroupClass, AIPluginGroupHandle> classes;
  Menus menus;
  Registry<Filter, AIFilterHandle> filters;
  Registry<LiveEffect, AILiveEffectHandle> liveEffects;
  Tools tools;
  Registry<Annotator, AIAnnotatorHandle> annotators;
  Registry<ActionParamType, AIActionParamTypeRef> actionTypes;
  Registry<ActionEvent, ActionEvent*> actionEvents;
};

}  // namespace kxhost
