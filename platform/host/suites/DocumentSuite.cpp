/*
 * Fills the tables for the document, its view, undo and random numbers. The document entries run a
 * lambda under withDocument. The view entries add withView, which accepts only the front view,
 * because a document has exactly one view here. The random entries use the host's own generator
 * and ask for no document.
 */
#include <cmath>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"

namespace kxhost {

using doc::Document;

extern const AIDocumentSuite kDocumentSuite = {
    [](AIDocumentHandle* document) {
      if (!document) return kBadParameterErr;
      return withDocument("GetDocument", [&](Document& d) {
        *document = reinterpret_cast<AIDocumentHandle>(&d);
        return kNoErr;
      });
    },
    [](int16_t* units) {
      if (!units) return kBadParameterErr;
      return withDocument("GetDocumentRulerUnits", [&](Document& d) {
        *units = d.rulerUnits();
        return kNoErr;
      });
    },
    [](int16_t* model) {
      if (!model) return kBadParameterErr;
      return withDocument("GetDocumentColorModel", [&](Document& d) {
        *model = d.colorModel();
        return kNoErr;
      });
    },
    []() {
      return withDocument("RedrawDocument", [](Document& d) {
        // Nothing is drawn here: the request is only counted in the view.
        ++d.view().redrawRequests;
        return kNoErr;
      });
    },
    [](int16_t units) {
      return withDocument("SetDocumentRulerUnits", [&](Document& d) { return d.setRulerUnits(units); });
    },
    [](int16_t model) {
      return withDocument("SetDocumentColorModel", [&](Document& d) { return d.setColorModel(model); });
    },
};

namespace {

// std::lround, halves away from zero, without its library call: an outline
// converts every point it draws.
long viewPixelOf(double x) {
  // From 2^52 up a double has no fraction left, so there is nothing to round by hand. The test is
  // written as a negation so that NaN, which fails every comparison, takes this path too.
  if (!(std::fabs(x) < 0x1p52)) return std::lround(x);
  // The cast cuts towards zero, so rest has the sign of x. 2.5 gives 2 and 0.5, which rounds to 3,
  // and -2.5 gives -2 and -0.5, which rounds to -3.
  const long whole = static_cast<long>(x);
  const double rest = x - static_cast<double>(whole);
  // Without branches: a point's halves fall either way at random.
  return whole + long(rest >= 0.5) - long(rest <= -0.5);
}

// Runs f on the document's view if the handle is the front view's, and answers kBadParameterErr
// otherwise. The handle is compared inside withDocument, so a missing document is reported first.
template <typename F>
[[nodiscard]] AIErr withView(const char* call, AIDocumentViewHandle view, F&& f) {
  return withDocument(call, [&](Document& d) { return view == Host::frontView() ? f(d.view()) : kBadParameterErr; });
}

}  // namespace

extern const AIDocumentViewSuite kDocumentViewSuite = {
    [](AIDocumentViewHandle view, const AIRealPoint* artPoint, AIPoint* viewPoint) {
      if (!artPoint || !viewPoint) return kBadParameterErr;
      // A null view means the front view. Art coordinates grow upwards and view coordinates
      // downwards, so the vertical difference is taken the other way round. With origin (100, 500)
      // and zoom 2, art point (110, 490) lands on pixel (20, 20).
      return withView("ArtworkPointToViewPoint", view ? view : Host::frontView(), [&](doc::DocumentView& v) {
        *viewPoint = {static_cast<int32_t>(viewPixelOf((artPoint->h - v.viewOrigin.h) * v.zoom)),
                      static_cast<int32_t>(viewPixelOf((v.viewOrigin.v - artPoint->v) * v.zoom))};
        return kNoErr;
      });
    },
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountDocumentViews", [&](Document&) {
        *count = 1;
        return kNoErr;
      });
    },
    [](int32_t n, AIDocumentViewHandle* view) {
      if (!view) return kBadParameterErr;
      return withDocument("GetNthDocumentView", [&](Document&) {
        if (n != 0) return kBadParameterErr;
        *view = Host::frontView();
        return kNoErr;
      });
    },
    [](AIDocumentViewHandle view, ASBoolean* show) {
      if (!show) return kBadParameterErr;
      return withView("GetShowGuides", view, [&](doc::DocumentView& v) {
        *show = v.showGuides;
        return kNoErr;
      });
    },
    [](AIDocumentViewHandle view, ASBoolean show) {
      return withView("SetShowGuides", view, [&](doc::DocumentView& v) {
        v.showGuides = show;
        return kNoErr;
      });
    },
    [](AIDocumentViewHandle view, int16_t* style) {
      if (!style) return kBadParameterErr;
      return withView("GetDocumentViewStyle", view, [&](doc::DocumentView& v) {
        *style = v.style;
        return kNoErr;
      });
    },
    [](AIDocumentViewHandle view, int16_t style, int16_t mask) {
      return withView("SetDocumentViewStyle", view, [&](doc::DocumentView& v) {
        // Only bits in mask change. Style 0b0101 with new style 0b0010 and mask 0b0011 becomes
        // 0b0110.
        v.style = int16_t((v.style & ~mask) | (style & mask));
        return kNoErr;
      });
    },
    [](AIDocumentViewHandle view, AIRealRect* bounds) {
      if (!bounds) return kBadParameterErr;
      return withView("GetDocumentViewBounds", view ? view : Host::frontView(), [&](doc::DocumentView& v) {
        // A zoom of zero or less would divide by zero or turn the rectangle over, so 1 is used
        // instead. With origin h 100, 800 pixels across and zoom 2, the right edge is 500. The
        // bottom is the origin minus the height, since art coordinates grow upwards.
        const double zoom = v.zoom > 0 ? double(v.zoom) : 1.0;
        *bounds = {v.viewOrigin.h, v.viewOrigin.v, AIReal(v.viewOrigin.h + v.pixels.h / zoom),
                   AIReal(v.viewOrigin.v - v.pixels.v / zoom)};
        return kNoErr;
      });
    },
};

extern const AIUndoSuite kUndoSuite = {
    []() {
      return withDocument("UndoChanges", [](Document& d) {
        d.undoChanges();
        return kNoErr;
      });
    },
};

// The generator belongs to the host, so a new seed affects every later caller of this suite and
// not just the one that set it.
extern const AIRandomSuite kRandomSuite = {
    []() -> AIReal { return AIReal(host().random().next()); },
    [](int32_t seed) { host().random().seed(seed); },
    []() -> int32_t { return host().random().currentSeed(); },
};

}  // namespace kxhost
