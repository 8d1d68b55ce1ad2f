// Colours as red, green, blue and alpha fractions (calibrated RGB).
#pragma once

namespace appkit {

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  bool operator==(const Color&) const = default;

  static constexpr Color rgb(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
  static constexpr Color gray(double white, double a = 1) { return {white, white, white, a}; }
  Color withAlpha(double a) const { return {red, green, blue, a}; }

  static constexpr Color black() { return gray(0); }
  static constexpr Color white() { return gray(1); }
  // The system's text colours of enabled and disabled controls.
  static constexpr Color controlText() { return gray(0); }
  static constexpr Color disabledControlText() { return gray(0, 0.25); }
};

}  // namespace appkit
