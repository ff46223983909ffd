// The band names of KOTBANDS.DAT and the seven mode names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kotra {

constexpr std::array<std::string_view, 7> ModeNames = {"SSB ", "CW  ", "FM  ", "AM  ",
                                                       "RTTY", "ARQ ", "PACK"};

struct BandTable {
  std::vector<std::string> BandNames = {""};  // 1 to 16, each a whole line of the file
};

BandTable ParseBandTable(std::string_view content);
BandTable LoadBandTable(FileSystem& files);

int LastBandIndex(const BandTable& bands);
// Empty for an index that the table does not have.
std::string_view BandName(const BandTable& bands, int index);
// The first name equal to `band`, blanks included. An unknown band counts as the first one.
int FindBandIndex(const BandTable& bands, std::string_view band);

}  // namespace kotra
