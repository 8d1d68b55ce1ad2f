// The selected art found from the art that is selected gives the list a walk
// of the whole document gives, whatever the edits, undos, locks and plug-in
// art that came before.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "AIPath.h"
#include "document/Document.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// A spec no art matches (no art is of the unknown kind) asks for no
// selection, so the list comes from the walk of every art.
constexpr AIMatchingArtSpec kNoArtAtAll{kUnknownArt, 0, 0};

std::vector<ArtId> walked(const Document& d, const AIMatchingArtSpec* specs, size_t count) {
  std::vector<AIMatchingArtSpec> withWalk(specs, specs + count);
  withWalk.push_back(kNoArtAtAll);
  return d.matching(withWalk.data(), withWalk.size());
}

class SelectedArtFound : public ::testing::Test {
 protected:
  // Every live art in the layers, edit and result art included.
  std::vector<ArtId> everyArt() const {
    std::vector<ArtId> out;
    for (ArtId layer : d.layers())
      for (ArtId id : d.subtree(layer))
        if (d.isLive(id)) out.push_back(id);
    return out;
  }
  ArtId any(const std::vector<ArtId>& art) {
    return art[std::uniform_int_distribution<size_t>(0, art.size() - 1)(random)];
  }
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

  // New art inside a container picked (a plug-in object's edit art among them).
  void newArt() {
    std::vector<ArtId> containers;
    for (ArtId id : everyArt()) {
      const int16_t kind = d.node(id).kind;
      if (kind == kGroupArt || kind == kCompoundPathArt) containers.push_back(id);
    }
    const ArtId into = any(containers);
    const int16_t kinds[] = {kPathArt, kPathArt, kPathArt, kGroupArt, kCompoundPathArt, kPluginArt};
    const int16_t kind = d.node(into).kind == kCompoundPathArt ? int16_t(kPathArt) : kinds[pick(6)];
    ArtId made = kNoArt;
    ASSERT_EQ(d.newArt(kind, pick(2) ? kPlaceInsideOnTop : kPlaceInsideOnBottom, into, &made), kNoErr);
    if (kind == kPathArt) {
      ASSERT_EQ(d.setGeometry(made, {{{0, 0}, {0, 0}, {0, 0}, true}, {{1, 0}, {1, 0}, {1, 0}, true}}, false), kNoErr);
    }
  }

  void step() {
    const std::vector<ArtId> art = everyArt();
    const ArtId a = any(art);
    const ArtNode& n = d.node(a);
    switch (pick(24)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        newArt();
        break;
      case 5:
      case 6:
      case 7:
      case 8:
      case 9:
        d.setUserAttr(a, kArtSelected, pick(4) ? kArtSelected : 0);
        break;
      case 10:
      case 11:
        if (n.kind == kPathArt) d.setSegmentSelected(a, size_t(pick(2)), int16_t(pick(2) ? kSegmentPointSelected : 0));
        break;
      case 12:
        d.setUserAttr(a, kArtLocked | kArtHidden, pick(4) == 0 ? (pick(2) ? kArtLocked : kArtHidden) : 0);
        if (pick(2)) d.deselectLockedAndHidden();
        break;
      case 13:
        if (d.disposeArt(a) != kNoErr) return;
        break;
      case 14: {
        ArtId copy = kNoArt;
        if (d.duplicateArt(a, kPlaceAbove, any(art), &copy) != kNoErr) return;
        break;
      }
      case 15:
        if (d.reorderArt(a, kPlaceInsideOnTop, any(art)) != kNoErr) return;
        break;
      case 16:
      case 17:
      case 18:
        d.undo().commit();
        break;
      case 19:
        if (pick(2))
          d.undoLastStep();
        else
          d.undoChanges();
        break;
      case 20:
        d.freeDetached(d.detachedCopy(a));
        break;
      default: {
        if (pick(4)) return newArt();
        ArtId made = kNoArt;
        if (d.insertLayer(kNoArt, kPlaceBelowAll, &made) == kNoErr) {
          ASSERT_EQ(d.setCurrentLayer(made), kNoErr);
        }
        break;
      }
    }
  }

  // Every art's own selection bit and segments, and whether a change of the
  // selection waits to be announced.
  struct SelectionState {
    std::vector<std::pair<ArtId, int32_t>> bits;
    std::vector<kxhost::doc::SegmentSelection> segments;
    bool announced = false;
    bool operator==(const SelectionState&) const = default;
  };
  SelectionState selectionState() {
    SelectionState out{{}, {}, d.pending().selectionChanged};
    for (ArtId id : everyArt()) {
      out.bits.emplace_back(id, d.node(id).props->attributes & (kArtSelected | kArtFullySelected));
      if (kxhost::doc::hasPathGeometry(d.node(id).kind)) out.segments.push_back(*d.node(id).segmentSelection);
    }
    return out;
  }

  Document d;
  std::mt19937 random{59};
  using ArtNode = kxhost::doc::ArtNode;
};

TEST_F(SelectedArtFound, AnswersWhatTheWalkOfEveryArtAnswers) {
  const AIMatchingArtSpec asked[][2] = {
      {{kAnyArt, kArtSelected, kArtSelected}, {kAnyArt, kArtSelected, kArtSelected}},
      {{kAnyArt, kArtFullySelected, kArtFullySelected}, {kAnyArt, kArtFullySelected, kArtFullySelected}},
      {{kPathArt, kArtSelected, kArtSelected}, {kGroupArt, kArtSelected | kArtFullySelected, kArtSelected}},
      {{kPluginArt, kArtSelected | kArtLocked, kArtSelected}, {kCompoundPathArt, kArtFullySelected, kArtFullySelected}},
  };
  size_t mostSelected = 0;
  for (int k = 0; k < 600; ++k) {
    step();
    for (const auto& specs : asked) {
      ASSERT_EQ(d.matching(specs, 1), walked(d, specs, 1)) << "after step " << k;
      ASSERT_EQ(d.matching(specs, 2), walked(d, specs, 2)) << "after step " << k;
    }
    mostSelected = std::max(mostSelected, d.matching(asked[0], 1).size());
  }
  EXPECT_GE(mostSelected, 20u) << "the steps selected much at once";
}

// Deselecting all from the art that is selected leaves what deselecting each
// layer leaves, and one undo brings the selection back.
TEST_F(SelectedArtFound, DeselectingAllLeavesWhatDeselectingEachLayerLeaves) {
  size_t mostCleared = 0;
  for (int k = 0; k < 1500; ++k) {
    step();
    if (k % 10 != 9) continue;
    d.undo().commit();
    d.pending() = {};
    const SelectionState before = selectionState();
    for (ArtId layer : d.layers()) d.setUserAttr(layer, kArtSelected, 0);
    const SelectionState eachLayer = selectionState();
    d.undoChanges();
    ASSERT_EQ(selectionState().bits, before.bits) << "after step " << k;
    ASSERT_EQ(selectionState().segments, before.segments) << "after step " << k;
    d.pending() = {};
    d.deselectAll();
    ASSERT_EQ(selectionState(), eachLayer) << "after step " << k;
    // Art outside the layers' walk (result art) keeps its bit.
    size_t cleared = 0;
    for (size_t i = 0; i < before.bits.size(); ++i) cleared += before.bits[i] != eachLayer.bits[i];
    mostCleared = std::max(mostCleared, cleared);
    d.undo().commit();
    // Mostly taken back, so that the selection grows.
    if ((cleared || before.segments != eachLayer.segments) && k % 30 != 9) {
      ASSERT_TRUE(d.undoLastStep()) << "a deselect is one undo step";
      ASSERT_EQ(selectionState().bits, before.bits) << "after step " << k;
      ASSERT_EQ(selectionState().segments, before.segments) << "after step " << k;
    }
  }
  EXPECT_GE(mostCleared, 10u) << "the steps selected much at once";
}

}  // namespace
