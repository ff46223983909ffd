// The six contest bands, and counting QSOs on them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace kotra::bank {

constexpr int BandCount = 6;

// A band's index here is its place in every list of counts, on the screen and in the files.
constexpr std::array<int, BandCount> BandMeters = {160, 80, 40, 20, 15, 10};

using CallCounts = std::array<std::int16_t, BandCount>;

// A count that has filled its field stays there, for wrapping around would make the best-known call a unique.
template <typename Count>
constexpr void AddToCount(Count& count, std::int64_t more) {
  using Limits = std::numeric_limits<Count>;
  count = static_cast<Count>(std::clamp<std::int64_t>(count + more, Limits::min(), Limits::max()));
}

}  // namespace kotra::bank
