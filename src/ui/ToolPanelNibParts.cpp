/*
 * Lays out the control rows that tool panels have in common and wires each control by naming its
 * outlet and action. The action name is the outlet name followed by "Action:", except that a
 * number row's stepper shares its field's action. Positions are computed from the constants below
 * and the panel width, with rows further down having a smaller y.
 */
#include "ToolPanelNibParts.h"

#include <cstdio>

#include "TvLmKdX5TextField.h"
#include "appkit/Button.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"

namespace {

using appkit::makeRect;

constexpr double kMargin = 10;
constexpr double kButtonSize = 20;
constexpr double kRowHeight = 22;
constexpr double kFieldLeft = 100;

}  // namespace

void addTransformButtons(appkit::NibBuilder& nib, appkit::View& root, const std::string& prefix,
                         std::span<const char* const> titles, int columns, double top) {
  // The margins come off both sides first: with 4 columns each button is (240 - 20) / 4 = 55 wide.
  const double width = (kToolPanelWidth - 2 * kMargin) / columns;
  for (size_t i = 0; i < titles.size(); ++i) {
    char outlet[64];
    // Numbering starts at 01 and is padded to two digits. With 4 columns, index 5 gives suffix 06
    // in column 1, row 1, at x = 10 + 55 = 65 and y = top - 40.
    std::snprintf(outlet, sizeof outlet, "%s%02zu", prefix.c_str(), i + 1);
    const auto column = static_cast<double>(i % static_cast<size_t>(columns));
    const auto row = static_cast<double>(i / static_cast<size_t>(columns));
    nib.add<appkit::Button>(
           root, makeRect(kMargin + column * width, top - kButtonSize - row * kButtonSize, width, kButtonSize), outlet,
           std::string(outlet) + "Action:")
        .setTitle(titles[i]);
  }
}

void addNumberRow(appkit::NibBuilder& nib, appkit::View& root, double y, const char* title, const std::string& outlet,
                  bool labelOutlet) {
  // Without labelOutlet the label gets an empty outlet name.
  auto& label = nib.add<appkit::TextField>(root, makeRect(kMargin, y, kFieldLeft - kMargin, kRowHeight),
                                           labelOutlet ? outlet + "Label" : "");
  label.setEditable(false);
  label.setBezeled(false);
  label.setStringValue(title);
  const std::string action = outlet + "Action:";
  nib.add<TvLmKdX5TextField>(root, makeRect(kFieldLeft, y, 80, kRowHeight), outlet, action)
      .setSendsActionOnEndEditing(true);
  // The stepper starts 3 past the field's right edge, and sends the same action, so one handler
  // serves typing and stepping.
  nib.add<appkit::Stepper>(root, makeRect(kFieldLeft + 83, y, 15, kRowHeight), outlet + "Stepper", action);
}

void addTraceBlock(appkit::NibBuilder& nib, appkit::View& root, double y, std::span<const char* const> kindTitles) {
  auto& trace = nib.add<appkit::Button>(root, makeRect(kMargin, y, 80, kRowHeight), "trace_f", "trace_fAction:");
  trace.setButtonType(appkit::Button::Type::checkbox);
  trace.setTitle("Trace");
  auto& kinds =
      nib.add<appkit::PopUpButton>(root, makeRect(kFieldLeft, y, 130, kRowHeight), "traceKind", "traceKindAction:");
  for (const char* title : kindTitles) kinds.addItemWithTitle(title);
  addNumberRow(nib, root, y - 28, "Distance:", "traceLeave", true);
  addNumberRow(nib, root, y - 28, "Steps:", "traceStep", true);
}

void addHelpButton(appkit::NibBuilder& nib, appkit::View& root) {
  nib.add<appkit::Button>(root, makeRect(kToolPanelWidth - 25, 5, 20, 20), "helpBtn", "helpBtnAction:").setTitle("?");
}
