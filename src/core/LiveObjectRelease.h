// Taking a live object apart: its source art back (release) or its generated
// art kept (expand), in either case in the object's place.
#pragma once
#include "AIArt.h"

// The art tag of a live 3D path's work group.
constexpr const char* kWorkGroupTagName = "TvLm_KALDORIX4_TagName";
constexpr const char* kWorkGroupTagValue = "TvLm_KALDORIX4_PG_WGr";

// Copies the children of the object's edit art above the object, in their
// stacking order, and disposes of the object. With unwrapWorkGroup, a first
// child tagged as the work group gives its children instead. The object ends
// unlocked first. A failure leaves the object and no copy.
[[nodiscard]] AIErr releaseLensObject(ArtObject* object, bool unwrapWorkGroup);
// The same with the object's result art; an empty result (its last update
// failed) gives the source back instead, the work group unwrapped.
[[nodiscard]] AIErr expandLensObject(ArtObject* object);
