/*
 * Paints the entry screen in two layers: DrawEntryScreen lays down the fixed boxes, key caps and
 * labels, and DrawStatusBar then writes the clock, the changing labels and the form over them. The
 * pen colour is state kept in `ui` and carries over from one call to the next, so the order of
 * calls matters. Changing labels are padded to a common width, because a new text simply
 * overwrites the old one.
 */
#include "logger/entry_screen.h"

#include "shared/log/dates.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"

namespace kotra::logger {
namespace {

constexpr int KeyRow = 23;

UtcDateTime UtcNow(const Ui& ui, const LoggerState& state) {
  return UpdateUtcDateTime(ui.Pc.Time.Now(), state.Settings.UtcOffset);
}

// With 1,233 QSOs in the log the number shown is 1,234, and a time of "1430" appears as 14.30.
void ShowNextQsoAndTime(Ui& ui, const LogFile& log, std::string_view time) {
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 4, 40, Format("##,###", log.QsoCount() + 1));
  PrintAt(ui, 3, 68, Format(R"( \    \)", Concat(Columns(time, 1, 2), '.', Columns(time, 3, 4))));
}

void DrawTerminalLabel(Ui& ui, const LoggerState& state) {
  // The F2 cap in DrawKeyCaps hangs on the same test, so cap and label appear together or not at
  // all.
  if (TerminalOpenText(state.Settings).empty()) return;
  if (state.Cluster) {
    SetBlinkingColour(ui, ColWhite, ColBlue);
  } else {
    SetColour(ui, ColWhite, ColBlue);
  }
  PrintAt(ui, KeyRow, 67, "Terminal");
}

void DrawKeyCaps(Ui& ui, const LoggerSettings& settings) {
  PrintKeyCaps(ui, 6, 9, {"[ F5 ]", "[ F7 ]"});
  PrintKeyCap(ui, 6, 33, "[ F6 ]");
  if (settings.LocatorWasSaved) PrintKeyCap(ui, 8, 33, "[ F9 ]");
  PrintKeyCap(ui, KeyRow, 8, "[Enter]");
  PrintKeyCap(ui, KeyRow, 27, "[ Esc ]");
  PrintKeyCap(ui, KeyRow, 44, "[ F1 ]");
  if (!TerminalOpenText(settings).empty()) PrintKeyCap(ui, KeyRow, 60, "[ F2 ]");
}

std::string_view SortLabel(const LoggerState& state) {
  // Automatic sorting hides the other two states, even while entries are waiting.
  if (state.AutoSort) return "AutoSort On ";
  return state.Index.UnsortedTail() > 0 ? "Sorting     " : "Sorted Ok   ";
}

// Must agree with the key loop, where Enter stores only from the call field and only when the call
// is storable.
std::string_view EnterLabel(const Entry& entry) {
  if (entry.Cursor.Field != FormField::Call) return "Next Field";
  return HasStorableCall(entry.Form) ? "Save Qso  " : "No Use    ";
}

}  // namespace

Position PositionOf(FormField field) { return PlaceOf(EntryShape, field); }

void DrawEntryScreen(Ui& ui, const LoggerState& state) {
  // The large box comes first, since the smaller boxes and the texts are painted on top of it.
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 75}, ColBlue, Raised);
  DrawBox(ui, {.Top = 2, .Bottom = 4, .Left = 60, .Width = 14}, ColBlue, SunkenNoShadow);
  DrawBox(ui, {.Top = 3, .Bottom = 9, .Left = 6, .Width = 50}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 4, 9, Format(R"(\          \)", state.Log->Name()));
  PrintAt(ui, 4, 33, "QSO #");
  PrintAt(ui, 3, 62, "UTC");
  DrawKeyCaps(ui, state.Settings);
  SetColour(ui, ColWhite, ColBlue);
  PrintColumn(ui, 41, {{6, "Logpages"}, {8, IsBlank(state.Settings.HomeLocator) ? "No Use " : "Locator"}});
  PrintAt(ui, KeyRow, 51, "Dxcc");
  DrawEntryFrame(ui);
  DrawBox(ui, {.Top = 5, .Bottom = 21, .Left = 60, .Width = 14}, ColBlue, SunkenNoShadow);
}

void DrawEntryFrame(Ui& ui) { DrawQsoFormFrame(ui, EntryShape); }

void ShowNextQsoAndTime(Ui& ui, const LoggerState& state) {
  ShowNextQsoAndTime(ui, *state.Log, UtcNow(ui, state).UtcTime);
}

// Second 45 gives a wait of 15 seconds. Second 0 gives the full 60 and not zero, so a loop that
// waits this long at the minute tick does not spin.
Duration TimeToNextMinute(const Ui& ui) { return std::chrono::seconds(60 - ui.Pc.Time.Now().Second % 60); }

void DrawStatusBar(Ui& ui, const LoggerState& state, const Entry& entry) {
  ShowNextQsoAndTime(ui, state);
  SetColour(ui, state.RealtimeOff ? ColYellow : ColWhite, ColBlue);
  PrintAt(ui, 8, 17, state.RealtimeOff ? "Realtime Off" : "Realtime On ");
  SetColour(ui, ColWhite, ColBlue);
  PrintAt(ui, 6, 17, SortLabel(state));
  // Tells what Esc will do with a new QSO: clear the form if it holds a call or a note, or else
  // leave.
  PrintAt(ui, KeyRow, 35, HasCallOrNote(entry.Form) ? "Clear" : "Menu ");
  DrawEnterLabel(ui, EnterLabel(entry));
  DrawTerminalLabel(ui, state);
  DrawQsoForm(ui, state, entry);
}

void DrawQsoForm(Ui& ui, const LoggerState& state, const Entry& entry) {
  DrawFormFields(ui, EntryShape, entry.Form, entry.Cursor.Field);
  // A nested form has its title box on rows 12 to 14 at this place, and the recent calls would
  // overwrite it.
  if (!entry.Nested)
    PrintLines(ui, 12, 20, {state.RecentCalls[0], state.RecentCalls[1], state.RecentCalls[2]});
  PrintAt(ui, NotePosition.Row, NotePosition.Column, Fit(entry.Form.Note, NoteText::Width));
}

void DrawEnterLabel(Ui& ui, std::string_view label) {
  SetColour(ui, ColWhite, ColBlue);
  PrintAt(ui, KeyRow, 16, label);
}

void ClearPanel(Ui& ui, int firstRow) {
  constexpr int PanelWidth = 14;
  SetColour(ui, ColYellow, ColBlue);
  // The last row blanked is 20 (6 + 15 - 1); row 21 belongs to the bottom edge of the panel's box.
  for (int row = firstRow; row < PanelTop + PanelHeight; ++row)
    PrintAt(ui, row, PanelColumn, Blanks(PanelWidth));
}

}  // namespace kotra::logger
