// Which plug-in art an edit marks for its update: every plug-in object whose
// edit art holds the changed art, the innermost first, whatever was made,
// moved, copied, disposed and undone before; and nothing while a file is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "docfile/DocumentFile.h"
#include "document/Document.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// The owners as the tree says, walked up from the art.
std::vector<ArtId> ownersAbove(const Document& d, ArtId id) {
  std::vector<ArtId> out;
  for (ArtId a = id; a != kNoArt; a = d.node(a).parent) {
    const ArtId owner = d.node(a).parent;
    if (owner != kNoArt && d.node(owner).kind == kPluginArt && d.node(owner).edit == a) out.push_back(owner);
  }
  return out;
}

// Live art a new object may go into: groups, layers and plug-in parts.
std::vector<ArtId> containers(const Document& d) {
  std::vector<ArtId> out;
  for (ArtId layer : d.layers())
    for (ArtId each : d.subtree(layer))
      if (d.node(each).kind == kGroupArt) out.push_back(each);
  return out;
}

// The art of the layers, plug-in parts with or without.
std::vector<ArtId> art(const Document& d, bool parts) {
  std::vector<ArtId> out;
  for (ArtId layer : d.layers())
    for (ArtId each : d.subtree(layer))
      if (each != layer && (parts || !d.isPluginPart(each))) out.push_back(each);
  return out;
}

// Random making, moving (into the art's own edit art too, which is refused),
// copying, disposing and undoing, each followed by an edit of a random object:
// the marks it leaves are the owners the tree has then.
TEST(EditOwnerMarks, FollowTheTreeThroughEveryChange) {
  Document d;
  std::mt19937 random(55);
  const auto pick = [&](const std::vector<ArtId>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  static constexpr int16_t kKinds[] = {kGroupArt, kPluginArt, kPathArt, kPluginArt};
  for (int step = 0; step < 1200; ++step) {
    const int what = std::uniform_int_distribution<int>(0, 9)(random);
    const std::vector<ArtId> into = containers(d);
    const std::vector<ArtId> movable = art(d, false);
    ArtId made = kNoArt;
    if (what < 5 || movable.empty()) {
      const int16_t kind = kKinds[std::uniform_int_distribution<size_t>(0, 3)(random)];
      ASSERT_EQ(d.newArt(kind, kPlaceInsideOnTop, pick(into), &made), kNoErr);
    } else if (what < 8) {
      const ArtId moving = pick(movable);
      const ArtId to = pick(into);
      const AIErr err = d.reorderArt(moving, kPlaceInsideOnBottom, to);
      EXPECT_TRUE(err == kNoErr || err == kCantPlaceArtErr) << err;
    } else if (what == 8) {
      ASSERT_EQ(d.duplicateArt(pick(movable), kPlaceInsideOnTop, pick(into), &made), kNoErr);
    } else if (step % 3 == 0) {
      d.undoChanges();
    } else {
      ASSERT_EQ(d.disposeArt(pick(movable)), kNoErr);
    }
    if (step % 7 == 0) d.undo().commit();
    d.takeMarkedForUpdate();
    const std::vector<ArtId> now = art(d, true);
    if (now.empty()) continue;
    for (ArtId edited : {pick(now), pick(now)}) {
      d.editProps(edited).name = "edited";
      EXPECT_EQ(d.takeMarkedForUpdate(), ownersAbove(d, edited)) << "step " << step;
    }
  }
}

// A plug-in object's parts go with it, its edit art marking it wherever it
// lies, its result art what holds the object.
TEST(EditOwnerMarks, FollowAnObjectsPartsWhereItMoves) {
  Document d;
  ArtId moved = kNoArt, holder = kNoArt;
  ASSERT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &moved), kNoErr);
  ASSERT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &holder), kNoErr);
  const ArtId edit = d.node(moved).edit, result = d.node(moved).result;
  d.undo().commit();
  d.takeMarkedForUpdate();
  d.editProps(edit).name = "edited";
  d.editProps(result).name = "edited";
  EXPECT_EQ(d.takeMarkedForUpdate(), (std::vector<ArtId>{moved}));
  ASSERT_EQ(d.reorderArt(moved, kPlaceInsideOnTop, d.node(holder).edit), kNoErr);
  d.takeMarkedForUpdate();
  d.editProps(result).name = "edited again";
  EXPECT_EQ(d.takeMarkedForUpdate(), (std::vector<ArtId>{holder}));
  d.editProps(edit).name = "edited again";
  EXPECT_EQ(d.takeMarkedForUpdate(), (std::vector<ArtId>{moved, holder}));
  d.undoChanges();
  d.takeMarkedForUpdate();
  d.editProps(result).name = "edited once more";
  EXPECT_TRUE(d.takeMarkedForUpdate().empty()) << "the move undone";
}

TEST(EditOwnerMarks, ReadingAFileMarksNothing) {
  static const AIPluginGroupHandle kRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
  const kxhost::PluginClassNames classes = {[](AIPluginGroupHandle) { return std::string("Ring"); },
                                            [](const std::string&) { return kRing; }};
  Document d;
  ArtId outer = kNoArt, inner = kNoArt, source = kNoArt;
  ASSERT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &outer), kNoErr);
  ASSERT_EQ(d.newArt(kPluginArt, kPlaceInsideOnTop, d.node(outer).edit, &inner), kNoErr);
  ASSERT_EQ(d.newArt(kPathArt, kPlaceInsideOnTop, d.node(inner).edit, &source), kNoErr);
  d.editProps(outer).plugin.pluginGroup = kRing;
  d.editProps(inner).plugin.pluginGroup = kRing;
  ASSERT_EQ(d.setGeometry(source, {{{0, 0}, {0, 0}, {0, 0}, true}, {{9, 0}, {9, 0}, {9, 0}, true}}, false), kNoErr);
  d.takeMarkedForUpdate();

  const auto opened = kxhost::readDocumentFile(kxhost::documentFile(d, classes), classes);
  EXPECT_TRUE(opened->takeMarkedForUpdate().empty());
  const auto editArt = [&](ArtId plugin) { return opened->node(opened->node(plugin).edit).first; };
  const ArtId readOuter = opened->node(opened->layers().front()).first;
  const ArtId readInner = editArt(readOuter);
  opened->editProps(editArt(readInner)).name = "edited";
  EXPECT_EQ(opened->takeMarkedForUpdate(), (std::vector<ArtId>{readInner, readOuter}))
      << "an edit after the open marks as before";
}

}  // namespace
