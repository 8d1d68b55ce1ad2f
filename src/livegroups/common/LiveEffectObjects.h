// The life cycle every live effect's objects share. The walks over the
// selection start at the host list's second entry: the first is the layer
// group of the first selected object.
#pragma once
#include "AIArt.h"
#include "LiveEffect.h"

// The alert shown when the selection holds another effect's live object.
inline constexpr const char* kOtherLiveEffectAlert =
    "If you want to continue, please remove other Live effect that is already applied to the selected object.";

// Wraps every eligible selected object in a new live object of the effect,
// with the working record's values: groups, compound paths, paths that are
// no clipping path, and text frames. The effect's own live objects are left
// alone; another effect's shows the alert and ends the walk without an error,
// the objects wrapped before it staying. Entries inside a wrapped group are
// stepped over.
[[nodiscard]] AIErr applyLiveEffect(const LiveEffect& effect);
// flag 1 expands every selected live object of the effect, anything else
// releases it. The first error ends the walk.
[[nodiscard]] AIErr releaseLiveEffect(const LiveEffect& effect, int flag);
// Stores the working record in every selected live object of the effect and
// lets the host idle after each, so that it regenerates them.
[[nodiscard]] AIErr liveUpdateLiveEffect(const LiveEffect& effect);
// Disposes of every child of a live object's result art.
[[nodiscard]] AIErr emptyResultArt(AIArtHandle result);
// Copies the working record's fields (not its header) into scratch, completes
// it, and stores it as the object's text with the effect's own writer.
[[nodiscard]] AIErr setLiveObjectData(const LiveEffect& effect, ArtObject* object, void* scratch);
// Rebuilds the object's result art from its text and a converted copy of its
// source. Text that cannot be read leaves the result art alone. An error on
// the way ends the generation with an empty result and is answered; the copy
// is disposed of on every path (unless the effect keeps it). Art near the
// largest real is answered so too (FiniteExtents.h): a source whose extents
// are not finite answers kBadParameterErr before anything is made, and so does
// a generator whose copies would reach past the largest real, as the host
// refuses them.
[[nodiscard]] AIErr updateLiveObject(const LiveEffect& effect, ArtObject* object);
