// The plug-in's annotator: while a tool drag shows a value, the value label
// beside the drag point.
#include <cstring>

#include "AIErrors.h"
#include "KALDORIX4Plugin.h"
#include "ToolCtrlr.h"
#include "framework/Error.h"

namespace {

constexpr const char* kAnnotatorName = "KALDORIX4 Annotator";
// The label stands this many pixels right of and below the drag point.
constexpr int32_t kLabelOffset = 16;
constexpr AIRGBColor kLabelBackground = {0xCCCC, 0xCCCC, 0xCCCC};
constexpr AIRGBColor kLabelText = {0, 0, 0};

}  // namespace

// Keeps the new handle in g->annotatorHandle, which the later activation calls pass back. No
// exception leaves here: an ai::Error becomes its own code, anything else kCantHappenErr.
AIErr KALDORIX4Plugin::AddAnnotator(SPInterfaceMessage*) {
  try {
    ai::check(sAIAnnotator->AddAnnotator(fPluginRef, kAnnotatorName, &g->annotatorHandle));
    // Registered but inactive: the label waits for activateAnnotator.
    ai::check(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, false));
    return kNoErr;
  } catch (const ai::Error& error) {
    return error.code;
  } catch (...) {
    return kCantHappenErr;
  }
}

// Selectors are compared by content, not by pointer. A draw request takes the 3D branch only when
// the rotate tool is current and gSelected3DPathPG_f is set; either one alone still gives the text
// label.
AIErr KALDORIX4Plugin::annotate(const char* selector, AIAnnotatorMessage* message) {
  if (std::strcmp(selector, kSelectorAIDrawAnnotation) == 0)
    return g->currentToolIndex == kTool3DRotate && gSelected3DPathPG_f ? Draw3DPGAnnotator(message)
                                                                       : DrawTextAnnotator(message);
  if (std::strcmp(selector, kSelectorAIInvalAnnotation) == 0) return invalidateAnnotation();
  return kUnhandledMsgErr;
}

// Before a tool controller exists there is no value to show.
AIErr KALDORIX4Plugin::DrawTextAnnotator(AIAnnotatorMessage* message) {
  if (!toolCtrlr) return kNoErr;
  ai::UnicodeString text;
  if (AIErr err = toolCtrlr->getCurrentValuesInfo(text)) return err;
  AIPoint at{};
  // dragPoint is in artwork coordinates and is converted at each draw for the view being drawn, so
  // the offset is added in view units and does not change with the zoom.
  if (AIErr err = sAIDocumentView->ArtworkPointToViewPoint(message->view, &dragPoint, &at)) return err;
  at.h += kLabelOffset;
  at.v += kLabelOffset;
  const char* label = text.as_UTF8().c_str();
  AIRect bounds{};
  if (AIErr err = sAIAnnotatorDrawer->GetTextBounds(message->drawer, label, &at, &bounds)) return err;
  // Moves the measured box down by its own height: top 100 and bottom 112 become 112 and 124. The
  // fill and the text both use the moved box.
  const int32_t height = bounds.bottom - bounds.top;
  bounds.top = bounds.bottom;
  bounds.bottom += height;
  // The background goes first, or it would cover the text. After the first error the remaining
  // steps are skipped.
  AIErr err = sAIAnnotatorDrawer->SetColor(message->drawer, &kLabelBackground);
  if (!err) err = sAIAnnotatorDrawer->FillRect(message->drawer, &bounds);
  if (!err) err = sAIAnnotatorDrawer->SetColor(message->drawer, &kLabelText);
  if (!err) err = sAIAnnotatorDrawer->SetFontPreset(message->drawer, 0);
  if (!err) err = sAIAnnotatorDrawer->DrawTextAligned(message->drawer, label, 1, 1, &bounds);
  if (err) return err;
  // Reached only when the whole label was drawn, so a failed draw leaves the previous rectangle
  // for invalidateAnnotation.
  annotationRect[0] = bounds.left;
  annotationRect[1] = bounds.top;
  annotationRect[2] = bounds.right;
  annotationRect[3] = bounds.bottom;
  return kNoErr;
}

// The label starts at the point of the event that turned it on.
AIErr KALDORIX4Plugin::activateAnnotator(const AIRealPoint& at) {
  dragPoint = at;
  return sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, true);
}

// The flag is cleared even when the host refuses the call.
void KALDORIX4Plugin::deactivateAnnotator() {
  ignoreError(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, false), DropReason::nobodyToAnswer);
  g->annotatorActive_f = 0;
}

AIErr KALDORIX4Plugin::invalidateAnnotation() {
  const AIRect rect{annotationRect[0], annotationRect[1], annotationRect[2], annotationRect[3]};
  return sAIAnnotator->InvalAnnotationRect(nullptr, &rect);
}
