#include "logger/entry_commands.h"

#include <algorithm>

#include "logger/cluster_terminal.h"
#include "logger/entry_loop.h"
#include "logger/entry_screen.h"
#include "logger/index_upkeep.h"
#include "logger/key_help.h"
#include "logger/locator_window.h"
#include "logger/log_pages.h"
#include "logger/styles.h"
#include "logger/super_check.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/keys.h"
#include "shared/ui/qso_form_window.h"

namespace kotra::logger {
namespace {

// How much of the call each check needs.
constexpr int ShortestPrefix = 2;
constexpr int ShortestSearchTarget = 2;
constexpr int ShortestSuperCheck = 4;

int CallLength(const Entry& entry) { return TrimmedLength(entry.Form.Call); }

void ResetCursor(Entry& entry) { entry.Cursor = CursorInto(entry.Form, entry.Cursor.Field); }

// At the same place, unless that lies behind the end of the call, where typing would leave blanks in it.
void BackToCall(Entry& entry) {
  entry.Cursor.Field = FormField::Call;
  entry.Cursor.Offset = std::min(entry.Cursor.Offset, CallLength(entry));
}

void ShowInPanel(Ui& ui, std::string_view text) {
  ClearPanel(ui);
  PrintAt(ui, 14, 62, text);
}

void SetQslFlagCode(Ui& ui, LoggerState& /*state*/, Entry& entry, Key key) {
  if (!HasStorableCall(entry.Form)) return;
  entry.Form.Qsl = CodeAfterKey(key, entry.Form.Qsl).value_or(entry.Form.Qsl);
  ShowInPanel(ui, "QslFlag to " + CodeText(entry.Form.Qsl));
  WaitSecondsKeepingKey(ui, 1);
  ClearPanel(ui);
}

void TogglePanel(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  state.WorkedBeforeOff = !state.WorkedBeforeOff;
  ShowInPanel(ui, state.WorkedBeforeOff ? "TURNED OFF" : "");
  ResetCursor(entry);
}

void ToggleRealtime(Ui& /*ui*/, LoggerState& state, Entry& entry, Key /*key*/) {
  state.RealtimeOff = !state.RealtimeOff;
  entry.Cursor = state.RealtimeOff ? CursorInto(entry.Form, FormField::Time) : FormCursor{};
}

void SortOrToggleAutoSort(Ui& ui, LoggerState& state, Entry& /*entry*/, Key /*key*/) {
  if (state.Index.UnsortedTail() > 0) {
    SortWaitingEntries(ui, state);
  } else {
    state.AutoSort = !state.AutoSort;
  }
}

void SearchForCall(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  if (CallLength(entry) < ShortestSearchTarget) return;
  if (SearchAndJump(ui, state, SearchFromForm, TrimRight(entry.Form.Call)))
    LogPages(ui, state, PagesMode::Browsing);
}

void EditPreviousQso(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  if (state.Log->QsoCount() == 0) return;
  const SavedScreen saved(ui);
  state.AlphabeticOrder = false;
  DrawEnterLabel(ui, "Save Qso  ");
  EditStoredQso(ui, state, state.Log->QsoCount(), true);
  BackToCall(entry);
}

void ShowDxcc(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  if (CallLength(entry) >= ShortestPrefix) {
    ShowPrefixInfo(ui, state.Bands, entry.Form.Call);
  } else {
    ShowDxccStatistic(ui, state.Bands);
  }
}

void ChooseBand(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  const SavedScreen saved(ui);
  if (!entry.Nested) DrawEnterLabel(ui, "Select    ");
  // Kept on purpose; the manual lists it as deliberate: "Esc in the band or mode list".
  kotra::ChooseBand(ui, state.Bands, state.CurrentBand, entry.Form, ListEsc::KeepsForm);
}

void ChooseMode(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  const SavedScreen saved(ui);
  if (!entry.Nested) DrawEnterLabel(ui, "Select    ");
  // Esc must not cost a stored QSO its reports.
  // Kept on purpose; the manual lists it as deliberate: "Esc in the band or mode list".
  kotra::ChooseMode(ui, state.CurrentMode, entry.Form,
                    entry.Nested ? ListEsc::KeepsForm : ListEsc::ResetsReports);
}

// On a new QSO with the panel on, Ctrl-C here wipes the call and the reports along with the note.
void EditNoteField(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  QsoForm& form = entry.Form;
  EditorRules rules = PromptRules;
  rules.CtrlCAccepts = !entry.Nested && !state.WorkedBeforeOff;
  if (!entry.Nested) DrawEnterLabel(ui, "Next Field");
  SetColour(ui, ColBlack, ColWhite);
  const EditedField note = EditField(ui, NotePosition, Fit(form.Note, NoteText::Width), rules);
  if (note.Accepted) form.Note = note.Text;
  if (note.LeftBy == Key::CtrlC) {
    WipeCall(form, entry.Cursor);
    SetDefaultRst(form);
  }
  if (IsBlank(form.Call)) entry.Cursor.Offset = 0;
  if (!entry.Nested) BackToCall(entry);
}

void ShowLocator(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  if (IsBlank(state.Settings.HomeLocator)) return;
  AskLocator(ui, state.Settings.HomeLocator);
  entry.RedrawForm = true;
}

void ShowKeyHelp(Ui& ui, LoggerState& /*state*/, Entry& entry, Key /*key*/) {
  ShowLogKeyHelp(ui);
  ResetCursor(entry);
}

void ShowStatistic(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  ShowDxccStatistic(ui, state.Bands);
  ResetCursor(entry);
}

void CheckPartialCall(Ui& ui, LoggerState& state, Entry& entry, Key /*key*/) {
  if (CallLength(entry) >= ShortestSuperCheck) SuperCheckPartial(ui, state.Index, entry.Form.Call);
}

void ShowCountry(Ui& ui, LoggerState& state, Entry& /*entry*/, Key /*key*/) {
  ShowChosenCountry(ui, state.Bands, state.Page.Row);
}

void RebuildIndex(Ui& ui, LoggerState& state, Entry& /*entry*/, Key /*key*/) { RebuildCallIndex(ui, state); }

void OpenTerminal(Ui& ui, LoggerState& state, Entry& /*entry*/, Key /*key*/) { RunTerminal(ui, state); }

void BrowseLog(Ui& ui, LoggerState& state, Entry& /*entry*/, Key /*key*/) {
  LogPages(ui, state, PagesMode::Browsing);
}

struct Command {
  Key On;
  void (*Run)(Ui& ui, LoggerState& state, Entry& entry, Key key);
  bool OnlyOnNewQso;  // on a stored QSO the key is taken and does nothing
};

// The command keys of the form; a key that is not here is no command.
constexpr std::array Commands = {
    Command{Key::AltH, ShowKeyHelp, false},      Command{Key::AltF1, ShowStatistic, false},
    Command{Key::AltZ, CheckPartialCall, false}, Command{Key::AltD, TogglePanel, false},
    Command{Key::AltS, SearchForCall, false},    Command{Key::F3, ChooseBand, false},
    Command{Key::F4, ChooseMode, false},         Command{Key::F8, EditNoteField, false},
    Command{Key::AltX, EditPreviousQso, true},   Command{Key::AltC, ShowCountry, true},
    Command{Key::AltF5, RebuildIndex, true},     Command{Key::F1, ShowDxcc, true},
    Command{Key::F2, OpenTerminal, true},        Command{Key::F5, SortOrToggleAutoSort, true},
    Command{Key::F6, BrowseLog, true},           Command{Key::F7, ToggleRealtime, true},
    Command{Key::F9, ShowLocator, true},         Command{Key::Alt0, SetQslFlagCode, true},
    Command{Key::Alt1, SetQslFlagCode, true},    Command{Key::Alt2, SetQslFlagCode, true},
    Command{Key::Alt3, SetQslFlagCode, true},    Command{Key::Alt4, SetQslFlagCode, true},
    Command{Key::Alt5, SetQslFlagCode, true},
};

}  // namespace

bool RunCommandKey(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  const auto* const command = std::ranges::find(Commands, key, &Command::On);
  if (command == Commands.end()) return false;
  if (!entry.Nested || !command->OnlyOnNewQso) command->Run(ui, state, entry, key);
  return true;
}

void EditNote(Ui& ui, LoggerState& state, Entry& entry) { EditNoteField(ui, state, entry, Key::F8); }

}  // namespace kotra::logger
