// How the stand-in sets a text frame: one cell per character on one line,
// from the frame's origin in its own space; a visible character is a box in its
// cell. The boxes are what the text's outlines and its bounds are made of.
#pragma once
#include <string>
#include <vector>

#include "Bezier.h"

namespace kxhost::doc {

// Boxes of the visible characters (not spaces) in the frame's own space.
std::vector<Box> characterBoxes(const std::string& utf8, double fontSize);
// The frame's box in its own space: all cells, spaces included.
Box textBox(const std::string& utf8, double fontSize);

}  // namespace kxhost::doc
