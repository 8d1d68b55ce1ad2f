// Reads the document's records back (see DocumentWriter.cpp) into a new
// document. The text is untrusted: every word is checked for its kind and
// range, every count against what follows and what the host allows, and the
// first fault is thrown with its line; the document is handed over only when
// the whole text was read. The text comes a line at a time (RecordLines.h),
// so that what reading holds follows the document, not the file.
#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

#include "DocumentFile.h"
#include "DocumentRecords.h"
#include "NameChoices.h"
#include "QuotedWord.h"
#include "RecordLines.h"
#include "RecordTokens.h"
#include "document/DocumentLimits.h"
#include "document/Symbols.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::kNoArt;
using namespace docfile;

using doc::kMaxGradientStops;
using doc::kMaxPathSegments;
using doc::kMaxPluginDataBytes;

// A line longer than any record: judged where it is, whatever follows.
class LineTooLong : public DocumentFileError {
 public:
  using DocumentFileError::DocumentFileError;
};

// Reads one document in one pass. next() fetches a line and splits it into words_; the record
// functions then take words by index, or one after another through at_. Resources and symbols are
// stored in file order, so that a later record names them by position. References between records
// are resolved at once, except dictionary entries naming art, which wait in artEntries_. A fault
// is thrown from wherever it is found, and the half-made document goes with read()'s local
// pointer.
class Reader {
 public:
  Reader(RecordLines& lines, const PluginClassNames& classes, size_t firstLine)
      : lines_(lines), classes_(classes), lineNumber_(firstLine - 1) {}

  // The order of the sections is fixed: resources before the styles that use them, symbol names
  // before their instances, layers last. Each section function starts on a line already fetched
  // and leaves the first line it does not know as the current one for the next section.
  std::unique_ptr<Document> read() {
    expectLine(kMagic, 2);
    if (word(1) != std::to_string(kVersion)) fail("a document of version " + quotedWord(word(1)) + " is not known");
    expectLine("document", 4);
    doc::DocumentSettings settings;
    auto d = std::make_unique<Document>(settings);
    d_ = d.get();
    d_->setReading(true);
    if (d_->setRulerUnits(int16_t(integer(1, 0, 5, "ruler units")))) fail("the ruler units cannot be set");
    if (d_->setColorModel(int16_t(integer(2, 0, 2, "colour model")))) fail("the colour model cannot be set");
    // Only its range can be checked here. Whether such a layer exists is known once the layers are
    // read, so the index is kept until then.
    const int64_t current = integer(3, 0, INT32_MAX, "current layer");
    next();
    resources();
    view();
    symbolDefinitions();
    std::vector<ArtId> layers;
    while (word(0) == "layer") {
      expectWords(2);
      ArtId layer = kNoArt;
      // A new document already has one layer, and the first record fills it. Later ones are placed
      // below the one before, so the file lists layers from top to bottom.
      if (layers.empty()) layer = d_->layers().front();
      else if (d_->insertLayer(layers.back(), kPlaceBelow, &layer)) fail("the layer cannot be made");
      if (integer(1, kGroupArt, kGroupArt, "layer kind") != kGroupArt) fail("a layer is a group");
      layers.push_back(layer);
      art(layer);
      next();
    }
    if (layers.empty()) fail("a document needs a layer");
    if (word(0) != "eof" || words_.size() != 1) fail("unknown record " + quotedWord(word(0)));
    // The index counts from 0: with three layers, 2 is the last accepted and 3 is refused.
    if (size_t(current) >= layers.size()) fail("the current layer is not one of the layers");
    if (!lines_.atEnd()) fail("there is text after the end of the document");
    ignoreError(d_->setCurrentLayer(layers[size_t(current)]), DropReason::cannotFail);
    // Has to wait for the last layer, since an entry may name art that comes later in the file
    // than the entry itself.
    resolveArtEntries();
    d_->setReading(false);
    // The undo record and the pending state are cleared after the last edit, so that the document
    // is not handed over with the steps of its own reading in them.
    d_->undo().forget();
    d_->pending() = {};
    return d;
  }

 private:
  // A dictionary entry naming art, filled once all the art is read: the art
  // holding it, the dictionary (-1 the art's own, else 2 per effect: its
  // parameters, then its own information) and the key.
  struct ArtEntry {
    // The line the entry stood on, so that a fault found after the whole file was read still names
    // it.
    size_t line;
    ArtId art;
    int64_t dictionary;
    std::string key;
    // The art's position in numbered_, or -1 for an entry that names none.
    int64_t number;
  };

  [[noreturn]] void fail(const std::string& what) const {
    throw DocumentFileError("line " + std::to_string(lineNumber_) + ": " + what);
  }

  // Moves to the next line and makes its words the current ones. The old words are gone
  // afterwards, so a record that spans several lines must take what it needs from its first line
  // before calling this.
  void next() {
    std::string_view line;
    const RecordLines::Next got = lines_.next(line);
    ++lineNumber_;
    if (got == RecordLines::Next::ended) fail("the document ends too soon");
    if (got == RecordLines::Next::unended) fail("the last line has no end");
    // Thrown as its own type, which lets readFileRecords tell it from the other faults.
    if (got == RecordLines::Next::tooLong)
      throw LineTooLong("line " + std::to_string(lineNumber_) + ": the line is longer than any record (more than " +
                        std::to_string(kMaxRecordBytes) + " bytes)");
    words_.clear();
    for (size_t start = 0;;) {
      const size_t blank = line.find(' ', start);
      words_.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
      // Words are parted by exactly one blank. A blank at either end, two in a row, or an empty
      // line each give an empty word here, so after a successful call words_ has at least one word
      // and none is empty.
      if (words_.back().empty()) fail("an empty word");
      if (blank == std::string_view::npos) break;
      start = blank + 1;
    }
    at_ = 0;
  }
  // An index past the end gives an empty view. next() never stores one, so a missing word cannot
  // pass for a record's name.
  std::string_view word(size_t i) const { return i < words_.size() ? words_[i] : std::string_view(); }
  // The count includes the record's name, which the message leaves out: "layer" asks for 2 and is
  // reported as needing 1 value.
  void expectWords(size_t count) const {
    if (words_.size() != count)
      fail(quotedWord(word(0)) + " needs " + std::to_string(count - 1) + " values, not " +
           std::to_string(words_.size() - 1));
  }
  // With a count of 0 the length is left to the caller, as for "stop", whose colour makes it vary
  // and which ends with done().
  void expectLine(const char* record, size_t count = 0) {
    next();
    if (word(0) != record) fail("expected '" + std::string(record) + "', found " + quotedWord(word(0)));
    if (count) expectWords(count);
  }

  // Both bounds are allowed values. The casts to narrower types in the callers rely on this range
  // check having passed.
  int64_t integer(size_t i, int64_t low, int64_t high, const char* what) const {
    int64_t v = 0;
    if (!readInteger(word(i), low, high, v))
      fail(std::string("the ") + what + " " + quotedWord(word(i)) + " is not a whole number from " +
           std::to_string(low) + " to " + std::to_string(high));
    return v;
  }
  AIReal real(size_t i, const char* what) const {
    AIReal v = 0;
    if (!readReal(word(i), v)) fail(std::string("the ") + what + " " + quotedWord(word(i)) + " is not a real of this build");
    return v;
  }
  std::string text(size_t i, const char* what) const {
    std::string t;
    if (!readText(word(i), t)) fail(std::string("the ") + what + " is not a text");
    return t;
  }
  // The words of a record read one after another from at_.
  std::string_view take() {
    // The shortage is caught here and a surplus in done(). Together they stand in for expectWords
    // where the length depends on the values read.
    if (at_ >= words_.size()) fail(quotedWord(word(0)) + " has too few values");
    return words_[at_++];
  }
  int64_t takeInteger(int64_t low, int64_t high, const char* what) {
    // take() has already moved at_ on, hence at_ - 1 for the word just taken.
    take();
    return integer(at_ - 1, low, high, what);
  }
  AIReal takeReal(const char* what) {
    take();
    return real(at_ - 1, what);
  }
  bool takeFlag(const char* what) { return takeInteger(0, 1, what) != 0; }
  void done() const {
    if (at_ != words_.size()) fail(quotedWord(word(0)) + " has too many values");
  }

  template <typename Handle>
  Handle resource(const std::vector<Handle>& handles, const char* what) {
    // A position among the resources read so far, or -1 for none. References only point backwards:
    // while the second pattern is being read the list holds one handle, so 0 is accepted and 1,
    // the pattern itself, is refused. No resource can therefore contain itself.
    const int64_t index = takeInteger(-1, INT32_MAX, what);
    if (index == -1) return nullptr;
    if (size_t(index) >= handles.size()) fail(std::string("no ") + what + " " + std::to_string(index) + " before this line");
    return handles[size_t(index)];
  }

  AIRealMatrix takeMatrix() {
    AIRealMatrix m;
    for (AIReal* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty}) *v = takeReal("matrix value");
    return m;
  }

  // The kind decides how many words follow: a grey takes one, four inks take four, a pattern takes
  // its index and six matrix values. A kind without a case takes nothing more. The cursor is left
  // on the word after the colour, where the calling record goes on.
  AIColor takeColor() {
    AIColor c{};
    c.kind = static_cast<AIColorTag>(takeInteger(kGrayColor, kNoneColor, "colour kind"));
    switch (c.kind) {
      case kGrayColor:
        c.c.g.gray = takeReal("grey");
        break;
      case kFourColor:
        for (AIReal* v : {&c.c.f.cyan, &c.c.f.magenta, &c.c.f.yellow, &c.c.f.black}) *v = takeReal("ink");
        break;
      case kThreeColor:
        for (AIReal* v : {&c.c.rgb.red, &c.c.rgb.green, &c.c.rgb.blue}) *v = takeReal("intensity");
        break;
      case kPattern:
        c.c.p.pattern = resource(patterns_, "pattern");
        c.c.p.transform = takeMatrix();
        break;
      case kGradient:
        c.c.b.gradient = resource(gradients_, "gradient");
        c.c.b.matrix = takeMatrix();
        break;
      case kCustomColor:
        c.c.c.color = resource(customColors_, "custom colour");
        c.c.c.tint = takeReal("tint");
        break;
      default:
        break;
    }
    return c;
  }

  void resources() {
    auto& r = d_->editResources();
    // The three kinds may come mixed and in any order; the first line of another kind ends the
    // loop and stays current for view().
    for (;; next()) {
      at_ = 1;
      if (word(0) == "custom") {
        doc::CustomColor c;
        c.name = text(at_++, "name");
        c.color.kind = int16_t(takeInteger(kCustomFourColor, kCustomThreeColor, "custom colour kind"));
        // Four values are taken whichever of the custom kinds was read, and both kinds keep them
        // through the four-ink member.
        auto& f = c.color.c.f;
        for (AIReal* v : {&f.cyan, &f.magenta, &f.yellow, &f.black}) *v = takeReal("ink");
        done();
        customColors_.push_back(r.customColors.add(c));
      } else if (word(0) == "pattern") {
        doc::Pattern p;
        p.name = text(at_++, "name");
        p.color = takeColor();
        done();
        patterns_.push_back(r.patterns.add(p));
      } else if (word(0) == "gradient") {
        doc::Gradient g;
        g.name = text(at_++, "name");
        g.type = int16_t(takeInteger(kLinearGradient, kRadialGradient, "gradient type"));
        const int64_t stops = takeInteger(0, kMaxGradientStops, "stop count");
        // The count is all that is kept of this line, since the stops that follow replace its
        // words. Stops are added as their lines arrive, so a large count in a short file ends in a
        // refusal and reserves no memory.
        done();
        for (int64_t k = 0; k < stops; ++k) {
          expectLine("stop");
          at_ = 1;
          AIGradientStop s{};
          s.midPoint = takeReal("mid point");
          s.rampPoint = takeReal("ramp point");
          s.opacity = takeReal("opacity");
          s.color = takeColor();
          done();
          g.stops.push_back(s);
        }
        // Added only after its stops are read, so a stop's colour can name earlier gradients but
        // not this one.
        gradients_.push_back(r.gradients.add(g));
      } else {
        return;
      }
    }
  }

  // The view and the style of new paths; a file without them opens with the
  // host's own.
  void view() {
    // Nothing is consumed when the line is another record. Once there is a "view", though, a
    // "newstyle" has to follow it directly.
    if (word(0) != "view") return;
    expectWords(8);
    at_ = 1;
    doc::DocumentView& v = d_->view();
    v.showGuides = takeFlag("guides switch");
    v.style = int16_t(takeInteger(INT16_MIN, INT16_MAX, "view style"));
    v.viewOrigin.h = takeReal("view origin");
    v.viewOrigin.v = takeReal("view origin");
    v.zoom = takeReal("zoom");
    v.pixels.h = int32_t(takeInteger(INT32_MIN, INT32_MAX, "view width"));
    v.pixels.v = int32_t(takeInteger(INT32_MIN, INT32_MAX, "view height"));
    next();
    if (word(0) != "newstyle") fail("expected 'newstyle', found " + quotedWord(word(0)));
    style(d_->currentStyle());
    next();
  }

  // The symbols' names, the Symbols panel's choice, then each symbol's art,
  // read at the bottom of the first layer and taken out of it.
  void symbolDefinitions() {
    // All names come before any definition, so the art of one symbol can hold an instance of
    // another, even of one defined later. Until its definition is read a symbol's art is kNoArt,
    // which serves both to find a second definition and, at the end, a missing one.
    auto& table = d_->editResources().symbols;
    for (; word(0) == "symbol"; next()) {
      expectWords(2);
      const std::string name = text(1, "symbol name");
      if (name.empty()) fail("a symbol needs a name");
      if (doc::findSymbol(*d_, name)) fail("the symbol " + quotedWord(name) + " comes twice");
      symbols_.push_back(table.add({name, kNoArt}));
    }
    if (word(0) == "chosen") {
      at_ = 1;
      while (at_ < words_.size()) d_->editResources().selectedSymbols.push_back(resource(symbols_, "symbol"));
      next();
    }
    for (; word(0) == "definition"; next()) {
      expectWords(2);
      // Without symbols the range below would run from 0 to -1 and its message would make no
      // sense.
      if (symbols_.empty()) fail("a definition without a symbol");
      doc::Symbol& symbol = *table.get(symbols_[size_t(integer(1, 0, int64_t(symbols_.size()) - 1, "symbol"))]);
      if (symbol.art != kNoArt) fail("the symbol " + quotedWord(symbol.name) + " is defined twice");
      expectLine("art");
      art(child(d_->layers().front()));
      // child() puts art at the bottom, so the layer's last child is the object just read.
      // Detaching it leaves the layer as it was before the layer's own record is read. The art
      // keeps its numbers in numbered_: a definition of a group with one path takes 0 and 1, and
      // the next art read is 2.
      symbol.art = d_->node(d_->layers().front()).last;
      d_->detach(symbol.art);
    }
    for (size_t i = 0; i < symbols_.size(); ++i)
      if (table.nthValue(i).art == kNoArt) fail("the symbol " + quotedWord(table.nthValue(i).name) + " has no art");
  }

  // Shared by "newstyle" and "style" lines, which hold the same values in the same order. It
  // writes straight into the style, so a fault leaves it half filled; the document is then dropped
  // with it.
  void style(AIPathStyle& s) {
    at_ = 1;
    s.fillPaint = takeFlag("fill switch");
    s.fill.color = takeColor();
    s.fill.overprint = takeFlag("overprint");
    s.strokePaint = takeFlag("stroke switch");
    s.stroke.color = takeColor();
    s.stroke.overprint = takeFlag("overprint");
    s.stroke.width = takeReal("stroke width");
    s.stroke.dash.offset = takeReal("dash offset");
    s.stroke.dash.length = int16_t(takeInteger(0, kMaxDashComponents, "dash length"));
    // Every slot of the array is in the line, whatever the dash length says; a length of 0 does
    // not shorten the record.
    for (AIReal& v : s.stroke.dash.array) v = takeReal("dash");
    s.stroke.cap = int32_t(takeInteger(kAIButtCap, kAIProjectingCap, "cap"));
    s.stroke.join = int32_t(takeInteger(kAIMiterJoin, kAIBevelJoin, "join"));
    s.stroke.miterLimit = takeReal("miter limit");
    s.clip = takeFlag("clip switch");
    s.lockClip = takeFlag("clip lock");
    s.evenodd = takeFlag("fill rule");
    s.resolution = takeReal("resolution");
    done();
  }

  // The two characters at the front choose how the rest is read. A value that does not parse falls
  // through the chain to the last refusal: "i:12x" matches no branch and is quoted as not one the
  // file can hold. "-" stands for an entry without a value.
  doc::EntryValue entryValue(std::string_view w, int64_t type) {
    doc::EntryValue e;
    e.type = int32_t(type);
    // "-" is a single character, and substr(2) on it would throw out_of_range; the smaller start
    // gives an empty rest instead.
    const std::string_view rest = w.substr(std::min<size_t>(2, w.size()));
    int64_t n = 0;
    AIReal r = 0;
    if (w.substr(0, 2) == "i:" && readInteger(rest, INT32_MIN, INT32_MAX, n)) e.value = int32_t(n);
    else if (w.substr(0, 2) == "b:" && readInteger(rest, 0, 1, n)) e.value = n == 1;
    else if (w.substr(0, 2) == "r:" && readReal(rest, r)) e.value = r;
    else if (w.substr(0, 2) == "s:") e.value = text(words_.size() - 1, "entry text");
    else if (w.substr(0, 2) == "p:") {
      const size_t comma = rest.find(',');
      AIRealPoint p{};
      if (comma == std::string_view::npos || !readReal(rest.substr(0, comma), p.h) || !readReal(rest.substr(comma + 1), p.v))
        fail("the entry's point is not two reals");
      e.value = p;
    } else if (w.substr(0, 2) == "a:" && readInteger(rest, -1, INT32_MAX, n)) {
      // The art may not exist yet, so the entry holds a null handle of the right type and its
      // number goes to entry() through artEntryNumber_.
      e.value = AIArtHandle(nullptr);
      artEntryNumber_ = n;
    } else if (w.substr(0, 2) == "y:" && readInteger(rest, -1, INT32_MAX, n)) {
      if (n >= int64_t(symbols_.size())) fail("no symbol " + std::to_string(n) + " before this line");
      // Symbols can be resolved at once, as their names were all read before any art.
      e.value = n < 0 ? AISymbolHandle(nullptr) : symbols_[size_t(n)];
    } else if (w != "-") {
      fail("the entry's value " + quotedWord(w) + " is not one the file can hold");
    }
    // Indexed by the variant's alternative, so it must be in the order of EntryValue's
    // alternatives. The assertion compares only the counts; two entries swapped would still
    // compile.
    static constexpr int32_t kTypeOf[] = {kUnknownEntry, kIntegerEntry, kBooleanEntry, kRealEntry,
                                          kStringEntry,  kPointEntry,   kArtEntry,     kSymbolEntry};
    static_assert(std::size(kTypeOf) == std::variant_size_v<decltype(e.value)>);
    const size_t held = e.value.index();
    // The type word and the value's prefix have to agree: "i:5" holds alternative 1, an integer,
    // and is refused if the line calls it a real.
    if (kTypeOf[held] != e.type) fail("the entry's value is not of its type " + std::to_string(type));
    return e;
  }

  void entry(doc::Dictionary& into, ArtId art, int64_t dictionary) {
    expectWords(4);
    const std::string key = text(1, "key");
    const int64_t type = integer(2, kUnknownEntry, kSymbolEntry, "entry type");
    // -2 means that no art value was read, which sets it apart from -1, an art value that names
    // none.
    artEntryNumber_ = -2;
    // emplace leaves an existing key alone and says so, which is how a repeated key is found.
    if (!into.emplace(key, entryValue(word(3), type)).second) fail("the key " + quotedWord(key) + " comes twice");
    if (artEntryNumber_ != -2) artEntries_.push_back({lineNumber_, art, dictionary, key, artEntryNumber_});
  }

  void tag(doc::ArtProps& p) {
    expectWords(4);
    doc::ArtTag t;
    t.name = text(1, "tag name");
    t.type = text(2, "tag type");
    const std::string_view w = word(3);
    int64_t n = 0;
    AIReal r = 0;
    // The type is a word of its own and must match the prefix: "integer" with "r:1" reaches the
    // refusal, as does a type outside these four.
    if (t.type == "string" && w.substr(0, 2) == "s:") t.value = text(3, "tag value");
    else if (t.type == "integer" && w.substr(0, 2) == "i:" && readInteger(w.substr(2), INT32_MIN, INT32_MAX, n)) t.value = int32_t(n);
    else if (t.type == "boolean" && w.substr(0, 2) == "b:" && readInteger(w.substr(2), 0, 1, n)) t.value = ASBoolean(n);
    else if (t.type == "real" && w.substr(0, 2) == "r:" && readReal(w.substr(2), r)) t.value = r;
    else fail("the tag's value is not of its type " + quotedWord(t.type));
    p.tags.push_back(std::move(t));
  }

  void widths(doc::ArtProps& p) {
    const size_t count = size_t(integer(1, 1, kMaxPathSegments, "width count"));
    // The record's name and the count come on top of the widths, so three widths make five words.
    // The count was bounded on the line before.
    expectWords(count + 2);
    at_ = 2;
    // A second "widths" line replaces the first rather than adding to it.
    p.widthProfile.clear();
    for (size_t k = 0; k < count; ++k) p.widthProfile.push_back(takeReal("width"));
  }

  void path(ArtId id) {
    expectWords(3);
    const bool closed = integer(1, 0, 1, "closed switch") != 0;
    // Both values are read before the loop, where the first "seg" line replaces the words of this
    // one.
    const size_t count = size_t(integer(2, 0, kMaxPathSegments, "segment count"));
    std::vector<AIPathSegment> segments;
    doc::SegmentSelection selection;
    for (size_t k = 0; k < count; ++k) {
      expectLine("seg", 9);
      AIPathSegment s{};
      at_ = 1;
      for (AIReal* v : {&s.p.h, &s.p.v, &s.in.h, &s.in.v, &s.out.h, &s.out.v}) *v = takeReal("coordinate");
      s.corner = AIBoolean(takeFlag("corner switch"));
      // One selection value per segment, added in step with the segments so that the two lists
      // have the same length and order.
      selection.push_back(int16_t(takeInteger(0, 3, "segment selection")));
      segments.push_back(s);
    }
    if (d_->setGeometry(id, std::move(segments), closed)) fail("the path cannot be made");
    d_->editSelection(id) = std::move(selection);
  }

  // One "art" record: the art made at the bottom of container.
  ArtId child(ArtId container) {
    // The document itself judges whether the kind may lie in this container; its out-of-memory
    // answer is worded as the host's limit on art.
    expectWords(2);
    const int16_t kind = int16_t(integer(1, kGroupArt, kSymbolArt, "art kind"));
    ArtId made = kNoArt;
    if (AIErr err = d_->newArt(kind, kPlaceInsideOnBottom, container, &made))
      fail(err == kOutOfMemoryErr ? "the document holds more art than the host allows"
                                  : "art of kind " + std::to_string(kind) + " cannot lie there");
    // Art is numbered in the order of the "art" lines, nested art included. Layers and the parts
    // of plug-in objects are not counted. Entries that name art depend on this order.
    numbered_.push_back(d_->handle(made));
    return made;
  }

  // Art read up to its "end": an object, or a plug-in object's edit or result
  // art (a part).
  struct Open {
    ArtId id;
    bool part = false;
    // Set by the "props" line, without which the object's "end" is refused. A part has no such
    // line.
    bool propsRead = false;
  };

  // The lines of one art object up to its "end", its contents included. The
  // art still open is kept on a stack of its own, so that the nesting is
  // bounded by the file's size, never by the reader's stack.
  void art(ArtId root) {
    // The root is open from the start, and the loop ends when its own "end" is popped. A layer
    // holding one path goes from one open object to two at "art", back to one at the path's "end",
    // and to none at the layer's.
    std::vector<Open> open{{root}};
    while (!open.empty()) {
      next();
      // References into the stack and the nodes: pushing may move the one and making art the
      // other. Neither is used again in a round after its push.
      Open& o = open.back();
      const std::string_view r = word(0);
      const doc::ArtNode& n = d_->node(o.id);
      // A part holds nothing but art and its "end"; properties, tags and the rest belong to the
      // plug-in object around it.
      if (o.part) {
        if (r == "art") open.push_back({child(o.id)});
        else if (r == "end" && words_.size() == 1) open.pop_back();
        else fail("unknown record " + quotedWord(r));
      } else if (r == "art" && (doc::isContainerKind(n.kind) || n.layerGroup)) {
        open.push_back({child(o.id)});
      } else if (n.kind == kPluginArt && (r == "edit" || r == "result")) {
        expectWords(1);
        // The parts are taken from the node, not made here, and so get no number in numbered_.
        open.push_back({r == "edit" ? n.edit : n.result, true});
      } else if (r == "end") {
        expectWords(1);
        if (!o.propsRead) fail("art without its 'props'");
        open.pop_back();
      } else {
        ownLine(o.id, o.propsRead);
      }
    }
  }

  // A line of the art's own, not of its contents.
  void ownLine(ArtId id, bool& propsRead) {
    // Copied, since the node may move later. A record that does not suit this kind fails its
    // condition below and ends at the last refusal, so a "path" line in a group is an unknown
    // record there.
    const int16_t kind = d_->node(id).kind;
    // Fetched anew each time: making art may move the nodes.
    const auto props = [this, id]() -> doc::ArtProps& { return d_->editProps(id); };
    const std::string_view r = word(0);
    if (r == "props") {
      expectWords(8);
      at_ = 1;
      doc::ArtProps& p = props();
      p.attributes = int32_t(takeInteger(INT32_MIN, INT32_MAX, "attributes"));
      p.strokeAlignment = int32_t(takeInteger(0, 2, "stroke alignment"));
      p.opacity = takeReal("opacity");
      p.clipped = takeFlag("clipping switch");
      p.fontSize = takeReal("font size");
      // The two texts are read by index, after the five values at words 1 to 5 were taken in
      // order.
      p.name = text(6, "name");
      p.text = text(7, "text");
      propsRead = true;
    } else if (r == "style" && (doc::hasPathStyle(kind) || kind == kTextFrameArt)) {
      style(props().style);
    } else if (r == "matrix") {
      expectWords(9);
      at_ = 1;
      props().matrix = takeMatrix();
      props().size.h = takeReal("width");
      props().size.v = takeReal("height");
    } else if (r == "tag") {
      tag(props());
    } else if (r == "widths") {
      widths(props());
    } else if (r == "instance" && kind == kSymbolArt) {
      expectWords(2);
      at_ = 1;
      props().symbol = resource(symbols_, "symbol");
    } else if (r == "plugin" && kind == kPluginArt) {
      expectWords(4);
      const std::string name = text(1, "class name");
      AIPluginGroupHandle group = nullptr;
      // An empty name is an object without a class and leaves the group null. Any other name must
      // be registered, and with no lookup given none is.
      if (!name.empty()) {
        group = classes_.classNamed ? classes_.classNamed(name) : nullptr;
        if (!group)
          fail(refusalWithNames("no plug-in class " + quotedWord(name) + " is registered", name,
                                classes_.registered ? classes_.registered() : std::vector<std::string>(), "the classes",
                                "none is"));
      }
      doc::ArtProps& p = props();
      p.plugin.pluginGroup = group;
      p.plugin.version = real(2, "data version");
      std::string bytes;
      // The length is checked before decoding, at two hexadecimal digits a byte, so that an
      // overlong word is refused without its bytes being built.
      if (word(3).size() > 2 * kMaxPluginDataBytes + 2 || !readBytes(word(3), bytes)) fail("the data is not hexadecimal bytes");
      p.plugin.bytes.assign(bytes.begin(), bytes.end());
    } else if (r == "effect") {
      expectWords(2);
      props().liveEffects.push_back({text(1, "effect name"), {}, {}});
    } else if (r == "param" || r == "info") {
      auto& effects = props().liveEffects;
      if (effects.empty()) fail("'" + std::string(r) + "' before any 'effect'");
      // For the third effect's "info" this is 2 * 2 + 1 = 5. resolveArtEntries undoes it: 5 is
      // odd, so it is the instance's information, and 5 / 2 = 2 is the third effect.
      const int64_t which = int64_t(effects.size() - 1) * 2 + (r == "info");
      entry(r == "param" ? effects.back().parameters : effects.back().instanceInfo, id, which);
    } else if (r == "path" && doc::hasPathGeometry(kind)) {
      path(id);
    } else if (r == "dictionary") {
      expectWords(1);
      // Makes the dictionary even when no entry follows, so an empty one is told from none.
      d_->editDictionary(id);
    } else if (r == "entry") {
      if (!d_->node(id).hasDictionary) fail("'entry' before 'dictionary'");
      entry(d_->editDictionary(id), id, -1);
    } else {
      fail("unknown record " + quotedWord(r) + " in art of kind " + std::to_string(kind));
    }
  }

  void resolveArtEntries() {
    for (const ArtEntry& e : artEntries_) {
      // The null handle that entryValue stored is already the value wanted.
      if (e.number == -1) continue;
      if (size_t(e.number) >= numbered_.size()) {
        // The reader stands at the end of the file by now, so the line is set back to the entry's
        // before the fault is thrown.
        lineNumber_ = e.line;
        fail("the entry names art " + std::to_string(e.number) + ", which the file does not hold");
      }
      doc::ArtProps& p = d_->editProps(e.art);
      doc::Dictionary& dictionary = e.dictionary < 0       ? d_->editDictionary(e.art)
                                    : e.dictionary % 2 == 0 ? p.liveEffects[size_t(e.dictionary / 2)].parameters
                                                            : p.liveEffects[size_t(e.dictionary / 2)].instanceInfo;
      // The key is there, since entry() stored it before noting it. Only the value changes; the
      // entry keeps its type.
      dictionary.at(e.key).value = numbered_[size_t(e.number)];
    }
  }

  RecordLines& lines_;
  const PluginClassNames& classes_;
  Document* d_ = nullptr;
  size_t lineNumber_ = 0;
  // Views into the line last fetched, not copies; text kept beyond that line must be copied into a
  // string first, as text() does.
  std::vector<std::string_view> words_;
  size_t at_ = 0;
  std::vector<AICustomColorHandle> customColors_;
  std::vector<AIPatternHandle> patterns_;
  std::vector<AIGradientHandle> gradients_;
  std::vector<AISymbolHandle> symbols_;
  // Handles rather than ids, as an entry's value is a handle.
  std::vector<AIArtHandle> numbered_;
  std::vector<ArtEntry> artEntries_;
  int64_t artEntryNumber_ = -2;
};

// The records of a document file: a fault inside them is named only when the
// file holds their end, as one that does not is refused first; a line too
// long is named at once, unread past its bound.
std::unique_ptr<Document> readFileRecords(RecordLines& lines, const PluginClassNames& classes) {
  // The line the records start on in the file, so that faults are named by the file's lines and
  // not counted from the first record.
  const size_t firstLine = lines.findRecords();
  try {
    return Reader(lines, classes, firstLine).read();
  } catch (const LineTooLong&) {
    // This clause has to stand before the one for DocumentFileError, its base, which would
    // otherwise catch it and go on to look for the end.
    throw;
  } catch (const DocumentFileError&) {
    lines.requireEnd();
    throw;
  }
}

// A handle that is only ever compared, never used: every plug-in class name
// taken as registered.
PluginClassNames anyClassName() {
  // Static, so that its address still holds after the function returns. Reading never asks for
  // nameOf, which is left null.
  static char anyClass;
  return {nullptr, [](const std::string&) { return reinterpret_cast<AIPluginGroupHandle>(&anyClass); }};
}

}  // namespace

std::unique_ptr<doc::Document> readDocumentRecords(std::string_view records, const PluginClassNames& classes) {
  RecordLines lines = RecordLines::ofRecords(records);
  // Bare records have no drawing around them, so lines count from 1 and a fault is thrown as it
  // is, without a look for the file's end.
  return Reader(lines, classes, 1).read();
}

std::unique_ptr<doc::Document> readDocumentFile(std::string_view file, const PluginClassNames& classes) {
  RecordLines lines = RecordLines::ofFileText(file);
  return readFileRecords(lines, classes);
}

std::unique_ptr<doc::Document> loadDocumentFile(const std::filesystem::path& file, const PluginClassNames& classes,
                                                size_t readBytes, const SaveOptions& saves, FileNotice* notice) {
  SavedFileOpened opened;
  try {
    SaveOptions options = saves;
    // Replaces whatever the caller's options held here; the rest of them is passed on unchanged.
    options.readsWhole = documentReadsWhole;
    opened = openSavedFile(file, options);
  } catch (const FileReadError& e) {
    // Turned into the one error type that callers of the document functions are told to expect.
    throw DocumentFileError(e.what());
  }
  RecordLines lines(opened.fd, readBytes, opened.bound);
  std::unique_ptr<doc::Document> read;
  try {
    read = readFileRecords(lines, classes);
  } catch (const DocumentFileError& e) {
    // A save that did not finish is what most often leaves a file unreadable:
    // where its earlier bytes are goes with the refusal.
    if (opened.putBack.empty()) throw;
    throw DocumentFileError(std::string(e.what()) + ". " + opened.putBack);
  }
  // Filled only when the document was read. On a failure the caller's notice stays as it was, and
  // what was put back is told in the error instead.
  if (notice) *notice = {std::move(opened.putBack), std::move(opened.said)};
  return read;
}

void checkDocumentFile(const std::filesystem::path& file, const SaveOptions& saves, FileNotice* notice) {
  // The document made is dropped at once; only the throw matters. The class names are a temporary
  // that lives until the call returns, which is as long as the reader refers to them.
  loadDocumentFile(file, anyClassName(), kDocumentReadBytes, saves, notice);
}

}  // namespace kxhost
