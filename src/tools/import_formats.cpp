/*
 * Describes each foreign log format as a constant ImportFormat that RunImport works through. The
 * flags choose the questions, Parse turns the file's content into QSOs, and the two Show hooks
 * draw progress. A field that is left out takes the default from the struct, so ShowReading runs
 * unless ShowWork is set to null. The extern declarations in the header make these constants
 * visible to other files; constexpr alone would keep them internal.
 */
#include "tools/import_formats.h"

#include "shared/text/format.h"
#include "shared/ui/keys.h"
#include "tools/contest_text_import.h"
#include "tools/dbase_import.h"
#include "tools/ham_ascii_import.h"
#include "tools/lokiloki_import.h"
#include "tools/result_import.h"
#include "tools/vhf_test_import.h"

namespace kotra::tools {
namespace {

// Called after each appended QSO, so the two numbers show the file's record count beside the QSOs
// added so far. It writes to row 16, the line that ShowCheckingStep uses for other formats.
void ShowDbaseCount(Ui& ui, std::string_view content, int added) {
  PrintAt(ui, 16, 44, Format(" ##### / #####  ", DbaseRecordsAfterFirst(content), added));
  ShowProgress(ui);
}

}  // namespace

constexpr ImportFormat HamAsciiFormat = {
    .Extension = ".ASC",
    .Title = "HAM ASCII",
    .Question = "HAM:s Logfile",
    .AsksContestDate = true,
    .AsksNote = true,
    .Parse = [](const ImportSource& in) { return ParseHamAscii(in.Content, in.ContestDate); },
};

// CurrentBand is a reference into ToolsState, so the parser can change it although the source is
// const. The band of the last line is thus still there for the next import.
constexpr ImportFormat ResultFormat = {
    .Extension = ".RES",
    .Title = "TAVO.RES",
    .Question = "TAVO:s Logfile",
    .AsksNote = true,
    .Parse = [](const ImportSource& in) { return ParseResultLog(in.Content, in.Bands, in.CurrentBand); },
};

constexpr ImportFormat ContestTextFormat = {
    .Extension = ".TXT",
    .Title = "NA/EU *.TXT",
    .Question = "NILO:s Logfile",
    .Parse = [](const ImportSource& in) { return ParseContestText(in.Content, in.Bands, in.CurrentBand); },
    .ShowWork = nullptr,
};

// ShowWork is null because ShowDbaseCount fills the same line of the window.
constexpr ImportFormat DbaseFormat = {
    .Extension = ".DBF",
    .Title = "MERSAK:s *.DBF",
    .Question = "MERKAS:s Logfile",
    .CreatesMissingFile = true,
    .Parse = [](const ImportSource& in) { return ParseDbase(in.Content, in.Bands, in.CurrentBand); },
    .ShowWork = nullptr,
    .ShowAdded = ShowDbaseCount,
};

// Without an Extension no file names are listed before the name is asked for.
constexpr ImportFormat LokiLokiFormat = {
    .Title = "VARSO:s LOKILOKI",
    .Question = "VARSO:s Logfile",
    .Parse = [](const ImportSource& in) { return ParseLokiLoki(in.Content); },
};

constexpr ImportFormat VhfTestFormat = {
    .Extension = ".TES",
    .Title = "OH:s VHF/UHF Test",
    .Subtitle = "*.TES Logfile !",
    .Question = "Test Logfile",
    .AsksNote = true,
    .CreatesMissingFile = true,
    .Parse = [](const ImportSource& in) { return ParseVhfTest(in.Content, in.ThisYear); },
};

}  // namespace kotra::tools
