// Host types shared by the plug-in and the host. Plain C layouts only: nothing
// here owns memory or refers to host internals.
#pragma once
#include <cstdint>

// The finite checks (std::isfinite, the coordinate bound) look for infinities
// and NaN, which a fast-math build assumes away and folds the checks to true.
// The build refuses such flags too (cmake/IeeeArithmetic.cmake).
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "the finite checks need IEEE arithmetic: build without -ffast-math, -ffinite-math-only and -Ofast"
#endif

#ifdef KX_REAL_IS_FLOAT
typedef float AIReal;
#else
typedef double AIReal;
#endif

typedef int32_t AIErr;
// [[nodiscard]] for a function pointer, where gcc ignores the standard
// attribute; a call that drops the error then fails the build. On a pointer
// typedef only gcc honours it, clang on a declared pointer (a suite's member, a
// parameter) too.
#define KX_NODISCARD __attribute__((warn_unused_result))
// The same for a member function pointer, which only gcc honours (clang warns
// that it ignores it): the gcc build checks those calls.
#ifdef __clang__
#define KX_NODISCARD_MEMBER
#else
#define KX_NODISCARD_MEMBER KX_NODISCARD
#endif
typedef unsigned char ASBoolean;
typedef unsigned char AIBoolean;
typedef int32_t ai_int32;
typedef int16_t ai_int16;

struct AIPoint {
  int32_t h;
  int32_t v;
};

struct AIRealPoint {
  AIReal h;
  AIReal v;
};

// y grows upward: top is greater than bottom.
struct AIRealRect {
  AIReal left;
  AIReal top;
  AIReal right;
  AIReal bottom;
};

struct AIRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AIRealMatrix {
  AIReal a, b, c, d, tx, ty;
};

struct AIPathSegment {
  AIRealPoint p;
  AIRealPoint in;
  AIRealPoint out;
  AIBoolean corner;
};

// Opaque handles. The host hands them out and checks every one it receives.
typedef struct _t_SPPlugin* SPPluginRef;
typedef struct _t_AINotifier* AINotifierHandle;
typedef struct _t_AIArt* AIArtHandle;
typedef struct _t_AIMenuItem* AIMenuItemHandle;
typedef struct _t_AIMenuGroup* AIMenuGroup;
typedef struct _t_AITool* AIToolHandle;
typedef struct _t_AIPluginGroup* AIPluginGroupHandle;
typedef struct _t_AIFilter* AIFilterHandle;
typedef struct _t_AILiveEffect* AILiveEffectHandle;
typedef struct _t_AIAnnotator* AIAnnotatorHandle;
typedef struct _t_AIPanel* AIPanelRef;
typedef struct _t_AIPanelFlyoutMenu* AIPanelFlyoutMenuRef;
typedef struct _t_AIResourceManager* AIResourceManagerHandle;
typedef struct _t_AISymbol* AISymbolHandle;
