// The bridge through which the controllers reach the panel utilities, the
// keys held and the host's unit text. Static members only.
#pragma once
#include <string>

#include "AIPanel.h"
#include "AITypes.h"

namespace appkit {
class View;
}

// A screen position from the top-left corner of the main screen.
typedef AIPoint _t_ADMPoint;

class cQVRUIUtils {
 public:
  cQVRUIUtils() = delete;

  static AISize attachTheView(appkit::View* view, AIPanelRef panel);
  static _t_ADMPoint getScreenCenterOfPanel(AIPanelRef panel);
  static _t_ADMPoint getLocationOfPanel(AIPanelRef panel, AIPanelRef sidePanel);
  static void recalculateKeyViewLoopOfThePanel(AIPanelRef panel);
  static int getSeedByTime();
  static bool isCommandKeyPressed();
  static bool isOptionKeyPressed();
  // Sets gDisplayScaling by this build's rule: 1, asked of the host, or the
  // host's preference; a scale that is missing, not positive or not finite is
  // taken as 1. Answers 0.
  [[nodiscard]] static AIErr setupDisplayScaling(AIPanelRef panel, unsigned char);
  // Moves the panel; answers 0 whatever the host answers.
  [[nodiscard]] static AIErr Move(AIPanelRef panel, _t_ADMPoint where);
  // Reads text as a length with units (at most 127 bytes), clamps it to
  // [min, max], stores it in value (points) and writes it back as ruler text
  // at that precision. Text the host cannot read leaves value as it was, puts
  // it back into outText unchanged and answers the host's error.
  [[nodiscard]] static AIErr evaluateExpression(const std::string& text, double min, double max, unsigned int precision,
                                  std::string& outText, double& value);
};
