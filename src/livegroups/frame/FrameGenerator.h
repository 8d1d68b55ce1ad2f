// Frame's art: copies of each piece along the four sides of a rectangle, with
// a copy at each corner, walked counterclockwise from the piece to the right
// or clockwise from it upwards.
#pragma once
#include <vector>

#include "FramePGParams.h"
#include "livegroups/common/LiveEffect.h"

// Where one copy lies against the piece, and its turn.
struct FrameCopy {
  double dx;
  double dy;
  double turn;
  // The third side's half turn is given as two quarter turns, the first
  // without moving.
  bool inTwoSteps;
};

// The copies of a piece w wide and h high, in the order they are made.
std::vector<FrameCopy> frameCopies(const FramePGParams& p, double w, double h);

// record is the object's FramePGParams.
[[nodiscard]] AIErr generateFrame(const GeneratorArt& art, const void* record);
