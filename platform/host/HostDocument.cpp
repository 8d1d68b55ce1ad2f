// The host's document and what it announces between messages.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AIDocument.h"
#include "AIPluginGroup.h"
#include "AISymbol.h"
#include "Host.h"

namespace kxhost {
namespace {

// A plug-in that answers every notification with a new change is not followed
// for ever.
constexpr int kAnnouncementRounds = 8;
// Updates that keep making new plug-in objects are not followed for ever either.
constexpr int kUpdateRounds = 64;

}  // namespace

doc::Document& Host::newDocument(const doc::DocumentSettings& settings) {
  closeDocument();
  document_ = std::make_unique<doc::Document>(settings);
  ignoreError(postNotification(kAIDocumentOpenedNotifier), DropReason::nobodyToAnswer);
  return *document_;
}

PluginClassNames Host::pluginClassNames() const {
  return {[this](AIPluginGroupHandle group) {
            const PluginGroupClass* c = registrations_.classes.find(group);
            return c ? c->name : std::string();
          },
          [this](const std::string& name) {
            const PluginGroupClass* c = registrations_.classes.findNamed(name);
            return c ? Registry<PluginGroupClass, AIPluginGroupHandle>::handleOf(*c) : nullptr;
          },
          [this] {
            std::vector<std::string> names;
            for (const PluginGroupClass* c : registrations_.classes.all()) names.push_back(c->name);
            return names;
          }};
}

void Host::openDocument(const std::filesystem::path& file, const std::string& toldBefore) {
  FileNotice notice;
  std::unique_ptr<doc::Document> read =
      loadDocumentFile(file, pluginClassNames(), kDocumentReadBytes, saveOptions(), &notice);
  // What the caller told before, it marked told itself.
  if (!notice.text.empty() && notice.text != toldBefore) {
    user_.showMessage(notice.text);
    noticeShown(notice.said);
  }
  closeDocument();
  document_ = std::move(read);
  ignoreError(postNotification(kAIDocumentOpenedNotifier), DropReason::nobodyToAnswer);
  // What live effects draw is no part of the file: they draw it anew.
  if (document_) {
    settle();
    ignoreError(runAllLiveEffects(), DropReason::nobodyToAnswer);
  }
}

SaveAnswer Host::saveDocument(const std::filesystem::path& file) {
  if (!document_) return {kNoDocumentErr, "no document is open"};
  SaveAnswer answer = saveDocumentFile(*document_, pluginClassNames(), file, docfile::kMaxFileBytes, saveOptions());
  tellOfSave(answer);
  return answer;
}

void Host::closeDocument() {
  if (!document_) return;
  settle();
  document_.reset();
  ignoreError(postNotification(kAIDocumentClosedNotifier), DropReason::nobodyToAnswer);
}

AIErr Host::idle() {
  settle();
  return std::exchange(unreported_, kNoErr);
}

void Host::beginUserAction() { ++userActionDepth_; }

void Host::endUserAction() {
  if (userActionDepth_ == 0) return;
  // An action inside a message (a modal window's click) closes with it.
  if (--userActionDepth_ == 0 && sendDepth_ == 0) settle();
}

bool Host::undoLastStep() {
  if (!document_) return false;
  settle();
  if (!document_->undoLastStep()) return false;
  // What the undone step changed is drawn anew by the live effects.
  if (AIErr err = runChangedLiveEffects(); err && !unreported_) unreported_ = err;
  return true;
}

void Host::settle() {
  if (AIErr err = announce(); err && !unreported_) unreported_ = err;
}

AIErr Host::announce() {
  if (announcing_ || !document_) return kNoErr;
  announcing_ = true;
  AIErr first = kNoErr;
  for (int round = 0; round < kAnnouncementRounds && document_; ++round) {
    if (AIErr err = sendPluginGroupUpdates(); err && !first) first = err;
    if (!document_) break;
    // Live effects follow a tool's drag step by step; the step stays open.
    // A round after the first redraws what the plug-ins changed when told of
    // the round before (a symbol path redrawn for a definition undone).
    if (document_->undo().hasChanges())
      if (AIErr err = runChangedLiveEffects(); err && !first) first = err;
    if (!document_ || toolOperationOpen_ || userActionDepth_ > 0) break;
    document_->deselectLockedAndHidden();
    doc::PendingEvents events = std::exchange(document_->pending(), {});
    bool changed = document_->undo().commit() || events.documentChanged;
    if (!changed && !events.selectionChanged && !events.rulerUnitsChanged && !events.colorModelChanged &&
        events.symbolsChanged.empty())
      break;
    auto post = [&](bool when, const char* type) {
      if (!when) return;
      AIErr err = postNotification(type);
      if (!first) first = err;
    };
    post(events.selectionChanged, "AI Art Selection Changed Notifier");
    post(events.rulerUnitsChanged, kAIDocumentRulerUnitChangedNotifier);
    post(events.colorModelChanged, kAIDocumentColorModelChangedNotifier);
    if (!events.symbolsChanged.empty()) {
      // Definitions an undo took back: the plug-ins redraw what uses them.
      std::vector<AISymbolHandle> symbols;
      std::vector<int32_t> changes;
      for (const auto& [symbol, change] : events.symbolsChanged) {
        symbols.push_back(symbol);
        changes.push_back(change);
      }
      AISymbolSetChangeNotifierData data{int32_t(symbols.size()), symbols.data(), changes.data()};
      AIErr err = postNotification(kAIArtSymbolSetChangedNotifier, &data);
      if (!first) first = err;
    }
    post(changed, kAIDocumentChangedNotifier);
  }
  announcing_ = false;
  return first;
}

AIErr Host::sendPluginGroupUpdates() {
  AIErr first = kNoErr;
  std::set<doc::ArtId> updated;
  for (int round = 0; round < kUpdateRounds && document_ && entry_; ++round) {
    std::vector<doc::ArtId> marked = document_->takeMarkedForUpdate();
    if (marked.empty()) break;
    for (doc::ArtId id : marked) {
      // Once per object: marks an update leaves on objects already updated are dropped.
      if (!document_ || !document_->isLive(id) || !updated.insert(id).second) continue;
      AIPluginGroupMessage message{};
      message.entry = document_->node(id).props->plugin.pluginGroup;
      message.art = document_->handle(id);
      if (!message.entry) continue;
      document_->setUpdating(id);
      AIErr err = send(kCallerAIPluginGroup, kSelectorAIUpdateArt, &message.d);
      if (document_) document_->setUpdating(doc::kNoArt);
      if (err) log("update of plug-in art answered " + codeText(err));
      if (!first) first = err;
    }
  }
  return first;
}

}  // namespace kxhost
