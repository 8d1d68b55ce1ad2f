// Script lines on a group nested 100,000 deep, deeper than the C++ stack
// could take a level a frame: each walk of the art keeps a stack of its own.
#include <gtest/gtest.h>

#include <string>

#include "ScriptTest.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::kNoArt;

constexpr int kDepth = 100000;

class DeepArtScript : public HostScript {
 protected:
  // "top" holds a group that holds a group ... that holds the path "square".
  void SetUp() override {
    kxhost::doc::Document& d = host.newDocument();
    ArtId into = kNoArt;
    for (int level = 0; level < kDepth; ++level) {
      ArtId group;
      ASSERT_EQ(d.newArt(kGroupArt, into == kNoArt ? kPlaceAboveAll : kPlaceInsideOnTop, into, &group), kNoErr);
      if (level == 0) d.editProps(group).name = "top";
      into = group;
    }
    ArtId square;
    ASSERT_EQ(d.newArt(kPathArt, kPlaceInsideOnTop, into, &square), kNoErr);
    ASSERT_EQ(d.setGeometry(square, {corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, true), kNoErr);
    d.editProps(square).name = "square";
  }

  static AIPathSegment corner(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }
};

// Saving and opening it are the document file's tests.
TEST_F(DeepArtScript, IsStyledBoundedMovedMadeASymbolAndUndone) {
  const bool ran = run(
      "style top fill=rgb(1, 0, 0) stroke=#0000ff width=2 dash=1,2\n"
      "select square\nbounds top\nbounds selection\n"
      "move top 5 0\nrotate top 90\nscale top 2\nbounds top\n"
      "symbol S top\ninstance i S 100 0\neffects top\n"
      "undo\nbounds square\n");
  const std::string said = output.str();
  ASSERT_TRUE(ran) << said.substr(0, 2000);
  EXPECT_EQ(said,
            "bounds top: left -1 bottom -1 right 11 top 11\n"
            "bounds selection: left -1 bottom -1 right 11 top 11\n"
            "bounds top: left -1 bottom -6 right 21 top 16\n"
            "top: 0 live effects\n"
            "bounds square: left -1 bottom -6 right 21 top 16\n");
  const kxhost::doc::Document& d = *host.document();
  ArtId square = d.node(d.layers()[0]).first;
  for (int level = 0; level < kDepth; ++level) square = d.node(square).first;
  const AIPathStyle& style = d.node(square).props->style;
  EXPECT_EQ(style.fill.color.kind, kThreeColor);
  EXPECT_EQ(style.stroke.dash.length, 2);
}

}  // namespace
