#include "logger/entry_loop.h"

#include <utility>

#include "logger/cluster_terminal.h"
#include "logger/entry_commands.h"
#include "logger/entry_screen.h"
#include "logger/qso_changes.h"
#include "logger/worked_before_panel.h"
#include "shared/log/dates.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"

namespace kotra::logger {
namespace {

enum class After { GoOn, Leave };

void MoveToField(const LoggerState& state, Entry& entry, FormMove move) {
  const bool isStamped = !entry.Nested && !state.RealtimeOff;
  const FormField field = FieldAfter(entry.Cursor.Field, move);
  entry.Cursor = CursorInto(entry.Form, isStamped && field < FormField::Call ? FormField::Call : field);
}

// Whoever has typed the date goes on with the hours, unless Enter or Right skip to the minutes.
void LeaveField(const LoggerState& state, Entry& entry, bool skipsHours = false) {
  const bool fromDateField = entry.Cursor.Field == FormField::Date && !skipsHours;
  MoveToField(state, entry, FormMove::NextField);
  if (fromDateField) entry.Cursor.Offset = 0;
}

// With the clock stamping on, the form holds the minute in which the QSO is logged.
void StampForm(const Ui& ui, const LoggerState& state, Entry& entry) {
  if (entry.Nested || state.RealtimeOff) return;
  const UtcDateTime utc = UpdateUtcDateTime(ui.Pc.Time.Now(), state.Settings.UtcOffset);
  entry.Form.Date = utc.UtcDate;
  entry.Form.Time = utc.UtcTime;
}

// Whenever time may have passed unseen: at the minute tick, and after a window or a store.
void CatchUpWithClock(Ui& ui, const LoggerState& state, Entry& entry) {
  if (entry.Nested) return;
  StampForm(ui, state, entry);
  DrawStatusBar(ui, state, entry);
}

// In CW a report is 5x9, so one digit replaces the S and the T is passed over.
void TypeCharacter(Ui& ui, const LoggerState& state, Entry& entry, char character) {
  FormCursor& cursor = entry.Cursor;
  const bool isCwReport = cursor.Field > FormField::Call && Contains(ModeNames[state.CurrentMode], "CW");
  const bool skips = isCwReport && cursor.Offset == 1;
  TypeIntoForm(ui, entry.Form, cursor, UpperCase(character), "1234567890?A+", ui.InsertMode && !isCwReport);
  if (!skips) return;
  if (IsBehindField(entry.Form, cursor)) {
    --cursor.Offset;
    RefuseKey(ui);
  } else {
    ++cursor.Offset;
  }
}

void WipeQso(Entry& entry) {
  if (!entry.Nested && entry.Cursor.Field != FormField::Call) return;
  WipeCall(entry.Form, entry.Cursor);
  entry.Form.Note.clear();
  if (entry.Nested) SetDefaultRst(entry.Form);
}

After ClearOrLeave(Entry& entry) {
  if (entry.Nested || !HasCallOrNote(entry.Form)) return After::Leave;
  ClearQsoForm(entry.Form);
  entry.Cursor = {};
  return After::GoOn;
}

// A QSO that fails to be written stays in the form. A full log takes no QSO: a new one is cleared from the
// form as if stored, an edited or inserted one stays in its form.
After StoreForm(Ui& ui, LoggerState& state, Entry& entry) {
  if (!HasStorableCall(entry.Form)) return After::GoOn;
  StampForm(ui, state, entry);  // the QSO gets the minute in which it is stored
  const bool isStored = StoreQso(ui, state, entry.Form);
  if (entry.Nested) {
    entry.RedrawForm = !isStored;
    return isStored ? After::Leave : After::GoOn;
  }
  ClearQsoForm(entry.Form);
  entry.Cursor = CursorInto(entry.Form, state.RealtimeOff ? FormField::Time : FormField::Call);
  CatchUpWithClock(ui, state, entry);
  return After::GoOn;
}

void EditOrRunCommand(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  const FormMove move = ApplyFormKey(ui, entry.Form, entry.Cursor, key);
  if (move == FormMove::NextField) LeaveField(state, entry, key == Key::Enter || key == Key::Right);
  if (move == FormMove::PreviousField) MoveToField(state, entry, move);
  if (move != FormMove::NotTaken) return;
  if (const std::optional<char> character = TypedCharacter(key)) {
    TypeCharacter(ui, state, entry, *character);
  } else if (RunCommandKey(ui, state, entry, key)) {
    CatchUpWithClock(ui, state,
                     entry);  // also with the panel off, so that the QSO gets the minute of its store
  } else {
    RefuseKey(ui);
  }
}

// Down edits the note, except in the date field, which it leaves as Tab does.
void GoDown(Ui& ui, LoggerState& state, Entry& entry) {
  if (entry.Cursor.Field == FormField::Date) {
    LeaveField(state, entry);
  } else {
    EditNote(ui, state, entry);
    CatchUpWithClock(ui, state, entry);
  }
}

After HandleKey(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  const FormField field = entry.Cursor.Field;
  switch (key) {
    case Key::Esc: return ClearOrLeave(entry);
    case Key::CtrlQ: return After::Leave;
    case Key::CtrlC: WipeQso(entry); break;
    case Key::Up: MoveToField(state, entry, FormMove::PreviousField); break;
    case Key::Down: GoDown(ui, state, entry); break;
    case Key::Enter:
      if (field == FormField::Call) return StoreForm(ui, state, entry);
      LeaveField(state, entry, true);
      break;
    default: EditOrRunCommand(ui, state, entry, key);
  }
  return After::GoOn;
}

bool ShowsPanel(const LoggerState& state, const Entry& entry) {
  return !entry.Nested && !state.WorkedBeforeOff;
}

// True when the panel is to be brought up to date.
bool DrawPass(Ui& ui, LoggerState& state, Entry& entry) {
  DrawEditedField(ui, PositionOf(entry.Cursor.Field), FieldText(entry.Form, entry.Cursor.Field));
  if (std::exchange(entry.RedrawForm, false) || !ShowsPanel(state, entry)) {
    DrawQsoForm(ui, state, entry);
    return false;
  }
  CatchUpWithClock(ui, state, entry);
  return true;
}

// The panel follows the call, and may stop on it until a key is pressed.
void FollowCallInPanel(Ui& ui, LoggerState& state, Entry& entry) {
  const std::string call(Trim(entry.Form.Call));
  if (call.empty() || call == state.PanelCall) return;
  Attempt(ui, [&] { ShowWorkedBefore(ui, state, call); });
  CatchUpWithClock(ui, state, entry);
}

// While a new QSO waits, the clock runs and the terminal may pop up.
Key AwaitKeyOfNewQso(Ui& ui, LoggerState& state, Entry& entry) {
  if (ui.Pc.Time.Now().Second == 0) CatchUpWithClock(ui, state, entry);  // the minute may have turned unseen
  while (true) {
    const Event event = AwaitEvent(ui, TimeToNextMinute(ui), ui.Watch.Link);
    if (const Key* key = std::get_if<Key>(&event)) return *key;
    if (std::holds_alternative<LinkActivity>(event)) PollTerminal(ui, state);
    CatchUpWithClock(ui, state, entry);
  }
}

Key ReadEntryKey(Ui& ui, LoggerState& state, Entry& entry) {
  const Position at = PositionOf(entry.Cursor.Field);
  ShowCursor(ui, at.Row, at.Column + entry.Cursor.Offset);
  const Key key = entry.Nested ? WaitKey(ui) : AwaitKeyOfNewQso(ui, state, entry);
  HideCursor(ui);
  return key;
}

void LogWritingLoop(Ui& ui, LoggerState& state, Entry& entry) {
  After after = After::GoOn;
  while (after == After::GoOn) {
    if (DrawPass(ui, state, entry)) FollowCallInPanel(ui, state, entry);
    // Only a key puts the cursor behind a field; a full field moves on by itself.
    if (FillsField(EntryShape, entry.Form, true, entry.Cursor)) {
      LeaveField(state, entry);
      continue;
    }
    const Key key = ReadEntryKey(ui, state, entry);
    Attempt(ui, [&] { after = HandleKey(ui, state, entry, key); });
  }
}

void OpenQsoForm(Ui& ui, LoggerState& state, std::string_view title, QsoForm form, FormTarget target) {
  const SavedScreen saved(ui);
  DrawEntryFrame(ui);
  DrawBox(ui, {.Top = 12, .Bottom = 14, .Left = 18, .Width = 13}, ColWhite, RaisedNoShadow);
  SetColour(ui, ColBlue, ColWhite);
  PrintAt(ui, 13, 20, title);

  Entry entry{.Form = form, .Nested = true};
  const bool insertMode = std::exchange(ui.InsertMode, false);
  state.OpenForms.push_back(target);
  LogWritingLoop(ui, state, entry);
  state.OpenForms.pop_back();
  ui.InsertMode = insertMode;
}

}  // namespace

void LogWriting(Ui& ui, LoggerState& state) {
  Entry entry{.Form = state.Form};
  DrawEntryScreen(ui, state);
  CatchUpWithClock(ui, state, entry);
  if (!state.WorkedBeforeOff) ui.InsertMode = true;
  LogWritingLoop(ui, state, entry);
}

void EditStoredQso(Ui& ui, LoggerState& state, int recordNo, bool isLast) {
  OpenQsoForm(ui, state, isLast ? "PREVIOUS QSO" : "EDITING QSO", FormOf(state.Log->Read(recordNo)),
              {recordNo});
}

void InsertQsoBefore(Ui& ui, LoggerState& state, int recordNo) {
  QsoForm form = state.Form;
  form.Qsl = QslCode::None;
  OpenQsoForm(ui, state, "INSERT QSO", form, {.RecordNo = recordNo, .Inserts = true});
}

}  // namespace kotra::logger
