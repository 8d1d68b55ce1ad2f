/*
 * Lays out the symbol path panel as a single column, from direction at the top to the random
 * colour sliders at the end. The builder passed to addNib walks down with a running row counter
 * and gives controls the outlet and action names through which the view controller finds them.
 * Those names are plain strings, several joined from the tables below, so the compiler cannot
 * catch one that no longer matches. The variation grid and the colour rows come from loops over
 * these tables; the other rows are written out one by one.
 */
#include "KALDORIX5_MetaBrushPGViewController.h"
#include "PGPanelParts.h"
#include "TvLmKdX5ColorImageView.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "appkit/Slider.h"

namespace {

using appkit::makeRect;

// The stems of the outlet names, in grid order. Entry n here and entry n in kItemTitles describe
// the same row, so an item moved in one table has to move in the other too.
const char* const kItems[kSymbolItemCount] = {"object", "HOffset", "VOffset",  "HSize",    "VSize", "HShear",
                                              "VShear", "rotate",  "HDistort", "VDistort", "color"};
const char* const kItemTitles[kSymbolItemCount] = {"Object",  "Offset H", "Offset V",  "Size H",    "Size V", "Shear H",
                                                   "Shear V", "Rotate",   "Distort H", "Distort V", "Color"};
// Joined between an item and "_f" to name a switch: item 1 with kind 1 gives "HOffsetTurn_f".
// Eleven items times three kinds make the 33 switches.
const char* const kKinds[3] = {"Rnd", "Turn", "Rvrs"};
// The order matters to the placing loop at the end: 0 to 3 are the CMYK inks, 4 to 6 are RGB and 7
// is gray.
const char* const kColorRows[kMbrColorRows] = {"rndCyan", "rndMagenta", "rndYellow", "rndBlack",
                                               "rndRed",  "rndGreen",   "rndBlue",   "rndGray"};
const char* const kColorTitles[kMbrColorRows] = {
    "Cyan:", "Magenta:", "Yellow:", "Black:", "Red:", "Green:", "Blue:", "Gray:"};

// One row of the variation grid: the item's three switches and its source.
void variationRow(appkit::NibBuilder& nib, appkit::View& root, pgpanel::NibRows& rows, int row, int item) {
  const double y = rows.row(row);
  rows.label(y, kItemTitles[item]);
  for (int kind = 0; kind < 3; ++kind) {
    // The boxes start at 80, 102 and 124, so the last ends at 144, just before the source matrix
    // at 150. They share one action, which has to tell them apart by the sender.
    auto& box = nib.add<appkit::Button>(root, makeRect(80 + 22.0 * kind, y, 20, 18),
                                        std::string(kItems[item]) + kKinds[kind] + "_f", "cyCheckButtonAction:");
    box.setButtonType(appkit::Button::Type::checkbox);
  }
  auto& sources = nib.add<appkit::Matrix>(root, makeRect(150, y, 140, 20), std::string(kItems[item]) + "Var",
                                          "cyRadioButtonAction:");
  // The single row of four cells is made first, so that the loop below has a cell to title in
  // columns 0 to 3.
  sources.renewRows(1, 4);
  const char* titles[] = {"Const", "Width", "Dir", "Cycle"};
  for (long column = 0; column < 4; ++column) sources.cellAtRow(0, column).title = titles[column];
}

}  // namespace

void addMetaBrushPGViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("MetaBrushPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 300, 1160);
    appkit::View& root = rows.root();
    // The next free row. Where several controls sit side by side, the earlier calls pass r and
    // only the last passes r++; a second increment would split the row.
    int r = 0;
    rows.label(rows.row(r), "Direction:");
    rows.segments(rows.row(r++), "dragStyle", {"Path", "None", "First"});
    rows.label(rows.row(r), "Stacking:");
    rows.segments(rows.row(r++), "stackStyle", {"Above", "Below", "Left", "Right"});
    rows.checkbox(10, rows.row(r), "transparencyPath_f", "Hide Path");
    rows.checkbox(150, rows.row(r++), "constantSpace_f", "Constant Spacing");
    rows.label(rows.row(r), "Spacing (%):");
    rows.field(rows.row(r++), "spacePercent", "spacePercentAction:");
    rows.label(rows.row(r), "Fit End:");
    rows.choices(rows.row(r++), "adjustTerminal", {"None", "Size", "Spacing"});
    rows.checkbox(10, rows.row(r), "expandedSymbol_f", "Expand Symbols");
    rows.checkbox(150, rows.row(r++), "stroke_f", "Strokes");
    rows.checkbox(10, rows.row(r++), "inStrokeWidth_f", "Follow Stroke Width");
    rows.label(rows.row(r), "Base Width:", "baseWidthLabel");
    rows.field(rows.row(r++), "baseWidth", "baseWidthAction:");
    rows.label(rows.row(r), "Scale (%):");
    rows.field(rows.row(r++), "scale", "scaleAction:");
    rows.label(rows.row(r), "Angle:");
    rows.field(rows.row(r++), "angle", "angleAction:");
    auto& total = nib.add<appkit::TextField>(root, makeRect(10, rows.row(r++), 200, 20), "arrangedSumInfo");
    total.setEditable(false);
    total.setBezeled(false);

    rows.label(rows.row(r), "Fade:");
    rows.choices(rows.row(r++), "fadeKind", {"None", "Path", "Count"});
    rows.label(rows.row(r), "Fade Count:");
    rows.field(rows.row(r++), "fadeCount", "fadeCountAction:");
    rows.checkbox(10, rows.row(r), "transparency_f", "Opacity");
    rows.checkbox(150, rows.row(r++), "fadeColorSW_f", "To Color");
    // The swatch and the button lie over each other at x 10. Starting 2 below the row, the 24 high
    // swatch is centred on a row of 20.
    nib.add<TvLmKdX5ColorImageView>(root, makeRect(10, rows.row(r) - 2, 24, 24), "fadeColorIView");
    nib.add<appkit::Button>(root, makeRect(10, rows.row(r), 24, 22), "fadeColorBtn", "fadeColorBtnAction:");
    auto& fadeLabel = nib.add<appkit::TextField>(root, makeRect(40, rows.row(r++), 60, 20), "fadeColorLabel");
    fadeLabel.setEditable(false);
    fadeLabel.setBezeled(false);

    rows.label(rows.row(r), "Offset H (%):");
    rows.field(rows.row(r++), "offsetH", "offsetHAction:");
    rows.label(rows.row(r), "Offset V (%):");
    rows.field(rows.row(r++), "offsetV", "offsetVAction:");
    // A button takes the place of a label here because clicking it switches the size form. The
    // vertical size's label has an outlet name so that the controller can reach it.
    nib.add<appkit::Button>(root, makeRect(10, rows.row(r), 96, 20), "sizeBtn", "sizeBtnAction:").setTitle("Size(%):");
    rows.field(rows.row(r++), "sizeH", "sizeHAction:");
    rows.label(rows.row(r), "Size V (%):", "sizeVLabel");
    rows.field(rows.row(r++), "sizeV", "sizeVAction:");
    rows.label(rows.row(r), "Shear H (%):");
    rows.field(rows.row(r++), "shearH", "shearHAction:");
    rows.label(rows.row(r), "Shear V (%):");
    rows.field(rows.row(r++), "shearV", "shearVAction:");
    rows.label(rows.row(r), "Rotate:");
    rows.field(rows.row(r++), "rotate", "rotateAction:");
    rows.label(rows.row(r), "Distort H (%):", "distortHLabel");
    rows.field(rows.row(r++), "distortH", "distortHAction:");
    rows.label(rows.row(r), "Distort V (%):", "distortVLabel");
    rows.field(rows.row(r++), "distortV", "distortVAction:");

    for (int item = 0; item < kSymbolItemCount; ++item) variationRow(nib, root, rows, r++, item);
    rows.label(rows.row(r), "Direction:");
    rows.field(rows.row(r++), "shiftAngle", "shiftAngleAction:");
    rows.label(rows.row(r), "Cycle:", "cycleCountLabel");
    rows.field(rows.row(r++), "cycleCount", "cycleCountAction:");
    rows.label(rows.row(r), "Random (%):");
    rows.field(rows.row(r++), "randRatio", "randRatioAction:");
    rows.checkbox(10, rows.row(r++), "reProRandom_f", "Same Sequence");

    rows.label(rows.row(r), "Colors:");
    // The menu runs gray, RGB, CMYK, the reverse of the groups in kColorRows, so a menu index
    // cannot be used directly to find a group of rows.
    rows.popup(rows.row(r++), "colorKind", {"Gray", "RGB", "CMYK"});
    rows.checkbox(10, rows.row(r), "colorFill_f", "Fill");
    rows.checkbox(150, rows.row(r++), "colorStroke_f", "Stroke");
    // Each kind's rows share their places: only one kind shows at a time.
    const int first = r;
    for (int i = 0; i < kMbrColorRows; ++i) {
      // Cyan to black take offsets 0 to 3, red to blue take 0 to 2 and gray takes 0. Blue, at i =
      // 6, lands on 6 - 4 = 2, the same row as yellow. The block is thus four rows high, though it
      // holds eight sets of controls.
      const int at = first + (i < 4 ? i : i < 7 ? i - 4 : 0);
      const std::string name = kColorRows[i];
      rows.label(rows.row(at), kColorTitles[i], (name + "Label").c_str());
      auto& value = nib.add<appkit::TextField>(root, makeRect(110, rows.row(at), 50, 20), name);
      value.setEditable(false);
      rows.slider(makeRect(164, rows.row(at), 120, 20), (name + "Slider").c_str(), (name + "SliderAction:").c_str(),
                  appkit::Slider::Type::linear);
    }
    rows.addCommands();
  });
}
