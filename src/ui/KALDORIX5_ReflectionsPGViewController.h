// The Live Reflections panel: the reflector, the two offsets and the radial
// Total, each group enabled only where the reflector uses it. Every control
// hands its value to one setter of the Reflections controller and shows what
// the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class PopUpButton;
class Stepper;
class TextField;
}  // namespace appkit
class ReflectionsPGCtrlr;
class TvLmKdX5TextField;

class KALDORIX5_ReflectionsPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_ReflectionsPGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void axisStyleAction(appkit::Object* sender);
  void hrzOffsetAction(appkit::Object* sender);
  void vrtOffsetAction(appkit::Object* sender);
  void axisNumAction(appkit::Object* sender);

  // Offset H for Vertical, Both and Radial; Offset V for Horizontal, Both and
  // Radial; Total for Radial only.
  void updateAxisItemsByStyle(long style);

 private:
  ReflectionsPGCtrlr& controller() const;

  appkit::PopUpButton* axisStyle = nullptr;
  appkit::TextField* hrzOffsetLabel = nullptr;
  TvLmKdX5TextField* hrzOffset = nullptr;
  appkit::Stepper* hrzOffsetStepper = nullptr;
  appkit::TextField* vrtOffsetLabel = nullptr;
  TvLmKdX5TextField* vrtOffset = nullptr;
  appkit::Stepper* vrtOffsetStepper = nullptr;
  appkit::TextField* axisNumLabel = nullptr;
  TvLmKdX5TextField* axisNum = nullptr;
  appkit::Stepper* axisNumStepper = nullptr;
};

// The panel's nib, "ReflectionsPGViewController_US".
void addReflectionsPGViewControllerNib(appkit::Bundle& bundle);
