/*
 * Runs a live effect's life between host and dialog: editing an instance, previewing, drawing and
 * interpolating. The working record (params, parmsPtr) is the centre: an instance's dictionary is
 * read into it, the dialog and presets change it, and PreviewEffect or OK writes it back to the
 * dictionary. Subclasses supply the key table, the record size and the dictionary conversions.
 * getEffectParameters must set pb and liveEffect_f before the dialog opens, because PreviewEffect
 * chooses between updating the instance and previewing a filter by them.
 */
#include "EffectCtrlr.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "AIDocument.h"
#include "AIDocumentView.h"
#include "AIErrors.h"
#include "AILiveEffect.h"
#include "AIPreference.h"
#include "AIUndo.h"
#include "AIUser.h"
#include "EffectDictionary.h"
#include "core/KALDORIX4Indices.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetCtrlr.h"
#include "core/SelectedArtList.h"
#include "framework/AppContext.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_EffectDialogController.h"

namespace {

constexpr char kLocationKey[] = "Location";
constexpr _t_ADMPoint kNoLocation = {-1000, -1000};
constexpr int16_t kOutlineView = 0x0001;
constexpr int16_t kPreviewView = 0x0002;
constexpr int16_t kViewModeMask = kOutlineView | kPreviewView;
constexpr int kReasonPopup = 2;
constexpr int kReasonPresetWindow = 4;
constexpr char kSameGroupQuestion[] = "Selected object is not the same Group nor Compound Path. Proceed anyway?";

// Callers keep the result in a local, so the context lasts until their method returns.
ai::AppContext hostContext() { return ai::AppContext(gPlugin->GetPluginRef()); }

// Storage for a record of an effect's type.
class LocalRecord {
 public:
  // The bytes start as zero. copyFrom copies them raw, so the records must be plain data, and both
  // sides must have the same size.
  explicit LocalRecord(size_t size) : size_(size), bytes_(std::make_unique<std::byte[]>(size)) {}
  void* get() { return bytes_.get(); }
  void copyFrom(const LocalRecord& other) { std::memcpy(get(), other.bytes_.get(), size_); }

 private:
  size_t size_;
  std::unique_ptr<std::byte[]> bytes_;
};

void sendParameters(appkit::Responder* view, int reason) {
  // The cast gives null for a missing view or one of another class, and then nothing is sent.
  if (auto* dialog = dynamic_cast<KALDORIX5_EffectDialogController*>(view)) dialog->sendParameters(reason);
}

// Takes everything out of a run's art: its children, or a path's segments.
[[nodiscard]] AIErr emptyArt(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kPathArt) return sAIPath->SetPathSegmentCount(art, 0);
  if (type != kGroupArt && type != kCompoundPathArt) return kNoErr;
  // Asks for the first child anew each time, since the one before has just been disposed of; a
  // null child means the art is empty.
  for (AIArtHandle child = nullptr;;) {
    if (AIErr err = sAIArt->GetArtFirstChild(art, &child)) return err;
    if (!child) return kNoErr;
    if (AIErr err = sAIArt->DisposeArt(child)) return err;
  }
}

}  // namespace

AIErr EffectCtrlr::ShowDialog() {
  if (!available()) return kNotAvailableErr;
  // Stands when no position is stored yet, as on the first use of an effect.
  location = kNoLocation;
  AIPoint stored{};
  if (sAIPreference->GetPointPreference(locationPrefix(), kLocationKey, &stored) == kNoErr) location = stored;
  // A failed run of an earlier dialog must not turn this one's OK into Cancel.
  lastResult = 0;
  runDialog();
  ignoreError(sAIPreference->PutPointPreference(locationPrefix(), kLocationKey, &location), DropReason::optional);
  return result;
}

AIErr EffectCtrlr::set_preview_f(unsigned char on) {
  preview_f = on;
  return on ? PreviewEffect(1) : kNoErr;
}

AIErr EffectCtrlr::updatePresetMenu() {
  if (!presetCtrlr) return kNoErr;
  presetCtrlr->setParent(this);
  presetCtrlr->updateTheParentMenu_and_thePresetPanelTable(1, 0);
  return kNoErr;
}

AIErr EffectCtrlr::presetMenuHandler(long itemCount, long index) {
  if (index == kPopupEdit) {
    ShowPreset(this);
    return updatePresetMenu();
  }
  // Tested before the preset range, because the last item's index also lies above
  // kPopupFirstUserPreset when the menu holds user presets.
  if (index == itemCount - 1) {
    ShowAbout();
    return kNoErr;
  }
  PresetIndex preset = 0;
  // The popup's fixed items come before the user presets, so the offset is taken off: index
  // kPopupFirstUserPreset loads preset 0, the next one preset 1. Other fixed items do nothing.
  if (index == kPopupDefaultSettings)
    preset = kPresetDefaultSetting;
  else if (index >= kPopupFirstUserPreset)
    preset = static_cast<PresetIndex>(index - kPopupFirstUserPreset);
  else
    return kNoErr;
  if (presetCtrlr) ignoreError(presetCtrlr->LoadPresetData(preset, params), DropReason::reportedAlready);
  sendParameters(viewController, kReasonPopup);
  if (preview_f) return PreviewEffect(1);
  return kNoErr;
}

void EffectCtrlr::callbackLoadPresetData(short presetIndex) {
  // Unlike the menu handler, a failed load stops here, leaving the dialog and preview alone.
  if (!presetCtrlr || presetCtrlr->LoadPresetData(presetIndex, params)) return;
  sendParameters(viewController, kReasonPresetWindow);
  // The preset window's callback has nobody to answer.
  if (preview_f) gPlugin->showOncePerAction(PreviewEffect(1));
}

// Asks only when at least two later entries of the selection are direct children of the first one.
// A group with two selected children makes three entries and asks; a group with one makes two and
// passes. A failed fetch or parent lookup also passes, while a failed alert counts as no.
bool EffectCtrlr::checkSameGroupOrCompoundPath() {
  SelectedArtList list;
  if (list.fetch() || list.count < 3) return true;
  int children = 0;
  for (int32_t k = 1; k < list.count && children < 2; ++k) {
    AIArtHandle parent = nullptr;
    if (sAIArt->GetArtParent(list[k], &parent)) return true;
    if (parent == list[0]) ++children;
  }
  if (children < 2) return true;
  ASBoolean yes = false;
  return sAIUser->YesNoAlert(kSameGroupQuestion, &yes) == kNoErr && yes == 1;
}

AIErr EffectCtrlr::getFilterParameters(AIFilterMessage*) { return kNotAvailableErr; }
AIErr EffectCtrlr::goFilter(AIFilterMessage*) { return kNotAvailableErr; }

AIErr EffectCtrlr::getEffectParameters(AILiveEffectEditParamMessage* message) {
  if (!available()) return kNotAvailableErr;
  beginEdit(message);
  auto context = hostContext();
  if (message->isNewInstance && effectKeys()->warpFamily && !checkSameGroupOrCompoundPath()) return kCanceledErr;
  auto dictionary = reinterpret_cast<AIDictionaryRef>(message->parameters);
  bool known = false;
  if (AIErr err = findEffectKey(dictionary, effectKeys()->firstKey, &known)) return err;
  // Without the effect's first key the record keeps what it held, and the dialog opens with those
  // values.
  if (known)
    if (AIErr err = readDictionary(dictionary, parmsPtr)) return err;
  // Taken after the dictionary is read, so that Cancel returns to the instance's values and not to
  // those of an earlier edit.
  backupRecord();
  pb = message;
  liveEffect_f = 1;
  AIErr result = kNoErr;
  // Any answer but 0 counts as Cancel. The changes are undone and the record restored; an undo
  // error is answered in preference to kCanceledErr.
  if (ShowDialog()) {
    const AIErr undone = sAIUndo->UndoChanges();
    restoreRecord();
    result = undone ? undone : kCanceledErr;
  } else {
    result = writeDictionary(dictionary, parmsPtr);
    if (!result) result = sAILiveEffect->UpdateParameters(message->context);
  }
  endEdit();
  return result;
}

AIErr EffectCtrlr::PreviewEffect(unsigned char keepSeed) {
  if (!available()) return kNotAvailableErr;
  auto context = hostContext();
  beginPreview(keepSeed);
  if (liveEffect_f) {
    auto* message = static_cast<AILiveEffectEditParamMessage*>(pb);
    AIDocumentViewHandle view = nullptr;
    int16_t style = 0;
    // An outline view is switched to preview, with the other style bits kept: style 5 becomes (5 &
    // ~3) | 2 = 6. If the view or its style cannot be read, the preview goes on without the
    // switch.
    if (sAIDocumentView->GetNthDocumentView(0, &view) == kNoErr &&
        sAIDocumentView->GetDocumentViewStyle(view, &style) == kNoErr && (style & kOutlineView))
      if (AIErr err = sAIDocumentView->SetDocumentViewStyle(view, int16_t((style & ~kViewModeMask) | kPreviewView),
                                                            kViewModeMask))
        return err;
    if (message) {
      AIErr err = writeDictionary(reinterpret_cast<AIDictionaryRef>(message->parameters), parmsPtr);
      if (!err) err = sAILiveEffect->UpdateParameters(message->context);
      if (err) {
        endPreview();
        return err;
      }
    }
  } else {
    // A preview over a previous one that could not be taken back would stack them.
    if (AIErr err = sAIUndo->UndoChanges()) return err;
    if (AIErr err = previewFilter()) return err;
  }
  endPreview();
  return sAIDocument->RedrawDocument();
}

AIErr EffectCtrlr::goLiveEffect(AILiveEffectGoMessage* message) {
  if (!available()) return kNotAvailableErr;
  auto context = hostContext();
  bool known = false;
  if (AIErr err = findEffectKey(reinterpret_cast<AIDictionaryRef>(message->parameters), effectKeys()->firstKey, &known))
    return err;
  // An instance without the effect's first key has no parameters to draw with, so its art is left
  // as it is.
  if (!known) return kNoErr;
  const AIErr err = runLiveEngine(message);
  // A run past the work bound (or out of memory) draws nothing, not the part it made.
  if (err == kOutOfMemoryErr) ignoreError(emptyArt(message->art), DropReason::cleanupAfterFirstError);
  return err;
}

AIErr EffectCtrlr::liveEffectInterpolate(AILiveEffectInterpParamMessage* message) {
  if (!available()) return kNotAvailableErr;
  auto context = hostContext();
  const EffectKeys& keys = *effectKeys();
  auto start = reinterpret_cast<AIDictionaryRef>(message->startParams);
  auto end = reinterpret_cast<AIDictionaryRef>(message->endParams);
  bool hasStart = false, hasEnd = false;
  if (AIErr err = findEffectKey(start, keys.firstKey, &hasStart)) return err;
  if (AIErr err = findEffectKey(end, keys.firstKey, &hasEnd)) return err;
  if (!hasStart && !hasEnd) return kNoErr;
  LocalRecord s(recordSize()), e(recordSize());
  // Defaults go in first, so that a key absent from a dictionary still leaves a usable value in
  // the record.
  setLocalDefaults(s.get());
  setLocalDefaults(e.get());
  if (hasStart)
    if (AIErr err = readDictionary(start, s.get())) return err;
  if (hasEnd)
    if (AIErr err = readDictionary(end, e.get())) return err;
  // The side that is missing, or of another kind, is the other one made neutral.
  if (!hasStart) {
    s.copyFrom(e);
    neutraliseEffectRecord(keys.keys, s.get());
  } else if (!hasEnd || (keys.warpFamily && !sameEffectKind(keys, s.get(), e.get()))) {
    e.copyFrom(s);
    neutraliseEffectRecord(keys.keys, e.get());
  }
  // The blend is left in s, the record that is then written to outParams.
  interpolateEffectRecords(keys.keys, s.get(), e.get(), message->percent);
  return writeDictionary(reinterpret_cast<AIDictionaryRef>(message->outParams), s.get());
}
