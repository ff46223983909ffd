#include "tools/import_bands.h"

#include <algorithm>
#include <array>
#include <span>

#include "shared/text/number.h"

namespace kotra::tools {
namespace {

// The value of each band, by its index.
constexpr std::array ContestValues = {160, 80, 40, 30, 20, 17, 15, 12, 10, 50, 144, 222, 432};
constexpr std::array Wavelengths = {160, 80, 40, 30, 20, 17, 15, 12, 10, 6, 2};

constexpr int Band70Centimetres = 12;
constexpr int Band23Centimetres = 13;

std::optional<int> IndexAmong(std::span<const int> values, double value) {
  const auto found = std::ranges::find(values, RoundHalfEven(value));
  if (found == values.end()) return std::nullopt;
  return static_cast<int>(found - values.begin());
}

}  // namespace

std::optional<int> ContestBandIndex(double value) {
  return value == 1.2 ? Band23Centimetres : IndexAmong(ContestValues, value);
}

std::optional<int> WavelengthBandIndex(double metres) {
  return metres < 1 ? Band70Centimetres : IndexAmong(Wavelengths, metres);
}

std::string_view SetImportBand(const BandTable& bands, int& currentBand, std::optional<int> index) {
  // Kept on purpose; the manual lists it as deliberate: "An imported QSO of an unknown band".
  currentBand = index.value_or(currentBand);
  if (currentBand > LastBandIndex(bands)) currentBand = 0;
  return BandName(bands, currentBand);
}

}  // namespace kotra::tools
