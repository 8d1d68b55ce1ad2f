// The core started in-process with an open document, Border's working record
// at its defaults, and helpers to lay down, select and look at art.
#pragma once
#include <cstdio>
#include <vector>

#include "support/ExpectNoError.h"
#include "AIPathStyle.h"
#include "core/DocumentPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/border/BorderPGBlock.h"

// Gives tests of the live effects colour makers and a fixture with an open document. SetUp starts
// the plug-in through the base class and then fills Border's working record; a test lays down and
// selects art, applies an effect and calls hostUpdates to have the host generate it. The art is
// made and read through the plug-in's own suite pointers, so they must have been acquired before a
// helper runs. Helpers that return a value report errors and go on, while the void ones stop at
// the first.
inline AIColor rgb(AIReal r, AIReal g, AIReal b) {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {r, g, b};
  return c;
}
inline AIColor gray(AIReal ink) {
  AIColor c{};
  c.kind = kGrayColor;
  c.c.g.gray = ink;
  return c;
}
inline AIColor four(AIReal cyan, AIReal magenta, AIReal yellow, AIReal black) {
  AIColor c{};
  c.kind = kFourColor;
  c.c.f = {cyan, magenta, yellow, black};
  return c;
}
class LiveEffectDocument : public DocumentPlugin {
 protected:
  void SetUp() override {
    DocumentPlugin::SetUp();
    std::snprintf(gBorGpp->header.fileName, sizeof gBorGpp->header.fileName, "KALDORIX4_PST_Border.txt");
    // A fatal failure here keeps the test body from running on a record that is only partly set.
    ASSERT_EQ(setupDefaultParms_BorderPG(nullptr, gBorGpp), kNoErr);
  }
  void TearDown() override {
    // A question to the user that the test did not provide for fails it here. This is read before
    // the base class tears down, while the host is still up.
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    DocumentPlugin::TearDown();
  }

  // A closed square path on top of the current layer, or at the bottom of into.
  AIArtHandle square(AIReal left, AIReal bottom, AIReal size, AIArtHandle into = nullptr) {
    return newPath({corner(left, bottom), corner(left + size, bottom), corner(left + size, bottom + size),
                    corner(left, bottom + size)},
                   true, into);
  }
  // Without a container the group goes on top; with one it goes to the bottom, so later calls with
  // the same container lie lower.
  AIArtHandle group(AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &made), kNoErr);
    return made;
  }
  // Plug-in art has no effect until it is tied to an entry of pgHandles. Nothing is put into its
  // edit art here.
  AIArtHandle liveObjectOf(PGTitleIndex effect) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPluginArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    EXPECT_EQ(sAIPluginGroup->UseAIPluginGroup(made, g->pgHandles[effect]), kNoErr);
    return made;
  }
  // Reads the style first, so that caps, joins, dashes and the rest keep their values. It turns on
  // both fill and stroke.
  static void paint(AIArtHandle path, const AIColor& stroke, const AIColor& fill, AIReal width) {
    AIPathStyle style{};
    ASSERT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    style.strokePaint = style.fillPaint = true;
    style.stroke.color = stroke;
    style.fill.color = fill;
    style.stroke.width = width;
    ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &style), kNoErr);
  }
  static AIPathStyle styleOf(AIArtHandle path) {
    AIPathStyle style{};
    EXPECT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    return style;
  }
  // The first kArtSelected names the attribute to change, the second gives its value. Other
  // selected art stays selected.
  static void select(AIArtHandle art) { ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr); }
  static void deselect(AIArtHandle art) { ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, 0), kNoErr); }

  // Lists from the top down, as the first child is the topmost. The sibling call overwrites child
  // and yields null after the last one, which ends the loop; an empty container gives an empty
  // list.
  static std::vector<AIArtHandle> children(AIArtHandle container) {
    AIArtHandle child = nullptr;
    EXPECT_EQ(sAIArt->GetArtFirstChild(container, &child), kNoErr);
    std::vector<AIArtHandle> out;
    for (; child; expectNoError(sAIArt->GetArtSibling(child, &child))) out.push_back(child);
    return out;
  }
  std::vector<AIArtHandle> layerArt() { return children(document().handle(document().currentLayer())); }
  static AIArtHandle editArt(AIArtHandle object) { return partOf(object, sAIPluginGroup->GetPluginArtEditArt); }
  static AIArtHandle resultArt(AIArtHandle object) { return partOf(object, sAIPluginGroup->GetPluginArtResultArt); }
  static AIArtHandle partOf(AIArtHandle object, AIErr (*get)(AIArtHandle, AIArtHandle*) KX_NODISCARD) {
    AIArtHandle art = nullptr;
    EXPECT_EQ(get(object, &art), kNoErr);
    return art;
  }
  static int16_t typeOf(AIArtHandle art) {
    // A value no real art has, so a failed call does not pass for a known type.
    int16_t type = kUnknownArt;
    EXPECT_EQ(sAIArt->GetArtType(art, &type), kNoErr);
    return type;
  }
  static AIPluginGroupHandle classOf(AIArtHandle art) {
    AIPluginGroupHandle entry = nullptr;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtPluginGroup(art, &entry), kNoErr);
    return entry;
  }
  // The geometric bounds, stroke left out.
  static AIRealRect boundsOf(AIArtHandle art) {
    AIRealRect r{};
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &r), kNoErr);
    return r;
  }
  // The error is handed back and not checked here, since some tests expect generation to fail.
  [[nodiscard]] AIErr hostUpdates() { return plugin.host.sendPluginGroupUpdates(); }
  std::vector<std::string> alerts() {
    std::vector<std::string> out;
    for (const auto& shown : plugin.host.user().shown()) out.push_back(shown.text);
    return out;
  }
};
