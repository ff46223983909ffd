// From the band values of foreign logs to the names of KOTBANDS.DAT, which is taken to be in its usual order.
#pragma once

#include <optional>
#include <string_view>

#include "shared/log/bands.h"

namespace kotra::tools {

// Contest files give metres from 160 to 10, megahertz from 50 to 432, and "1.2" for 1.2 GHz.
std::optional<int> ContestBandIndex(double value);
// All in metres.
std::optional<int> WavelengthBandIndex(double metres);

// Makes `index` the current band and gives its name. Without an index the current band stays, and one that
// the table lacks becomes the first.
std::string_view SetImportBand(const BandTable& bands, int& currentBand, std::optional<int> index);

}  // namespace kotra::tools
