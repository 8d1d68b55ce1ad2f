// What the tool controllers' setters share: a panel value is held to its
// range in place, so that the panel shows what was kept, and then stored in
// the record's unit.
#pragma once
#include <cstdint>
#include <string>

#include "AITypes.h"
#include "ToolRecordLimits.h"

// A value held to a range; answers it.
double heldValue(double& value, RealRange range);
// A percent held to a range given in fractions; answers the fraction.
double heldPercent(double& percent, RealRange fractions);
// A whole number held to a range; 0 and below reach at least a range's
// minimum of 1.
long heldCount(long& value, RealRange range);
long heldCount(long& value, ShortRange range);
// Reads typed length text (units allowed) into points held to range, starting
// from the field's value; text that is no length leaves the field. out is the
// kept length as ruler text at that precision.
void setLength(AIReal& field, const std::string& text, RealRange range, int precision, std::string& out);
// Turning the trace on warns first, every time.
void setTraceSwitch(uint8_t& field, unsigned char on);
// A length in points as the annotator shows it: ruler text, precision 3.
std::string annotatedLength(double points);
