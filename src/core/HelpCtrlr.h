// The help controller: the help view in the shared help panel, showing the
// help row kept in its parameters.
#pragma once
#include <cstdint>

#include "KALDORIX4PanelCtrlr.h"

// The help row to show (a 2-byte host block "HelpParams").
struct HelpParams {
  int16_t titleIndex;
};

// The default help parameters: the index page.
void setupDefaultParms_Help(SPPluginRef plugin, HelpParams* params);

class HelpCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Allocates the parameters and publishes them through published (cleared
  // again when the controller goes); loads the help view into the help panel,
  // created on first use, and shows it.
  explicit HelpCtrlr(HelpParams** published);
  ~HelpCtrlr() override;

  // Titles, attaches and shows; the panel can grow to five times the view's
  // width and four times its height.
  void startupPanel();
  // A negative row is ignored.
  void set_titleIndex(short row);
  // Tells the view to show the row (a SendParamsReason).
  void sendParamsToUI(long reason);

  HelpParams* helpParams = nullptr;

 private:
  HelpParams** published_;
};
