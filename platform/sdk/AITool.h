// Tools: the host shows each in its toolbox and, while one of a plug-in's tools
// is selected, sends it the "AI Tool" messages below. Before every mouse message
// the host sends the track-cursor message with the same event.
#pragma once
#include "SPMessages.h"

#define kAIToolSuite "AI Tool Suite"
#define kCallerAITool "AI Tool"
#define kSelectorAIEditToolOptions "AI Edit Options"
#define kSelectorAITrackToolCursor "AI Track Cursor"
#define kSelectorAIToolMouseDown "AI Mouse Down"
#define kSelectorAIToolMouseDrag "AI Mouse Drag"
#define kSelectorAIToolMouseUp "AI Mouse Up"
#define kSelectorAISelectTool "AI Select"
#define kSelectorAIDeselectTool "AI Deselect"

// The host's number of a tool; placing a tool with kNoTool starts a new group or
// toolset.
typedef int32_t AIToolType;
constexpr AIToolType kNoTool = -2;

// Modifier bits of a tool event.
constexpr int32_t kToolModifierCommand = 0x0100;
constexpr int32_t kToolModifierShift = 0x0200;
constexpr int32_t kToolModifierOption = 0x0800;
// At mouse-up only: the drag is to be discarded.
constexpr int32_t kToolModifierDiscard = 0x0002;

struct AIToolEvent {
  int32_t modifiers;
  uint32_t when;  // the host's clock, in ticks
};

struct AIToolMessage {
  SPMessageData d;
  AIToolHandle tool;
  AIRealPoint cursor;  // document coordinates
  AIToolEvent event;
};

struct AIAddToolData {
  const char* title;
  const char* tooltip;
  int32_t iconResID;
  int32_t darkIconResID;  // the icon for a dark interface
  AIToolType sameGroupAs;
  AIToolType sameToolsetAs;
};

struct AIToolSuite {
  // Names are unique; a name in use, a placement naming no tool or null
  // arguments fail with kBadParameterErr.
  AIErr (*AddTool)(SPPluginRef self, const char* name, const AIAddToolData* data, int32_t options, AIToolHandle* tool) KX_NODISCARD;
  // The number of the tool registered under name; kBadParameterErr for none.
  AIErr (*GetToolNumberFromName)(const char* name, AIToolType* number) KX_NODISCARD;
  // The tool selected in the toolbox; null when none (a tool of the host's own).
  AIErr (*GetSelectedTool)(AIToolHandle* tool) KX_NODISCARD;
  // Selects the tool as the toolbox does: the tool selected before gets the
  // deselect message, then this one the select message. kBadParameterErr for
  // a handle that names no tool.
  AIErr (*SetSelectedTool)(AIToolHandle tool) KX_NODISCARD;
};
