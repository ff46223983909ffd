/*
 * Shows the log a page at a time and turns keys into work on the QSO under the cursor. LogPages
 * redraws, waits for a key and passes it down: in the QSL service to TakeQslServiceKey first, then
 * to TakeKey and TakeOtherKey, each handling what the one before left over. Jumps and searches
 * only move the page position in the shared state, and the next turn of the loop draws the result.
 */
#include "qslmanager/log_pages.h"

#include <utility>

#include "qslmanager/call_order.h"
#include "qslmanager/key_help.h"
#include "qslmanager/printing_service.h"
#include "qslmanager/qsl_cards.h"
#include "qslmanager/qso_changes.h"
#include "qslmanager/styles.h"
#include "shared/text/format.h"
#include "shared/ui/dxcc_update.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/qsl_service.h"
#include "shared/ui/text_search.h"
#include "shared/ui/unknown_calls.h"

namespace kotra::qslmanager {
namespace {

// Used for the pages and for the search hits alike, so a change of the columns shows in both.
constexpr std::string_view RowTemplate = R"(###### \    \  \  \  \          \   \ \  \ \ \      \ \  \ \\\\)";

constexpr QsoListLayout Pages = {.At = LogPagesLayout.At,
                                 .Shape = LogPagesLayout.Shape,
                                 .RowTemplate = RowTemplate,
                                 .BlankWidth = LogPagesLayout.BlankWidth};

constexpr SearchStyle Search = {
    .MostHits = 30000, .Column = 6, .RowTemplate = RowTemplate, .Printing = ManagerListings};

constexpr DetailStyle Detail = {
    .StateTexts = {" Negative ", " Sent not Received ", " Received not sent ", " Sent + Received ",
                   " Qsl Flag is off ", " Sent + Received, No DXCC ", " Sent + Received, DXCC Force "}};

// Drawn once, before LogPages saves the screen, so that every turn of its loop can start from this
// empty frame.
void DrawPagesFrame(Ui& ui) {
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 75}, ColBlue, Sunken);
  PrintKeyCaps(ui, 3, 70,
               {"[Enter]", "[Esc ]", "[Home]", "[End ]", "[Curs]", "[PgUp]", "[PgDn]", "[Ins ]", "[A->Z]",
                "[Del ]", "[F1-F7]"});
}

void DrawPage(Ui& ui, ManagerState& state) {
  SetColour(ui, ColGray, ColWhite);
  PrintAt(ui, 1, 3, Concat(' ', state.Log->Name(), ' '));
  PrintAt(ui, 1, 43, Format("###### Qsos ", state.Log->QsoCount()));
  DrawQsoList(ui, Pages, InRecordOrder(*state.Log), state.Page);
}

// The number may be one past the last record, since FirstNotBelow gives that when every call is
// below the text.
void GoToRecord(ManagerState& state, int recordNo) {
  PlaceCursor(state.Page, Pages.Shape, state.Log->QsoCount(), recordNo);
}

// The cursor keeps its row.
void JumpToInitial(ManagerState& state, char initial) {
  // Upper and lower case count the same. If the first call not below K is record 120, typing k
  // puts 120 at the top of the page.
  state.Page.Top = FirstNotBelow(*state.Log, Concat(UpperCase(initial)));
}

// False when no call was typed.
bool JumpToCallsign(Ui& ui, ManagerState& state) {
  // A missing answer and an empty one are treated alike; the false that follows also ends the QSL
  // chain.
  const std::string call = AskCallsign(ui, InCapitals(ManagerEditor)).value_or("");
  if (call.empty()) return false;
  // A call that is not in the log is no error. With the calls A, B and D, typing C goes to D.
  GoToRecord(state, FirstNotBelow(*state.Log, call));
  return true;
}

void SearchText(Ui& ui, ManagerState& state) {
  const std::string target = AskSearchTarget(ui, InCapitals(ManagerEditor)).value_or("");
  if (target.empty()) return;
  // Without a result the cursor stays where it was.
  if (const std::optional<int> hit = SearchLog(ui, Search, *state.Log, target)) GoToRecord(state, *hit);
}

// Any key closes the detail, but F4 and Del go straight on to edit or delete the same record.
void ShowQsoDetail(Ui& ui, ManagerState& state, int recordNo) {
  DrawQsoDetail(ui, Detail, state.Log->Read(recordNo));
  const Key key = WaitKey(ui);
  if (key == Key::F4) EditQso(ui, state, recordNo);
  if (key == Key::Del) DeleteQso(ui, *state.Log, recordNo);
}

// The new code can depend on the old one, so the record is read first. When CodeAfterKey gives
// nothing, the old code is written back.
void ApplyCodeKey(LogFile& log, int recordNo, Key key) {
  QsoRecord qso = log.Read(recordNo);
  qso.Qsl = CodeAfterKey(key, qso.Qsl).value_or(qso.Qsl);
  log.Write(recordNo, qso);
}

void AskDxccUpdate(Ui& ui, const ManagerState& state) {
  DrawBox(ui, {.Top = 13, .Bottom = 16, .Left = 22, .Width = 32}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 14, 24, "Update DXCC Statistic Window ?");
  PrintAt(ui, 15, 31, "(Y)es / (N)o");
  if (LetterOf(WaitKey(ui)) == 'Y') BuildDxccStatistic(ui, state.Bands, *state.Log);
}

// The keys that work on the record under the cursor, or that have no use without QSOs. The range
// test relies on F1 to F5 standing next to each other in Key. A new key that reads the current
// record must be added here, or it would reach an empty log.
bool NeedsAQso(Key key) {
  return key == Key::Enter || key == Key::Ins || key == Key::Del || (key >= Key::F1 && key <= Key::F5) ||
         IsCodeKey(key);
}

// The order of the tests decides: QSL codes first, then typed characters, then cursor movement.
// Only a key that MoveCursor does not take either is refused.
void TakeOtherKey(Ui& ui, ManagerState& state, Key key) {
  if (IsCodeKey(key)) {
    ApplyCodeKey(*state.Log, state.Page.Position(), key);
  } else if (const std::optional<char> character = TypedCharacter(key)) {
    JumpToInitial(state, *character);
  } else if (!MoveCursor(state.Page, Pages.Shape, state.Log->QsoCount(), key)) {
    RefuseKey(ui);
  }
}

void TakeKey(Ui& ui, ManagerState& state, Key key) {
  LogFile& log = *state.Log;
  // In an empty log this is no real record. LogPages has by then dropped the keys that would use
  // it.
  const int recordNo = state.Page.Position();
  switch (key) {
    case Key::Enter: ShowQsoDetail(ui, state, recordNo); break;
    case Key::Ins: InsertQso(ui, state, recordNo); break;
    case Key::Del: DeleteQso(ui, log, recordNo); break;
    case Key::F1: SearchText(ui, state); break;
    case Key::F2: JumpToCallsign(ui, state); break;
    case Key::F3: PrintingServiceMenu(ui, log); break;
    case Key::F4: EditQso(ui, state, recordNo); break;
    case Key::F5: ShowPrefixInfo(ui, state.Bands, TrimRight(log.Read(recordNo).Call)); break;
    case Key::F6: ShowDxccStatistic(ui, state.Bands); break;
    case Key::F7: AskDxccUpdate(ui, state); break;
    case Key::AltC: ShowChosenCountry(ui, state.Bands, state.CountryListRow); break;
    case Key::AltH: ShowManagerKeyHelp(ui); break;
    case Key::AltU: SearchUnknownCalls(ui, log); break;
    default: TakeOtherKey(ui, state, key);
  }
}

// Gives the step with which the QSL chain goes on.
QslChainStep TakeChainStep(Ui& ui, ManagerState& state, QslChainStep step) {
  // The two steps call for each other: a call that was typed leads to the window, and a window
  // that gives true leads to the prompt for the next card. An empty call or a false from the
  // window ends the chain.
  if (step == QslChainStep::AskCall)
    return JumpToCallsign(ui, state) ? QslChainStep::OpenWindow : QslChainStep::None;
  return OpenQslWindow(ui, state) ? QslChainStep::AskCall : QslChainStep::None;
}

// Takes over three keys and leaves the rest to TakeKey. F2 and Enter join the same chain at
// different points: F2 at the prompt, Enter at the window for the QSO already under the cursor.
QslChainStep TakeQslServiceKey(Ui& ui, ManagerState& state, Key key) {
  switch (key) {
    case Key::F2: return TakeChainStep(ui, state, QslChainStep::AskCall);
    case Key::Enter: return TakeChainStep(ui, state, QslChainStep::OpenWindow);
    case Key::F3: QslServiceMenu(ui, state); break;
    default: TakeKey(ui, state, key);
  }
  return QslChainStep::None;
}

}  // namespace

void LogPages(Ui& ui, ManagerState& state, PagesMode mode) {
  DrawPagesFrame(ui);
  QslChainStep chain = QslChainStep::None;
  while (true) {
    // Restored at the end of each turn, also on `continue`, so the page and all windows are gone
    // before the next page is drawn.
    const SavedScreen emptyFrame(ui);
    DrawPage(ui, state);
    // The step is taken out before it runs. If it fails, `chain` is already None and the loop
    // waits for a key again instead of repeating the step. The page has been redrawn by now, so
    // the QSL window opens over the call just found.
    if (const QslChainStep step = std::exchange(chain, QslChainStep::None); step != QslChainStep::None) {
      if (state.Log->QsoCount() > 0) Attempt(ui, [&] { chain = TakeChainStep(ui, state, step); });
      continue;
    }
    const Key key = WaitKey(ui);
    if (key == Key::Esc) return;
    // The key is swallowed without a message, and the page is drawn again.
    if (state.Log->QsoCount() == 0 && NeedsAQso(key)) continue;
    if (mode == PagesMode::QslService) {
      Attempt(ui, [&] { chain = TakeQslServiceKey(ui, state, key); });
    } else {
      Attempt(ui, [&] { TakeKey(ui, state, key); });
    }
  }
}

}  // namespace kotra::qslmanager
