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
#include "shared/ui/pick_lists.h"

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

void SetQslFlagCode(Ui& ui, Entry& entry, Key key) {
  if (!HasStorableCall(entry.Form)) return;
  entry.Form.Qsl = CodeAfterKey(key, entry.Form.Qsl).value_or(entry.Form.Qsl);
  ShowInPanel(ui, "QslFlag to " + CodeText(entry.Form.Qsl));
  WaitSecondsKeepingKey(ui, 1);
  ClearPanel(ui);
}

void TogglePanel(Ui& ui, LoggerState& state, Entry& entry) {
  state.WorkedBeforeOff = !state.WorkedBeforeOff;
  ShowInPanel(ui, state.WorkedBeforeOff ? "TURNED OFF" : "");
  ResetCursor(entry);
}

void ToggleRealtime(LoggerState& state, Entry& entry) {
  state.RealtimeOff = !state.RealtimeOff;
  entry.Cursor = state.RealtimeOff ? CursorInto(entry.Form, FormField::Time) : FormCursor{};
}

void SortOrToggleAutoSort(Ui& ui, LoggerState& state) {
  if (state.Index.UnsortedTail() > 0) {
    SortWaitingEntries(ui, state);
  } else {
    state.AutoSort = !state.AutoSort;
  }
}

void SearchForCall(Ui& ui, LoggerState& state, const Entry& entry) {
  if (CallLength(entry) < ShortestSearchTarget) return;
  if (SearchAndJump(ui, state, SearchFromForm, TrimRight(entry.Form.Call)))
    LogPages(ui, state, PagesMode::Browsing);
}

void EditPreviousQso(Ui& ui, LoggerState& state, Entry& entry) {
  if (state.Log->QsoCount() == 0) return;
  const SavedScreen saved(ui);
  state.AlphabeticOrder = false;
  DrawEnterLabel(ui, "Save Qso  ");
  EditStoredQso(ui, state, state.Log->QsoCount(), true);
  BackToCall(entry);
}

void ShowDxcc(Ui& ui, const LoggerState& state, const Entry& entry) {
  if (CallLength(entry) >= ShortestPrefix) {
    ShowPrefixInfo(ui, state.Bands, entry.Form.Call);
  } else {
    ShowDxccStatistic(ui, state.Bands);
  }
}

void ChooseBand(Ui& ui, LoggerState& state, Entry& entry) {
  const SavedScreen saved(ui);
  if (!entry.Nested) DrawEnterLabel(ui, "Select    ");
  // Kept on purpose: see the manual's list of deliberate behaviour.
  if (const std::optional<int> band = PickBand(ui, state.Bands, state.CurrentBand)) {
    state.CurrentBand = *band;
    entry.Form.Band = BandName(state.Bands, *band);
  }
}

void ChooseMode(Ui& ui, LoggerState& state, Entry& entry) {
  const SavedScreen saved(ui);
  if (!entry.Nested) DrawEnterLabel(ui, "Select    ");
  const std::optional<int> mode = PickMode(ui, state.CurrentMode);
  if (mode) {
    state.CurrentMode = *mode;
    entry.Form.Mode = ModeNames[*mode];
  }
  // Kept on purpose: see the manual's list of deliberate behaviour.
  if (mode || !entry.Nested) SetDefaultRst(entry.Form);  // Esc must not cost a stored QSO its reports
}

// On a new QSO with the panel on, Ctrl-C here wipes the call and the reports along with the note.
void EditNoteField(Ui& ui, const LoggerState& state, Entry& entry) {
  QsoForm& form = entry.Form;
  EditorRules rules = PromptRules;
  rules.CtrlCAccepts = !entry.Nested && !state.WorkedBeforeOff;
  if (!entry.Nested) DrawEnterLabel(ui, "Next Field");
  SetColour(ui, ColBlack, ColWhite);
  const EditedField note = EditField(ui, NotePosition, Fit(form.Note, NoteText::Width), rules);
  if (note.Accepted) form.Note = note.Text;
  if (note.LeftBy == Key::CtrlC) {
    form.Call = Blanks(CallText::Width);
    SetDefaultRst(form);
  }
  if (IsBlank(form.Call)) entry.Cursor.Offset = 0;
  if (!entry.Nested) BackToCall(entry);
}

void ShowLocator(Ui& ui, const LoggerState& state, Entry& entry) {
  if (IsBlank(state.Settings.HomeLocator)) return;
  AskLocator(ui, state.Settings.HomeLocator);
  entry.RedrawForm = true;
}

bool RunCommandOfAnyForm(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  switch (key) {
    case Key::AltH:
      ShowLogKeyHelp(ui);
      ResetCursor(entry);
      break;
    case Key::AltF1:
      ShowDxccStatistic(ui, state.Bands);
      ResetCursor(entry);
      break;
    case Key::AltZ:
      if (CallLength(entry) >= ShortestSuperCheck) SuperCheckPartial(ui, state.Index, entry.Form.Call);
      break;
    case Key::AltD: TogglePanel(ui, state, entry); break;
    case Key::AltS: SearchForCall(ui, state, entry); break;
    case Key::F3: ChooseBand(ui, state, entry); break;
    case Key::F4: ChooseMode(ui, state, entry); break;
    case Key::F8: EditNoteField(ui, state, entry); break;
    default: return false;
  }
  return true;
}

void RunCommandOfNewQso(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  switch (key) {
    case Key::AltX: EditPreviousQso(ui, state, entry); break;
    case Key::AltC: ShowChosenCountry(ui, state.Bands, state.Page.Row); break;
    case Key::AltF5: RebuildCallIndex(ui, state); break;
    case Key::F1: ShowDxcc(ui, state, entry); break;
    case Key::F2: RunTerminal(ui, state); break;
    case Key::F5: SortOrToggleAutoSort(ui, state); break;
    case Key::F6: LogPages(ui, state, PagesMode::Browsing); break;
    case Key::F7: ToggleRealtime(state, entry); break;
    case Key::F9: ShowLocator(ui, state, entry); break;
    default: SetQslFlagCode(ui, entry, key);
  }
}

bool IsCommandOfNewQso(Key key) {
  constexpr std::array Keys = {Key::AltX, Key::AltC, Key::AltF5, Key::F1,   Key::F2,
                               Key::F5,   Key::F6,   Key::F7,    Key::F9,   Key::Alt0,
                               Key::Alt1, Key::Alt2, Key::Alt3,  Key::Alt4, Key::Alt5};
  return std::ranges::count(Keys, key) > 0;
}

}  // namespace

bool RunCommandKey(Ui& ui, LoggerState& state, Entry& entry, Key key) {
  if (IsCommandOfNewQso(key)) {
    if (!entry.Nested) RunCommandOfNewQso(ui, state, entry, key);
  } else if (!RunCommandOfAnyForm(ui, state, entry, key)) {
    return false;
  }
  // Also with the panel off: minutes may have passed, and the QSO must not be stored with the old time.
  if (!entry.Nested) DrawStatusBar(ui, state, entry);
  return true;
}

}  // namespace kotra::logger
