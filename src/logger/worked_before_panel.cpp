/*
 * Lists the logged calls that share the typed beginning and, when the call itself is found in the
 * index, holds the operator at a prompt until a key comes. ShowWorkedBefore runs the steps in
 * order: list, search, beep, prompt, and then acts on the key. Once there is a hit,
 * state.PanelCall names the call.
 */
#include "logger/worked_before_panel.h"

#include "logger/call_checks.h"
#include "logger/call_history.h"
#include "logger/entry_screen.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::logger {
namespace {

void ListCalls(Ui& ui, const CallIndex& index, std::string_view beginning) {
  ClearPanel(ui);
  int row = PanelTop;
  for (const CallText& call : CallsBeginningWith(index, beginning, PanelHeight)) {
    PrintAt(ui, row++, PanelColumn + 1, call);
  }
}

void DrawChoice(Ui& ui, int row, std::string_view cap, std::string_view label) {
  PrintKeyCap(ui, row, 62, cap);
  PrintAt(ui, row, 69, label);
}

void DrawStop(Ui& ui, std::string_view note) {
  if (!note.empty()) {
    DrawBox(ui, {.Top = 15, .Bottom = 17, .Left = 8, .Width = 44}, ColRed, Raised);
    SetColour(ui, ColBrightWhite, ColRed);
    PrintAt(ui, 16, 9, Format(R"( \                                    \ )", TrimLeft(note)));
  }
  ClearPanel(ui, 15);
  if (!note.empty()) DrawChoice(ui, 16, "[ C  ]", "Copy");
  DrawChoice(ui, 18, "[ F2 ]", "Check ");
  DrawChoice(ui, 20, "[Else]", "Cont..");
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 23, 60, Blanks(16));  // F2 is not the terminal's key now
}

// A wait that runs out at the next minute gives no key and only sends the loop round to redraw the
// time, so the clock keeps going during the stop.
Key WaitKeyWithClock(Ui& ui, const LoggerState& state) {
  while (true) {
    ShowNextQsoAndTime(ui, state);
    if (const std::optional<Key> key = WaitKeyFor(ui, TimeToNextMinute(ui))) return *key;
  }
}

}  // namespace

void ShowWorkedBefore(Ui& ui, LoggerState& state, const std::string& call) {
  if (state.Log->QsoCount() == 0) return;
  // Cleared before the search, so that a call without a hit does not leave the previous one named
  // here.
  state.PanelCall.clear();
  ListCalls(ui, state.Index, call);
  const std::optional<int> hit = FindWorkedBefore(state.Index, call);
  if (!hit) return;

  Beep(ui);
  state.PanelCall = call;
  const std::string note = EarlierNote(*state.Log, state.Index, call, *hit);
  // Taken after ListCalls and before DrawStop, so the saved screen has the list of calls but not
  // the note box and the choices.
  const SavedScreen saved(ui);
  DrawStop(ui, note);
  // Kept on purpose; the manual lists it as deliberate: "The key that ends the stop".
  Key key = WaitKeyWithClock(ui, state);
  // The key that ShowCallHistory returns replaces F2, so C given there copies the note as well.
  if (key == Key::F2) key = ShowCallHistory(ui, state, call);
  if (LetterOf(key) == 'C') state.Form.Note = note;
}

}  // namespace kotra::logger
