// The document file: everything a document holds comes back from it, a second
// save gives the same bytes, and a damaged or hostile file is refused whole
// with an error naming its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "AIPaintStyle.h"
#include "AIPath.h"
#include "AITransformArt.h"
#include "filesave/FileText.h"
#include "QuotedWord.h"
#include "TextOut.h"
#include "docfile/DocumentFile.h"
#include "document/ArtGeometry.h"
#include "document/Document.h"
#include "document/Symbols.h"
#include "support/TempFolder.h"
#include "svg/SvgWriter.h"

namespace {

using kxhost::DocumentFileError;
using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::EntryValue;
using kxhost::doc::kNoArt;

// Two plug-in classes, known by name.
AIPluginGroupHandle const kRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
// These handles are made-up addresses that the tests compare and never follow.
AIPluginGroupHandle const kOldRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x20));
// Handle to name, name to handle, and the list of names. An unknown handle gives an empty name and
// an unknown name a null handle; the list supplies the "the classes: ..." part of a refusal. "Ring
// 4" has a blank in it so that names needing quotes or escapes are covered.
const kxhost::PluginClassNames kClasses = {
    [](AIPluginGroupHandle g) { return std::string(g == kRing ? "Ring" : g == kOldRing ? "Ring 4" : ""); },
    [](const std::string& name) { return name == "Ring" ? kRing : name == "Ring 4" ? kOldRing : nullptr; },
    [] { return std::vector<std::string>{"Ring", "Ring 4"}; }};

// Clears the whole colour before setting the kind, so the bytes of the union that rgb does not use
// hold no chance values.
AIColor rgb(AIReal r, AIReal g, AIReal b) {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {r, g, b};
  return c;
}

// Reals that a decimal form would round.
const AIReal kThird = AIReal(1) / 3;
// The smallest positive value of the type, a subnormal; a form with a fixed number of decimals
// would bring it back as 0.
const AIReal kTiny = std::nextafter(AIReal(0), AIReal(1));

// Top-level art goes above what is there, so the last made comes first in its layer. Art inside a
// parent goes to the bottom, so children keep the order they were made in. The tests find art
// again by first, next and last, and rely on both.
ArtId make(Document& d, int16_t kind, ArtId into) {
  ArtId id = kNoArt;
  EXPECT_EQ(d.newArt(kind, into == kNoArt ? kPlaceAboveAll : kPlaceInsideOnBottom, into, &id), kNoErr);
  return id;
}

ArtId path(Document& d, ArtId into, std::vector<AIPathSegment> segments, bool closed) {
  ArtId id = make(d, kPathArt, into);
  EXPECT_EQ(d.setGeometry(id, std::move(segments), closed), kNoErr);
  return id;
}

// The handles lie a third to either side. Adding kTiny to v changes it only where v is zero:
// smooth(0, 0) has an out handle at exactly kTiny, while smooth(1, 1) keeps v at 1.
AIPathSegment smooth(AIReal h, AIReal v) { return {{h, v}, {h - kThird, v}, {h + kThird, v + kTiny}, false}; }

// Every kind of art and every feature of style, colour and data.
std::unique_ptr<Document> everything() {
  kxhost::doc::DocumentSettings settings;
  settings.rulerUnits = kCentimetersUnits;
  settings.colorModel = kDocCMYKColorModel;
  auto owned = std::make_unique<Document>(settings);
  Document& d = *owned;
  auto& r = d.editResources();
  AICustomColor spot{};
  spot.kind = kCustomThreeColor;
  spot.c.rgb = {0.1f, 0.2f, kThird};
  // The name holds ]]>, which would end the CDATA section around the records, and characters that
  // are markup in XML; written unescaped, it would break the file.
  AICustomColorHandle orange = r.customColors.add({"Orange ]]> & <1>", spot});
  AIPatternHandle stripes = r.patterns.add({"Stripes", rgb(0.5, 0, 0.5)});
  kxhost::doc::Gradient g{"Sky", kRadialGradient, {}};
  AIColor custom{};
  custom.kind = kCustomColor;
  custom.c.c = {orange, 0.25};
  // The second stop takes the custom colour, so the file has to define that colour before the
  // gradient. It is the stop the ResourceNotDefined case changes to name colour 7.
  g.stops = {{0.5, 0, rgb(1, 0, 0), 1}, {kThird, 100, custom, 0.5}};
  AIGradientHandle sky = r.gradients.add(g);

  ArtId first = d.layers().front();
  d.editProps(first).name = "Back";
  ArtId top;
  // Front is inserted above Back and becomes the first of the layers. The top-level art made below
  // goes into it.
  EXPECT_EQ(d.insertLayer(kNoArt, kPlaceAboveAll, &top), kNoErr);
  d.editProps(top).name = "Front";
  d.editProps(top).attributes = kArtLocked;
  EXPECT_EQ(d.setCurrentLayer(top), kNoErr);

  // Three anchors, which give the record "path 0 3" that several damage cases look for. Among the
  // coordinates are minus zero and both a very large and a very small value.
  ArtId open = path(d, kNoArt, {smooth(0, 0), smooth(kThird, -0.0f), smooth(1e30f, -1e-30f)}, false);
  // Selects the middle anchor's point alone, so a selection moved to another anchor or spread over
  // the path would be noticed.
  d.setSegmentSelected(open, 1, kSegmentPointSelected);
  AIPathStyle& s = d.editProps(open).style;
  s.fillPaint = true;
  s.fill.color.kind = kGradient;
  s.fill.color.c.b = {sky, {kThird, 0, 0, 2, 5, 6}};
  s.strokePaint = true;
  s.stroke.color.kind = kPattern;
  s.stroke.color.c.p = {stripes, {1, 0, 0, 1, 0, 0}};
  s.stroke.dash = {kThird, 3, {1, 2, 3}};
  s.stroke.cap = kAIRoundCap;
  s.stroke.join = kAIBevelJoin;
  s.evenodd = true;
  auto& props = d.editProps(open);
  // A tab and a line end inside a name: records are lines of words, so both have to be escaped to
  // come back.
  props.name = "open\tpath\n";
  props.opacity = kThird;
  props.strokeAlignment = kStrokeInside;
  props.attributes |= kArtGuide;
  // One tag of each type, so that a value written or read as another type shows up.
  props.tags = {{"s", "string", std::string("a b")}, {"i", "integer", int32_t(-7)}, {"b", "boolean", ASBoolean(1)},
                {"r", "real", kThird}};

  ArtId group = make(d, kGroupArt, kNoArt);
  d.editProps(group).clipped = true;
  // The first child of the group, which is where the test of what comes back looks for it, and the
  // target of the "art" entry below.
  ArtId mask = path(d, group, {smooth(1, 1), smooth(2, 2)}, true);
  d.editProps(mask).attributes |= kArtIsClipMask;
  ArtId compound = make(d, kCompoundPathArt, group);
  path(d, compound, {smooth(3, 3), smooth(4, 4)}, true);
  path(d, compound, {smooth(5, 5), smooth(6, 6)}, true);
  ArtId text = make(d, kTextFrameArt, group);
  // Letters outside ASCII, and a CR LF that belongs to the text. The reader takes CR LF at the end
  // of a line as LF, yet this one must survive, also when the file's own line ends are changed.
  d.editProps(text).text = "Grüße\r\n";
  d.editProps(text).fontSize = 9.5;
  d.editProps(text).matrix = {1, 0, 0, 1, 10, 20};
  ArtId placed = make(d, kPlacedArt, group);
  d.editProps(placed).size = {40, kThird};

  ArtId live = make(d, kPluginArt, kNoArt);
  // Bytes chosen to upset a text format: a NUL in the middle, which would cut a C string short, a
  // tab, a CR and the end mark of a CDATA section.
  d.editProps(live).plugin = {kRing, 1, {'$', '\t', '\r', 'A', '\0', ']', ']', '>'}};
  // A plug-in object keeps two separate trees, edit and result, so each gets a path of its own.
  path(d, d.node(live).edit, {smooth(7, 7), smooth(8, 8)}, false);
  path(d, d.node(live).result, {smooth(9, 9), smooth(10, 10)}, false);
  // Made after the other plug-in object and therefore in front of it, so its class is the first
  // one a reader meets.
  ArtId old = make(d, kPluginArt, kNoArt);
  d.editProps(old).plugin = {kOldRing, 1, {'$', '\t', '\r'}};

  // One entry of each simple type, then entries that point at other things. Those are written as
  // numbers of the file and have to be turned back into handles of the opened document.
  auto& dictionary = d.editDictionary(group);
  dictionary["int"] = EntryValue::integer(-3);
  dictionary["bool"] = EntryValue::boolean(true);
  dictionary["real"] = EntryValue::real(kTiny);
  // The line end must not split the record in two.
  dictionary["text"] = EntryValue::string("line\nbreak");
  dictionary["point"] = EntryValue::point({kThird, -kThird});
  dictionary["art"] = EntryValue::art(d.handle(mask));
  d.editProps(mask).widthProfile = {kThird, 2, kTiny};

  // A symbol whose art holds an instance of a symbol defined after it, and
  // an instance of each in the layers.
  ArtId star = path(d, kNoArt, {smooth(11, 11), smooth(12, 12)}, true);
  // Outer has to exist before Inner to come first in the list, yet its art is to hold an instance
  // of Inner, which needs Inner's handle. So both are defined from the same star, and Outer is
  // redefined once Inner exists.
  AISymbolHandle outer = nullptr, inner = nullptr;
  EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "Outer", &outer), kNoErr);
  EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "Inner", &inner), kNoErr);
  const ArtId innerArt = kxhost::doc::symbolArt(d, inner);
  // The entry points at the very art whose dictionary holds it, so the reader must be able to
  // resolve a reference to art it is still reading.
  d.editDictionary(innerArt)["self"] = EntryValue::art(d.handle(innerArt));
  ArtId nestedInstance = kNoArt;
  EXPECT_EQ(kxhost::doc::newSymbolInstance(d, inner, kPlaceAboveAll, kNoArt, &nestedInstance), kNoErr);
  d.editProps(nestedInstance).matrix = {2, 0, 0, 2, kThird, 1};
  EXPECT_EQ(kxhost::doc::redefineSymbol(d, outer, nestedInstance), kNoErr);
  // The instance and the star served as patterns for the symbols' art and are removed from the
  // layer; the symbols keep art of their own.
  EXPECT_EQ(d.disposeArt(nestedInstance), kNoErr);
  EXPECT_EQ(d.disposeArt(star), kNoErr);
  ArtId instance = kNoArt;
  // Placed at the bottom after the group's other children, so the test finds it as the group's
  // last.
  EXPECT_EQ(kxhost::doc::newSymbolInstance(d, outer, kPlaceInsideOnBottom, group, &instance), kNoErr);
  d.editProps(instance).opacity = 0.5;
  // Chosen in the opposite order to the definitions, so that a reader giving back the order of the
  // list would be caught.
  d.chooseSymbols({inner, outer});
  d.editDictionary(group)["symbol"] = EntryValue::symbol(inner);

  kxhost::doc::LiveEffectInstance effect{"Adobe Fractalize", {}, {}};
  effect.parameters["seed"] = EntryValue::integer(42);
  // A reference to art from within a live effect, beside those in the dictionaries: it too has to
  // be carried over to the opened document's art.
  effect.instanceInfo["placed"] = EntryValue::art(d.handle(text));
  d.editProps(placed).liveEffects.push_back(effect);

  kxhost::doc::DocumentView& view = d.view();
  view.showGuides = false;
  view.style = kArtworkOutlineViewStyle;
  view.viewOrigin = {kThird, -12.5};
  view.zoom = 4 * kThird;
  view.pixels = {1024, 768};
  // The style of new paths uses the custom colour as well, so its record has to come after the
  // colours.
  d.currentStyle().fill.color = custom;
  d.currentStyle().stroke.width = kTiny;
  return owned;
}

TEST(DocumentFile, ASaveOpenAndSaveAgainGivesTheSameBytes) {
  const std::string saved = kxhost::documentFile(*everything(), kClasses);
  const auto opened = kxhost::readDocumentFile(saved, kClasses);
  // Equal bytes show that nothing is lost between the two saves. Something left out of both would
  // go unnoticed here, which is why the next test looks at the values.
  EXPECT_EQ(kxhost::documentFile(*opened, kClasses), saved);
  EXPECT_NE(saved.find("<svg "), std::string::npos);
  EXPECT_LT(saved.find("<svg "), saved.find("<metadata>"));
}

TEST(DocumentFile, WhatComesBackIsWhatWasSavedToTheBit) {
  const auto opened = kxhost::readDocumentFile(kxhost::documentFile(*everything(), kClasses), kClasses);
  Document& d = *opened;
  EXPECT_EQ(d.rulerUnits(), kCentimetersUnits);
  EXPECT_EQ(d.colorModel(), kDocCMYKColorModel);
  ASSERT_EQ(d.layers().size(), 2u);
  EXPECT_EQ(d.node(d.layers()[0]).props->name, "Front");
  EXPECT_EQ(d.currentLayer(), d.layers()[0]);
  // The open path was the first art made in the layer, and what came later was placed above it, so
  // it is the last.
  const ArtId open = d.node(d.layers()[0]).last;
  const auto& n = d.node(open);
  EXPECT_EQ(n.props->name, "open\tpath\n");
  ASSERT_EQ(n.geometry->segments.size(), 3u);
  // From smooth(0, 0), whose out.v is 0 + kTiny. Comparing bytes lets nothing but the exact value
  // pass.
  EXPECT_EQ(std::memcmp(&n.geometry->segments[0].out.v, &kTiny, sizeof kTiny), 0) << "the smallest real";
  // At this size the third is lost in rounding, so the expected value is computed the same way as
  // the saved one.
  EXPECT_EQ(n.geometry->segments[2].in.h, AIReal(1e30f) - kThird);
  EXPECT_EQ(n.geometry->segments[1].in.h, 0);
  // Minus zero equals zero in a comparison; the sign bit is what tells them apart.
  EXPECT_TRUE(std::signbit(n.geometry->segments[1].p.v)) << "minus zero stays";
  EXPECT_EQ((*n.segmentSelection)[1], kSegmentPointSelected);
  EXPECT_EQ(n.props->style.fill.color.c.b.gradient, d.resources().gradients.nth(0));
  EXPECT_EQ(d.resources().customColors.nthValue(0).name, "Orange ]]> & <1>");
  EXPECT_EQ(n.props->tags.size(), 4u);
  // From front to back the layer holds the Ring 4 object, the Ring object, the group and the open
  // path, the reverse of the order they were made in.
  const ArtId live = d.node(d.layers()[0]).first;
  EXPECT_EQ(d.node(live).props->plugin.pluginGroup, kOldRing);
  const ArtId ring = d.node(live).next;
  // All eight bytes, with the NUL and what follows it.
  EXPECT_EQ(d.node(ring).props->plugin.bytes, (std::vector<char>{'$', '\t', '\r', 'A', '\0', ']', ']', '>'}));
  EXPECT_NE(d.node(d.node(ring).edit).first, kNoArt);
  const ArtId group = d.node(ring).next;
  const auto& art = d.node(group).dictionary.at("art");
  ASSERT_EQ(art.type, kArtEntry);
  // Compared with the handle the opened document gives its own mask, not with one from the
  // document that was saved.
  EXPECT_EQ(std::get<AIArtHandle>(art.value), d.handle(d.node(group).first)) << "the mask";
  EXPECT_EQ(d.undo().stepCount(), 0u) << "opening is no undo step";

  const auto& symbols = d.resources().symbols;
  ASSERT_EQ(symbols.size(), 2u);
  const AISymbolHandle outer = kxhost::doc::findSymbol(d, "Outer"), inner = kxhost::doc::findSymbol(d, "Inner");
  // The order of choosing, Inner before Outer, comes back too.
  EXPECT_EQ(kxhost::doc::selectedSymbols(d), (std::vector<AISymbolHandle>{inner, outer}));
  EXPECT_EQ(std::get<AISymbolHandle>(d.node(group).dictionary.at("symbol").value), inner);
  const auto& outerArt = d.node(kxhost::doc::symbolArt(d, outer));
  EXPECT_EQ(outerArt.parent, kNoArt) << "a symbol's art lies outside the layers";
  // The instance inside Outer names a symbol listed after it, so this holds only if the symbols
  // are known before their art is read.
  EXPECT_EQ(outerArt.props->symbol, inner);
  EXPECT_EQ(outerArt.props->matrix.tx, kThird);
  const ArtId innerArt = kxhost::doc::symbolArt(d, inner);
  EXPECT_EQ(std::get<AIArtHandle>(d.node(innerArt).dictionary.at("self").value), d.handle(innerArt));
  const ArtId instance = d.node(group).last;
  EXPECT_EQ(d.node(instance).props->symbol, outer);
  EXPECT_EQ(d.node(d.node(group).first).props->widthProfile, (std::vector<AIReal>{kThird, 2, kTiny}));

  const kxhost::doc::DocumentView& view = d.view();
  EXPECT_FALSE(view.showGuides);
  EXPECT_EQ(view.style, kArtworkOutlineViewStyle);
  EXPECT_EQ(view.viewOrigin.h, kThird);
  EXPECT_EQ(view.viewOrigin.v, AIReal(-12.5));
  EXPECT_EQ(view.zoom, 4 * kThird);
  EXPECT_EQ(view.pixels.h, 1024);
  EXPECT_EQ(view.pixels.v, 768);
  const AIPathStyle& newStyle = d.currentStyle();
  EXPECT_EQ(newStyle.fill.color.kind, kCustomColor);
  // Handles belong to a document, so the colour is checked against the opened document's own list.
  EXPECT_EQ(newStyle.fill.color.c.c.color, d.resources().customColors.nth(0));
  EXPECT_EQ(newStyle.fill.color.c.c.tint, AIReal(0.25));
  EXPECT_EQ(newStyle.stroke.width, kTiny);
}

// Files saved before the view and the style of new paths were kept open
// with the host's own.
TEST(DocumentFile, AFileWithoutTheViewOpensWithTheHostsView) {
  std::string saved = kxhost::documentFile(*everything(), kClasses);
  // The two records go together, since a view record without a newstyle after it is refused.
  for (const char* record : {"\nview ", "\nnewstyle "}) {
    const size_t at = saved.find(record);
    ASSERT_NE(at, std::string::npos) << record;
    // Removes the record with its line end and keeps the line end before it. With the match at 10
    // and the next line end at 30, the 20 bytes from 11 to 30 go.
    saved.erase(at + 1, saved.find('\n', at + 1) - at);
  }
  const auto opened = kxhost::readDocumentFile(saved, kClasses);
  const Document fresh;
  EXPECT_EQ(opened->view().showGuides, fresh.view().showGuides);
  EXPECT_EQ(opened->view().zoom, fresh.view().zoom);
  EXPECT_EQ(opened->currentStyle().stroke.width, kxhost::doc::defaultPathStyle().stroke.width);
  EXPECT_EQ(opened->currentStyle().fill.color.kind, kxhost::doc::defaultPathStyle().fill.color.kind);
}

// Each case spoils the saved file one way; the error names what and where.
struct Damage {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::string (*spoil)(std::string);
  // A part of the message is enough, since the whole message also names the line.
  const char* error;
};

// Changes the first occurrence alone. Text that is not there fails the test and comes back
// unchanged, as replacing at npos would throw instead of saying which text was missing.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// A file of groups nested depth deep, the innermost one's props short of its
// text: the error names that line, deep as it lies.
std::string damagedDeepInside(int depth) {
  std::string file = "<svg >\n<kxhost:document xmlns:kxhost=\"urn:x-kxhost:document\" version=\"1\"><![CDATA[\n"
                     "kxdocument 1\ndocument 0 1 0\nlayer 1\nprops 0 0 0x1p+0 0 0x1.8p+3 s: s:\n";
  // The innermost props stop after the first text, leaving six values where seven are needed.
  for (int k = 0; k < depth; ++k)
    file += k + 1 < depth ? "art 1\nprops 0 0 0x1p+0 0 0x1.8p+3 s: s:\n" : "art 1\nprops 0 0 0x1p+0 0 0x1.8p+3 s:\n";
  // One end for each group and one for the layer, hence depth + 1 of them. The file is sound apart
  // from the short props.
  for (int k = 0; k <= depth; ++k) file += "end\n";
  return file + "eof\n]]></kxhost:document>";
}

// The texts searched for are records of the document everything() makes, so a change there may
// need one here; replaced() reports a text it no longer finds. Reals are in hexadecimal: 0x1.8p+3
// is 1.5 * 8 = 12, and 0x1.9p+6 is 100, the position of the gradient's second stop. Numbers for
// colours and symbols count from 0, so with two symbols 2 is the first that names nothing.
const Damage kDamages[] = {
    {"Truncated", [](std::string s) { return s.substr(0, s.find("layer ") + 40); }, "the document in the file has no end"},
    {"CutInsideTheRecords",
     [](std::string s) { return replaced(s, s.substr(s.find("eof\n"), 4), ""); }, "the document ends too soon"},
    {"EndOnTheLastLine", [](std::string s) { return replaced(s, "eof\n]]>", "eof]]>"); }, "the last line has no end"},
    {"EndInsideTheRecords", [](std::string s) { return replaced(s, "\nend\n", "\nend]]></kxhost:document>\n"); },
     "the last line has no end"},
    {"TextAfterTheEnd", [](std::string s) { return replaced(s, "eof\n]]>", "eof\nx]]>"); },
     "there is text after the end of the document"},
    {"WrongNamespace", [](std::string s) { return replaced(s, "urn:x-kxhost:document", "urn:other"); },
     "no document in the file (no element of the namespace urn:x-kxhost:document)"},
    {"UnknownVersion", [](std::string s) { return replaced(s, "kxdocument 1", "kxdocument 2"); },
     "a document of version '2' is not known"},
    {"MoreSegmentsThanListed", [](std::string s) { return replaced(s, "path 0 3", "path 0 4"); },
     "expected 'seg', found 'end'"},
    {"UnknownKind", [](std::string s) { return replaced(s, "art 3\n", "art 99\n"); },
     "the art kind '99' is not a whole number from 1 to 13"},
    {"HugeReal", [](std::string s) { return replaced(s, "0x1.8p+3", "0x1p+99999"); },
     "the font size '0x1p+99999' is not a real of this build"},
    {"HugeCount", [](std::string s) { return replaced(s, "path 0 3", "path 0 99999999999999999999"); },
     "the segment count '99999999999999999999' is not a whole number from 0 to 32767"},
    {"DamagedDeepInside", [](std::string) { return damagedDeepInside(3000); },
     "line 6006: 'props' needs 7 values, not 6"},
    {"EntryOfTheWrongType", [](std::string s) { return replaced(s, "s:int 1 i:-3", "s:int 1 s:three"); },
     "the entry's value is not of its type 1"},
    {"ArtEntryOutOfTheFile", [](std::string s) { return replaced(s, "s:art 6 a:", "s:art 6 a:9999"); },
     "the entry names art 9999"},
    {"UnknownClass", [](std::string s) { return replaced(s, "plugin s:Ring ", "plugin s:Nobody "); },
     "no plug-in class 'Nobody' is registered (the classes: Ring, \"Ring 4\")"},
    {"MisspeltClass", [](std::string s) { return replaced(s, "plugin s:Ring ", "plugin s:Rign "); },
     "no plug-in class 'Rign' is registered (did you mean 'Ring'? the classes: Ring, \"Ring 4\")"},
    {"AControlByteInAText", [](std::string s) { return replaced(s, "s:Sky", "s:S\x01y"); }, "the name is not a text"},
    {"ResourceNotDefined", [](std::string s) { return replaced(s, "stop 0x1.5555555555555p-2 0x1.9p+6 0x1p-1 3 0",
                                                               "stop 0x1.5555555555555p-2 0x1.9p+6 0x1p-1 3 7"); },
     "no custom colour 7 before this line"},
    {"SymbolNotDefined", [](std::string s) { return replaced(s, "instance 0", "instance 2"); },
     "no symbol 2 before this line"},
    {"SymbolNamedTwice", [](std::string s) { return replaced(s, "symbol s:Inner", "symbol s:Outer"); },
     "the symbol 'Outer' comes twice"},
    {"ViewWithoutTheStyleOfNewPaths", [](std::string s) { return replaced(s, "\nnewstyle ", "\nstyle "); },
     "expected 'newstyle', found 'style'"},
    {"ViewStyleNotANumber", [](std::string s) { return replaced(s, "\nview 0 1 ", "\nview 0 x "); },
     "the view style 'x' is not a whole number from -32768 to 32767"},
    {"NewStyleNamesNoCustomColour", [](std::string s) { return replaced(s, "\nnewstyle 1 3 0 ", "\nnewstyle 1 3 5 "); },
     "no custom colour 5 before this line"},
    {"SymbolDefinedTwice", [](std::string s) { return replaced(s, "definition 1", "definition 0"); },
     "the symbol 'Outer' is defined twice"},
};

// Gives GoogleTest a readable name for the parameter; without it a failure would print the
// struct's raw bytes.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// The error read reads, empty when it made a document.
template <typename Read>
std::string refusal(Read read) {
  try {
    // Only the reader's own error is turned into text. Any other exception passes through and
    // fails the test.
    read();
  } catch (const DocumentFileError& e) {
    return e.what();
  }
  // An empty answer contains none of the expected errors, so a spoiled file that opened after all
  // fails its test.
  return "";
}

// The error reading the bytes gives: the same on the same line whether they
// are read in memory or from the disk a chunk at a time.
std::string refusalInMemoryAndOnDisk(const std::string& bytes) {
  const std::string what = refusal([&] { kxhost::readDocumentFile(bytes, kClasses); });
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "spoiled.svg";
  std::ofstream(file, std::ios::binary) << bytes;
  // The error from the disk must equal the one from memory word for word, line number included.
  EXPECT_EQ(refusal([&] { kxhost::loadDocumentFile(file, kClasses); }), what);
  return what;
}

TEST_P(DamagedFile, IsRefusedWithOneErrorAndNoDocument) {
  const Damage& c = GetParam();
  const std::string saved = kxhost::documentFile(*everything(), kClasses);
  const std::string spoiled = c.spoil(saved);
  // A spoil that changed nothing would test the sound file, so the case stops here.
  ASSERT_NE(spoiled, saved);
  const std::string what = refusalInMemoryAndOnDisk(spoiled);
  EXPECT_NE(what.find(c.error), std::string::npos) << what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Line ends as editors and checkouts write them: the file opens, and saves
// back as the file with LF line ends, byte for byte.
struct LineEnds {
  const char* name;
  std::string (*change)(std::string);
};

// Leaves what comes before from as it is, which makes files of mixed line ends: "a\nb\n" from 2
// becomes "a\nb\r\n". The start must lie within the text, as substr throws past its end.
std::string crLfFrom(std::string s, size_t from) {
  std::string out = s.substr(0, from);
  for (char c : std::string_view(s).substr(from)) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Three places for the change to begin: the first line of the file, the line of the records'
// element, and the first record, where the element's own line still ends in LF.
const LineEnds kLineEnds[] = {
    {"CrLf", [](std::string s) { return crLfFrom(s, 0); }},
    {"CrLfFromTheRecords", [](std::string s) { return crLfFrom(s, s.find("<kxhost:document")); }},
    {"CrLfAfterTheElementLine",
     [](std::string s) { return crLfFrom(s, s.find('\n', s.find("<kxhost:document")) + 1); }},
};

void PrintTo(const LineEnds& c, std::ostream* os) { *os << c.name; }

class OtherLineEnds : public ::testing::TestWithParam<LineEnds> {};

TEST_P(OtherLineEnds, OpenAndSaveBackAsTheLfFile) {
  const std::string saved = kxhost::documentFile(*everything(), kClasses);
  const std::string changed = GetParam().change(saved);
  ASSERT_NE(changed, saved);
  // Saving goes back to LF throughout, so the result is compared with the file before its line
  // ends were changed.
  EXPECT_EQ(kxhost::documentFile(*kxhost::readDocumentFile(changed, kClasses), kClasses), saved);
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "line-ends.svg";
  std::ofstream(file, std::ios::binary) << changed;
  EXPECT_EQ(kxhost::documentFile(*kxhost::loadDocumentFile(file, kClasses), kClasses), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherLineEnds, ::testing::ValuesIn(kLineEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A hostile file is refused as promptly and briefly as any: the refusal
// quotes a few dozen bytes of a word, escaped, and reads whole; a line past
// the longest record is named at its line.
struct Hostile {
  const char* name;
  std::string (*spoil)(std::string);
  // A string rather than a literal, because many of the errors are put together from kLongQuoted.
  std::string error;
};

// Has to stand above kLongQuoted and kHostile: globals of one source file are initialized in the
// order they are defined, and the table copies the quoted form as it is built.
const std::string kLong(200000, 'W');
// The form a message gives a long word: its first kQuotedWordBytes bytes, dots, and the full
// length. The length is written out, so it must change along with kLong.
const std::string kLongQuoted = "'" + std::string(kxhost::kQuotedWordBytes, 'W') + "...' (200000 bytes)";

std::string everyLineEndReplaced(std::string s, char by) {
  std::replace(s.begin(), s.end(), '\n', by);
  return s;
}

// NulInAWord gives its string a length of 9, since without one the literal would end at the NUL.
// The control bytes start a terminal sequence and must come out as \x escapes. With CR alone as
// line end throughout, the element's line never ends and no document is found; with CR only in the
// records, the document is found but its one long line has no end.
const Hostile kHostile[] = {
    {"LongClassName", [](std::string s) { return replaced(s, "plugin s:Ring ", "plugin s:" + kLong + " "); },
     "no plug-in class " + kLongQuoted + " is registered (the classes: Ring, \"Ring 4\")"},
    {"NulInAWord", [](std::string s) { return replaced(s, "0x1.8p+3", std::string("0x1\0.8p+3", 9)); },
     "the font size '0x1\\x00.8p+3' is not a real of this build"},
    {"ControlBytesInARecord", [](std::string s) { return replaced(s, "\nprops ", "\n\x1b[2J\xc2\x9b\xffprops "); },
     "unknown record '\\x1B[2J\\xC2\\x9B\\xFFprops' in art of kind 1"},
    {"LongRecord", [](std::string s) { return replaced(s, "\nprops ", "\n" + kLong + " "); },
     "unknown record " + kLongQuoted + " in art of kind 1"},
    {"LongRecordWhereOneIsExpected", [](std::string s) { return replaced(s, "\nseg ", "\n" + kLong + " "); },
     "expected 'seg', found " + kLongQuoted},
    {"LongVersion", [](std::string s) { return replaced(s, "kxdocument 1", "kxdocument " + kLong); },
     "a document of version " + kLongQuoted + " is not known"},
    {"LongInteger", [](std::string s) { return replaced(s, "art 3\n", "art " + kLong + "\n"); },
     "the art kind " + kLongQuoted + " is not a whole number from 1 to 13"},
    {"LongReal", [](std::string s) { return replaced(s, "0x1.8p+3", kLong); },
     "the font size " + kLongQuoted + " is not a real of this build"},
    {"LongSymbolNameTwice",
     [](std::string s) {
       // Both symbols get the same long name, so that the clash is found at the second of them.
       return replaced(replaced(s, "symbol s:Inner", "symbol s:" + kLong), "symbol s:Outer", "symbol s:" + kLong);
     },
     "the symbol " + kLongQuoted + " comes twice"},
    {"LongKeyTwice",
     [](std::string s) { return replaced(replaced(s, "s:int 1 ", "s:" + kLong + " 1 "), "s:bool 2 ", "s:" + kLong + " 2 "); },
     "the key " + kLongQuoted + " comes twice"},
    {"LongTagType", [](std::string s) { return replaced(s, "s:i s:integer ", "s:i s:" + kLong + " "); },
     "the tag's value is not of its type " + kLongQuoted},
    {"LongEntryValue", [](std::string s) { return replaced(s, "s:int 1 i:-3", "s:int 1 " + kLong); },
     "the entry's value " + kLongQuoted + " is not one the file can hold"},
    {"CrOnlyLineEnds", [](std::string s) { return everyLineEndReplaced(s, '\r'); },
     "no document in the file (no element of the namespace urn:x-kxhost:document)"},
    {"CrOnlyLineEndsInTheRecords",
     [](std::string s) {
       // The element's line before this point keeps its LF.
       const size_t from = s.find("kxdocument");
       return s.substr(0, from) + everyLineEndReplaced(s.substr(from), '\r');
     },
     "the last line has no end"},
    {"ALineLongerThanAnyRecord",
     [](std::string s) { return replaced(s, "s:Back ", "s:" + std::string(kxhost::docfile::kMaxRecordBytes, 'B') + " "); },
     "the line is longer than any record (more than " + std::to_string(kxhost::docfile::kMaxRecordBytes) + " bytes)"},
};

void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

class HostileFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, IsRefusedBrieflyWithAWholeMessage) {
  const Hostile& c = GetParam();
  const std::string what = refusalInMemoryAndOnDisk(c.spoil(kxhost::documentFile(*everything(), kClasses)));
  EXPECT_NE(what.find(c.error), std::string::npos) << what;
  // The words are up to 200000 bytes long and more, so this holds only if the message cuts them.
  EXPECT_LE(what.size(), 200u) << what;
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and count
  // as a control byte.
  EXPECT_TRUE(std::none_of(what.begin(), what.end(), [](char b) { return static_cast<unsigned char>(b) < 0x20; }))
      << what;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFile, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// A record the reader would refuse is never written: a name whose escaped
// bytes pass the longest record fails the save, keeping the earlier file;
// written in place (a second link), the refusal says the earlier file is back.
TEST(DocumentFile, ARecordLongerThanTheReaderTakesIsNotSaved) {
  Document d;
  const ArtId named = make(d, kGroupArt, kNoArt);
  // Each '%' is three bytes in the records, one in the drawing.
  d.editProps(named).name = std::string(kxhost::docfile::kMaxRecordBytes / 3 + 1, '%');
  // A third of the bound plus one character, at three bytes each, always passes the bound: for a
  // bound of 10 that is 4 characters and 12 bytes.
  const std::string said = "a record of the document would be longer than the reader takes (";
  const std::string bound = " bytes, past the bound of " + std::to_string(kxhost::docfile::kMaxRecordBytes) + ")";
  for (const bool inPlace : {false, true}) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "named.svg";
    std::ofstream(file, std::ios::binary) << "earlier";
    // With a second link the save cannot put a new file in the old one's place without parting the
    // two names, so it writes into the file itself and has to restore it on failure.
    if (inPlace) std::filesystem::create_hard_link(file, folder.path() / "link.svg");
    const kxhost::SaveAnswer answer = kxhost::saveDocumentFile(d, kClasses, file);
    EXPECT_EQ(answer.err, kIOErr);
    EXPECT_TRUE(answer.reason.starts_with(said)) << answer.reason;
    EXPECT_TRUE(answer.reason.ends_with(inPlace ? bound + "; the earlier file is put back" : bound)) << answer.reason;
    EXPECT_EQ(kxhost::readFileText(file, 100, "too large"), "earlier");
    // The file and, where there is one, its link: the failed save leaves no file of its own
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), inPlace ? 2 : 1);
  }
}

// A reader given no list of the classes says that none is registered.
TEST(DocumentFile, AClassRefusedWhereNoneIsRegisteredSaysSo) {
  const std::string saved = kxhost::documentFile(*everything(), kClasses);
  // The third function is left out, and no name is found.
  const kxhost::PluginClassNames unlisted{kClasses.nameOf, [](const std::string&) -> AIPluginGroupHandle { return nullptr; }};
  const std::string what = refusal([&] { kxhost::readDocumentFile(saved, unlisted); });
  // Ring 4 is named and not Ring, as its object lies in front and is read first.
  EXPECT_NE(what.find("no plug-in class 'Ring 4' is registered (none is)"), std::string::npos) << what;
}

// Saving streams the file as it is made: the bytes are those of the file
// made whole in memory, deep art costs no more indentation than art nested
// to a bound, and a save that cannot write says so.
ArtId strokedPath(Document& d, ArtId into, int anchors) {
  // Builds a closed path with a thin grey stroke, large or small as the test needs.
  const ArtId id = make(d, kPathArt, into);
  std::vector<AIPathSegment> s(size_t(anchors), AIPathSegment{});
  for (int i = 0; i < anchors; ++i) {
    // Thirds and sevenths fill all the digits of a real unless they come out whole, so a few
    // thousand anchors make a large file. Anchor 10 lies at 10/3 and 3/7.
    const AIReal x = AIReal(i) / 3, y = AIReal(i % 7) / 7;
    s[size_t(i)] = {{x, y}, {x - 1, y}, {x + 1, y}, false};
  }
  EXPECT_EQ(d.setGeometry(id, std::move(s), true), kNoErr);
  d.editProps(id).style.strokePaint = true;
  d.editProps(id).style.stroke.color.kind = kGrayColor;
  d.editProps(id).style.stroke.width = 1;
  return id;
}

// Groups nested depth deep, a small path in each, made from the inside out:
// art made deep down costs a walk up to its layer.
// Groups nested so deep, the innermost and every pathEvery-th holding a path.
std::unique_ptr<Document> nestedGroups(int depth, int pathEvery = 1) {
  // A depth of 3 makes the innermost group first, then a second that takes it in, then a third
  // that takes in the second. The group moved is at the top level each time, so no step has to
  // walk the nest. pathEvery must not be 0; as 0 is a multiple of any other number, the innermost
  // group gets a path whatever the value.
  auto d = std::make_unique<Document>();
  ArtId inner = kNoArt;
  for (int i = 0; i < depth; ++i) {
    const ArtId group = make(*d, kGroupArt, kNoArt);
    // The path goes in before the nested group, which then lands below it: a group's last child is
    // the next group inwards.
    if (i % pathEvery == 0) strokedPath(*d, group, 3);
    if (inner != kNoArt) {
      EXPECT_EQ(d->reorderArt(inner, kPlaceInsideOnBottom, group), kNoErr);
    }
    inner = group;
  }
  return d;
}

// Needs a file in which no line is empty or blank throughout, since for such a line
// find_first_not_of gives npos, the largest size_t, and that would win.
size_t widestIndent(const std::string& file) {
  size_t widest = 0;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) widest = std::max(widest, line.find_first_not_of(' '));
  return widest;
}


TEST(DocumentFile, WritesTheBytesOfTheFileMadeInMemory) {
  // Many chunks of records, of path data and of definitions: a clipped
  // group, and strokes inside their paths clipped by them.
  Document d;
  for (int i = 0; i < 16; ++i) strokedPath(d, kNoArt, 1000);
  const ArtId clipped = make(d, kGroupArt, kNoArt);
  d.editProps(clipped).clipped = true;
  // The mask is made first and has 10000 anchors, so its path data alone runs over a long stretch
  // of the file.
  const ArtId mask = strokedPath(d, clipped, 10000);
  d.editProps(mask).attributes |= kArtIsClipMask;
  for (int i = 0; i < 4; ++i) d.editProps(strokedPath(d, clipped, 5000)).strokeAlignment = kStrokeInside;
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "streamed.svg";

  ASSERT_EQ(kxhost::saveDocumentFile(d, kClasses, file), kNoErr);
  const std::string saved = kxhost::readFileText(file, uint64_t(1) << 30, "too large");
  // Makes sure that the document is large enough to cross the border between chunks several times;
  // a small one would prove nothing about streaming.
  EXPECT_GT(saved.size(), 8 * kxhost::TextOut::kChunkBytes) << saved.size();
  // The same bytes whether written to the disk in chunks or gathered in memory.
  EXPECT_EQ(saved, kxhost::documentFile(d, kClasses));
  EXPECT_EQ(kxhost::documentFile(*kxhost::readDocumentFile(saved, kClasses), kClasses), saved);
}

// The writer holds the reader's bound as it streams: a document past it is
// refused, naming the size it reached and the bound, the earlier file kept.
TEST(DocumentFile, ASavePastTheBoundKeepsTheEarlierFile) {
  Document d;
  for (int i = 0; i < 16; ++i) strokedPath(d, kNoArt, 1000);
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "bounded.svg";
  const std::string earlier = kxhost::documentFile(*nestedGroups(3), kClasses);
  std::ofstream(file, std::ios::binary) << earlier;
  // One byte more than a chunk: a first full chunk still fits, and the refusal comes as the
  // document goes on past it.
  const uint64_t bound = kxhost::TextOut::kChunkBytes + 1;

  const kxhost::SaveAnswer answer = kxhost::saveDocumentFile(d, kClasses, file, bound);
  EXPECT_EQ(answer.err, kIOErr);
  const std::string said = "the file would be larger than a document can be (it reached ";
  ASSERT_TRUE(answer.reason.starts_with(said)) << answer.reason;
  // The number follows the fixed words directly, and stoull stops at the blank after it.
  EXPECT_GT(std::stoull(answer.reason.substr(said.size())), bound) << answer.reason;
  EXPECT_TRUE(answer.reason.ends_with(" bytes, past the bound of " + std::to_string(bound) + ")")) << answer.reason;
  EXPECT_EQ(kxhost::readFileText(file, uint64_t(1) << 30, "too large"), earlier);
  // No half-written file is left beside the earlier one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(DocumentFile, IndentsNestingUpToABound) {
  // Ten levels more at two spaces each make 20.
  EXPECT_EQ(widestIndent(kxhost::documentFile(*nestedGroups(20), kClasses)),
            widestIndent(kxhost::documentFile(*nestedGroups(10), kClasses)) + 20)
      << "two spaces a level while shallow";
  // By 100 levels the bound is reached, so 200 are indented no further. Without a bound, the
  // blanks would grow with the square of the depth.
  EXPECT_EQ(widestIndent(kxhost::documentFile(*nestedGroups(200), kClasses)),
            widestIndent(kxhost::documentFile(*nestedGroups(100), kClasses)));
}

// Nesting deeper than the C++ stack could take a level a frame is written
// and read with stacks of the walks' own.
TEST(DocumentFile, AGroupNested3000DeepOpensToTheSameBytes) {
  // A path in each group, so both the way down and the way back up through the levels have
  // something to write.
  const std::string saved = kxhost::documentFile(*nestedGroups(3000), kClasses);
  EXPECT_EQ(kxhost::documentFile(*kxhost::readDocumentFile(saved, kClasses), kClasses), saved);
}

// Nesting deeper than the C++ stack could take a level a frame, with paths
// all the way down: made, saved, opened, its innermost path selected (so every
// group around it is too), bounded, moved and saved again, each step walking
// the levels once.
TEST(DocumentFile, AGroupNested100000DeepIsSavedOpenedSelectedBoundedAndMoved) {
  constexpr int kDepth = 100000;
  // A path in every tenth group, 10000 in all, keeps the file smaller than one in each would.
  const std::string saved = kxhost::documentFile(*nestedGroups(kDepth, 10), kClasses);
  // Counted in the text itself: one record of kind 1 and one bare g element for each group. The
  // layer must add to neither count.
  size_t groups = 0, drawn = 0;
  for (size_t at = 0; (at = saved.find("\nart 1\n", at)) != std::string::npos; ++at) ++groups;
  for (size_t at = 0; (at = saved.find("<g>\n", at)) != std::string::npos; ++at) ++drawn;
  EXPECT_EQ(groups, size_t(kDepth));
  EXPECT_EQ(drawn, size_t(kDepth));

  // Compared by their records, without the drawing that doubles the file.
  const auto opened = kxhost::readDocumentFile(saved, kClasses);
  const std::string records = kxhost::documentRecords(*opened, kClasses);
  // The opened document's records must stand in the saved file as one unbroken piece.
  ASSERT_NE(saved.find(records), std::string::npos) << "saved again, the same bytes";
  // The group made last took in all the others and is the one thing in the layer.
  const ArtId outermost = opened->node(opened->layers().front()).first;
  // Follows the last child down, which is the nested group at each level. The innermost group has
  // a path as its last child, and that ends the loop.
  ArtId innermost = outermost;
  while (opened->node(innermost).kind == kGroupArt) innermost = opened->node(innermost).last;
  ASSERT_EQ(opened->node(innermost).kind, kPathArt);
  opened->setUserAttr(innermost, kArtSelected, kArtSelected);
  EXPECT_TRUE(opened->userAttr(outermost) & kArtSelected);
  // The paths have the same shape and place, so the selected innermost one has the same left and
  // right edges as the whole nest.
  const kxhost::doc::Box all = kxhost::doc::artBounds(*opened, outermost, nullptr, kVisibleBounds);
  const kxhost::doc::Box before = kxhost::doc::selectionBounds(*opened, kVisibleBounds);
  EXPECT_EQ(before.rect().left, all.rect().left);
  EXPECT_EQ(before.rect().right, all.rect().right);

  // A move of 64 to the right and nothing else.
  const AIRealMatrix right{1, 0, 0, 1, 64, 0};
  ASSERT_EQ(kxhost::doc::transformArt(*opened, outermost, right, 1, kTransformObjects), kNoErr);
  EXPECT_NEAR(kxhost::doc::selectionBounds(*opened, kVisibleBounds).rect().left, before.rect().left + 64, 1e-9);
  // Makes sure that the move changed the records, without which the comparison after the undo
  // would show nothing.
  EXPECT_NE(kxhost::documentRecords(*opened, kClasses), records);
  opened->undoChanges();
  EXPECT_EQ(kxhost::documentRecords(*opened, kClasses), records) << "the selection and the move undone";
}

// A file that cannot be opened is not found; one whose writes fail (a full
// disk) is an I/O error.
struct Unwritable {
  const char* what;
  std::filesystem::path file;
  AIErr answer;
};

// The device /dev/full opens like a file and fails each write as a full disk does, so it gets past
// the opening that stops the other two.
const Unwritable kUnwritable[] = {
    {"a folder", std::filesystem::temp_directory_path(), kFileNotFoundErr},
    {"in a folder that is missing", std::filesystem::temp_directory_path() / "kx-no-such-folder" / "file.svg",
     kFileNotFoundErr},
    {"a device whose writes fail", "/dev/full", kIOErr},
};

class UnwritableFile : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableFile, IsAFailedSave) {
  // Asks for the folder first, because the file in the missing folder does not exist either and
  // must not be skipped.
  if (GetParam().file.parent_path() == "/dev" && !std::filesystem::exists(GetParam().file))
    GTEST_SKIP() << "no such device here";
  // Both ways of saving must give the same answer for the same place.
  EXPECT_EQ(kxhost::saveDocumentFile(*nestedGroups(3), kClasses, GetParam().file), GetParam().answer) << GetParam().what;
  EXPECT_EQ(kxhost::saveDocumentSvg(*nestedGroups(3), GetParam().file), GetParam().answer) << GetParam().what;
}

// Named by number, since the descriptions have blanks in them and a test's name may not.
INSTANTIATE_TEST_SUITE_P(Cases, UnwritableFile, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
