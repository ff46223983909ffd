/*
 * Turns the lines of the band file into a table of 1 to 16 names, and looks names up by index or
 * by text.
 */
#include "shared/log/bands.h"

#include <algorithm>

#include "shared/text/text_file.h"

namespace kotra {

BandTable ParseBandTable(std::string_view content) {
  constexpr std::size_t MostBands = 16;
  std::vector<std::string_view> lines = SplitLines(content);
  // An empty file gives one empty name, so index 0, which FindBandIndex returns for an unknown
  // band, exists. Lines after the sixteenth are dropped.
  lines.resize(std::clamp<std::size_t>(lines.size(), 1, MostBands));
  return {std::vector<std::string>(lines.begin(), lines.end())};
}

BandTable LoadBandTable(FileSystem& files) { return ParseBandTable(files.Read("KOTBANDS.DAT")); }

int LastBandIndex(const BandTable& bands) { return static_cast<int>(bands.BandNames.size()) - 1; }

std::string_view BandName(const BandTable& bands, int index) {
  if (index < 0 || index > LastBandIndex(bands)) return {};
  return bands.BandNames[index];
}

int FindBandIndex(const BandTable& bands, std::string_view band) {
  const auto found = std::find(bands.BandNames.begin(), bands.BandNames.end(), band);
  // Kept on purpose; the manual lists it as deliberate: "A band that KOTBANDS.DAT does not know".
  return found == bands.BandNames.end() ? 0 : static_cast<int>(found - bands.BandNames.begin());
}

}  // namespace kotra
