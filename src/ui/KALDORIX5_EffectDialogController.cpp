/*
 * Runs an effect dialog from loading to closing and passes what the person does to the effect
 * controller. windowDidLoad prepares the preset popup, the help pane and the folded size; a
 * derived dialog then fills its own controls and calls finishLoading to place and show the window.
 * runEffectDialogSession pumps the modal session until OK or Cancel stops it with a code. The
 * window's sizes are shared state: they must be measured before showHelpItems folds or unfolds
 * anything.
 */
#include "KALDORIX5_EffectDialogController.h"

#include <cstring>

#include "KALDORIX5_HelpViewController.h"
#include "appkit/Nib.h"
#include "appkit/Application.h"
#include "appkit/Screen.h"
#include "appkit/URL.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Indices.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/EffectCtrlr.h"

namespace {

// An empty string stands for a separator. The order fixes each item's index, and kFixedItemCount
// must equal the number of entries, because sendPresets takes everything beyond that count for
// user presets.
const char* const kFixedItems[] = {"Default Settings", "", "Edit...", "", "", "About this plug-in..."};
constexpr long kFixedItemCount = 6;
constexpr double kSeparatorGap = 2;
constexpr int16_t kHTMLFormat = 1;
constexpr size_t kURLTextLimit = 1023;
constexpr long kAccepted = appkit::kModalResponseStop;
constexpr long kCancelled = appkit::kModalResponseAbort;

}  // namespace

void addEffectDialogButtons(appkit::NibBuilder& nib, appkit::View& content, double width, double height,
                            double controlsWidth) {
  using appkit::makeRect;
  constexpr double kLeft = 12;
  nib.add<appkit::PopUpButton>(content, makeRect(kLeft, 44, 150, 22), "presetPopUpBtn", "presetPopUpBtnAction:");
  nib.add<appkit::Button>(content, makeRect(kLeft + 160, 44, 24, 22), "helpBtn", "helpBtnAction:").setTitle("?");
  nib.add<appkit::Button>(content, makeRect(controlsWidth - 170, 12, 76, 24), "cancelBtn", "cancelBtnAction:")
      .setTitle("Cancel");
  nib.add<appkit::Button>(content, makeRect(controlsWidth - 88, 12, 76, 24), "okBtn", "okBtnAction:").setTitle("OK");
  nib.add<appkit::View>(content, makeRect(controlsWidth, 0, 1, height), "separatorLine");
  nib.add<appkit::WebView>(content, makeRect(controlsWidth + 4, 0, width - controlsWidth - 4, height), "webView");
}

KALDORIX5_EffectDialogController::KALDORIX5_EffectDialogController(std::string nibName, const appkit::Bundle* bundle)
    : WindowController(std::move(nibName), bundle) {
  addOutlet("preview_f", preview_f);
  addOutlet("okBtn", okBtn);
  addOutlet("cancelBtn", cancelBtn);
  addOutlet("helpBtn", helpBtn);
  addOutlet("presetPopUpBtn", presetPopUpBtn);
  addOutlet("separatorLine", separatorLine);
  addOutlet("webView", webView);
  addAction("preview_fAction:", &KALDORIX5_EffectDialogController::preview_fAction);
  addAction("okBtnAction:", &KALDORIX5_EffectDialogController::okBtnAction);
  addAction("cancelBtnAction:", &KALDORIX5_EffectDialogController::cancelBtnAction);
  addAction("helpBtnAction:", [this](appkit::Object* sender) { helpBtnAction(sender); });
  addAction("presetPopUpBtnAction:", &KALDORIX5_EffectDialogController::presetPopUpBtnAction);
}

KALDORIX5_EffectDialogController::~KALDORIX5_EffectDialogController() {
  removePresetMenuOfPopUpButton(presetPopUpBtn);
}

// Before the plug-in object exists, or after it is gone, the error is reported directly, without
// the once-per-action filter.
void KALDORIX5_EffectDialogController::showFailure(AIErr err) {
  if (gPlugin)
    gPlugin->showOncePerAction(err);
  else
    qvr::report_error(err);
}

void KALDORIX5_EffectDialogController::windowDidLoad() {
  // The box and the controller are both set to on here, so they agree from the start.
  if (preview_f) preview_f->setState(appkit::ControlState::on);
  if (fEffect) showFailure(fEffect->set_preview_f(1));
  // The fixed items must be in the menu before presets are added, since sendPresets counts from
  // them.
  initPresetMenuOfPopUpButton(presetPopUpBtn);
  if (fEffect) showFailure(fEffect->updatePresetMenu());
  fileFormat = kHTMLFormat;
  if (webView) {
    webView->setUIDelegate(this);
    webView->setFrameLoadDelegate(this);
    webView->setResourceLoadDelegate(this);
  }
  // Measured while the window still has the full width from the nib; the next call folds it.
  measureSizes();
  showHelpItems(false, false);
}

// The full size is the present frame, and the folded width ends just past the separator: a
// separator at x 360 gives 362. Folding changes only the width, so both heights are the same.
void KALDORIX5_EffectDialogController::measureSizes() {
  appkit::Window* w = window();
  const appkit::Rect frame = w ? w->frame() : appkit::Rect{};
  initWidth = frame.size.width;
  initHeight = shrinkHeight = frame.size.height;
  shrinkWidth = (separatorLine ? separatorLine->frame().origin.x : 0) + kSeparatorGap;
}

// Needs a loaded window, already folded by windowDidLoad, since the frame's width decides whether
// the stored place fits.
void KALDORIX5_EffectDialogController::finishLoading(int16_t helpRow) {
  sendParameters(1);
  displayContentsAtIndex(helpRow, fileFormat);
  appkit::Window* w = window();
  const appkit::Rect frame = w->frame();
  const appkit::Screen* screen = appkit::Screen::mainScreen();
  const double sw = screen ? screen->frame.size.width : 0, sh = screen ? screen->frame.size.height : 0;
  // Without a controller, -1000 fails the range test below and the window is centred. On a screen
  // 1440 wide, a window 362 wide keeps a stored h from 0 to 1078; beyond that it is centred at
  // (1440 - 362) * 0.5 = 539.
  const double h = fEffect ? fEffect->location.h : -1000, v = fEffect ? fEffect->location.v : -1000;
  if (h >= 0 && h <= sw - frame.size.width && v >= 0 && v <= sh)
    w->setFrameOrigin({h, v});
  else
    w->setFrameOrigin({(sw - frame.size.width) * 0.5, (sh - frame.size.height) * 0.5});
  w->makeKeyAndOrderFront();
  if (okBtn) okBtn->setEnabled(true);
}

void KALDORIX5_EffectDialogController::initPresetMenuOfPopUpButton(appkit::PopUpButton* popup) {
  if (!popup) return;
  popup->setMenu(std::make_shared<appkit::Menu>());
  for (long i = 0; i < kFixedItemCount; ++i) {
    if (*kFixedItems[i])
      popup->menu().insertItemWithTitle(kFixedItems[i], "", "", i);
    else
      popup->menu().insertItem(appkit::MenuItem::separator(), i);
  }
}

void KALDORIX5_EffectDialogController::removePresetMenuOfPopUpButton(appkit::PopUpButton* popup) {
  if (popup) popup->removeAllItems();
}

void KALDORIX5_EffectDialogController::sendPresets(const _PresetName_* names, int count) {
  if (!presetPopUpBtn) return;
  // Removing always at the same index works because the later items move up. With 9 items, 9 - 6 =
  // 3 old presets go and the fixed ones remain, so the method can be called again with a new list.
  for (long extra = presetPopUpBtn->numberOfItems() - kFixedItemCount; extra > 0; --extra)
    presetPopUpBtn->removeItemAtIndex(kPopupFirstUserPreset);
  for (int i = 0; i < count; ++i)
    presetPopUpBtn->menu().insertItemWithTitle(names[i].name, "", "", kPopupFirstUserPreset + i);
}

void KALDORIX5_EffectDialogController::killFocus() {
  // Taking the focus from the field ends its edit, and a field that sends its action on end of
  // editing then stores its text.
  if (appkit::Window* w = window()) w->makeFirstResponder(nullptr);
}

bool KALDORIX5_EffectDialogController::controlTextViewDoCommandBySelector(appkit::TextField&,
                                                                          std::string_view command) {
  // Other commands are answered with false, so the field handles them in its usual way.
  if (command != "insertNewline:") return false;
  killFocus();
  return true;
}

void KALDORIX5_EffectDialogController::preview_fAction(appkit::Object*) {
  if (fEffect && preview_f) showFailure(fEffect->set_preview_f(preview_f->isOn() ? 1 : 0));
}

void KALDORIX5_EffectDialogController::okBtnAction(appkit::Object*) {
  // Comes first so that a value still being typed reaches the controller before lastResult is
  // read.
  killFocus();
  // A nonzero lastResult turns OK into a cancel, so a failed run is not accepted.
  appkit::Application::shared().stopModalWithCode(fEffect && fEffect->lastResult ? kCancelled : kAccepted);
  storeWindowLocation();
}

// Unlike OK, this does not commit the field being edited first.
void KALDORIX5_EffectDialogController::cancelBtnAction(appkit::Object*) {
  appkit::Application::shared().stopModalWithCode(kCancelled);
  storeWindowLocation();
}

// Called as the dialog ends. The origin is kept in whole units, 100.7 becoming 100, and
// finishLoading reads it when the window is next placed.
void KALDORIX5_EffectDialogController::storeWindowLocation() {
  appkit::Window* w = window();
  if (!w) return;
  const appkit::Point origin = w->frame().origin;
  measureSizes();
  showHelpItems(false, false);
  if (fEffect) fEffect->location = {static_cast<int32_t>(origin.x), static_cast<int32_t>(origin.y)};
}

void KALDORIX5_EffectDialogController::showHelpItems(bool show, bool animate) {
  appkit::Window* w = window();
  if (!w) return;
  appkit::Rect frame = w->frame();
  if (show) {
    // Unfolded, the window can be resized up to three times its width and five times its height.
    // Folded, minimum and maximum are equal, which prevents resizing. The limits are set before
    // the frame so that the new size lies within them.
    w->setMinSize({initWidth, initHeight});
    w->setMaxSize({3 * initWidth, 5 * initHeight});
    frame.size.width = initWidth;
  } else {
    w->setMinSize({shrinkWidth, shrinkHeight});
    w->setMaxSize({shrinkWidth, shrinkHeight});
    frame.size = {shrinkWidth, shrinkHeight};
  }
  w->setFrame(frame, true, animate);
}

void KALDORIX5_EffectDialogController::helpBtnAction(appkit::Object*) {
  appkit::Window* w = window();
  // A window narrower than its full width counts as folded. With a full width of 800, a click at
  // 362 unfolds it, and a click at 800 or at a dragged 900 folds it.
  if (w) showHelpItems(w->frame().size.width < initWidth, true);
}

// Another format, a missing web view or page, or a URL over 1023 bytes leaves the pane as it is,
// and no error is shown.
void KALDORIX5_EffectDialogController::displayContentsAtIndex(int16_t row, int16_t format) {
  if (format != kHTMLFormat || !webView) return;
  std::optional<std::filesystem::path> page = helpPagePath(row);
  if (!page) return;
  std::string url = appkit::fileURLWithPath(*page);
  if (url.size() > kURLTextLimit) return;
  webView->loadRequest(std::move(url));
}

void KALDORIX5_EffectDialogController::presetPopUpBtnAction(appkit::Object*) {
  if (!presetPopUpBtn || !fEffect) return;
  const long index = presetPopUpBtn->indexOfSelectedItem();
  // Clears the mark on the chosen item, so the popup does not show it as a lasting choice.
  if (appkit::MenuItem* item = presetPopUpBtn->selectedItem()) item->setState(appkit::ControlState::off);
  // The count goes along because presets shift the items after them: with three presets, the About
  // item moves from index 5 to 8.
  showFailure(fEffect->presetMenuHandler(presetPopUpBtn->numberOfItems(), index));
}

void KALDORIX5_EffectDialogController::runJavaScriptAlertPanel(appkit::WebView&, const std::string& message) {
  // A page's alert is only logged; no panel opens over the modal dialog.
  appkit::log(window() ? window()->title() + " webView:runJavaScriptAlertPanelWithMessage: " + message : message);
}

void KALDORIX5_EffectDialogController::windowScriptObjectAvailable(appkit::WebView&, appkit::ScriptObject& object) {
  appkit::log((window() ? window()->title() : std::string()) + " webView:windowScriptObjectAvailable:");
  // Lets the help page's scripts reach this dialog under the name console.
  object.setValue("console", this);
}

// The controller must not be null. Dialog and controller are linked to each other before the
// session begins, so actions and refreshes work both ways from the first event.
bool runEffectDialogSession(KALDORIX5_EffectDialogController& dialog, EffectCtrlr* controller) {
  dialog.setEffectCtrlr(controller);
  controller->viewController = &dialog;
  g->dialogOpen_f = 1;
  appkit::Application& app = appkit::Application::shared();
  appkit::ModalSession session = app.beginModalSession(*dialog.window());
  long code = appkit::kModalResponseContinue;
  // The body is empty because runModalSession itself handles the waiting events on each pass.
  while ((code = app.runModalSession(session)) == appkit::kModalResponseContinue) {
  }
  app.endModalSession(session);
  dialog.close();
  // Cleared once the dialog is closed, so the controller keeps no pointer to a window controller
  // that may soon be gone.
  controller->viewController = nullptr;
  return code != kAccepted;
}
