/*
 * Reads the settings record and the files that go with it, moves them into the logger state and
 * starts the form for the next QSO. The label setup depends on the decoded settings, so those are
 * read first. The form is built from the new settings and bands, so it comes last.
 */
#include "logger/settings.h"

#include <algorithm>
#include <utility>

#include "shared/log/dates.h"
#include "shared/text/text_file.h"

namespace kotra::logger {
namespace {

LabelSetup LoadLabelSetup(FileSystem& files, const LoggerSettings& settings) {
  LabelSetup setup{.Layout = LoadQslLabelLayout(files, settings.LabelCode),
                   .LabelLine4 = settings.LabelLine4};
  // Only a label code that begins with L needs KOTLASER.DRV; with any other code the file is not
  // read.
  if (settings.LabelCode.View().starts_with('L')) setup.Laser = ParseLaserDriver(files.Read("KOTLASER.DRV"));
  return setup;
}

TerminalMacros LoadTerminalMacros(FileSystem& files) {
  const std::string content = files.Read("KOTCLUST.FUN");
  const std::vector<std::string_view> items = SplitItems(content);
  TerminalMacros macros;
  // Items beyond the tenth are dropped, and missing ones leave their keys empty: three items fill
  // F1 to F3.
  std::copy_n(items.begin(), std::min(items.size(), macros.size()), macros.begin());
  return macros;
}

void StartForm(LoggerState& state, const LocalTime& now) {
  // FavouriteIndex wants a count, hence the 1 added to the last index.
  state.CurrentBand = FavouriteIndex(state.Settings.FavouriteBand, LastBandIndex(state.Bands) + 1);
  state.CurrentMode = FavouriteIndex(state.Settings.FavouriteMode, ModeNames.size());
  const UtcDateTime utc = UpdateUtcDateTime(now, state.Settings.UtcOffset);
  // Replaces the whole form, so a half-typed call is lost; only the note is carried over.
  state.Form = {.Date = utc.UtcDate,
                .Time = utc.UtcTime,
                .Band = std::string(BandName(state.Bands, state.CurrentBand)),
                .Mode = std::string(ModeNames[state.CurrentMode]),
                .Note = state.Form.Note};
  SetDefaultRst(state.Form);
}

}  // namespace

void LoadSettings(const Platform& platform, LoggerState& state) {
  FileSystem& files = platform.Files;
  const LoggerSettings settings = DecodeSettings(files.ReadOrCreate(SettingsFileName));
  LabelSetup labels = LoadLabelSetup(files, settings);
  BandTable bands = LoadBandTable(files);
  TerminalMacros macros = LoadTerminalMacros(files);

  // All reading is done by now. A file read placed below this line could fail with the state half
  // replaced.
  state.Settings = settings;
  state.Labels = std::move(labels);
  state.Bands = std::move(bands);
  state.Macros = std::move(macros);
  StartForm(state, platform.Time.Now());
}

}  // namespace kotra::logger
