// The Live Tiling panel: columns and rows, the shift of every other line
// (or every line further) along either direction, the checkerboard, the gaps
// in percent or as lengths, random widths, random positions, sizes and
// angles, size and rotation steps towards the last tile, the stacking and
// the clipping rectangle. Every control hands its value to one setter of the
// Tiling controller and shows what the setter kept; the cumulative offset is
// usable only while random scaling is off.
#pragma once
#include <array>

#include "KALDORIX5_PGViewController.h"
#include "SpacingStyleItems.h"

namespace appkit {
// Forward declarations are enough here because the class holds these controls by pointer; code
// that calls their members must include the controls' own headers.
class Matrix;
class PopUpButton;
class Stepper;
}  // namespace appkit
class TilingPGCtrlr;
class TvLmKdX5TextField;

// The nib names its outlets and actions with strings that match the members below, so a member
// renamed here must be renamed in the nib too, where the compiler cannot notice a mismatch.
class KALDORIX5_TilingPGViewController : public KALDORIX5_PGViewController {
 public:
  // Takes the bundle but no nib name, so the constructor itself has to supply the name that
  // addTilingPGViewControllerNib registers.
  explicit KALDORIX5_TilingPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  // For a plain number field the nib forms the action name by adding "Action:" to the outlet name,
  // so the outlet hrzCopy leads to hrzCopyAction.
  void hrzCopyAction(appkit::Object* sender);
  void vrtCopyAction(appkit::Object* sender);
  void offsetAction(appkit::Object* sender);
  void hrzMoveRelativeAction(appkit::Object* sender);
  void vrtMoveRelativeAction(appkit::Object* sender);
  void hrzMoveAbsoluteAction(appkit::Object* sender);
  void vrtMoveAbsoluteAction(appkit::Object* sender);
  void scaleMinAction(appkit::Object* sender);
  void scaleMaxAction(appkit::Object* sender);
  void hrzPosRndAction(appkit::Object* sender);
  void vrtPosRndAction(appkit::Object* sender);
  void hrzSizeRndAction(appkit::Object* sender);
  void vrtSizeRndAction(appkit::Object* sender);
  void angleRndAction(appkit::Object* sender);
  void hrzLastSizeAction(appkit::Object* sender);
  void vrtLastSizeAction(appkit::Object* sender);
  void hrzLastRotAction(appkit::Object* sender);
  void vrtLastRotAction(appkit::Object* sender);
  // The _f actions belong to checkboxes. Where a number has its own switch, the two share a stem:
  // offset_fAction goes with the checkbox and offsetAction with the field on the same row.
  void offset_fAction(appkit::Object* sender);
  void offsetAddition_fAction(appkit::Object* sender);
  void checker_fAction(appkit::Object* sender);
  void scaling_fAction(appkit::Object* sender);
  void reProRandom_fAction(appkit::Object* sender);
  void clippingMask_fAction(appkit::Object* sender);
  void hrzPosRnd_fAction(appkit::Object* sender);
  void vrtPosRnd_fAction(appkit::Object* sender);
  void hrzSizeRnd_fAction(appkit::Object* sender);
  void vrtSizeRnd_fAction(appkit::Object* sender);
  void angleRnd_fAction(appkit::Object* sender);
  void hrzLastSize_fAction(appkit::Object* sender);
  void vrtLastSize_fAction(appkit::Object* sender);
  void hrzLastRot_fAction(appkit::Object* sender);
  void vrtLastRot_fAction(appkit::Object* sender);
  void resizeMove_fAction(appkit::Object* sender);
  void offsetDirAction(appkit::Object* sender);
  void paintOrderAction(appkit::Object* sender);
  void paintOrderVAction(appkit::Object* sender);
  void moveStyleAction(appkit::Object* sender);

  // Shows the gap fields of the style, filled with values (horizontal,
  // vertical) when given.
  void updateMoveItemsByStyle(long style, const double* values);

 private:
  // Hands out a reference, so it is meant for use once the panel has its Tiling controller.
  TilingPGCtrlr& controller() const;
  // Groups the gap controls by axis, so that code can loop over the axes instead of naming eight
  // members. Index 0 is horizontal and 1 is vertical. The array is built anew on each call from
  // the outlets as they stand, so a call before the nib has filled them yields null pointers.
  std::array<SpacingFieldPair, 2> spacings() const {
    // Within an axis the order is relative field, its stepper, absolute field, its stepper. The
    // types repeat, so swapping the two fields would still compile. The outermost braces are for
    // std::array, the next for the plain array inside it.
    return {{{hrzMoveRelative, hrzMoveRelativeStepper, hrzMoveAbsolute, hrzMoveAbsoluteStepper},
             {vrtMoveRelative, vrtMoveRelativeStepper, vrtMoveAbsolute, vrtMoveAbsoluteStepper}}};
  }

  // Outlets start as null and are usable once the nib has been loaded. A number field is followed
  // by the stepper that goes with it.
  TvLmKdX5TextField* hrzCopy = nullptr;
  appkit::Stepper* hrzCopyStepper = nullptr;
  TvLmKdX5TextField* vrtCopy = nullptr;
  appkit::Stepper* vrtCopyStepper = nullptr;
  TvLmKdX5TextField* offset = nullptr;
  appkit::Stepper* offsetStepper = nullptr;
  TvLmKdX5TextField* hrzMoveRelative = nullptr;
  appkit::Stepper* hrzMoveRelativeStepper = nullptr;
  TvLmKdX5TextField* vrtMoveRelative = nullptr;
  appkit::Stepper* vrtMoveRelativeStepper = nullptr;
  TvLmKdX5TextField* hrzMoveAbsolute = nullptr;
  appkit::Stepper* hrzMoveAbsoluteStepper = nullptr;
  TvLmKdX5TextField* vrtMoveAbsolute = nullptr;
  appkit::Stepper* vrtMoveAbsoluteStepper = nullptr;
  // The two scale limits have no switch of their own; in the nib they sit right below the
  // scaling_f checkbox.
  TvLmKdX5TextField* scaleMin = nullptr;
  appkit::Stepper* scaleMinStepper = nullptr;
  TvLmKdX5TextField* scaleMax = nullptr;
  appkit::Stepper* scaleMaxStepper = nullptr;
  TvLmKdX5TextField* hrzPosRnd = nullptr;
  appkit::Stepper* hrzPosRndStepper = nullptr;
  TvLmKdX5TextField* vrtPosRnd = nullptr;
  appkit::Stepper* vrtPosRndStepper = nullptr;
  TvLmKdX5TextField* hrzSizeRnd = nullptr;
  appkit::Stepper* hrzSizeRndStepper = nullptr;
  TvLmKdX5TextField* vrtSizeRnd = nullptr;
  appkit::Stepper* vrtSizeRndStepper = nullptr;
  TvLmKdX5TextField* angleRnd = nullptr;
  appkit::Stepper* angleRndStepper = nullptr;
  TvLmKdX5TextField* hrzLastSize = nullptr;
  appkit::Stepper* hrzLastSizeStepper = nullptr;
  TvLmKdX5TextField* vrtLastSize = nullptr;
  appkit::Stepper* vrtLastSizeStepper = nullptr;
  TvLmKdX5TextField* hrzLastRot = nullptr;
  appkit::Stepper* hrzLastRotStepper = nullptr;
  TvLmKdX5TextField* vrtLastRot = nullptr;
  appkit::Stepper* vrtLastRotStepper = nullptr;
  // Six of these switches stand without a number field of the same stem: offsetAddition_f,
  // checker_f, scaling_f, reProRandom_f, clippingMask_f and resizeMove_f.
  appkit::Button* offset_f = nullptr;
  appkit::Button* offsetAddition_f = nullptr;
  appkit::Button* checker_f = nullptr;
  appkit::Button* scaling_f = nullptr;
  appkit::Button* reProRandom_f = nullptr;
  appkit::Button* clippingMask_f = nullptr;
  appkit::Button* hrzPosRnd_f = nullptr;
  appkit::Button* vrtPosRnd_f = nullptr;
  appkit::Button* hrzSizeRnd_f = nullptr;
  appkit::Button* vrtSizeRnd_f = nullptr;
  appkit::Button* angleRnd_f = nullptr;
  appkit::Button* hrzLastSize_f = nullptr;
  appkit::Button* vrtLastSize_f = nullptr;
  appkit::Button* hrzLastRot_f = nullptr;
  appkit::Button* vrtLastRot_f = nullptr;
  appkit::Button* resizeMove_f = nullptr;
  // The nib gives offsetDir the choices Rows and Columns, and both paint order matrices Above and
  // Below, in that order.
  appkit::Matrix* offsetDir = nullptr;
  appkit::Matrix* paintOrder = nullptr;
  appkit::Matrix* paintOrderV = nullptr;
  appkit::PopUpButton* moveStyle = nullptr;
};

// The panel's nib, "TilingPGViewController_US".
void addTilingPGViewControllerNib(appkit::Bundle& bundle);
