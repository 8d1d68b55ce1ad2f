// Writes the document's records: one record a line, words separated by one
// blank (see RecordTokens.h). The symbols' art comes first, then the layers'
// from the top layer down, each object before its contents, a plug-in
// object's edit and result art after its own lines; art in dictionaries is
// named by its number in that order.
#include <map>

#include "DocumentFile.h"
#include "DocumentRecords.h"
#include "RecordTokens.h"
#include "document/Symbols.h"
#include "svg/SvgWriter.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::ArtNode;
using doc::Document;
using doc::kNoArt;
using namespace docfile;

class Writer {
 public:
  Writer(const Document& d, const PluginClassNames& classes) : d_(d), classes_(classes) {}

  std::string write() {
    const auto& symbols = d_.resources().symbols;
    for (size_t i = 0; i < symbols.size(); ++i) number(symbols.nthValue(i).art);
    for (ArtId layer : d_.layers()) number(layer);
    line({kMagic, std::to_string(kVersion)});
    const auto layers = d_.layers();
    size_t current = 0;
    for (size_t i = 0; i < layers.size(); ++i)
      if (layers[i] == d_.currentLayer()) current = i;
    line({"document", std::to_string(d_.rulerUnits()), std::to_string(d_.colorModel()), std::to_string(current)});
    resources();
    symbolDefinitions();
    for (ArtId layer : layers) node("layer", layer);
    line({"eof"});
    return out_;
  }

 private:
  using Words = std::vector<std::string>;

  void line(const Words& words) {
    for (size_t i = 0; i < words.size(); ++i) {
      if (i) out_ += ' ';
      out_ += words[i];
    }
    out_ += '\n';
  }

  // Numbers every art in the order written, for art named in dictionaries.
  void number(ArtId id) {
    const ArtNode& n = d_.node(id);
    if (!n.layerGroup) numbers_[d_.handle(id)] = int64_t(numbers_.size());
    const auto children = [&](ArtId container) {
      for (ArtId c = d_.node(container).first; c != kNoArt; c = d_.node(c).next) number(c);
    };
    if (n.kind == kPluginArt) {
      children(n.edit);
      children(n.result);
    } else {
      children(id);
    }
  }

  // Custom colours first: patterns and gradient stops may name them.
  void resources() {
    const auto& r = d_.resources();
    for (size_t i = 0; i < r.customColors.size(); ++i) {
      const doc::CustomColor& c = r.customColors.nthValue(i);
      const auto& f = c.color.c.f;
      line({"custom", textWord(c.name), std::to_string(c.color.kind), realWord(f.cyan), realWord(f.magenta),
            realWord(f.yellow), realWord(f.black)});
    }
    for (size_t i = 0; i < r.patterns.size(); ++i) {
      const doc::Pattern& p = r.patterns.nthValue(i);
      Words w = {"pattern", textWord(p.name)};
      color(w, p.color);
      line(w);
    }
    for (size_t i = 0; i < r.gradients.size(); ++i) {
      const doc::Gradient& g = r.gradients.nthValue(i);
      line({"gradient", textWord(g.name), std::to_string(g.type), std::to_string(g.stops.size())});
      for (const AIGradientStop& s : g.stops) {
        Words w = {"stop", realWord(s.midPoint), realWord(s.rampPoint), realWord(s.opacity)};
        color(w, s.color);
        line(w);
      }
    }
  }

  // Every symbol is named before any art is written, since a symbol's art and
  // the layers may hold instances of any of them.
  void symbolDefinitions() {
    const auto& r = d_.resources();
    for (size_t i = 0; i < r.symbols.size(); ++i) line({"symbol", textWord(r.symbols.nthValue(i).name)});
    Words chosen = {"chosen"};
    for (AISymbolHandle s : doc::selectedSymbols(d_)) chosen.push_back(indexIn(r.symbols, s));
    if (chosen.size() > 1) line(chosen);
    for (size_t i = 0; i < r.symbols.size(); ++i) {
      line({"definition", std::to_string(i)});
      node("art", r.symbols.nthValue(i).art);
    }
  }

  template <typename Table, typename Handle>
  static std::string indexIn(const Table& table, Handle handle) {
    for (size_t i = 0; i < table.size(); ++i)
      if (table.nth(i) == handle) return std::to_string(i);
    return "-1";
  }

  void matrix(Words& w, const AIRealMatrix& m) {
    for (AIReal v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) w.push_back(realWord(v));
  }

  void color(Words& w, const AIColor& c) {
    w.push_back(std::to_string(c.kind));
    const auto& r = d_.resources();
    switch (c.kind) {
      case kGrayColor:
        w.push_back(realWord(c.c.g.gray));
        break;
      case kFourColor:
        for (AIReal v : {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black}) w.push_back(realWord(v));
        break;
      case kThreeColor:
        for (AIReal v : {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue}) w.push_back(realWord(v));
        break;
      case kPattern:
        w.push_back(indexIn(r.patterns, c.c.p.pattern));
        matrix(w, c.c.p.transform);
        break;
      case kGradient:
        w.push_back(indexIn(r.gradients, c.c.b.gradient));
        matrix(w, c.c.b.matrix);
        break;
      case kCustomColor:
        w.push_back(indexIn(r.customColors, c.c.c.color));
        w.push_back(realWord(c.c.c.tint));
        break;
      default:
        break;
    }
  }

  void style(const AIPathStyle& s) {
    Words w = {"style", std::to_string(s.fillPaint)};
    color(w, s.fill.color);
    w.push_back(std::to_string(s.fill.overprint));
    w.push_back(std::to_string(s.strokePaint));
    color(w, s.stroke.color);
    w.push_back(std::to_string(s.stroke.overprint));
    w.push_back(realWord(s.stroke.width));
    w.push_back(realWord(s.stroke.dash.offset));
    w.push_back(std::to_string(s.stroke.dash.length));
    for (AIReal v : s.stroke.dash.array) w.push_back(realWord(v));
    for (int32_t v : {s.stroke.cap, s.stroke.join}) w.push_back(std::to_string(v));
    w.push_back(realWord(s.stroke.miterLimit));
    for (AIBoolean b : {s.clip, s.lockClip, s.evenodd}) w.push_back(std::to_string(b));
    w.push_back(realWord(s.resolution));
    line(w);
  }

  void entry(const char* record, const std::string& key, const doc::EntryValue& e) {
    Words w = {record, textWord(key), std::to_string(e.type)};
    if (auto* i = std::get_if<int32_t>(&e.value)) w.push_back("i:" + std::to_string(*i));
    else if (auto* b = std::get_if<bool>(&e.value)) w.push_back(*b ? "b:1" : "b:0");
    else if (auto* r = std::get_if<AIReal>(&e.value)) w.push_back("r:" + realWord(*r));
    else if (auto* s = std::get_if<std::string>(&e.value)) w.push_back(textWord(*s));
    else if (auto* p = std::get_if<AIRealPoint>(&e.value)) w.push_back("p:" + realWord(p->h) + "," + realWord(p->v));
    else if (auto* a = std::get_if<AIArtHandle>(&e.value)) {
      auto found = numbers_.find(*a);
      w.push_back("a:" + (found == numbers_.end() ? std::string("-1") : std::to_string(found->second)));
    } else if (auto* y = std::get_if<AISymbolHandle>(&e.value)) {
      w.push_back("y:" + indexIn(d_.resources().symbols, *y));
    } else {
      w.push_back("-");
    }
    line(w);
  }

  void dictionary(const char* record, const doc::Dictionary& entries) {
    for (const auto& [key, value] : entries) entry(record, key, value);
  }

  void node(const char* record, ArtId id) {
    const ArtNode& n = d_.node(id);
    const doc::ArtProps& p = *n.props;
    line({record, std::to_string(n.kind)});
    line({"props", std::to_string(p.attributes), std::to_string(p.strokeAlignment), realWord(p.opacity),
          p.clipped ? "1" : "0", realWord(p.fontSize), textWord(p.name), textWord(p.text)});
    if (doc::hasPathStyle(n.kind) || n.kind == kTextFrameArt) style(p.style);
    Words m = {"matrix"};
    matrix(m, p.matrix);
    m.push_back(realWord(p.size.h));
    m.push_back(realWord(p.size.v));
    line(m);
    for (const doc::ArtTag& t : p.tags) {
      Words w = {"tag", textWord(t.name), textWord(t.type)};
      if (auto* s = std::get_if<std::string>(&t.value)) w.push_back(textWord(*s));
      else if (auto* i = std::get_if<int32_t>(&t.value)) w.push_back("i:" + std::to_string(*i));
      else if (auto* b = std::get_if<ASBoolean>(&t.value)) w.push_back("b:" + std::to_string(*b));
      else w.push_back("r:" + realWord(std::get<AIReal>(t.value)));
      line(w);
    }
    if (n.kind == kSymbolArt) line({"instance", indexIn(d_.resources().symbols, p.symbol)});
    if (n.kind == kPluginArt) {
      const std::string name = p.plugin.pluginGroup && classes_.nameOf ? classes_.nameOf(p.plugin.pluginGroup) : "";
      line({"plugin", textWord(name), realWord(p.plugin.version),
            bytesWord({p.plugin.bytes.data(), p.plugin.bytes.size()})});
    }
    for (const doc::LiveEffectInstance& e : p.liveEffects) {
      line({"effect", textWord(e.effect)});
      dictionary("param", e.parameters);
      dictionary("info", e.instanceInfo);
    }
    if (doc::hasPathGeometry(n.kind)) {
      const doc::PathGeometry& g = *n.geometry;
      line({"path", g.closed ? "1" : "0", std::to_string(g.segments.size())});
      const doc::SegmentSelection& selection = *n.segmentSelection;
      for (size_t k = 0; k < g.segments.size(); ++k) {
        const AIPathSegment& s = g.segments[k];
        line({"seg", realWord(s.p.h), realWord(s.p.v), realWord(s.in.h), realWord(s.in.v), realWord(s.out.h),
              realWord(s.out.v), std::to_string(s.corner), std::to_string(k < selection.size() ? selection[k] : 0)});
      }
    }
    if (!p.widthProfile.empty()) {
      Words w = {"widths", std::to_string(p.widthProfile.size())};
      for (AIReal v : p.widthProfile) w.push_back(realWord(v));
      line(w);
    }
    if (n.hasDictionary) {
      line({"dictionary"});
      dictionary("entry", n.dictionary);
    }
    const auto children = [&](ArtId container) {
      for (ArtId c = d_.node(container).first; c != kNoArt; c = d_.node(c).next) node("art", c);
    };
    if (n.kind == kPluginArt) {
      line({"edit"});
      children(n.edit);
      line({"end"});
      line({"result"});
      children(n.result);
      line({"end"});
    } else {
      children(id);
    }
    line({"end"});
  }

  const Document& d_;
  const PluginClassNames& classes_;
  std::map<AIArtHandle, int64_t> numbers_;
  std::string out_;
};

}  // namespace

std::string documentRecords(const doc::Document& document, const PluginClassNames& classes) {
  return Writer(document, classes).write();
}

std::string documentFile(const doc::Document& document, const PluginClassNames& classes) {
  std::string svg = documentSvg(document);
  // Right inside the svg element, where a browser looks past it.
  const size_t svgOpen = svg.find("<svg ");
  const size_t at = svg.find('\n', svgOpen) + 1;
  const std::string records =
      std::string("  <metadata>\n") + kOpenElement + documentRecords(document, classes) + kCloseElement + "\n  </metadata>\n";
  return svg.insert(at, records);
}

}  // namespace kxhost
