// What outlives a call in each of the four programs that work on a log. A program extends it with its own.
#pragma once

#include <optional>
#include <string>

#include "shared/log/bands.h"
#include "shared/log/log_file.h"
#include "shared/ui/list_cursor.h"

namespace kotra {

struct SharedState {
  std::string HandOverString;  // the command line, until its log name has been used
  BandTable Bands;
  std::optional<LogFile> Log;  // open from the end of start-up on
  ListCursor Page;             // where the log pages were left
};

}  // namespace kotra
