// Colour slots: screens name their colours by slot, and a palette gives each slot its number in one colour
// set.
#pragma once

#include <array>
#include <string_view>

namespace kotra {

enum ColourSlot {
  ColGray,
  ColWhite,
  ColBlue,
  ColRed,
  ColYellow,
  ColLightCyan,
  ColCyan,
  ColBrightWhite,
  ColLightBlue,
  ColBlack,
  ColLightRed,
  ColourSlotCount,
};

enum class ColourScheme { Colour, Monochrome, Inverse };

struct Palette {
  ColourScheme Scheme = ColourScheme::Colour;
  std::array<int, ColourSlotCount> Numbers{};
};

// "WB" anywhere in the upper-cased command line asks for the inverse set; else "LCD" or "BW" for monochrome.
ColourScheme ColourSchemeOf(std::string_view commandLine);
// What hands the colour set on to the next program: " LCD", " WB" or nothing.
std::string_view ColourOption(ColourScheme scheme);

// The log program's palette, from which the others differ in a few slots.
Palette StandardPalette(ColourScheme scheme);
// The palette of the QSL manager, the log tools and the domestic statistics, with the program's own
// ColLightRed in the colour, monochrome and inverse set.
Palette UtilityPalette(ColourScheme scheme, std::array<int, 3> lightRed);
// The palette of the three programs that know no colour sets.
Palette FixedPalette();

}  // namespace kotra
