#include "countbuild/program.h"

#include "countbuild/country_source.h"
#include "platform/file_change.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"

namespace kotra::countbuild {
namespace {

constexpr int TextColumn = 51;

CountrySource ReadCountryList(Ui& ui) {
  return ParseCountrySource(ui.Pc.Files.Read(CountryListFileName), [&ui](const CountrySource& source) {
    // The prefix counter names the next free place.
    PrintLines(ui, 16, TextColumn,
               {Format("Country #####", source.CountryTable.size()),
                Format("Prefix  #####", source.PrefixTable.size() + 1)});
    ShowProgress(ui);
  });
}

void BuildCountryFiles(Ui& ui) {
  constexpr std::array LookupFiles = {CountryOrderFileName, CountryIndexFileName, PrefixFileName};
  DrawFixedBox(ui, {.Top = 6, .Bottom = 22, .Left = 45, .Width = 23}, ColBlue, Raised);
  SetColour(ui, ColYellow, ColBlue);
  PrintColumn(ui, TextColumn, {{11, "Qrx  please,"}, {13, "I'm indexing"}, {14, CountryListFileName}});
  // Whatever becomes of this run, the lookup files exist after it.
  for (const std::string_view name : LookupFiles) ui.Pc.Files.ReadOrCreate(name);

  const CountrySource source = ReadCountryList(ui);
  PrintAt(ui, 19, TextColumn, "Sorting... ");
  ShowProgress(ui);
  const CountryFiles tables = SortCountrySource(source);

  PrintAt(ui, 19, TextColumn, "Creating...");
  // The builder takes no keys: whatever is typed meanwhile waits for the program that runs it.
  for (const std::string_view name : LookupFiles) {
    PrintAt(ui, 20, TextColumn, name);
    Pause(ui, std::chrono::seconds(1));
  }
  static_assert(
      HasFixedNames(ChangeKind::CountryFiles, {CountryOrderFileName, CountryIndexFileName, PrefixFileName}));
  ReplaceAll(ui.Pc.Files, ChangeKind::CountryFiles,
             {{CountryOrderFileName, EncodeNameOrder(tables.NameOrder), "KOTCTEMP.ABX"},
              {CountryIndexFileName, EncodeCountries(tables.Countries), "KOTCTEMP.INX"},
              {PrefixFileName, EncodePrefixes(tables.Prefixes), "KOTCTEMP.HDR"}});
}

}  // namespace

void BuilderMain(Platform& platform, std::string_view /*commandLine*/) {
  Ui ui{.Pc = platform,
        .Colours = FixedPalette(),
        .Errors = {.OtherMessage = " Error Detected !!!", .Beeps = 2},
        // Started by another program, the builder's window stands over that program's screen.
        .Display = platform.Operator.StartingScreen()};
  RunTrapped(ui, [&ui] { BuildCountryFiles(ui); });
}

}  // namespace kotra::countbuild
