/*
 * Takes the QSOs from the parsed result lines and sets their bands in file order, since a line
 * with an unknown band gets the current one.
 */
#include "tools/result_import.h"

#include "shared/log/result_file.h"
#include "tools/import_bands.h"

namespace kotra::tools {

std::vector<QsoRecord> ParseResultLog(std::string_view content, const BandTable& bands, int& currentBand) {
  std::vector<QsoRecord> qsos;
  for (const ResultLine& line : ParseResultFile(content)) {
    qsos.emplace_back(line.Qso).Band = SetImportBand(bands, currentBand, ContestBandIndex(line.BandValue));
  }
  return qsos;
}

}  // namespace kotra::tools
