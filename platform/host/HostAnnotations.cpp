// Drawing passes of the annotators.
#include "AIAnnotator.h"
#include "Host.h"

namespace kxhost {

// Collects the handles of the active annotators before sending anything, so the messages do not
// run while the registry is being walked. With none active it returns before the clear, and the
// drawing of the pass before stays.
AIErr Host::drawAnnotations() {
  std::vector<AIAnnotatorHandle> active;
  for (const Annotator* a : registrations_.annotators.all())
    if (a->active) active.push_back(registrations_.annotators.handleOf(*a));
  if (active.empty()) return kNoErr;
  annotationDrawing_.clear();
  drawing_ = true;
  AIErr result = kNoErr;
  for (AIAnnotatorHandle annotator : active) {
    AIAnnotatorMessage message{};
    message.annotator = annotator;
    message.view = frontView();
    message.drawer = reinterpret_cast<AIAnnotatorDrawer*>(&annotationDrawing_);
    result = send(kCallerAIAnnotation, kSelectorAIDrawAnnotation, &message.d);
    // The first error ends the pass: later annotators draw nothing, while what earlier ones drew
    // stays in annotationDrawing_.
    if (result) break;
  }
  drawing_ = false;
  return result;
}

// The first error returns at once, so annotators further on are not told.
AIErr Host::invalidateAnnotations() {
  for (const Annotator* a : registrations_.annotators.all()) {
    if (!a->active) continue;
    AIAnnotatorMessage message{};
    message.annotator = registrations_.annotators.handleOf(*a);
    message.view = frontView();
    if (AIErr err = send(kCallerAIAnnotation, kSelectorAIInvalAnnotation, &message.d)) return err;
  }
  return kNoErr;
}

}  // namespace kxhost
