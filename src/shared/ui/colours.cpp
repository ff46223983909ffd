#include "shared/ui/colours.h"

#include "shared/text/text.h"

namespace kotra {

ColourScheme ColourSchemeOf(std::string_view commandLine) {
  const std::string words = UpperCase(commandLine);
  // Kept on purpose; the manual lists it as deliberate: "The command line is searched for".
  if (Contains(words, "WB")) return ColourScheme::Inverse;
  return Contains(words, "LCD") || Contains(words, "BW") ? ColourScheme::Monochrome : ColourScheme::Colour;
}

std::string_view ColourOption(ColourScheme scheme) {
  if (scheme == ColourScheme::Monochrome) return " LCD";
  return scheme == ColourScheme::Inverse ? " WB" : "";
}

Palette StandardPalette(ColourScheme scheme) {
  // Each slot in the colour, monochrome and inverse set.
  constexpr std::array<std::array<int, 3>, ColourSlotCount> Numbers = {{
      {8, 0, 7},    // ColGray
      {7, 7, 0},    // ColWhite
      {1, 0, 7},    // ColBlue
      {4, 0, 7},    // ColRed
      {14, 15, 0},  // ColYellow
      {11, 15, 0},  // ColLightCyan
      {3, 0, 7},    // ColCyan
      {15, 15, 0},  // ColBrightWhite
      {9, 15, 0},   // ColLightBlue
      {0, 0, 7},    // ColBlack
      {12, 0, 7},   // ColLightRed
  }};
  Palette palette{scheme};
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    palette.Numbers[slot] = Numbers[slot][static_cast<int>(scheme)];
  return palette;
}

Palette UtilityPalette(ColourScheme scheme, std::array<int, 3> lightRed) {
  Palette palette = StandardPalette(scheme);
  palette.Numbers[ColLightRed] = lightRed[static_cast<int>(scheme)];
  if (scheme == ColourScheme::Inverse) {
    palette.Numbers[ColCyan] = 0;
    palette.Numbers[ColLightBlue] = 9;
  }
  return palette;
}

Palette FixedPalette() {
  Palette palette = StandardPalette(ColourScheme::Colour);
  palette.Numbers[ColLightRed] = palette.Numbers[ColWhite];
  return palette;
}

}  // namespace kotra
