// The 3D transform engine: every path under an art object mapped through the
// record's kind and seen in perspective, each piece refitted, then the paths
// (or the groups holding them) restacked nearest on top. In one go for a
// regeneration, or split for the rotate tool: collect once into the globals'
// paths table, re-map the stored source copies at every step.
#pragma once
#include "AIErrors.h"
#include "AITypes.h"
#include "PathInfo.h"
#include "_3DTFilterParams.h"
#include "core/KALDORIX4Globals.h"

// A target path lies on another layer than the art restacked.
constexpr AIErr k3DLayerErr = kx_fourcc("sPsL");

// Transforms, writes back and restacks every path under art. The record needs
// its radians and matrices (setInnerParms). '!sel' without a path; 0 with
// nothing changed when the paths' bounds are a single point; '!oVf' from a
// kind writes nothing back.
[[nodiscard]] AIErr go_3DTransform(AIArtHandle art, _3DTFilterParams* record);
// Collects and measures the paths under art into the globals' paths table and
// fills the record's bounds-dependent fields; transforms nothing.
[[nodiscard]] AIErr pre_3DTransform(AIArtHandle art, _3DTFilterParams* record);
// The kind's set-up, then every source entry of the table mapped into its
// result entry. The source entries are never changed.
[[nodiscard]] AIErr doTransform(_3DTFilterParams* record, PI* table, short kind);

// The paths under art (art itself when it is a path) in document order, in a
// host block the caller frees, and the union of their geometric bounds.
[[nodiscard]] AIErr getTargetPaths(AIArtHandle art, AIArtHandle** list, int* count, AIRealRect* bounds);
// Appends the paths under art to the list (a host block grown as needed).
[[nodiscard]] AIErr getAllEachPath(AIArtHandle art, AIArtHandle** list, int* count);
// Builds the table's source and result entries from the listed paths (the
// table's pathCount of them): each source a copy of its path, each result a
// copy too when resultsCopied (a table re-mapped step by step, drawn before
// its first step), else empty (no block, no segments) for doTransform to fill;
// on an error frees everything it made.
[[nodiscard]] AIErr setupPathsInfo(AIArtHandle* const* list, PI* table, bool resultsCopied);
// Frees the table's entries and its kept working blocks.
void releasePathsInfo(PI* table);
// Frees only the working blocks doTransform keeps with the table.
void releaseTransformBlocks(PI* table);
// Maps one path from its source entry into its result entry. A path that
// cannot be refitted (one anchor, too many segments, a point that is not
// finite) gets an untouched copy of its source.
[[nodiscard]] AIErr transformPath(_3DTFilterParams* record, const PathInfo* source, PathInfo* result);
// Moves the listed paths' items (a path that is a child of group, or a run of
// paths in one container inside it) to the top inside group, farthest first.
// 'sPsL', nothing moved, when a path lies on another layer than the group.
[[nodiscard]] AIErr reorderPath(AIArtHandle group, AIArtHandle* const* list, const PI* table);

struct _3DStackItem {
  AIArtHandle art;
  double depth;
};
// The restack's order: 1 when a's depth is greater (a is nearer), -1 when
// smaller, 0 when equal.
int compare(const _3DStackItem* a, const _3DStackItem* b);
