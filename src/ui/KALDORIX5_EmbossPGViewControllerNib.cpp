/*
 * Registers a builder that lays out the Emboss panel row by row; its outlet and action strings
 * must match the ones the view controller's constructor adds.
 */
#include "KALDORIX5_EmbossPGViewController.h"
#include "appkit/Bundle.h"
#include "appkit/PopUpButton.h"

void addEmbossPGViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("EmbossPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 256);
    rows.label(rows.row(0), "Style:");
    auto& style = nib.add<appkit::PopUpButton>(rows.root(), appkit::makeRect(110, rows.row(0), 140, 22), "embossStyle",
                                               "embossStyleAction:");
    for (const char* item : {"Normal", "Highlight Only", "Shadow Only"}) style.addItemWithTitle(item);
    rows.label(rows.row(1), "Contrast (%):");
    rows.field(rows.row(1), "contrast", "contrastAction:");
    // Starts at row 2, and the next control is placed at row 4, which leaves two rows for this
    // pair.
    pgpanel::addOffsetAndAngleRows(rows, 2);
    rows.checkbox(110, rows.row(4), "reverseEmobss_f", "Reverse");
    rows.label(rows.row(5), "Steps:");
    rows.field(rows.row(5), "step", "stepAction:");
    rows.addCommands();
  });
}
