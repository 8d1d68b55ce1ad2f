// The ways one damaged byte breaks the "$" TAB marker that begins a block of a
// preset file, for the tests of what the store makes of such a file.
#pragma once
#include <string>
#include <vector>

// One byte of a block's "$" TAB marker damaged: either byte with its lowest or
// highest bit flipped, zeroed or deleted. The block's lines then read as lines
// of the block before it.
struct MarkerDamage {
  const char* name;
  std::string marker;  // what stands in place of "$" TAB
};

inline const std::vector<MarkerDamage>& markerDamages() {
  using namespace std::string_literals;
  static const std::vector<MarkerDamage> damages = {
      {"dollar_low_bit_flipped", "%\t"},
      {"dollar_high_bit_flipped", "\xA4\t"},
      {"dollar_zeroed", "\0\t"s},
      {"dollar_deleted", "\t"},
      {"tab_low_bit_flipped", "$\x08"},
      {"tab_high_bit_flipped", "$\x89"},
      {"tab_zeroed", "$\0"s},
      {"tab_deleted", "$"},
  };
  return damages;
}

// text with the marker of the block named name damaged so.
inline std::string withMarkerDamaged(std::string text, const std::string& name, const MarkerDamage& damage) {
  const size_t at = text.find("$\t" + name + "\r");
  if (at != std::string::npos) text.replace(at, 2, damage.marker);
  return text;
}
