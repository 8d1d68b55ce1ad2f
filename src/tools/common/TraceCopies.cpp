#include "TraceCopies.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "AIErrors.h"
#include "AILayer.h"
#include "AIPluginGroup.h"
#include "AITool.h"
#include "AIUndo.h"
#include "AIUser.h"
#include "AreaDrag.h"
#include "core/ArtChildren.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/common/WorkBound.h"

namespace {

bool isContainer(int16_t type) { return type == kGroupArt || type == kCompoundPathArt || type == kPluginArt; }

[[nodiscard]] AIErr isTopLevel(AIArtHandle art, AIArtHandle container, bool* topLevel) {
  AIArtHandle parent = nullptr;
  AIErr err = sAIArt->GetArtParent(art, &parent);
  *topLevel = !err && parent == container;
  return err;
}

// Entry 0 of the list is the container of the selection. One group or
// compound path, or one other object alone, is the source itself; anything
// else is first gathered, in its stacking order, into a new group above it.
[[nodiscard]] AIErr assembleSource(AIArtHandle* arts, int32_t count, AIArtHandle* source, bool* grouped) {
  *source = nullptr;
  *grouped = false;
  if (count < 2) return kNoErr;
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(arts[1], &type)) return err;
  bool alone = count < 3;
  if (type == kGroupArt || type == kCompoundPathArt) {
    alone = true;
    for (int32_t i = 2; i < count && alone; ++i) {
      bool topLevel = false;
      if (AIErr err = isTopLevel(arts[i], arts[0], &topLevel)) return err;
      alone = !topLevel;
    }
  }
  if (alone) {
    *source = arts[1];
    return kNoErr;
  }
  AIArtHandle group = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceAbove, arts[1], &group)) return err;
  *source = group;
  *grouped = true;
  for (int32_t i = 1; i < count; ++i) {
    bool topLevel = false;
    if (AIErr err = isTopLevel(arts[i], arts[0], &topLevel)) return err;
    if (topLevel)
      if (AIErr err = sAIArt->ReorderArt(arts[i], kPlaceInsideOnBottom, group)) return err;
  }
  return kNoErr;
}

// A source of the copies, and its last copy.
struct TraceSource {
  AIArtHandle art = nullptr;
  bool grouped = false;
  AIArtHandle previous = nullptr;
};

// The list gives each layer's selected objects after that layer's group, the
// first layer's group being entry 0: each layer's part is a source of its own.
[[nodiscard]] AIErr assembleSources(AIArtHandle* arts, int32_t count, std::vector<TraceSource>* sources) {
  for (int32_t start = 0, end = 0; start < count; start = end) {
    for (end = start + 1; end < count; ++end) {
      ASBoolean layerGroup = false;
      if (AIErr err = sAIArt->IsArtLayerGroup(arts[end], &layerGroup)) return err;
      if (layerGroup) break;
    }
    TraceSource source;
    if (AIErr err = assembleSource(arts + start, end - start, &source.art, &source.grouped)) return err;
    if (source.art) sources->push_back(source);
  }
  return kNoErr;
}

// Without Command a copy goes just above the previous one; with it into a new
// layer above the current one, which becomes current.
[[nodiscard]] AIErr placeCopy(AIArtHandle from, AIArtHandle above, bool command, bool newLayer, AIArtHandle* copy) {
  if (!command) return sAIArt->DuplicateArt(from, kPlaceAbove, above, copy);
  if (newLayer) {
    AILayerHandle current = nullptr, layer = nullptr;
    if (AIErr err = sAILayer->GetCurrentLayer(&current)) return err;
    if (AIErr err = sAILayer->InsertLayer(current, kPlaceAbove, &layer)) return err;
    if (AIErr err = sAILayer->SetCurrentLayer(layer)) return err;
  }
  return sAIArt->DuplicateArt(from, kPlaceAboveAll, nullptr, copy);
}

[[nodiscard]] AIErr removeCopy(AIArtHandle copy, bool command) {
  if (!command) return sAIArt->DisposeArt(copy);
  AILayerHandle layer = nullptr;
  if (AIErr err = sAIArt->GetLayerOfArt(copy, &layer)) return err;
  return sAILayer->DeleteLayer(layer);
}

// The art holding the children a container passes on: plug-in art's edit art.
[[nodiscard]] AIErr passedChildren(AIArtHandle art, int16_t type, AIArtHandle* holder) {
  *holder = art;
  return type == kPluginArt ? sAIPluginGroup->GetPluginArtEditArt(art, holder) : kNoErr;
}

[[nodiscard]] AIErr isSelected(AIArtHandle art, bool* selected) {
  int32_t attr = 0;
  AIErr err = sAIArt->GetArtUserAttr(art, kArtSelected, &attr);
  *selected = !err && (attr & kArtSelected);
  return err;
}

struct ReferenceWalk {
  AIArtHandle root;
  bool grouped, groupAsOne;
  const TraceReferenceDriver& driver;

  [[nodiscard]] AIErr run() const {
    // The reference each container being walked passes on, innermost last.
    std::vector<std::optional<AIRealPoint>> passing;
    return walkArt(
        root,
        [&](AIArtHandle art, AIArtHandle* inside) { return visit(art, passing, inside); },
        [&passing](AIArtHandle) {
          passing.pop_back();
          return kNoErr;
        });
  }

  // A container pushes the reference it passes on and names what holds its
  // children in inside; art receives the reference on top.
  [[nodiscard]] AIErr visit(AIArtHandle art, std::vector<std::optional<AIRealPoint>>& passing,
                            AIArtHandle* inside) const {
    const std::optional<AIRealPoint> received = passing.empty() ? std::nullopt : passing.back();
    AIArtHandle parent = nullptr;
    if (AIErr err = sAIArt->GetArtParent(art, &parent)) return err;
    const bool topLevel = grouped ? parent == root : art == root;
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (isContainer(type)) {
      std::optional<AIRealPoint> passed;
      if (groupAsOne && topLevel) {
        AIRealPoint centre;
        if (AIErr err = referencePoint(art, &centre)) return err;
        passed = centre;
      } else if (groupAsOne) {
        passed = received;
      }
      if (AIErr err = passedChildren(art, type, inside)) return err;
      if (*inside) passing.push_back(passed);
      return kNoErr;
    }
    bool selected = false;
    if (type != kPathArt) return kNoErr;
    if (AIErr err = isSelected(art, &selected); err || !selected) return err;
    std::optional<AIRealPoint> reference = received;
    if (topLevel || !groupAsOne) {
      AIRealPoint centre;
      if (AIErr err = referencePoint(art, &centre)) return err;
      reference = centre;
    }
    // A nested path that received no reference has nothing to be moved about.
    return reference ? driver(art, *reference) : kNoErr;
  }
};

}  // namespace

AIErr askAndTrace(const TraceRun& run, int32_t modifiers) {
  ASBoolean yes = false;
  if (AIErr err = sAIUser->YesNoAlert(kTraceQuestion, &yes)) return err;
  if (!yes) return kNoErr;
  if (AIErr err = sAIUndo->UndoChanges()) return err;
  if (!g->matchingArts) return kNoErr;
  return run((modifiers & kToolModifierCommand) != 0);
}

double traceFraction(TraceProfile profile, int32_t k, int32_t n) {
  const double t = n > 0 ? double(k) / n : 1;
  switch (profile) {
    case TraceProfile::kEaseIn:
      return t * t;
    case TraceProfile::kEaseOut:
      return 1 - (t - 1) * (t - 1);
    case TraceProfile::kLinear:
      break;
  }
  return t;
}

TraceKind readTraceKind(int16_t traceKind, int16_t firstInterpolated) {
  const int16_t k = int16_t(traceKind - firstInterpolated);
  if (k < 0) return {true, TraceProfile::kLinear, false};
  return {false, static_cast<TraceProfile>(k % 3), k >= 3};
}

int32_t traceStepCount(double traceStep) { return traceStep > 0 ? int32_t(traceStep) : 0; }

namespace {

// The copies a plan lays of each source: the entries from its first, then the
// return pass with the unchanged state on top.
int64_t copiesOf(const TracePlan& plan) {
  const int64_t forward = std::max(plan.count - plan.first, 0);
  if (!plan.returnPass) return forward;
  return forward + std::max(plan.count - 1 - plan.first, 0) + (plan.replaces ? 0 : 1);
}

[[nodiscard]] AIErr layCopies(const TracePlan& plan, const TraceDriver& driver, std::vector<TraceSource>& sources, bool command,
                WorkBudget& made) {
  // An entry's copies, one beside each source; with Command all in one new layer.
  bool copied = false;
  std::vector<AIArtHandle> copies(sources.size());
  const auto layEntry = [&](int32_t k, bool returning) -> AIErr {
    driver.load(k);
    const bool newLayer = !(!copied && plan.replaces);
    for (size_t i = 0; i < sources.size(); ++i) {
      const TraceSource& s = sources[i];
      const AIArtHandle from = plan.chains && s.previous ? s.previous : s.art;
      if (AIErr err = placeCopy(from, s.previous ? s.previous : s.art, command, newLayer && i == 0, &copies[i]))
        return err;
    }
    if (plan.chains && copied && !driver.stays(k - 1)) {
      // With Command the previous copies share a layer, which goes whole.
      const size_t removals = command ? 1 : sources.size();
      for (size_t i = 0; i < removals; ++i)
        if (AIErr err = removeCopy(sources[i].previous, command)) return err;
    }
    for (size_t i = 0; i < sources.size(); ++i) sources[i].previous = copies[i];
    copied = true;
    if (driver.beforeTransform) driver.beforeTransform(k, returning);
    for (const TraceSource& s : sources) {
      if (AIErr err = driver.transform(s.previous, s.grouped)) return err;
      if (AIErr err = made.chargeArt(s.previous)) return err;
    }
    return kNoErr;
  };
  for (int32_t k = plan.first; k < plan.count; ++k)
    if (AIErr err = layEntry(k, false)) return err;
  if (plan.returnPass) {
    for (int32_t j = plan.count - 2; j >= plan.first; --j)
      if (AIErr err = layEntry(j, true)) return err;
    // The return ends where the drag started: the unchanged state on top.
    for (size_t i = 0; i < sources.size() && !plan.replaces; ++i) {
      const TraceSource& s = sources[i];
      AIArtHandle unchanged = nullptr;
      if (AIErr err = placeCopy(s.art, s.previous ? s.previous : s.art, command, i == 0, &unchanged)) return err;
    }
  }
  if (plan.replaces && plan.count > 0)
    for (const TraceSource& s : sources)
      if (AIErr err = sAIArt->DisposeArt(s.art)) return err;
  return kNoErr;
}

}  // namespace

AIErr makeTraceCopies(const TracePlan& plan, const TraceDriver& driver, int32_t count, bool command) {
  std::vector<TraceSource> sources;
  if (AIErr err = assembleSources(*g->matchingArts, count, &sources)) return err;
  if (sources.empty()) return kNoErr;
  // The copies of every source as they are sized first, then what their
  // transforms made.
  int64_t anchors = 0;
  for (const TraceSource& s : sources)
    if (AIErr err = countAnchors(s.art, anchors)) return err;
  WorkBudget made;
  const AIErr sized = checkWork(double(copiesOf(plan)), anchors);
  const AIErr err = sized ? sized : layCopies(plan, driver, sources, command, made);
  // A trace that fails, past the bound or on a host error, keeps no copy,
  // nor the groups it gathered.
  if (err) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  else if (made.passed()) return sAIUndo->UndoChanges();
  return err;
}

AIErr createTransformPaths(AIArtHandle copy, const TracePathDriver& driver) {
  const auto enter = [&driver](AIArtHandle art, AIArtHandle* inside) -> AIErr {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (isContainer(type)) return passedChildren(art, type, inside);
    bool selected = false;
    if (type != kPathArt) return kNoErr;
    if (AIErr err = isSelected(art, &selected); err || !selected) return err;
    return driver(art);
  };
  return walkArt(copy, enter, leaveNothing);
}

AIErr createOptTransformPaths(AIArtHandle copy, bool grouped, bool groupAsOne, const TraceReferenceDriver& driver) {
  return ReferenceWalk{copy, grouped, groupAsOne, driver}.run();
}
