/*
 * Shows the QSOs with one call as a scrolling list and prints them on request. The record numbers
 * are collected once, on opening; the rows are then read from the log again on each pass, and also
 * for the printout. The loop runs until a key does not belong to the list, and that key is the
 * result.
 */
#include "logger/call_history.h"

#include "logger/call_checks.h"
#include "shared/log/dates.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "shared/ui/pick_lists.h"
#include "shared/ui/printing.h"

namespace kotra::logger {
namespace {

// Also keeps the count within the three digits of the heading.
constexpr int MostQsos = 500;
constexpr ListShape HistoryShape = {
    .Height = 11, .HasCursor = false, .HasSideKeys = false, .HasCtrlKeys = false};
// A pair of backslashes with the blanks between them holds one field: the first, for the date, is
// six wide. The template's length is the width of a row, which is also used to blank unused rows.
constexpr std::string_view RowTemplate =
    R"( \    \  \  \  \ \  \ \ \      \ \ \  \\ \                          \)";

void DrawHistoryFrame(Ui& ui, std::string_view call, int count) {
  constexpr int KeyRow = 21;
  constexpr int MostWithoutPageKeys = 14;
  DrawBox(ui, {.Top = 4, .Bottom = 22, .Left = 4, .Width = 71}, ColBlue, Sunken);
  DrawBox(ui, {.Top = 4, .Bottom = 6, .Left = 6, .Width = 26}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 8, 8, "Date   Utc   St   Rd   Band   Mode Qsl Note");
  PrintKeyCap(ui, KeyRow, 7, "[ F1 ]");
  PrintKeyCap(ui, KeyRow, 27, "[ C ]");
  PrintKeyCap(ui, KeyRow, 67, "[Esc ]");
  // The page keys are shown from 15 QSOs on; with fewer, their places stay empty.
  if (count > MostWithoutPageKeys) {
    PrintKeyCap(ui, KeyRow, 47, "[PgUp]");
    PrintKeyCap(ui, KeyRow, 57, "[PgDn]");
  }
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, KeyRow, 15, "Printer");
  PrintAt(ui, KeyRow, 34, "Copy Note");
  PrintAt(ui, 5, 8, Format(R"(\          \   ### Qsos)", call, count));
}

std::string HistoryRow(const QsoRecord& qso) {
  // A blank note is shown as a full width of dots.
  const std::string note = IsBlank(qso.Note) ? std::string(NoteText::Width, '.') : std::string(qso.Note);
  return Format(RowTemplate, qso.Date, qso.Time, qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode,
                CodeText(qso.Qsl), note);
}

void DrawHistoryRows(Ui& ui, const LogView& qsos, int top) {
  SetColour(ui, ColBrightWhite, ColBlue);
  for (int row = 0; row < HistoryShape.Height; ++row) {
    // Positions count from 1. With `top` at 1 and 5 QSOs, rows 0 to 4 show them and rows 5 to 10
    // are blanked, which wipes what an earlier pass left there.
    const bool isQso = top + row <= qsos.Count;
    PrintAt(ui, 9 + row, 6,
            isQso ? HistoryRow(ReadLogRecord(qsos, top + row).Qso) : Blanks(RowTemplate.size()));
  }
}

std::string PrintedLine(const QsoRecord& qso, bool withNote) {
  // Kept on purpose; the manual lists it as deliberate: "cuts the mode to three".
  const std::string line = Format(R"(\       \  \  \  \ \ \ \ \      \ \ \)", FormatLogDate(qso.Date),
                                  qso.Time, qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode);
  return withNote && !IsBlank(qso.Note) ? Concat(line, ' ', qso.Note) : line;
}

void PrintCallQsos(Ui& ui, std::string_view call, const LogView& qsos) {
  const std::optional<bool> withNotes = PickNotePrinting(ui);
  // No answer means that the choice was left, and nothing is printed; an answer of false prints
  // without notes.
  if (!withNotes) return;
  Printout printout = StartPrintout(ui);
  printout.PrintLine(Concat("Qsos To ARS: ", call));
  // The title line serves as the test of the printer: a fault there ends the printout before any
  // QSO is read.
  if (printout.TakeErrorFlag()) return;
  printout.PrintLine();
  printout.PrintLine("Date       Utc   St  Rd  Band     2x mode");
  printout.PrintLine();
  // Past the first line, one that fails is lost and the next is tried.
  for (int position = 1; position <= qsos.Count; ++position) {
    printout.PrintLine(PrintedLine(ReadLogRecord(qsos, position).Qso, *withNotes));
  }
  printout.PrintLine(FormFeed);
}

}  // namespace

Key ShowCallHistory(Ui& ui, const LoggerState& state, std::string_view call) {
  const std::vector<int> records = RecordsOfCall(state.Index, call, MostQsos);
  const LogView qsos = OfRecords(*state.Log, records);
  DrawHistoryFrame(ui, call, qsos.Count);
  ListCursor cursor;
  while (true) {
    DrawHistoryRows(ui, qsos, cursor.Top);
    const Key key = WaitKey(ui);
    // After printing, F1 still goes through MoveCursor like any other key; whenever that gives
    // false, the list closes and the key goes to the caller.
    if (key == Key::F1) PrintCallQsos(ui, call, qsos);
    if (!MoveCursor(cursor, HistoryShape, qsos.Count, key)) return key;
  }
}

}  // namespace kotra::logger
