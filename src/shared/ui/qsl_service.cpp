/*
 * Changes the QSL code of a QSO by single keys and runs the jobs of the QSL menu. QslServiceWindow
 * reads the record, maps one letter to a new code, prints a label if the letter asks for one, and
 * writes the record afterwards. CodeAfterKey does the mapping for the Alt keys and leaves storing
 * the result to its caller. The same letters stand for other things in the window and in the menu,
 * so the two switches are independent.
 */
#include "shared/ui/qsl_service.h"

#include <algorithm>

#include "platform/code_page.h"
#include "shared/country/dxcc_status.h"
#include "shared/text/text.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/printing.h"
#include "shared/ui/qsl_service_data.h"

namespace kotra {
namespace {

void DrawQslWindow(Ui& ui, const QslWindowStyle& style, int top, const QsoRecord& qso,
                   std::string_view wanted) {
  DrawBox(ui, {.Top = top, .Bottom = top + 10, .Left = 5, .Width = 57}, ColWhite, Raised);
  SetColour(ui, ColBlack, ColWhite);
  // The key caps stand on every second row, at top + 1, 3, 5 and 7. The connecting line and the
  // empty strings fill the rows between, so that each item stays beside its cap.
  PrintLines(ui, top + 1, 14,
             {Concat(FromUtf8("QSL Sent    ──┬"), style.Arrow), FromUtf8("              │  "),
              FromUtf8("QSL Received ─┘  "), "", "QSL NOT Sent ", "", "QSL NOT Rcvd "});
  PrintLines(ui, top + 1, 38, {style.BothText, "Flag on / off", "Print Label", "Print Label, Flag to #3"}, 2);
  PrintKeyCaps(ui, top + 1, 8, {"[ A ]", "[ B ]", "[ C ]", "[ D ]"});
  PrintKeyCaps(ui, top + 1, 32, {"[ E ]", "[ F ]", "[ G ]", "[ H ]"});
  if (!wanted.empty()) {
    SetBlinkingColour(ui, ColGray, ColWhite);
    PrintAt(ui, top + 9, 46, Concat(' ', wanted, ' '));
  }
  SetColour(ui, ColBrightWhite, ColBlack);
  PrintAt(ui, top + 9, 8, Concat(' ', qso.Call, ' '));
  PrintAt(ui, top + 9, 26, StateText(style.StateTexts, qso.Qsl));
}

// Nothing for a letter that takes no action on this code.
std::optional<QslCode> CodeAfterLetter(char letter, QslCode code) {
  switch (letter) {
    // A and G lead to the same code, but A is refused unless a card is owed, while G takes any
    // code because it also prints the label.
    case 'A': return IsCardOwed(code) ? std::optional(AfterCardSent(code)) : std::nullopt;
    case 'B': return AfterCardReceived(code);
    case 'C': return AfterSentUndone(code);
    case 'D': return AfterReceivedUndone(code);
    case 'E':
    // H differs from E only in the label that QslServiceWindow prints for it.
    case 'H': return QslCode::Both;
    case 'F': return AfterFlagToggled(code);
    case 'G': return AfterCardSent(code);
    default: return std::nullopt;
  }
}

Alignment AskAlignment(Ui& ui) {
  ShowNotice(ui, {.Top = 13, .Bottom = 16, .Left = 22, .Width = 19}, Raised, 25,
             {{14, "Well Pointed ?"}, {15, "Continue.. Y/N"}});
  return AwaitAlignment(ui);
}

}  // namespace

std::optional<QslCode> CodeAfterKey(Key key, QslCode code) {
  // The place in this array is the code number: Alt3 is found at index 3 and gives
  // QslCodeOfNumber(3). A reordered key would set another code.
  constexpr std::array<Key, QslCodeCount> CodeKeys = {Key::Alt0, Key::Alt1, Key::Alt2, Key::Alt3,
                                                      Key::Alt4, Key::Alt5, Key::Alt6};
  if (key == Key::AltD) return AfterFlagToggled(code);
  const auto* found = std::find(CodeKeys.begin(), CodeKeys.end(), key);
  if (found == CodeKeys.end()) return std::nullopt;
  return QslCodeOfNumber(static_cast<int>(found - CodeKeys.begin()));
}

// CodeAfterKey chooses its branch by the key alone, so the code passed here does not select
// anything.
bool IsCodeKey(Key key) { return CodeAfterKey(key, QslCode::None).has_value(); }

bool QslServiceWindow(Ui& ui, SharedState& state, const QslWindowStyle& style, const LabelSetup& labels,
                      int recordNo) {
  QsoRecord qso = state.Log->Read(recordNo);
  const bool mayBeWanted = style.WantsNoDxccCards || qso.Qsl != QslCode::BothNoDxcc;
  // Page.Row counts from 0 and the log pages begin in screen row 3. Row 10 is thus screen row 13,
  // just above a window over rows 14 to 24; row 11 is screen row 14, just below one over rows 3 to
  // 13.
  DrawQslWindow(ui, style, state.Page.Row < 11 ? 14 : 3, qso,
                mayBeWanted ? WantedQslText(ui.Pc.Files, state.Bands, qso) : "");

  const char letter = LetterOf(ReadKey(ui));
  const std::optional<QslCode> code = CodeAfterLetter(letter, qso.Qsl);
  if (!code) return false;
  const bool printsLabel = letter == 'G' || letter == 'H';
  if (printsLabel) {
    Printout printout = StartPrintout(ui);
    // Printing comes before the code is changed and written, so a label that fails or is stopped
    // leaves the record as it was.
    if (!PrintOneLabel(printout, labels, qso)) return false;
  }
  qso.Qsl = *code;
  state.Log->Write(recordNo, qso);
  // Kept on purpose; the manual lists it as deliberate: "B in the QSL window confirms the country".
  if (letter == 'B' || letter == 'E') MarkDxccConfirmed(ui.Pc.Files, state.Bands, qso);
  // False after a label does not mean that nothing changed: the record has been written by then.
  return !printsLabel;
}

bool RunQslMenuItem(Ui& ui, char letter, LogFile& log, const LogView& callOrder, const LabelSetup& labels,
                    const ListingStyle& reports) {
  // This runs for each letter, F included, and so also brings the screen up to date before the job
  // starts.
  Printout printout = StartPrintout(ui);
  const auto askAlignment = [&ui] { return AskAlignment(ui); };
  switch (letter) {
    case 'A': PrintLabels(printout, labels, log, callOrder, LabelSelection::AllQsos, askAlignment); break;
    case 'B': PrintLabels(printout, labels, log, callOrder, LabelSelection::OnlyNewOnes, askAlignment); break;
    case 'C': PrintQslReport(printout, reports, callOrder, QslReport::Open); break;
    case 'D': PrintQslReport(printout, reports, callOrder, QslReport::Received); break;
    case 'E': PrintQslReport(printout, reports, callOrder, QslReport::Waiting); break;
    case 'F': ShowQslServiceData(ui, log); break;
    default: return false;
  }
  return true;
}

}  // namespace kotra
