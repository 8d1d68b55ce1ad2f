// The host's document and what it announces between messages.
#include <utility>

#include "AIDocument.h"
#include "Host.h"

namespace kxhost {
namespace {

// A plug-in that answers every notification with a new change is not followed
// for ever.
constexpr int kAnnouncementRounds = 8;

}  // namespace

doc::Document& Host::newDocument(const doc::DocumentSettings& settings) {
  closeDocument();
  document_ = std::make_unique<doc::Document>(settings);
  postNotification(kAIDocumentOpenedNotifier);
  return *document_;
}

void Host::closeDocument() {
  if (!document_) return;
  idle();
  document_.reset();
  postNotification(kAIDocumentClosedNotifier);
}

AIErr Host::idle() {
  if (announcing_ || !document_) return kNoErr;
  announcing_ = true;
  AIErr first = kNoErr;
  for (int round = 0; round < kAnnouncementRounds && document_; ++round) {
    bool changed = document_->undo().commit();
    doc::PendingEvents events = std::exchange(document_->pending(), {});
    if (!changed && !events.selectionChanged && !events.rulerUnitsChanged && !events.colorModelChanged) break;
    auto post = [&](bool when, const char* type) {
      if (!when) return;
      AIErr err = postNotification(type);
      if (!first) first = err;
    };
    post(events.selectionChanged, "AI Art Selection Changed Notifier");
    post(events.rulerUnitsChanged, kAIDocumentRulerUnitChangedNotifier);
    post(events.colorModelChanged, kAIDocumentColorModelChangedNotifier);
    post(changed, kAIDocumentChangedNotifier);
  }
  announcing_ = false;
  return first;
}

}  // namespace kxhost
