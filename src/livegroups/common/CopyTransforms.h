// The transforms the rotating generators move their copies by, each the
// product of host matrix steps applied one after the other, and handed to
// every leaf of the copy with the copy options (0x40F), so that a group moves
// as one piece about the same points.
#pragma once
#include "AIArt.h"

// About p: rotate by a, then scale by (sx, sy).
AIErr turnAbout(AIArtHandle art, AIRealPoint p, double a, double sx, double sy);
// The copy's centre c goes to p + S(1, r)·R(a)·(c - p); the copy keeps its
// orientation and is scaled vertically by r.
AIErr circleKeepingAngle(AIArtHandle art, AIRealPoint p, AIRealPoint c, double a, double r);
// The copy is scaled by (sx, sy) about q, pushed out from p along x by dist
// and turned by a about p: q lands at p + R(a)·(q - p + (dist, 0)). With
// keepAngle the copy is turned back by a about q first, keeping its
// orientation.
AIErr pushOutAndTurn(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p, AIRealPoint q,
                     bool keepAngle);
// pushOutAndTurn without keepAngle, where a lies next to a multiple of pi in
// two steps: the push and the scale with a turn of 0.1 first, the rest of the
// turn about p second. With keepAngle, once.
AIErr pushOutAndTurnAvoidingPi(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p,
                               AIRealPoint q, bool keepAngle);
