// What all imports share: the questions, reading the file, and appending its QSOs to the open log.
#pragma once

#include <string_view>
#include <vector>

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

// The file, and what a format may need to know beside it.
struct ImportSource {
  std::string_view Content;
  const BandTable& Bands;
  int& CurrentBand;
  std::string_view ContestDate;  // of the first day
  int ThisYear = 0;
};

void ShowReading(Ui& ui, std::string_view content, int qsoCount);

struct ImportFormat {
  std::string_view Extension;  // of the files that are listed; without one the screen is not cleared
  std::string_view Title;
  std::string_view Subtitle = "Logfile !";
  std::string_view Question;
  bool AsksContestDate = false;
  bool AsksNote = false;  // one for all QSOs
  bool CreatesMissingFile = false;
  std::vector<QsoRecord> (*Parse)(const ImportSource& source) = nullptr;
  // Fills the last line of the waiting window; may be null.
  void (*ShowWork)(Ui& ui, std::string_view content, int qsoCount) = ShowReading;
  // Shows how far the log has got, after each QSO; may be null.
  void (*ShowAdded)(Ui& ui, std::string_view content, int added) = nullptr;
};

// The log gets all QSOs of the file, or after Esc or a failure none.
void RunImport(Ui& ui, ToolsState& state, const ImportFormat& format);

}  // namespace kotra::tools
