// The Live 3D Path panel: one panel for the twelve kinds. A kind popup, four
// value rows whose labels, units, enabled state and slider ranges follow the
// kind, the perspective, the two rotations, the choice between rotation only
// and the kind's shape, the core's offset, and a button that makes the 3D
// rotate tool current. Every value goes through one setter of the 3D
// controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Button.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"

class _3DTransPGCtrlr;

// The sliders' ranges of the four kind values, by kind; they bound the
// sliders only (the controller holds the values to wider limits).
extern const double _3DCommonSliderMin[12][4];
extern const double _3DCommonSliderMax[12][4];

class KALDORIX5_3DTransPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_3DTransPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  // The item sliders' and the perspective slider's set-up for the kind, then
  // the item labels.
  void updateUICommonItems(long kind);
  // The four item labels, and each item's field, stepper and slider enabled
  // exactly when the kind uses it.
  void setupCommonItems(long kind);
  // The kind's rotation rule: the choice and the second rotation enabled for
  // every kind but Simple Rotation, the choice set to the rule and stored.
  void initWhichRot(long kind, int update);
  // The host deselected the rotate tool: the button goes off.
  void resetRotateToolButton();

  void whatEffectAction(appkit::Object* sender);
  void common1Action(appkit::Object* sender);
  void common2Action(appkit::Object* sender);
  void common3Action(appkit::Object* sender);
  void common4Action(appkit::Object* sender);
  void perspectiveAction(appkit::Object* sender);
  void x0RotAction(appkit::Object* sender);
  void y0RotAction(appkit::Object* sender);
  void z0RotAction(appkit::Object* sender);
  void xRotAction(appkit::Object* sender);
  void yRotAction(appkit::Object* sender);
  void zRotAction(appkit::Object* sender);
  void coreOfstRatioHAction(appkit::Object* sender);
  void coreOfstRatioVAction(appkit::Object* sender);
  void whichRotAction(appkit::Object* sender);
  void rotateToolButtonAction(appkit::Object* sender);

 private:
  struct ValueRow {
    appkit::TextField* label = nullptr;
    TvLmKdX5TextField* field = nullptr;
    appkit::Stepper* stepper = nullptr;
    appkit::Slider* slider = nullptr;
  };

  _3DTransPGCtrlr& controller() const;
  // The matrix as the record has it (rotation only for Simple Rotation),
  // enabled by the kind's rule; the globals' choice follows it. The record
  // is not changed.
  void showWhichRot(long kind);
  void enableSecondRotation(bool on);
  void commitValue(appkit::Object* sender, ValueRow& row, short number);
  void showRows();

  appkit::PopUpButton* whatEffect = nullptr;
  ValueRow common[4];
  ValueRow perspective;
  ValueRow rotations[6];  // x0, y0, z0, x, y, z
  ValueRow coreRatio[2];  // H, V
  appkit::Matrix* whichRot = nullptr;
  appkit::Button* rotateToolButton = nullptr;
};

// The panel's nib, "_3DTransPGViewController_US".
void add3DTransPGViewControllerNib(appkit::Bundle& bundle);
