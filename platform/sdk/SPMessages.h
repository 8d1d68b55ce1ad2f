// The entry point and the records of the messages it receives. Each message
// names a caller and a selector; its record starts with SPMessageData.
#pragma once
#include "SPBasic.h"

constexpr int32_t kSPValidSPMessageData = 0x5350434B;  // 'SPCK'

struct SPMessageData {
  int32_t SPCheck;       // kSPValidSPMessageData
  SPPluginRef self;      // the plug-in as the host knows it
  void* globals;         // what the plug-in asked the host to keep between messages
  SPBasicSuite* basic;
};

#define kSPInterfaceCaller "SP Interface"
#define kSPInterfaceStartupSelector "Startup"
#define kSPInterfaceShutdownSelector "Shutdown"
#define kSPAccessCaller "SP Access"
#define kSPAccessReloadSelector "Reload"
#define kSPAccessUnloadSelector "Unload"

struct SPInterfaceMessage {
  SPMessageData d;
};

struct SPAccessMessage {
  SPMessageData d;
};

extern "C" {
typedef AIErr (*PluginMainProc)(const char* caller, const char* selector, void* message) KX_NODISCARD;
}
#define kPluginMainName "PluginMain"
