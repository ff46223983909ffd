// Which QSOs of a year count as domestic stations: those of Finland and Aland, each station once.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/country/country_files.h"
#include "shared/log/call_index.h"

namespace kotra::domstat {

enum DomesticList { SsbList, CwList, MixedList, DomesticListCount };

// Each list holds record numbers in the order of the call index.
using DomesticLists = std::array<std::vector<int>, DomesticListCount>;

struct ChosenYear {
  int ListYear = 0;      // without the century, as the log keeps it
  std::string YearText;  // for the printed heading
};

ChosenYear ParseYear(std::string_view typed);

// The calls that begin with "O". No others are looked at.
IndexRange DomesticCandidates(const CallIndex& index);

// `qsos` is the whole log, and `index` its sorted index. A station is listed by its first entry there.
DomesticLists ClassifyDomesticQsos(std::span<const QsoRecord> qsos, const CallIndex& index,
                                   const CountryFiles& countries, int listYear);

}  // namespace kotra::domstat
