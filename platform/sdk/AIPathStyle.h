// Fill and stroke of a path. A compound path's style is the style of its
// paths: reading gives its topmost path's style, writing sets every path's.
#pragma once
#include "AIColor.h"

#define kAIPathStyleSuite "AI Path Style Suite"

enum AILineCap : int32_t { kAIButtCap = 0, kAIRoundCap = 1, kAIProjectingCap = 2 };
enum AILineJoin : int32_t { kAIMiterJoin = 0, kAIRoundJoin = 1, kAIBevelJoin = 2 };

constexpr int kMaxDashComponents = 6;

struct AIDashStyle {
  AIReal offset;
  int16_t length;  // entries of array in use; 0 is a solid line
  AIReal array[kMaxDashComponents];
};

struct AIFillStyle {
  AIColor color;
  AIBoolean overprint;
};

struct AIStrokeStyle {
  AIColor color;
  AIBoolean overprint;
  AIReal width;
  AIDashStyle dash;
  int32_t cap;   // AILineCap
  int32_t join;  // AILineJoin
  AIReal miterLimit;
};

struct AIPathStyle {
  AIBoolean fillPaint;
  AIFillStyle fill;
  AIBoolean strokePaint;
  AIStrokeStyle stroke;
  AIBoolean clip;  // the path is its clipping group's mask
  AIBoolean lockClip;
  AIBoolean evenodd;
  AIReal resolution;
};

// Which fields of a current style hold one value over the whole selection.
struct AIPathStyleMap {
  AIBoolean fillPaint, fillColor, fillOverprint;
  AIBoolean strokePaint, strokeColor, strokeOverprint;
  AIBoolean width, dash, cap, join, miterLimit;
  AIBoolean clip, evenodd;
};

typedef struct _t_AIDictionary* AIDictionaryRef;

struct AIPathStyleSuite {
  // Paths, compound paths and the path-like kinds have a style; other art
  // answers kWrongArtTypeErr.
  AIErr (*GetPathStyle)(AIArtHandle art, AIPathStyle* style) KX_NODISCARD;
  AIErr (*SetPathStyle)(AIArtHandle art, const AIPathStyle* style) KX_NODISCARD;
  // The style of the selected paths (the first one's, with the map telling
  // where the others agree), or the document's current style when no path is
  // selected. map and advancedStroke may be null; *advancedStroke, when asked
  // for, is a new empty dictionary the caller releases.
  AIErr (*GetCurrentPathStyle)(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef* advancedStroke) KX_NODISCARD;
  // Sets the document's current style and, for the fields the map marks (all
  // when map is null), the style of every selected path.
  AIErr (*SetCurrentPathStyle)(const AIPathStyle* style, const AIPathStyleMap* map) KX_NODISCARD;
};
