// The live 3D path: the whole eligible selection wrapped in one live object,
// its objects in one tagged work group inside the edit art; the result art is
// a transformed copy of the work group. Also the three steps with which the 3D
// rotate tool drags one: prepare, re-map, store and regenerate.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "_3DTFilterParams.h"

// The live 3D path the rotate tool drags; null when none.
extern AIArtHandle currentPGArtHandle;

// Wraps the eligible selection into one new live 3D path with g3DTGpp. A
// selection with nothing eligible, another effect's live object (after its
// alert) or a host error undoes everything the apply did; only the host's
// error is answered.
[[nodiscard]] AIErr apply3DTrans();
// mode 1 expands every selected live 3D path, any other mode releases it (its
// work group unwrapped). *released, when given, becomes 1 once one was handled.
[[nodiscard]] AIErr release3DTrans(int mode, unsigned char* released);
// mode 0 stores g3DTGpp into every selected live 3D path and lets the host
// idle after each; mode 1 prepares each for a drag (the last one is dragged).
[[nodiscard]] AIErr liveUpdate3DTrans(unsigned char mode);
// Rebuilds the result art from a converted copy of the work group; nothing
// while the rotate tool's outline stands in for it. A failure leaves the result
// empty: a work group whose extents pass the largest real answers
// kBadParameterErr before anything is made (FiniteExtents.h), a transform
// that overflows '!oVf' (_3DTransform.h), a point the host refuses as not
// finite its bad-parameter error.
[[nodiscard]] AIErr update3DTrans(ArtObject* object);
// Bracket an apply: each clears the group handle.
[[nodiscard]] AIErr start3DTransObject(ArtObject** group, _3DTFilterParams* record);
[[nodiscard]] AIErr finish3DTransObject(ArtObject** group, _3DTFilterParams* record);

// Reads the object into g3DTGpp and its paths into the globals' paths table,
// and remembers it. A null object, an error, or paths that are a single point
// (nothing to turn) leave no object remembered.
[[nodiscard]] AIErr startInner3DTrans(ArtObject* object);
// Re-maps the table's paths with g3DTGpp; the document is not changed.
[[nodiscard]] AIErr doInner3DTrans();
// Stores g3DTGpp into the dragged object, empties the table and regenerates.
[[nodiscard]] AIErr endInner3DTrans();
