/*
 * Runs the list of logged QSOs, in record order or by call, and carries out the keys pressed on
 * it. Each pass of LogPages redraws the list and then takes either a waiting chain step or a key,
 * so the handlers need not repaint after a change. Cursor and order live in LoggerState and
 * outlast the visit, while the mode and the chain last for one call. In the QSL service the chain
 * leads from a window to the question for the next call and on to the window of that QSO.
 */
#include "logger/log_pages.h"

#include <utility>

#include "logger/entry_loop.h"
#include "logger/key_help.h"
#include "logger/printing_service.h"
#include "logger/qso_changes.h"
#include "logger/styles.h"
#include "shared/country/dxcc_status.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/unknown_calls.h"

namespace kotra::logger {
namespace {

constexpr ListShape PageShape = LogPagesLayout.Shape;
constexpr int LegendColumn = 70;

struct Pages {
  PagesMode Mode = PagesMode::Browsing;
  QslChainStep Chain = QslChainStep::None;  // in record order it waits
};

// The cursor holds a position in the order shown, which by call is not the record number. Reading,
// writing and deleting need the record number.
int RecordUnderCursor(const LoggerState& state) {
  return BrowsingOrder(state).RecordNoAt(state.Page.Position());
}

void DrawEntryKeyLegend(Ui& ui, const LoggerState& state) {
  // Redrawn with each pass, since Ins works only in record order and gives way to the jump by
  // letter in alphabetic order.
  PrintKeyCaps(ui, 4, LegendColumn,
               {"[Enter]", "[Esc ]", "[Home]", "[End ]", "[Curs]", "[PgUp]", "[PgDn]", "[Del ]",
                state.AlphabeticOrder ? "[A->Z]" : "[Ins ]", "[F1-F5]"});
}

void ChangeQslCode(Ui& ui, LoggerState& state, int recordNo, Key key) {
  QsoRecord qso = state.Log->Read(recordNo);
  // A key that yields no code leaves the old one in place.
  qso.Qsl = CodeAfterKey(key, qso.Qsl).value_or(qso.Qsl);
  state.Log->Write(recordNo, qso);
  // Comes after the write, so a QSO that could not be written does not mark its country.
  if (ConfirmsCountry(qso.Qsl)) MarkDxccConfirmed(ui.Pc.Files, state.Bands, qso);
}

void EditQso(Ui& ui, LoggerState& state, int recordNo) {
  EditStoredQso(ui, state, recordNo, state.Page.Position() == state.Log->QsoCount());
}

void ShowQsoDetail(Ui& ui, LoggerState& state, int recordNo) {
  const SavedScreen saved(ui);
  DrawQsoDetail(ui, {.StateTexts = StateTexts}, state.Log->Read(recordNo));
  const Key key = ReadKey(ui);
  // The detail window has to go first, so that editing or deleting starts over the list.
  saved.Restore();
  if (key == Key::F4) EditQso(ui, state, recordNo);
  if (key == Key::Del) DeleteQso(ui, state, recordNo);
}

void OpenQso(Ui& ui, LoggerState& state, Pages& pages, int recordNo) {
  if (pages.Mode == PagesMode::Browsing) {
    ShowQsoDetail(ui, state, recordNo);
    return;
  }
  const SavedScreen saved(ui);
  // Cleared beforehand, so the chain goes on only if the window returns true, and ends if it fails
  // with an error.
  pages.Chain = QslChainStep::None;
  if (QslServiceWindow(ui, state, QslWindow, state.Labels, recordNo)) pages.Chain = QslChainStep::AskCall;
}

// True when the log has exactly the typed call.
bool JumpToCallsign(Ui& ui, LoggerState& state) {
  const std::optional<std::string> call = AskCallsign(ui, InCapitals(PromptRules));
  const std::optional<int> position = call ? state.Index.FindCallInIndex(*call + ' ') : std::nullopt;
  if (!position) return false;
  // The cursor moves to the place found even when another call stands there; only the result tells
  // whether it is the call typed.
  PlaceCursor(state.Page, PageShape, state.Index.Count(), *position);
  // The position may lie behind the last entry, so it is checked before the call is read.
  return *position <= state.Index.Count() && TrimRight(state.Index.Call(*position)) == *call;
}

void Search(Ui& ui, LoggerState& state, Pages& pages) {
  const SavedScreen saved(ui);
  if (state.AlphabeticOrder) {
    // Only an exact match opens the next window; otherwise the chain ends here and the operator is
    // back in the list.
    if (JumpToCallsign(ui, state) && pages.Mode == PagesMode::QslService)
      pages.Chain = QslChainStep::OpenWindow;
    return;
  }
  const std::string target = AskSearchTarget(ui, InCapitals(PromptRules)).value_or("");
  if (!target.empty()) SearchAndJump(ui, state, SearchFromPages, target);
}

void OpenServiceMenu(Ui& ui, LoggerState& state, const Pages& pages) {
  if (pages.Mode == PagesMode::QslService) {
    QslServiceMenu(ui, state);
  } else {
    PrintingServiceMenu(ui, state);
  }
}

void JumpToInitial(LoggerState& state, char character) {
  // In record order a typed character does nothing. If the index finds no place, the list starts
  // at its first entry.
  if (state.AlphabeticOrder)
    state.Page.Top = state.Index.FindCallInIndex(Concat(UpperCase(character), ' ')).value_or(1);
}

bool ActsOnQso(Key key) {
  return key == Key::Enter || key == Key::Del || key == Key::F4 || key == Key::F5 || IsCodeKey(key);
}

void ActOnQso(Ui& ui, LoggerState& state, Pages& pages, Key key) {
  const int recordNo = RecordUnderCursor(state);
  switch (key) {
    case Key::Enter: OpenQso(ui, state, pages, recordNo); break;
    case Key::Del: DeleteQso(ui, state, recordNo); break;
    case Key::F4: EditQso(ui, state, recordNo); break;
    case Key::F5: ShowPrefixInfo(ui, state.Bands, state.Log->Read(recordNo).Call); break;
    // Only code keys get here, because ActsOnQso lets no others through. A key added there needs
    // its own case, or it would be taken for a change of code.
    default: ChangeQslCode(ui, state, recordNo, key);
  }
}

void TakeChainStep(Ui& ui, LoggerState& state, Pages& pages, QslChainStep step) {
  if (step == QslChainStep::AskCall) {
    Search(ui, state, pages);
  } else if (state.Log->QsoCount() > 0) {
    OpenQso(ui, state, pages, RecordUnderCursor(state));
  }
}

void HandleKey(Ui& ui, LoggerState& state, Pages& pages, Key key) {
  const int count = state.Log->QsoCount();
  switch (key) {
    case Key::AltU: SearchUnknownCalls(ui, *state.Log); break;
    case Key::AltH: ShowLogKeyHelp(ui); break;
    case Key::F1: state.AlphabeticOrder = !state.AlphabeticOrder; break;
    case Key::F2: Search(ui, state, pages); break;
    case Key::F3: OpenServiceMenu(ui, state, pages); break;
    case Key::Ins:
      // In record order the position is the record number, which is what InsertQsoBefore expects.
      if (!state.AlphabeticOrder) InsertQsoBefore(ui, state, state.Page.Position());
      break;
    default:
      if (ActsOnQso(key)) {
        // With an empty log these keys are ignored without being refused.
        if (count > 0) ActOnQso(ui, state, pages, key);
      } else if (const std::optional<char> character = TypedCharacter(key)) {
        JumpToInitial(state, *character);
      } else if (!MoveCursor(state.Page, PageShape, count, key)) {
        RefuseKey(ui);
      }
  }
}

}  // namespace

void LogPages(Ui& ui, LoggerState& state, PagesMode mode) {
  const SavedScreen saved(ui);
  DrawLogName(ui, 2, ColBlue, *state.Log);
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 75}, ColBlue, Sunken);
  Pages pages{mode};
  while (true) {
    DrawEntryKeyLegend(ui, state);
    DrawQsoList(ui, LogPagesLayout, BrowsingOrder(state), state.Page);
    // Switching to record order with F1 leaves a step pending until the alphabetic order returns.
    if (state.AlphabeticOrder && pages.Chain != QslChainStep::None) {
      // The step is taken out before it runs: it may set the next one itself, and a step that
      // fails is not repeated endlessly.
      const QslChainStep step = std::exchange(pages.Chain, QslChainStep::None);
      Attempt(ui, [&] { TakeChainStep(ui, state, pages, step); });
      continue;
    }
    const Key key = ReadKey(ui);
    if (key == Key::Esc) return;
    Attempt(ui, [&] { HandleKey(ui, state, pages, key); });
  }
}

bool SearchAndJump(Ui& ui, LoggerState& state, const SearchStyle& style, std::string_view target) {
  const SavedScreen saved(ui);
  const std::optional<int> recordNo = SearchLog(ui, style, *state.Log, target);
  if (!recordNo) return false;
  // The search returns a record number, which serves as a cursor position only in record order.
  // When nothing is found, order and cursor stay as they were.
  state.AlphabeticOrder = false;
  PlaceCursor(state.Page, PageShape, state.Log->QsoCount(), *recordNo);
  return true;
}

}  // namespace kotra::logger
