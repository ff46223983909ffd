/*
 * Lets the operator edit the label line and the label code, then saves them and puts them into
 * effect. EditForm handles the typing and calls DrawSettingsFields for the picture. ApplySettings
 * also runs at program start, so both ways give the state the same contents.
 */
#include "qslmanager/settings_form.h"

#include "qslmanager/styles.h"
#include "shared/log/dates.h"
#include "shared/ui/box.h"
#include "shared/ui/pick_lists.h"

namespace kotra::qslmanager {
namespace {

void DrawSettingsFrame(Ui& ui) {
  DrawBox(ui, {.Top = 6, .Bottom = 15, .Left = 26, .Width = 50}, ColBlue, Raised);
  DrawBox(ui, {.Top = 7, .Bottom = 9, .Left = 28, .Width = 11}, ColBlue, SunkenNoShadow);
  DrawBox(ui, {.Top = 10, .Bottom = 13, .Left = 43, .Width = 32}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 8, 29, " SETTINGS  ");
  SetColour(ui, ColLightCyan, ColBlue);
  PrintLines(ui, 11, 29, {"4th Labelline", "Labelcode"});
  PrintKeyCap(ui, 14, 29, "[ F1 ]");
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 14, 38, "Save Settings");
}

// Leaves the pen and the field at the result to the line editor.
Position DrawSettingsFields(Ui& ui, FormState& form) {
  constexpr Position First = {11, 46};
  // Brought into range first, because the returned row is counted from it: index 1 puts the editor
  // on row 12.
  form.Index = WrapIndex(form.Index, static_cast<int>(form.Fields.size()));
  SetColour(ui, ColBrightWhite, ColBlue);
  int row = First.Row;
  for (const std::string& field : form.Fields)
    PrintAt(ui, row++, First.Column - 1, Concat(' ', UpperCase(field), ' '));
  SetColour(ui, ColBlack, ColWhite);
  return {First.Row + form.Index, First.Column};
}

}  // namespace

void ApplySettings(Platform& platform, ManagerState& state, const ManagerSettings& settings) {
  state.Settings = settings;
  state.Sheet = LoadQslLabelLayout(platform.Files, settings.LabelCode);
  state.Bands = LoadBandTable(platform.Files);

  // This program has no UTC offset: it takes the clock as it is.
  const UtcDateTime now = UpdateUtcDateTime(platform.Time.Now(), "");
  // The band table must be loaded by now, as the band name is looked up in it. The whole form is
  // replaced, so saving the settings also renews the date and time for later insertions.
  state.NewQso = {.Date = now.UtcDate,
                  .Time = now.UtcTime,
                  .Band = std::string(BandName(state.Bands, state.CurrentBand)),
                  .Mode = std::string(ModeNames[state.CurrentMode])};
  SetDefaultRst(state.NewQso);
}

void EditSettings(Ui& ui, ManagerState& state) {
  DrawSettingsFrame(ui);
  // A copy, so leaving the form without a result changes nothing.
  ManagerSettings settings = state.Settings;
  const auto fields =
      EditForm(ui, {std::string(settings.LabelLine4), std::string(settings.LabelCode)}, ManagerEditor,
               [&ui](FormState& form) { return DrawSettingsFields(ui, form); });
  if (!fields) return;
  // The first and last field match the order in which they were given to EditForm; a field added
  // between them would go unread.
  settings.LabelLine4 = UpperCase(TrimLeft(fields->front()));
  settings.LabelCode = UpperCase(TrimLeft(fields->back()));
  // Saved before it is applied, so if saving fails the program goes on with the old settings.
  SaveSettings(ui.Pc.Files, settings);
  ApplySettings(ui.Pc, state, settings);
}

}  // namespace kotra::qslmanager
