// A stand-in host with an open document and the document's suites, as a
// plug-in would hold them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "Host.h"
#include "suites/DocumentSuites.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

// Opens a document in a host of its own for each test, and offers the suites together with helpers
// that build and read art through them. The helpers check each suite call, so a failure is
// reported where it happens. Those that return a value use EXPECT, since GoogleTest's ASSERT works
// only in void functions, and therefore carry on after a failure.
class DocumentTest : public ::testing::Test {
 protected:
  // Members are initialized in this order: the host needs the folder's path, and the document
  // comes from the host. Destruction runs in reverse, so the folder outlasts the host.
  TempFolder home;
  kxhost::Host host{testHostOptions({home.path()})};
  kxhost::doc::Document& document = host.newDocument();
  const AIArtSuite& art = kxhost::kArtSuite;
  const AIPathSuite& path = kxhost::kPathSuite;
  const AIPathStyleSuite& style = kxhost::kPathStyleSuite;
  const AIMatchingArtSuite& matching = kxhost::kMatchingArtSuite;
  const AITransformArtSuite& transform = kxhost::kTransformArtSuite;
  const AIUndoSuite& undo = kxhost::kUndoSuite;
  const AIDictionarySuite& dictionary = kxhost::kDictionarySuite;
  const AIRealMathSuite& math = kxhost::kRealMathSuite;
  const AILayerSuite& layers = kxhost::kLayerSuite;

  // Point and both handles coincide, so the sides between such segments are straight.
  static AIPathSegment corner(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

  // A path of the segments, placed as paintOrder and prep say.
  AIArtHandle newPath(const std::vector<AIPathSegment>& segments, bool closed = false,
                      int16_t paintOrder = kPlaceInsideOnTop, AIArtHandle prep = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(art.NewArt(kPathArt, paintOrder, prep, &made), kNoErr);
    // The count is passed as 16 bits, so a path built here can have at most 32767 segments.
    EXPECT_EQ(path.SetPathSegments(made, 0, int16_t(segments.size()), segments.data()), kNoErr);
    EXPECT_EQ(path.SetPathClosed(made, closed), kNoErr);
    return made;
  }
  AIArtHandle newRect(AIReal left, AIReal bottom, AIReal right, AIReal top, int16_t paintOrder = kPlaceInsideOnTop,
                      AIArtHandle prep = nullptr) {
    // Runs from the bottom left through the bottom right and top right to the top left, so index 2
    // is the top right. Closing the path supplies the fourth side without a fifth segment.
    return newPath({corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)}, true,
                   paintOrder, prep);
  }
  AIArtHandle newGroup(int16_t paintOrder = kPlaceInsideOnTop, AIArtHandle prep = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(art.NewArt(kGroupArt, paintOrder, prep, &made), kNoErr);
    return made;
  }
  // The children of a container from the top down.
  std::vector<AIArtHandle> children(AIArtHandle container) {
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    EXPECT_EQ(art.GetArtFirstChild(container, &child), kNoErr);
    while (child) {
      out.push_back(child);
      // The handle is both input and output, and a null sibling ends the loop. A container without
      // children gives an empty list.
      EXPECT_EQ(art.GetArtSibling(child, &child), kNoErr);
    }
    return out;
  }
  AIArtHandle layerGroup(int32_t n = 0) {
    AILayerHandle layer = nullptr;
    EXPECT_EQ(layers.GetNthLayer(n, &layer), kNoErr);
    AIArtHandle group = nullptr;
    EXPECT_EQ(layers.GetLayerGroup(layer, &group), kNoErr);
    return group;
  }
  std::vector<AIArtHandle> selectedArt() {
    AIArtHandle** list = nullptr;
    int32_t count = 0;
    EXPECT_EQ(matching.GetSelectedArt(&list, &count), kNoErr);
    // The host returns a pointer to a pointer to the array. The handles are copied out before the
    // block is disposed of, and a null list gives an empty range.
    std::vector<AIArtHandle> out(list ? *list : nullptr, list ? *list + count : nullptr);
    if (list) { EXPECT_EQ(host.blocks().dispose(list), kNoErr); }
    return out;
  }
  // The first kArtSelected says which attribute to change and the second gives its new value, so
  // other attributes stay as they are. A failure here leaves only this helper, not the calling
  // test.
  void select(AIArtHandle a) { ASSERT_EQ(art.SetArtUserAttr(a, kArtSelected, kArtSelected), kNoErr); }
  int32_t attrs(AIArtHandle a) {
    int32_t value = 0;
    // -1 has all bits set and so asks for every attribute at once.
    EXPECT_EQ(art.GetArtUserAttr(a, -1, &value), kNoErr);
    return value;
  }
  std::vector<AIPathSegment> segmentsOf(AIArtHandle p) {
    int16_t n = 0;
    EXPECT_EQ(path.GetPathSegmentCount(p, &n), kNoErr);
    std::vector<AIPathSegment> out(n);
    // Skipped for an empty path, where there is nothing to read and data() may be null.
    if (n) { EXPECT_EQ(path.GetPathSegments(p, 0, n, out.data()), kNoErr); }
    return out;
  }
};
