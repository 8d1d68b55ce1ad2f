/*
 * Provides the annotator suite and the annotator drawer suite as tables of functions. The first
 * registers annotators, switches them on or off and notes invalidated rectangles in the host; the
 * second passes drawing calls on to the AnnotationDrawer of the current pass. Each entry works in
 * the same order: it asks for an injected failure, checks its arguments, and only then acts, so a
 * refused call changes neither the registrations nor the drawer.
 */
#include "AIAnnotator.h"
#include "AIAnnotatorDrawer.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

[[nodiscard]] AIErr addAnnotator(SPPluginRef self, const char* name, AIAnnotatorHandle* annotator) {
  // Asked before the arguments are looked at, so an injected error wins over kBadParameterErr even
  // when the call is also malformed.
  if (AIErr err = host().failures().take("AddAnnotator")) return err;
  auto& annotators = host().registrations().annotators;
  // A name must be non-empty and not yet registered, and all checks come before add(), so a
  // refused call leaves no half-made entry.
  if (!host().isPlugin(self) || !name || !*name || !annotator || annotators.findNamed(name)) return kBadParameterErr;
  *annotator = annotators.add({name});
  return kNoErr;
}

[[nodiscard]] AIErr setAnnotatorActive(AIAnnotatorHandle annotator, ASBoolean active) {
  if (AIErr err = host().failures().take("SetAnnotatorActive")) return err;
  Annotator* found = host().registrations().annotators.find(annotator);
  if (!found) return kBadParameterErr;
  // Any non-zero ASBoolean counts as true, not just 1.
  found->active = active != 0;
  return kNoErr;
}

[[nodiscard]] AIErr invalAnnotationRect(AIDocumentViewHandle view, const AIRect* rect) {
  if (AIErr err = host().failures().take("InvalAnnotationRect")) return err;
  // A null view is accepted; any other view has to be the front one.
  if ((view && view != host().frontView()) || !rect) return kBadParameterErr;
  host().invalidatedRects().push_back(*rect);
  return kNoErr;
}

const AIAnnotatorSuite kAnnotator = {addAnnotator, setAnnotatorActive, invalAnnotationRect};

// A drawer is good only inside the drawing pass it was handed out for.
AnnotationDrawer* drawerOf(AIAnnotatorDrawer* drawer) {
  // The handle is only compared by address, not dereferenced, so one kept from an earlier pass can
  // be tested here. On a mismatch the result is null, which the entries below answer with
  // kBadParameterErr.
  AnnotationDrawer* current = host().currentDrawer();
  return drawer && reinterpret_cast<AnnotationDrawer*>(drawer) == current ? current : nullptr;
}

// The functions are matched to the suite's members by position alone, so their order here must
// follow the struct's declaration.
const AIAnnotatorDrawerSuite kDrawer = {
    [](AIAnnotatorDrawer* drawer, const AIRGBColor* color) {
      if (AIErr err = host().failures().take("SetColor")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      if (!d || !color) return kBadParameterErr;
      d->setColor(*color);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, AIReal width) {
      if (AIErr err = host().failures().take("SetLineWidth")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      if (!d) return kBadParameterErr;
      d->setLineWidth(width);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, int32_t preset) {
      if (AIErr err = host().failures().take("SetFontPreset")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      if (!d) return kBadParameterErr;
      d->setFontPreset(preset);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, const char* text, const AIPoint* at, AIRect* bounds) {
      if (AIErr err = host().failures().take("GetTextBounds")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      // The text must end in a zero byte: its length is found by converting it to a string_view.
      if (!d || !text || !at || !bounds) return kBadParameterErr;
      *bounds = d->textBounds(text, *at);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, const AIRect* rect) {
      if (AIErr err = host().failures().take("FillRect")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      if (!d || !rect) return kBadParameterErr;
      d->fillRect(*rect);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, const char* text, int32_t horizontal, int32_t vertical, const AIRect* rect) {
      if (AIErr err = host().failures().take("DrawTextAligned")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      if (!d || !text || !rect) return kBadParameterErr;
      d->drawTextAligned(text, horizontal, vertical, *rect);
      return kNoErr;
    },
    [](AIAnnotatorDrawer* drawer, const AIPoint* points, int32_t pieceCount, ASBoolean fill) {
      if (AIErr err = host().failures().take("DrawBeziers")) return err;
      AnnotationDrawer* d = drawerOf(drawer);
      // drawBeziers() turns the count into an unsigned size, where a negative one would become
      // huge. The array must hold 3 * pieceCount + 1 points; its length cannot be checked here.
      if (!d || !points || pieceCount < 1) return kBadParameterErr;
      d->drawBeziers(points, pieceCount, fill != 0);
      return kNoErr;
    },
};

}  // namespace

// The offer carries a pointer to the table, which stays valid because the table has static
// storage.
Host::SuiteOffer annotatorSuiteOffer() { return {kAIAnnotatorSuite, 4, 6, &kAnnotator}; }
Host::SuiteOffer annotatorDrawerSuiteOffer() { return {kAIAnnotatorDrawerSuite, 5, 7, &kDrawer}; }

}  // namespace kxhost
