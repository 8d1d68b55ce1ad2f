// The plug-in's own resources, read through the host's data filters.
#pragma once

inline constexpr int kResourceReadLimit = 1048576;  // a longer resource is cut here

// Reads the resource (type, id), at most kResourceReadLimit bytes, into a new
// buffer the caller owns (delete[]). On failure false, with data null and
// length 0.
bool getResourceData(long type, int id, char*& data, int& length);
