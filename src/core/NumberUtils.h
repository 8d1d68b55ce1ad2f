// Small numeric helpers shared by the features.
#pragma once
#include <string>

// Keeps value at least |minimum| away from zero: [0, m) becomes m, (-m, 0)
// becomes -m.
void changeNonZero(double& value, double minimum);

// A host random number scaled to run from the smaller bound up to (not
// reaching) the larger one; the bounds may come in either order.
double rangeRandom(double a, double b);

// x rounded, halves away from zero, to the display step of the document's
// ruler units (globals' docRulerUnits): 0.1 for centimetres, 0.01 for inches,
// whole numbers otherwise.
double roundValueFromDocRulerUnits_qvr(double x);

// A length in points as the document's ruler units show it: the number of the
// host's ruler text with precision decimals (clamped to what the host shows).
double convertToDocRulerUnits(double points, int precision);

// A length in points as the document's ruler text with precision decimals
// (clamped to what the host shows); empty when the host cannot write it.
std::string rulerTextOfLength(double points, int precision);
