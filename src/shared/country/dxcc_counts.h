// Counting worked and confirmed countries, and the lines that show the result on screen and on paper.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shared/country/dxcc_status.h"

namespace kotra {

// A confirmed slot counts as worked too.
enum class DxccLevel { Worked, Confirmed };

// Numbers of countries in CW, phone and other, and last in any of them.
using ClassCounts = std::array<int, ModeClasses.size() + 1>;
constexpr int Mixed = ModeClasses.size();

struct DxccCounts {
  std::array<ClassCounts, DxccBandCount> ByBand{};
  ClassCounts OnAnyBand{};
  int Needed = 0;
};

bool HasAnySlot(const DxccStatusRecord& record, DxccLevel level);
DxccCounts CountDxcc(std::span<const DxccStatusRecord> status, DxccLevel level);

// The first three characters of each of the ten band names, with a blank behind each.
std::string BandHeadings(const BandTable& bands);
// The heading of the whole statistic, band headings included.
std::string DxccHeading(int countryCount, const BandTable& bands);
// Name and prefix, then for each band `separator` and its three slot letters.
std::string DxccCountryLine(const CountryIndexRecord& country, const DxccStatusRecord& record,
                            char separator);

// The four summary lines: CW, SSB, RTTY and Mixed, each with its ten band counts. The names of the classes
// stand in column `classColumn`.
std::array<std::string, 4> DxccSummary(const DxccCounts& counts, DxccLevel level, int classColumn);

}  // namespace kotra
