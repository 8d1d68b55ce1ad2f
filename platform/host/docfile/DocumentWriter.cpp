// Writes the document's records: one record a line, words separated by one
// blank (see RecordTokens.h). The symbols' art comes first, then the layers'
// from the top layer down, each object before its contents, a plug-in
// object's edit and result art after its own lines; art in dictionaries is
// named by its number in that order. Each field of the records listed in
// document/RecordFields.h is written for some kind of art, as the tests that
// walk those lists hold. The file is made as it is written (TextOut.h).
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DocumentFile.h"
#include "DocumentRecords.h"
#include "RecordTokens.h"
#include "document/Symbols.h"
#include "filesave/FileText.h"
#include "svg/SvgWriter.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::ArtNode;
using doc::Document;
using doc::kNoArt;
using namespace docfile;

// One record: its words appended to the text, a blank before each, the line
// ended when the record goes out of scope. A record longer than the reader
// takes refuses the text, its length kept in overlong.
class Line {
 public:
  Line(TextOut& sink, std::string_view record, size_t& overlong)
      : sink_(sink), out_(sink.text()), start_(out_.size()), overlong_(overlong) {
    out_ += record;
  }
  ~Line() {
    if (const size_t length = out_.size() - start_; length > kMaxRecordBytes) {
      overlong_ = std::max(overlong_, length);
      sink_.refuse();
    }
    out_ += '\n';
    sink_.pieceEnded();
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  Line& word(std::string_view w) {
    out_ += ' ';
    out_ += w;
    return *this;
  }
  Line& integer(int64_t v) {
    out_ += ' ';
    appendInteger(out_, v);
    return *this;
  }
  Line& real(AIReal v) {
    out_ += ' ';
    appendReal(out_, v);
    return *this;
  }
  Line& text(std::string_view t) {
    out_ += ' ';
    appendText(out_, t);
    return *this;
  }
  Line& bytes(std::string_view b) {
    out_ += ' ';
    appendBytes(out_, b);
    return *this;
  }
  // The current word goes on, as "r:" goes on with its real.
  Line& andReal(AIReal v) {
    appendReal(out_, v);
    return *this;
  }
  Line& andInteger(int64_t v) {
    appendInteger(out_, v);
    return *this;
  }
  Line& andLiteral(std::string_view w) {
    out_ += w;
    return *this;
  }

 private:
  TextOut& sink_;
  std::string& out_;
  size_t start_;
  size_t& overlong_;
};

class Writer {
 public:
  Writer(const Document& d, const PluginClassNames& classes, TextOut& out) : d_(d), classes_(classes), out_(out) {}

  void write() {
    line(kMagic).integer(kVersion);
    const auto layers = d_.layers();
    size_t current = 0;
    for (size_t i = 0; i < layers.size(); ++i)
      if (layers[i] == d_.currentLayer()) current = i;
    line("document").integer(d_.rulerUnits()).integer(d_.colorModel()).integer(int64_t(current));
    resources();
    view();
    symbolDefinitions();
    for (ArtId layer : layers) node("layer", layer);
    line("eof");
  }

  // Why the document cannot be written; empty when it can.
  std::string refusal() const {
    if (!overlong_) return {};
    return "a record of the document would be longer than the reader takes (" + std::to_string(overlong_) +
           " bytes, past the bound of " + std::to_string(kMaxRecordBytes) + ")";
  }

 private:
  Line line(std::string_view record) { return Line(out_, record, overlong_); }

  // What is left to write of the objects open, the last first: an object, a
  // container's contents from one child on, or a line of a record alone. A
  // deep tree costs a step a level here, never the C++ stack.
  struct Next {
    enum Kind { object, contents, line } kind;
    ArtId id;
    const char* record;
  };

  // What follows an object's own lines: its contents (a plug-in object's edit
  // and result art, each up to its "end"), then its "end".
  void pushAfterOwnLines(std::vector<Next>& next, ArtId id) const {
    const ArtNode& n = d_.node(id);
    const auto contents = [&](ArtId container) {
      if (ArtId first = d_.node(container).first; first != kNoArt) next.push_back({Next::contents, first, "art"});
    };
    next.push_back({Next::line, kNoArt, "end"});
    if (n.kind == kPluginArt) {
      next.push_back({Next::line, kNoArt, "end"});
      contents(n.result);
      next.push_back({Next::line, kNoArt, "result"});
      next.push_back({Next::line, kNoArt, "end"});
      contents(n.edit);
      next.push_back({Next::line, kNoArt, "edit"});
    } else {
      contents(id);
    }
  }

  // Walks the object and its contents in the order written: each object is
  // handed to visit, each record written alone to lineAlone.
  template <typename Visit, typename LineAlone>
  void walk(const char* record, ArtId root, Visit visit, LineAlone lineAlone) {
    std::vector<Next> next{{Next::object, root, record}};
    while (!next.empty()) {
      const Next here = next.back();
      next.pop_back();
      if (here.kind == Next::line) {
        lineAlone(here.record);
      } else if (here.kind == Next::contents) {
        if (ArtId after = d_.node(here.id).next; after != kNoArt) next.push_back({Next::contents, after, "art"});
        next.push_back({Next::object, here.id, here.record});
      } else {
        visit(here.record, here.id);
        pushAfterOwnLines(next, here.id);
      }
    }
  }

  // Numbers every art in the order written, for art named in dictionaries.
  void number(ArtId root) {
    walk(
        "art", root,
        [this](const char*, ArtId id) {
          if (!d_.node(id).layerGroup) numbers_.emplace(d_.handle(id), int64_t(numbers_.size()));
        },
        [](const char*) {});
  }

  // Taken only when a dictionary names art: few documents need it.
  int64_t numberOf(AIArtHandle art) {
    if (numbers_.empty()) {
      const auto& symbols = d_.resources().symbols;
      for (size_t i = 0; i < symbols.size(); ++i) number(symbols.nthValue(i).art);
      for (ArtId layer : d_.layers()) number(layer);
    }
    const auto found = numbers_.find(art);
    return found == numbers_.end() ? -1 : found->second;
  }

  // Custom colours first: patterns and gradient stops may name them.
  void resources() {
    const auto& r = d_.resources();
    for (size_t i = 0; i < r.customColors.size(); ++i) {
      const doc::CustomColor& c = r.customColors.nthValue(i);
      const auto& f = c.color.c.f;
      line("custom").text(c.name).integer(c.color.kind).real(f.cyan).real(f.magenta).real(f.yellow).real(f.black);
    }
    for (size_t i = 0; i < r.patterns.size(); ++i) {
      const doc::Pattern& p = r.patterns.nthValue(i);
      color(line("pattern").text(p.name), p.color);
    }
    for (size_t i = 0; i < r.gradients.size(); ++i) {
      const doc::Gradient& g = r.gradients.nthValue(i);
      line("gradient").text(g.name).integer(g.type).integer(int64_t(g.stops.size()));
      for (const AIGradientStop& s : g.stops)
        color(line("stop").real(s.midPoint).real(s.rampPoint).real(s.opacity), s.color);
    }
  }

  // The view and the style of new paths, which may name the resources.
  void view() {
    const doc::DocumentView& v = d_.view();
    line("view").integer(v.showGuides ? 1 : 0).integer(v.style).real(v.viewOrigin.h).real(v.viewOrigin.v).real(v.zoom)
        .integer(v.pixels.h).integer(v.pixels.v);
    style("newstyle", d_.currentStyle());
  }

  // Every symbol is named before any art is written, since a symbol's art and
  // the layers may hold instances of any of them.
  void symbolDefinitions() {
    const auto& r = d_.resources();
    for (size_t i = 0; i < r.symbols.size(); ++i) line("symbol").text(r.symbols.nthValue(i).name);
    const std::vector<AISymbolHandle> chosen = doc::selectedSymbols(d_);
    if (!chosen.empty()) {
      Line l = line("chosen");
      for (AISymbolHandle s : chosen) l.integer(indexIn(r.symbols, s));
    }
    for (size_t i = 0; i < r.symbols.size(); ++i) {
      line("definition").integer(int64_t(i));
      node("art", r.symbols.nthValue(i).art);
    }
  }

  template <typename Table, typename Handle>
  static int64_t indexIn(const Table& table, Handle handle) {
    for (size_t i = 0; i < table.size(); ++i)
      if (table.nth(i) == handle) return int64_t(i);
    return -1;
  }

  static Line& matrix(Line& l, const AIRealMatrix& m) {
    return l.real(m.a).real(m.b).real(m.c).real(m.d).real(m.tx).real(m.ty);
  }

  Line& color(Line& l, const AIColor& c) {
    l.integer(c.kind);
    const auto& r = d_.resources();
    switch (c.kind) {
      case kGrayColor:
        return l.real(c.c.g.gray);
      case kFourColor:
        return l.real(c.c.f.cyan).real(c.c.f.magenta).real(c.c.f.yellow).real(c.c.f.black);
      case kThreeColor:
        return l.real(c.c.rgb.red).real(c.c.rgb.green).real(c.c.rgb.blue);
      case kPattern:
        return matrix(l.integer(indexIn(r.patterns, c.c.p.pattern)), c.c.p.transform);
      case kGradient:
        return matrix(l.integer(indexIn(r.gradients, c.c.b.gradient)), c.c.b.matrix);
      case kCustomColor:
        return l.integer(indexIn(r.customColors, c.c.c.color)).real(c.c.c.tint);
      default:
        return l;
    }
  }

  void style(std::string_view record, const AIPathStyle& s) {
    Line l = line(record);
    color(l.integer(s.fillPaint), s.fill.color).integer(s.fill.overprint).integer(s.strokePaint);
    color(l, s.stroke.color).integer(s.stroke.overprint).real(s.stroke.width).real(s.stroke.dash.offset);
    l.integer(s.stroke.dash.length);
    for (AIReal v : s.stroke.dash.array) l.real(v);
    l.integer(s.stroke.cap).integer(s.stroke.join).real(s.stroke.miterLimit);
    l.integer(s.clip).integer(s.lockClip).integer(s.evenodd).real(s.resolution);
  }

  void entry(const char* record, const std::string& key, const doc::EntryValue& e) {
    Line l = line(record);
    l.text(key).integer(e.type);
    if (auto* i = std::get_if<int32_t>(&e.value)) l.word("i:").andInteger(*i);
    else if (auto* b = std::get_if<bool>(&e.value)) l.word(*b ? "b:1" : "b:0");
    else if (auto* r = std::get_if<AIReal>(&e.value)) l.word("r:").andReal(*r);
    else if (auto* s = std::get_if<std::string>(&e.value)) l.text(*s);
    else if (auto* p = std::get_if<AIRealPoint>(&e.value)) l.word("p:").andReal(p->h).andLiteral(",").andReal(p->v);
    else if (auto* a = std::get_if<AIArtHandle>(&e.value)) l.word("a:").andInteger(numberOf(*a));
    else if (auto* y = std::get_if<AISymbolHandle>(&e.value)) l.word("y:").andInteger(indexIn(d_.resources().symbols, *y));
    else l.word("-");
  }

  void dictionary(const char* record, const doc::Dictionary& entries) {
    for (const auto& [key, value] : entries) entry(record, key, value);
  }

  void path(const ArtNode& n) {
    const doc::PathGeometry& g = *n.geometry;
    line("path").integer(g.closed ? 1 : 0).integer(int64_t(g.segments.size()));
    const doc::SegmentSelection& selection = *n.segmentSelection;
    for (size_t k = 0; k < g.segments.size(); ++k) {
      const AIPathSegment& s = g.segments[k];
      line("seg").real(s.p.h).real(s.p.v).real(s.in.h).real(s.in.v).real(s.out.h).real(s.out.v).integer(s.corner)
          .integer(k < selection.size() ? selection[k] : 0);
    }
  }

  void node(const char* record, ArtId root) {
    walk(
        record, root, [this](const char* r, ArtId id) { ownLines(r, id); }, [this](const char* r) { line(r); });
  }

  void ownLines(const char* record, ArtId id) {
    const ArtNode& n = d_.node(id);
    const doc::ArtProps& p = *n.props;
    line(record).integer(n.kind);
    line("props").integer(p.attributes).integer(p.strokeAlignment).real(p.opacity).integer(p.clipped ? 1 : 0)
        .real(p.fontSize).text(p.name).text(p.text);
    if (doc::hasPathStyle(n.kind) || n.kind == kTextFrameArt) style("style", p.style);
    {
      Line m = line("matrix");
      matrix(m, p.matrix).real(p.size.h).real(p.size.v);
    }
    for (const doc::ArtTag& t : p.tags) {
      Line l = line("tag");
      l.text(t.name).text(t.type);
      if (auto* s = std::get_if<std::string>(&t.value)) l.text(*s);
      else if (auto* i = std::get_if<int32_t>(&t.value)) l.word("i:").andInteger(*i);
      else if (auto* b = std::get_if<ASBoolean>(&t.value)) l.word("b:").andInteger(*b);
      else l.word("r:").andReal(std::get<AIReal>(t.value));
    }
    if (n.kind == kSymbolArt) line("instance").integer(indexIn(d_.resources().symbols, p.symbol));
    if (n.kind == kPluginArt) {
      const std::string name = p.plugin.pluginGroup && classes_.nameOf ? classes_.nameOf(p.plugin.pluginGroup) : "";
      line("plugin").text(name).real(p.plugin.version).bytes({p.plugin.bytes.data(), p.plugin.bytes.size()});
    }
    for (const doc::LiveEffectInstance& e : p.liveEffects) {
      line("effect").text(e.effect);
      dictionary("param", e.parameters);
      dictionary("info", e.instanceInfo);
    }
    if (doc::hasPathGeometry(n.kind)) path(n);
    if (!p.widthProfile.empty()) {
      Line l = line("widths");
      l.integer(int64_t(p.widthProfile.size()));
      for (AIReal v : p.widthProfile) l.real(v);
    }
    if (n.hasDictionary) {
      line("dictionary");
      dictionary("entry", n.dictionary);
    }
  }

  const Document& d_;
  const PluginClassNames& classes_;
  TextOut& out_;
  std::unordered_map<AIArtHandle, int64_t> numbers_;
  size_t overlong_ = 0;
};

// The records inside the drawing's svg element, where a browser looks past
// them. Why they cannot be written, empty when they can.
std::string writeDocumentFile(const doc::Document& document, const PluginClassNames& classes, TextOut& out) {
  std::string refusal;
  writeDocumentSvg(document, out, [&](TextOut& inside) {
    inside << "  <metadata>\n" << kOpenElement;
    Writer writer(document, classes, inside);
    writer.write();
    refusal = writer.refusal();
    if (!refusal.empty()) inside.refuse(refusal);
    inside << kCloseElement << "\n  </metadata>\n";
  });
  return refusal;
}

std::string keptOrRefused(TextOut& text, const std::string& refusal) {
  if (!refusal.empty()) throw DocumentFileError(refusal);
  return std::move(text.text());
}

}  // namespace

std::string documentRecords(const doc::Document& document, const PluginClassNames& classes) {
  TextOut records = TextOut::keeping();
  Writer writer(document, classes, records);
  writer.write();
  return keptOrRefused(records, writer.refusal());
}

std::string documentFile(const doc::Document& document, const PluginClassNames& classes) {
  TextOut file = TextOut::keeping();
  const std::string refusal = writeDocumentFile(document, classes, file);
  return keptOrRefused(file, refusal);
}

// The records' close, which nothing before it holds, and the drawing to its
// last byte: its svg element's close and the line end after it, as the
// writer ends it or as another program that gives each line a carriage
// return leaves it. A cut before the records' close may end as the drawing
// does where a name in them holds those bytes; the drawing after them
// escapes every name, so it holds the close only as its last bytes.
bool documentReadsWhole(int fd) {
  const auto holds = [fd](std::string_view bytes, bool atEnd) { return fileHolds(fd, bytes, atEnd).value_or(true); };
  const std::string close(kSvgClose);
  return holds(kCloseElement, false) && (holds(close + "\n", true) || holds(close + "\r\n", true));
}

SaveAnswer saveDocumentFile(const doc::Document& document, const PluginClassNames& classes,
                            const std::filesystem::path& file, uint64_t maxBytes, SaveOptions options) {
  options.maxBytes = maxBytes;
  options.tooLarge = "the file would be larger than a document can be";
  options.readsWhole = documentReadsWhole;
  // A refused text fails the save with the writer's reason.
  return saveFile(file, [&](TextOut& out) { writeDocumentFile(document, classes, out); }, options);
}

}  // namespace kxhost
