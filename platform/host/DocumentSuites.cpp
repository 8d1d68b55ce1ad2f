// The front document, its view and the application contexts.
#include "AIAppContext.h"
#include "AIDocument.h"
#include "AIDocumentView.h"
#include "Host.h"
#include "Suites.h"

namespace kxhost {
namespace {

// A current host must exist before any suite entry runs, since the pointer is dereferenced as it
// is.
Host& host() { return *Host::current(); }

// 0 with a document open, 'DOC?' without, or a failure injected for function.
AIErr documentCall(const char* function) {
  // The injected failure is taken before the window is looked at, so it is answered, and used up,
  // even with no document open.
  if (AIErr err = host().failures().take(function)) return err;
  return host().documentWindow().open ? kNoErr : kNoDocumentErr;
}

// Entries are matched to the suite's members by position, so their order matters. Each asks
// documentCall before checking its pointer: with no document open, a null pointer still answers
// kNoDocumentErr.
const AIDocumentSuite kDocument = {
    [](AIDocumentHandle* document) {
      if (AIErr err = documentCall("GetDocument")) return err;
      if (!document) return kBadParameterErr;
      *document = reinterpret_cast<AIDocumentHandle>(&host().documentWindow());
      return kNoErr;
    },
    [](int16_t* units) {
      if (AIErr err = documentCall("GetDocumentRulerUnits")) return err;
      if (!units) return kBadParameterErr;
      *units = host().documentWindow().rulerUnits;
      return kNoErr;
    },
    [](int16_t* model) {
      if (AIErr err = documentCall("GetDocumentColorModel")) return err;
      if (!model) return kBadParameterErr;
      *model = host().documentWindow().colorModel;
      return kNoErr;
    },
    []() {
      if (AIErr err = documentCall("RedrawDocument")) return err;
      // Counted only once documentCall has passed, so a failed call leaves the count as it was.
      ++host().documentWindow().redraws;
      return kNoErr;
    },
};

const AIDocumentViewSuite kDocumentView = {
    [](AIDocumentViewHandle view, const AIRealPoint* artPoint, AIPoint* viewPoint) {
      if (AIErr err = documentCall("ArtworkPointToViewPoint")) return err;
      // A null view means the front document's; any other handle must be the front view itself.
      // With viewOrigin (0, 792) and zoom 2, the point (10.2, 700) gives (20, 184).
      if ((view && view != host().frontView()) || !artPoint || !viewPoint) return kBadParameterErr;
      *viewPoint = host().documentWindow().toView(*artPoint);
      return kNoErr;
    },
};

// Neither entry goes through documentCall, so no open document is asked for here.
const AIAppContextSuite kAppContext = {
    [](SPPluginRef plugin, AIAppContextHandle* context) { return host().pushAppContext(plugin, context); },
    [](AIAppContextHandle context) { return host().popAppContext(context); },
};

}  // namespace

// The offer holds a pointer to the table, which stays valid because the tables are namespace-scope
// constants.
Host::SuiteOffer documentSuiteOffer() { return {kAIDocumentSuite, 12, 14, &kDocument}; }
Host::SuiteOffer documentViewSuiteOffer() { return {kAIDocumentViewSuite, 10, 12, &kDocumentView}; }
Host::SuiteOffer appContextSuiteOffer() { return {kAIAppContextSuite, 3, 5, &kAppContext}; }

}  // namespace kxhost
