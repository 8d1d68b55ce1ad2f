// Angles: the records keep radians, the panels show degrees.
#pragma once

inline constexpr double kPi = 3.14159265358979323846;

constexpr double radiansFromDegrees(double degrees) { return degrees * kPi / 180; }

constexpr double degreesFromRadians(double radians) { return radians * 180 / kPi; }
