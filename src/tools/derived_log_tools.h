// The tools that write a new file from the open log. A tool that fails leaves its earlier output in place.
#pragma once

#include <string_view>

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

constexpr std::string_view BandLogName = "BAND.LOG";
constexpr std::string_view ModeLogName = "MODE.LOG";
constexpr std::string_view CountryLogName = "COUNTRY.LOG";
constexpr std::string_view TimeSortLogName = "TIMESORT.LOG";
constexpr std::string_view AsciiExportName = "KOTASCII.ASC";
constexpr std::string_view FirstSplitName = "SPLIT1.LOG";
constexpr std::string_view SecondSplitName = "SPLIT2.LOG";

void CreateAbcFile(Ui& ui, ToolsState& state);
void CreateBandLog(Ui& ui, ToolsState& state);
void CreateModeLog(Ui& ui, ToolsState& state);
void CreateCountryLog(Ui& ui, ToolsState& state);
void TimeSortLog(Ui& ui, ToolsState& state);
void ExportAsciiLog(Ui& ui, ToolsState& state);
// The QSO under the cursor of the log pages is the last of the first half.
void SplitLogFile(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
