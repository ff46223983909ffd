/*
 * Shows the settings as seven editable texts and stores them when the form is accepted. The texts
 * for band and mode hold index numbers, but the window shows names and fills them from pick lists.
 * EditForm calls RefreshSettingsField, which redraws the values and says where the cursor goes.
 * Accepted texts are written to the settings file and loaded back from it, so the state matches
 * what was stored.
 */
#include "logger/settings_window.h"

#include "logger/settings.h"
#include "logger/styles.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/pick_lists.h"

namespace kotra::logger {
namespace {

// Positions in the list that SettingsFields returns; they must follow its order.
constexpr int BandField = 1;
constexpr int ModeField = 2;
constexpr Position FirstField = {11, 38};

// Where the two pick lists open. They reach the entry screen only by being saved.
struct Highlights {
  int Band = 0;
  int Mode = 0;
};

void DrawSettingsWindow(Ui& ui) {
  DrawBox(ui, {.Top = 7, .Bottom = 20, .Left = 8, .Width = 60}, ColBlue, Raised);
  DrawBox(ui, {.Top = 10, .Bottom = 18, .Left = 37, .Width = 30}, ColBlue, SunkenNoShadow);
  DrawBox(ui, {.Top = 8, .Bottom = 8, .Left = 11, .Width = 9}, ColRed, Sunken);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 8, 11, " ID Window ");
  PrintKeyCap(ui, 19, 12, "[ F1 ]");
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 19, 21, "Save Settings");
  SetColour(ui, ColLightCyan, ColBlue);
  PrintLines(ui, FirstField.Row, 12,
             {"4 th Label Line", "Favourite Band", "Favourite Mode", "Utc / Local", "Qsl Label Code",
              "Your Locator max 6 char.", "Terminal Commands"});
}

// FavouriteIndex keeps a blank or out-of-range number from reaching past the tables; the first
// name is shown instead. The remaining texts appear in capitals, as they will be stored.
std::string ShownValue(const BandTable& bands, int index, std::string_view field) {
  if (index == BandField)
    return std::string(BandName(bands, FavouriteIndex(field, LastBandIndex(bands) + 1)));
  if (index == ModeField) return Format(R"(\   \ )", ModeNames[FavouriteIndex(field, ModeNames.size())]);
  return UpperCase(field);
}

void DrawSettingsFields(Ui& ui, const BandTable& bands, const std::vector<std::string>& fields) {
  SetColour(ui, ColYellow, ColBlue);
  for (int index = 0; index < std::ssize(fields); ++index) {
    PrintAt(ui, FirstField.Row + index, FirstField.Column, ShownValue(bands, index, fields[index]));
  }
}

int PickFavourite(Ui& ui, const BandTable& bands, int field, Highlights& highlights) {
  const SavedScreen saved(ui);
  int& index = field == BandField ? highlights.Band : highlights.Mode;
  // Leaving the list without a choice keeps the old index. As `index` refers into `highlights`,
  // the list opens on the last choice when the cursor passes again.
  index = (field == BandField ? PickBand(ui, bands, index) : PickMode(ui, index)).value_or(index);
  return index;
}

// Band and mode are never typed: the cursor passes through their pick lists on its way to the next field.
Position RefreshSettingsField(Ui& ui, const BandTable& bands, FormState& form, Highlights& highlights) {
  form.Index = WrapIndex(form.Index, static_cast<int>(form.Fields.size()));
  // Going down from field 0, Step is 1: the band list opens, then the mode list, and the cursor
  // rests on field 3. Going up from 3 opens them in reverse and ends on 0. A Step of 0 would never
  // leave the loop.
  for (; form.Index == BandField || form.Index == ModeField; form.Index += form.Step) {
    form.Fields[form.Index] = std::to_string(PickFavourite(ui, bands, form.Index, highlights));
    // Shows the picked band before the mode list opens over the window.
    DrawSettingsFields(ui, bands, form.Fields);
  }
  DrawSettingsFields(ui, bands, form.Fields);
  return {FirstField.Row + form.Index, FirstField.Column};
}

}  // namespace

void EditSettings(Ui& ui, LoggerState& state) {
  DrawSettingsWindow(ui);
  // The lists open on the band and mode now in use, which may differ from the stored favourites.
  Highlights highlights{state.CurrentBand, state.CurrentMode};
  const auto fields = EditForm(ui, SettingsFields(state.Settings), PromptRules, [&](FormState& form) {
    return RefreshSettingsField(ui, state.Bands, form, highlights);
  });
  if (!fields) {
    // Leaving without saving clears the form too; on the other path LoadSettings starts it afresh.
    ClearQsoForm(state.Form);
    return;
  }
  // Must precede LoadSettings, which reads this file.
  ui.Pc.Files.Replace(SettingsFileName, EncodeSettings(*fields));
  LoadSettings(ui.Pc, state);
}

}  // namespace kotra::logger
