#include "EffectCtrlr.h"

#include <cstring>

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

ai::AppContext hostContext() { return ai::AppContext(gPlugin->GetPluginRef()); }

void sendParameters(appkit::Responder* view, int reason) {
  if (auto* dialog = dynamic_cast<KALDORIX5_EffectDialogController*>(view)) dialog->sendParameters(reason);
}

// Takes everything out of a run's art: its children, or a path's segments.
AIErr emptyArt(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kPathArt) return sAIPath->SetPathSegmentCount(art, 0);
  if (type != kGroupArt && type != kCompoundPathArt) return kNoErr;
  for (AIArtHandle child = nullptr;;) {
    if (AIErr err = sAIArt->GetArtFirstChild(art, &child)) return err;
    if (!child) return kNoErr;
    if (AIErr err = sAIArt->DisposeArt(child)) return err;
  }
}

}  // namespace

AIErr EffectCtrlr::ShowDialog() {
  if (!available()) return kNotAvailableErr;
  location = kNoLocation;
  AIPoint stored{};
  if (sAIPreference->GetPointPreference(locationPrefix(), kLocationKey, &stored) == kNoErr) location = stored;
  // A failed run of an earlier dialog must not turn this one's OK into Cancel.
  lastResult = 0;
  runDialog();
  sAIPreference->PutPointPreference(locationPrefix(), kLocationKey, &location);
  return result;
}

void EffectCtrlr::set_preview_f(unsigned char on) {
  preview_f = on;
  if (on) PreviewEffect(1);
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
  if (index == itemCount - 1) {
    ShowAbout();
    return kNoErr;
  }
  PresetIndex preset = 0;
  if (index == kPopupDefaultSettings)
    preset = kPresetDefaultSetting;
  else if (index >= kPopupFirstUserPreset)
    preset = static_cast<PresetIndex>(index - kPopupFirstUserPreset);
  else
    return kNoErr;
  if (presetCtrlr) presetCtrlr->LoadPresetData(preset, params);
  sendParameters(viewController, kReasonPopup);
  if (preview_f) PreviewEffect(1);
  return kNoErr;
}

void EffectCtrlr::callbackLoadPresetData(short presetIndex) {
  if (!presetCtrlr || presetCtrlr->LoadPresetData(presetIndex, params)) return;
  sendParameters(viewController, kReasonPresetWindow);
  if (preview_f) PreviewEffect(1);
}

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
  if (message->isNewInstance && effectKeys()->warpFamily && !checkSameGroupOrCompoundPath())
    return kCanceledErr;
  auto dictionary = reinterpret_cast<AIDictionaryRef>(message->parameters);
  bool known = false;
  if (AIErr err = findEffectKey(dictionary, effectKeys()->firstKey, &known)) return err;
  if (known)
    if (AIErr err = readDictionary(dictionary)) return err;
  backupRecord();
  pb = message;
  liveEffect_f = 1;
  AIErr result = kNoErr;
  if (ShowDialog()) {
    const AIErr undone = sAIUndo->UndoChanges();
    restoreRecord();
    result = undone ? undone : kCanceledErr;
  } else {
    result = writeDictionary(dictionary);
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
    if (sAIDocumentView->GetNthDocumentView(0, &view) == kNoErr &&
        sAIDocumentView->GetDocumentViewStyle(view, &style) == kNoErr && (style & kOutlineView))
      sAIDocumentView->SetDocumentViewStyle(view, int16_t((style & ~kViewModeMask) | kPreviewView), kViewModeMask);
    if (message) {
      AIErr err = writeDictionary(reinterpret_cast<AIDictionaryRef>(message->parameters));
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
  sAIDocument->RedrawDocument();
  return kNoErr;
}

AIErr EffectCtrlr::goLiveEffect(AILiveEffectGoMessage* message) {
  if (!available()) return kNotAvailableErr;
  auto context = hostContext();
  bool known = false;
  if (AIErr err = findEffectKey(reinterpret_cast<AIDictionaryRef>(message->parameters), effectKeys()->firstKey, &known))
    return err;
  if (!known) return kNoErr;
  const AIErr err = runLiveEngine(message);
  // A run past the work bound (or out of memory) draws nothing, not the part it made.
  if (err == kOutOfMemoryErr) emptyArt(message->art);
  return err;
}

AIErr EffectCtrlr::liveEffectInterpolate(AILiveEffectInterpParamMessage* message) {
  if (!available()) return kNotAvailableErr;
  auto context = hostContext();
  const EffectKeys& keys = *effectKeys();
  auto start = reinterpret_cast<AIDictionaryRef>(message->startParams);
  auto end = reinterpret_cast<AIDictionaryRef>(message->endParams);
  auto out = reinterpret_cast<AIDictionaryRef>(message->outParams);
  bool hasStart = false, hasEnd = false;
  if (AIErr err = findEffectKey(start, keys.firstKey, &hasStart)) return err;
  if (AIErr err = findEffectKey(end, keys.firstKey, &hasEnd)) return err;
  if (!hasStart && !hasEnd) return kNoErr;
  bool endNeutral = !hasEnd;
  if (hasStart && hasEnd && keys.warpFamily) {
    int32_t a = 0, b = 0;
    if (AIErr err = sAIDictionary->GetIntegerEntry(start, keys.firstKey, &a)) return err;
    if (AIErr err = sAIDictionary->GetIntegerEntry(end, keys.firstKey, &b)) return err;
    endNeutral = a != b;
  }
  // The side that is missing (or dropped) is the other one made neutral.
  const AIDictionaryRef s = hasStart ? start : end;
  const AIDictionaryRef e = endNeutral ? start : end;
  const bool startNeutral = !hasStart;
  const double t = message->percent;
  // A key missing from a side is left out of the blend; any other error of a
  // read or a write is answered, never a blend with a key short.
  for (const EffectKey& k : keys.keys) {
    switch (k.kind) {
      case EffectKeyKind::real: {
        AIReal a = 0, b = 0;
        const AIErr readA = sAIDictionary->GetRealEntry(s, k.key, &a);
        if (unlessMissing(readA)) return readA;
        const AIErr readB = readA ? kNoErr : sAIDictionary->GetRealEntry(e, k.key, &b);
        if (unlessMissing(readB)) return readB;
        if (readA || readB) continue;
        const double from = k.hasNeutral && startNeutral ? k.neutral : double(a);
        const double to = k.hasNeutral && endNeutral ? k.neutral : double(b);
        if (AIErr err = sAIDictionary->SetRealEntry(out, k.key, AIReal(from * t + to * (1 - t)))) return err;
        break;
      }
      case EffectKeyKind::integer: {
        int32_t a = 0;
        const AIErr read = sAIDictionary->GetIntegerEntry(s, k.key, &a);
        if (unlessMissing(read)) return read;
        if (read) continue;
        if (AIErr err = sAIDictionary->SetIntegerEntry(out, k.key, a)) return err;
        break;
      }
      case EffectKeyKind::boolean:
      case EffectKeyKind::booleanOr: {
        ASBoolean a = false, b = false;
        const AIErr read = sAIDictionary->GetBooleanEntry(s, k.key, &a);
        if (unlessMissing(read)) return read;
        if (read) continue;
        if (k.kind == EffectKeyKind::booleanOr)
          if (AIErr err = unlessMissing(sAIDictionary->GetBooleanEntry(e, k.key, &b))) return err;
        if (AIErr err = sAIDictionary->SetBooleanEntry(out, k.key, ASBoolean(a || b))) return err;
        break;
      }
    }
  }
  return kNoErr;
}
