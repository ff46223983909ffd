// The DXCC standing on paper: the statistic of countries and slots, and the honor-roll list.
#pragma once

#include <span>
#include <string_view>

#include "shared/country/dxcc_status.h"
#include "shared/print/printout.h"

namespace kotra::tools {

enum class CountrySelection { All, Worked, Needed, Confirmed };

// The selected countries in name order, and then the totals of all. A fault stops it only in the first two
// lines.
void PrintDxccCountries(Printout& printout, const BandTable& bands, const CountryFiles& countries,
                        std::span<const DxccStatusRecord> status, CountrySelection selection);

// A fault in a page's heading stops it; one in the page's other lines does not.
void PrintHonorRollPages(Printout& printout, std::span<const std::string_view> lines);

}  // namespace kotra::tools
