#include "Document.h"

namespace kxhost::doc {

ArtId Document::detachedCopy(ArtId source) {
  const ArtId copy = copyTree(source);
  // Made in this context, so that the effects' changes to it record nothing.
  for (ArtId each : store_.subtree(copy)) {
    ArtNode& n = store_.node(each);
    n.createdEpoch = undo_.epoch();
    if (!n.props->liveEffects.empty()) n.props.edit().liveEffects.clear();
    n.liveEffectResult = kNoArt;
  }
  return copy;
}

void Document::setLiveEffectResult(ArtId art, ArtId result) {
  ArtNode& n = store_.node(art);
  if (n.liveEffectResult != kNoArt && n.liveEffectResult != result) store_.freeSubtree(n.liveEffectResult);
  n.liveEffectResult = result;
  if (result == kNoArt)
    liveResultOwners_.erase(art);
  else
    liveResultOwners_.insert(art);
}

void Document::setInstanceInfo(ArtId art, size_t instance, const Dictionary& info) {
  CopyOnWrite<ArtProps>& props = store_.node(art).props;
  if (instance < props->liveEffects.size()) props.edit().liveEffects[instance].instanceInfo = info;
}

std::vector<ArtId> Document::liveEffectArt() {
  for (auto it = liveResultOwners_.begin(); it != liveResultOwners_.end();) {
    const ArtId owner = *it++;
    if (!isLive(owner) || store_.node(owner).props->liveEffects.empty()) {
      // A disposed owner may come back with undo: it is then run again.
      if (store_.node(owner).liveEffectResult != kNoArt) store_.freeSubtree(store_.node(owner).liveEffectResult);
      store_.node(owner).liveEffectResult = kNoArt;
      liveResultOwners_.erase(owner);
    }
  }
  std::vector<ArtId> out;
  for (ArtId layer : layers())
    for (ArtId each : store_.subtree(layer))
      if (isLive(each) && !store_.node(each).props->liveEffects.empty()) out.push_back(each);
  return out;
}

std::vector<ArtId> Document::liveEffectTargets() const {
  std::vector<ArtId> out;
  for (ArtId layer : layers())
    for (ArtId each : store_.subtree(layer)) {
      if (each == layer || !isLive(each) || isPluginPart(each) || !fullySelected(each)) continue;
      const ArtId parent = store_.node(each).parent;
      if (parent != layer && !store_.node(parent).layerGroup && fullySelected(parent)) continue;
      out.push_back(each);
    }
  return out;
}

}  // namespace kxhost::doc
