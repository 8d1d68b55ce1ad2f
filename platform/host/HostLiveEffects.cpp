// Live-effect instances on art: applying, editing, running and interpolating.
#include <cstdint>
#include <type_traits>
#include <variant>

#include "AIFilter.h"
#include "AILiveEffect.h"
#include "Host.h"

namespace kxhost {
namespace {

// Marks a target that has no instance yet. As the largest size_t it fails each "index < size()"
// test, which makes writeLiveEffectInstances append.
constexpr size_t kNewInstance = SIZE_MAX;

// The context is no address but the edit's place in liveEffectEdits_, counted from 1: the
// outermost edit gets 1, one opened inside it gets 2. A null context thus matches no edit.
AILiveEffectParamContext contextOf(size_t depth) {
  return reinterpret_cast<AILiveEffectParamContext>(static_cast<uintptr_t>(depth));
}

// The index of the art's first instance of the effect, or kNewInstance.
size_t instanceOf(const doc::ArtNode& node, const std::string& effect) {
  const auto& effects = node.props->liveEffects;
  for (size_t k = 0; k < effects.size(); ++k)
    if (effects[k].effect == effect) return k;
  return kNewInstance;
}

bool sameEntry(const doc::EntryValue& a, const doc::EntryValue& b) {
  // The variant alternatives must match too, since std::get below throws on a different one.
  if (a.type != b.type || a.value.index() != b.value.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b.value);
        if constexpr (std::is_same_v<T, AIRealPoint>)
          return x.h == y.h && x.v == y.v;
        else if constexpr (std::is_same_v<T, std::monostate>)
          return true;
        else
          return x == y;
      },
      a.value);
}

bool sameDictionary(const doc::Dictionary& a, const doc::Dictionary& b) {
  // Equal sizes let the loop test only i: j cannot run past its end.
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->first != j->first || !sameEntry(i->second, j->second)) return false;
  return true;
}

}  // namespace

// Each target starts as kNewInstance, so applying an effect twice adds a second instance instead
// of changing the first. Without a document the message still goes out, with no targets to write
// to.
AIErr Host::applyLiveEffect(AILiveEffectHandle effect) {
  const LiveEffect* found = registrations_.liveEffects.find(effect);
  if (!found) return kBadParameterErr;
  LiveEffectEdit edit{found->name, {}, nullptr};
  if (document_)
    for (doc::ArtId target : document_->liveEffectTargets()) edit.targets.push_back({target, kNewInstance});
  return sendLiveEffectEdit(effect, std::move(edit), true);
}

// Edits the first instance of the effect on the art; a later instance of the same effect is not
// reached from here.
AIErr Host::editLiveEffect(doc::ArtId art, const std::string& effect) {
  const LiveEffect* found = registrations_.liveEffects.findNamed(effect);
  if (!found || !document_ || !document_->isLive(art)) return kBadParameterErr;
  const size_t index = instanceOf(document_->node(art), effect);
  if (index == kNewInstance) return kBadParameterErr;
  return sendLiveEffectEdit(registrations_.liveEffects.handleOf(*found), {effect, {{art, index}}, nullptr}, false);
}

// Lends the plug-in a free dictionary for the length of the message and writes it to the targets
// on success. While the message runs, the edit sits on liveEffectEdits_, where
// updateLiveEffectParameters finds it by its context.
AIErr Host::sendLiveEffectEdit(AILiveEffectHandle effect, LiveEffectEdit edit, bool isNew) {
  edit.parameters = dictionaries_.createFree();
  if (!isNew) {
    // An existing instance needs at least one target here, as front() has no meaning on an empty
    // list; editLiveEffect passes exactly one.
    const auto& [art, index] = edit.targets.front();
    *dictionaries_.find(edit.parameters)->free = document_->node(art).props->liveEffects[index].parameters;
  }
  liveEffectEdits_.push_back(std::move(edit));
  AILiveEffectEditParamMessage message{};
  message.effect = effect;
  message.parameters = reinterpret_cast<AILiveEffectParameters>(liveEffectEdits_.back().parameters);
  message.isNewInstance = isNew;
  message.context = contextOf(liveEffectEdits_.size());
  const AIErr err = send(kCallerAILiveEffect, kSelectorAIEditLiveEffectParameters, &message.d);
  LiveEffectEdit done = std::move(liveEffectEdits_.back());
  liveEffectEdits_.pop_back();
  // An error skips this write, but values already written through updateLiveEffectParameters are
  // not taken back here.
  if (!err && document_) writeLiveEffectInstances(done);
  // Released only after the write above, which reads the values through this reference.
  ignoreError(dictionaries_.release(done.parameters), DropReason::cannotFail);
  // The caller gets the edit's own error; one from the redraw is only logged.
  if (AIErr runErr = runChangedLiveEffects(); runErr && !err) log("live effects answered " + codeText(runErr));
  if (document_) settle();
  return err;
}

// Brings each live target up to the edit's current values. It can run many times for one edit, so
// it also stores the index of an instance it appends.
void Host::writeLiveEffectInstances(LiveEffectEdit& edit) {
  const DictionaryRefs::Ref* ref = dictionaries_.find(edit.parameters);
  if (!ref || !ref->free) return;
  for (auto& [art, index] : edit.targets) {
    if (!document_->isLive(art)) continue;
    // After the message, what UpdateParameters already wrote makes no second undo step.
    const auto& current = document_->node(art).props->liveEffects;
    if (index < current.size() && current[index].effect == edit.effect &&
        sameDictionary(current[index].parameters, *ref->free))
      continue;
    auto& effects = document_->editProps(art).liveEffects;
    // A preview undone since may have taken the instance away again.
    if (index >= effects.size() || effects[index].effect != edit.effect) {
      effects.push_back({edit.effect, *ref->free, {}});
      // Kept in the edit so that the next call overwrites: on art with two instances the new one
      // lands at 2, and later updates write effects[2].
      index = effects.size() - 1;
    } else {
      effects[index].parameters = *ref->free;
    }
  }
}

// Previews an edit that is still open. With two edits open, contexts 1 and 2 are accepted, while 0
// and 3 are refused.
AIErr Host::updateLiveEffectParameters(AILiveEffectParamContext context) {
  const auto depth = static_cast<size_t>(reinterpret_cast<uintptr_t>(context));
  if (depth == 0 || depth > liveEffectEdits_.size() || !document_) return kBadParameterErr;
  LiveEffectEdit& edit = liveEffectEdits_[depth - 1];
  writeLiveEffectInstances(edit);
  AIErr first = kNoErr;
  // A failing target does not stop the others; the first error is returned.
  for (const auto& [art, index] : edit.targets)
    if (AIErr err = runLiveEffects(art); err && !first) first = err;
  return first;
}

// Runs the art's effects in list order on one detached copy, so each effect works on what the one
// before it left. The art itself only receives the finished result.
AIErr Host::runLiveEffects(doc::ArtId art) {
  if (!document_ || !document_->isLive(art)) return kBadParameterErr;
  const doc::ArtId copy = document_->detachedCopy(art);
  // The runs belong to the change that caused them: no context closes while
  // the copy is worked on, so its changes stay unrecorded.
  ++sendDepth_;
  AIErr first = kNoErr;
  const size_t count = document_->node(art).props->liveEffects.size();
  for (size_t k = 0; k < count && document_; ++k) {
    // Taken by value, because the message may change the document while the name and values are
    // still needed.
    const doc::LiveEffectInstance instance = document_->node(art).props->liveEffects[k];
    const LiveEffect* effect = registrations_.liveEffects.findNamed(instance.effect);
    // An instance whose effect is not registered is passed over and stays on the art.
    if (!effect) continue;
    AIDictionaryRef parameters = dictionaries_.createFree();
    AIDictionaryRef info = dictionaries_.createFree();
    *dictionaries_.find(parameters)->free = instance.parameters;
    *dictionaries_.find(info)->free = instance.instanceInfo;
    AILiveEffectGoMessage message{};
    message.effect = registrations_.liveEffects.handleOf(*effect);
    message.parameters = reinterpret_cast<AILiveEffectParameters>(parameters);
    message.instanceInfo = reinterpret_cast<AILiveEffectParameters>(info);
    message.art = document_->handle(copy);
    const AIErr err = send(kCallerAILiveEffect, kSelectorAIGoLiveEffect, &message.d);
    if (err) log("live effect \"" + instance.effect + "\" answered " + codeText(err));
    if (err && !first) first = err;
    // What the plug-in left in the info dictionary is kept for the next run, even when it answered
    // with an error.
    if (document_ && document_->isLive(art)) document_->setInstanceInfo(art, k, *dictionaries_.find(info)->free);
    ignoreError(dictionaries_.release(parameters), DropReason::cannotFail);
    ignoreError(dictionaries_.release(info), DropReason::cannotFail);
  }
  --sendDepth_;
  // The copy becomes the result even after errors, with whatever the effects managed to draw.
  if (document_ && document_->isLive(art)) document_->setLiveEffectResult(art, copy);
  return first;
}

AIErr Host::runChangedLiveEffects() {
  if (!document_) return kNoErr;
  // Runs in a context with no change of its own redraw what is there (what
  // an undo or a file read brought back, art a run before kept something new
  // for): what they keep is part of it, no step for an Undo to take back.
  const bool redraw = !document_->undo().hasChanges();
  AIErr first = kNoErr;
  for (doc::ArtId art : document_->changedLiveEffectArt())
    if (AIErr err = runLiveEffects(art); err && !first) first = err;
  // Only when nothing was pending at the start; otherwise the results stay in the open step and
  // are undone along with it.
  if (redraw && document_) document_->undo().acceptChanges();
  return first;
}

// Marking everything first makes the changed-art pass cover art that nobody has edited, as after a
// file is opened.
AIErr Host::runAllLiveEffects() {
  if (!document_) return kNoErr;
  document_->markEverythingChanged();
  return runChangedLiveEffects();
}

AIErr Host::interpolateLiveEffect(const std::string& effect, doc::ArtId start, doc::ArtId end, double t,
                                  doc::Dictionary* out) {
  const LiveEffect* found = registrations_.liveEffects.findNamed(effect);
  if (!found || !document_ || !out) return kBadParameterErr;
  // In order: start, end and out. A side whose art is gone or lacks the effect leaves its
  // dictionary empty, and the message is sent all the same.
  AIDictionaryRef refs[3] = {dictionaries_.createFree(), dictionaries_.createFree(), dictionaries_.createFree()};
  for (int side = 0; side < 2; ++side) {
    const doc::ArtId art = side == 0 ? start : end;
    if (!document_->isLive(art)) continue;
    const size_t index = instanceOf(document_->node(art), effect);
    if (index != kNewInstance)
      *dictionaries_.find(refs[side])->free = document_->node(art).props->liveEffects[index].parameters;
  }
  AILiveEffectInterpParamMessage message{};
  message.effect = registrations_.liveEffects.handleOf(*found);
  message.startParams = reinterpret_cast<AILiveEffectParameters>(refs[0]);
  message.endParams = reinterpret_cast<AILiveEffectParameters>(refs[1]);
  message.outParams = reinterpret_cast<AILiveEffectParameters>(refs[2]);
  // Passed on unscaled despite the field's name: a t of 0.5 arrives as 0.5, not 50.
  message.percent = AIReal(t);
  const AIErr err = send(kCallerAILiveEffect, kSelectorAILiveEffectInterpolate, &message.d);
  *out = *dictionaries_.find(refs[2])->free;
  // All three are released whatever the answer was; by then the out values have been copied to the
  // caller, also after an error.
  for (AIDictionaryRef ref : refs) ignoreError(dictionaries_.release(ref), DropReason::cannotFail);
  return err;
}

// Sends the go message alone, with the parameters stored on the filter, so no new ones are asked
// for. If lastFilter_ matches no registered filter, nothing is sent.
AIErr Host::repeatFilter() {
  Filter* filter = registrations_.filters.find(lastFilter_);
  if (!filter) return kBadParameterErr;
  AIFilterMessage message{};
  message.filter = lastFilter_;
  message.parameters = filter->parameters;
  return send(kCallerAIFilter, kSelectorAIGoFilter, &message.d);
}

}  // namespace kxhost
