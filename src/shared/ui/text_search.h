// The text search with its hit list, from which a hit is chosen or all hits are printed.
#pragma once

#include <optional>
#include <string_view>

#include "shared/print/listings.h"
#include "shared/ui/qso_list.h"

namespace kotra {

struct SearchStyle {
  int MostHits = 0;
  int Height = 19;
  int Column = 5;
  std::string_view RowTemplate = QsoRowTemplate;
  ListingStyle Printing;
};

// The record number of the hit that was chosen with Enter. The caller restores the screen.
std::optional<int> SearchLog(Ui& ui, const SearchStyle& style, const LogFile& log, std::string_view target);

}  // namespace kotra
