/*
 * Scans records in order until enough hits are found; `target` must already be upper case, and a
 * match may span neighbouring fields.
 */
#include "shared/log/log_search.h"

#include "shared/text/text.h"

namespace kotra {

std::vector<int> FindRecordsContaining(const LogFile& log, std::string_view target, int mostHits) {
  std::vector<int> hits;
  for (LogReader reader(log); !reader.AtEnd() && std::ssize(hits) < mostHits; reader.Advance()) {
    if (Contains(UpperCase(EncodeQso(reader.Qso())), target)) hits.push_back(reader.RecordNo());
  }
  return hits;
}

}  // namespace kotra
