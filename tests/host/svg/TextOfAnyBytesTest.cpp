// The drawing is well-formed XML whatever bytes a text or a name holds, as a
// real XML parser reads it: each bad UTF-8 sequence is drawn as one U+FFFD,
// as are the characters XML forbids; the document's records keep the bytes,
// so the file opens to the same text and saves to the same file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "AIArt.h"
#include "AILayer.h"
#include "AISymbol.h"
#include "FakePlugin.h"
#include "docfile/DocumentFile.h"
#include "document/Document.h"
#include "support/XmlParse.h"
#include "svg/SvgWriter.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;

// Puts byte strings that may not be UTF-8 into a document's text and names and reads the written
// output back with an XML parser. Each row of kBytes runs through two tests: one compares the
// drawing with the replaced text, the other saves, reopens and saves again to see that the bytes
// survive. The last test takes the same path through the plug-in suites and files on disk, which
// are read in binary so that two saves compare byte for byte.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

struct Bytes {
  const char* name;
  // A std::string and not a char pointer, since the ControlBytes row has a zero byte inside and
  // gives its length, 7, explicitly.
  std::string bytes;
  std::string drawn;  // as the parser gives it back
};

// A sequence that starts well and breaks off counts as one: in E2 82 z the first two bytes become
// a single U+FFFD and z is kept. Bytes that cannot start or continue a valid sequence count
// singly: C0 AF gives two, and ED A0 80 gives three because A0 may not follow ED.
const Bytes kBytes[] = {
    {"Latin1", "caf\xE9", "caf" + kR},
    {"Latin1BeforeAscii", "\xE9t\xE9 ok", kR + "t" + kR + " ok"},
    {"TruncatedInTheMiddle", "a\xE2\x82z", "a" + kR + "z"},
    {"TruncatedAtTheEnd", "a\xF0\x9F\x98", "a" + kR},
    {"LoneContinuations", "\x80\xBF", kR + kR},
    {"OverlongSlash", "\xC0\xAF", kR + kR},
    {"OverlongThreeBytes", "\xE0\x80\xAF", kR + kR + kR},
    {"Surrogate", "\xED\xA0\x80", kR + kR + kR},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", kR + kR + kR + kR},
    {"NeverALead", "\xF5\xFF", kR + kR},
    {"ControlBytes",
     std::string("a\x01"
                 "b\x1F"
                 "c\0d",
                 7),
     "a" + kR + "b" + kR + "c" + kR + "d"},
    {"NonCharactersXmlForbids", "\xEF\xBF\xBE\xEF\xBF\xBF", kR + kR},
    {"ValidMultiByte", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80 \xEF\xBF\xBD",
     "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80 \xEF\xBF\xBD"},
    {"Markup", "<a href=\"x\">&amp;</a> ]]>", "<a href=\"x\">&amp;</a> ]]>"},
    {"Blanks", "a\tb\nc\rd", "a\tb\nc\rd"},
};

class TextOfAnyBytes : public ::testing::TestWithParam<Bytes> {
 protected:
  // A text frame holding the bytes, on a layer named by them.
  static std::unique_ptr<Document> documentWith(const std::string& bytes) {
    auto d = std::make_unique<Document>();
    ArtId text;
    EXPECT_EQ(d->newArt(kTextFrameArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
    d->editProps(text).text = bytes;
    d->editProps(text).name = bytes;
    // A new document already has a layer, and the text frame was placed on it.
    d->editProps(d->layers()[0]).name = bytes;
    return d;
  }
};

TEST_P(TextOfAnyBytes, IsDrawnWellFormedWithAReplacementPerBadSequence) {
  const XmlReading drawing = parseXml(kxhost::documentSvg(*documentWith(GetParam().bytes)));
  ASSERT_TRUE(drawing.wellFormed) << drawing.error;
  ASSERT_NE(drawing.first("text"), nullptr);
  EXPECT_EQ(drawing.first("text")->text, GetParam().drawn);
  ASSERT_NE(drawing.first("g"), nullptr);
  // The layer is the first g element and carries its name as an attribute. A parser turns a
  // literal tab or line break in an attribute into a space, so the Blanks row passes only if they
  // are written as character references.
  EXPECT_EQ(drawing.first("g")->attributes.at("data-layer"), GetParam().drawn);
}

TEST_P(TextOfAnyBytes, IsKeptByTheRecordsAndOpensToTheSameBytes) {
  const kxhost::PluginClassNames classes;
  const std::string file = kxhost::documentFile(*documentWith(GetParam().bytes), classes);
  const XmlReading reading = parseXml(file);
  ASSERT_TRUE(reading.wellFormed) << reading.error;
  const auto opened = kxhost::readDocumentFile(file, classes);
  // The frame is the only art on the layer, so it is reached as the layer's first child.
  const ArtId layer = opened->layers()[0];
  EXPECT_EQ(opened->node(layer).props->name, GetParam().bytes);
  EXPECT_EQ(opened->node(opened->node(layer).first).props->text, GetParam().bytes);
  EXPECT_EQ(opened->node(opened->node(layer).first).props->name, GetParam().bytes);
  // Saving the reopened document must give the same text again, so a round trip neither drops nor
  // adds anything, even outside the fields checked above.
  EXPECT_EQ(kxhost::documentFile(*opened, classes), file);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextOfAnyBytes, ::testing::ValuesIn(kBytes),
                         [](const auto& info) { return std::string(info.param.name); });

// Names a plug-in hands the host in another encoding: a layer's title, an
// art's name and a symbol's name, set through the suites.
class NamesFromThePlugin : public HostWithFakePlugin {
 protected:
  // The base class is constructed before these initialisers run, so plugin is ready to hand out
  // suites.
  const AILayerSuite* layers = plugin.suite<AILayerSuite>(kAILayerSuite, 14);
  const AIArtSuite* arts = plugin.suite<AIArtSuite>(kAIArtSuite, 19);
  const AISymbolSuite* symbols = plugin.suite<AISymbolSuite>(kAISymbolSuite, 2);
};

TEST_F(NamesFromThePlugin, InAnotherEncodingAreDrawnWellFormedAndKeptToTheByte) {
  // FC can never start a sequence, and E0 is cut short by the space after it, so each is drawn as
  // one U+FFFD. 7F is a control character that XML 1.0 allows, so it stays.
  const char* const latin1 = "Entw\xFCrfe \xE0 la carte\x7F";
  host.newDocument();
  AILayerHandle layer = nullptr;
  ASSERT_EQ(layers->GetCurrentLayer(&layer), kNoErr);
  ASSERT_EQ(layers->SetLayerTitle(layer, latin1), kNoErr);
  AIArtHandle path = nullptr;
  ASSERT_EQ(arts->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
  ASSERT_EQ(arts->SetArtName(path, latin1), kNoErr);
  AISymbolHandle symbol = nullptr;
  ASSERT_EQ(symbols->NewSymbol(path, latin1, &symbol), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);

  const std::filesystem::path file = home.path() / "names.svg";
  ASSERT_EQ(host.saveDocument(file), kNoErr);
  const std::string saved = contents(file);
  const XmlReading reading = parseXml(saved);
  ASSERT_TRUE(reading.wellFormed) << reading.error;
  EXPECT_EQ(reading.first("g")->attributes.at("data-layer"), "Entw" + kR + "rfe " + kR + " la carte\x7F");

  host.openDocument(file);
  char name[64] = {};
  // The layer is fetched again because the earlier handle belongs to the document that was open
  // before.
  ASSERT_EQ(layers->GetCurrentLayer(&layer), kNoErr);
  ASSERT_EQ(layers->GetLayerTitle(layer, name, sizeof name), kNoErr);
  EXPECT_STREQ(name, latin1);
  ASSERT_EQ(symbols->GetNthSymbol(0, &symbol), kNoErr);
  ASSERT_EQ(symbols->GetSymbolName(symbol, name, sizeof name), kNoErr);
  EXPECT_STREQ(name, latin1);
  // A second file, so that the first stays as it was for the comparison.
  ASSERT_EQ(host.saveDocument(home.path() / "again.svg"), kNoErr);
  EXPECT_EQ(contents(home.path() / "again.svg"), saved);
}

}  // namespace
