// The search for a text anywhere in the records of a log.
#pragma once

#include <string_view>
#include <vector>

#include "shared/log/log_file.h"

namespace kotra {

// The numbers of the first `mostHits` records whose upper-cased 78 bytes hold `target`.
std::vector<int> FindRecordsContaining(const LogFile& log, std::string_view target, int mostHits);

}  // namespace kotra
