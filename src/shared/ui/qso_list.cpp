/*
 * Paints QSOs as rows of a page or as a single detail window. DrawQsoList first corrects the
 * cursor, then reads each visible record through the view and formats it by the row template. It
 * repaints the whole page each time, so callers simply change the cursor and call it again.
 */
#include "shared/ui/qso_list.h"

#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"

namespace kotra {

std::string FormatQsoRow(std::string_view rowTemplate, const NumberedQso& entry) {
  const QsoRecord& qso = entry.Qso;
  // The order of the arguments must match the fields of the template. The note itself is not
  // listed; a row shows "N" if there is one.
  return Format(rowTemplate, entry.RecordNo, qso.Date, qso.Time, qso.Call, qso.RstSent, qso.RstRcvd, qso.Band,
                qso.Mode, CodeText(qso.Qsl), IsBlank(qso.Note) ? " " : "N");
}

void DrawQsoList(Ui& ui, const QsoListLayout& layout, const LogView& view, ListCursor& cursor) {
  // Must come before the loop, which takes its positions from cursor.Top.
  ClampCursor(cursor, layout.Shape, view.Count);
  Attempt(ui, [&] {
    for (int row = 0; row < layout.Shape.Height; ++row) {
      // Positions count from 1, rows from 0. With Top 1 and 3 QSOs, rows 0 to 2 hold positions 1
      // to 3, and row 3 is blank.
      const int position = cursor.Top + row;
      const bool isQso = position <= view.Count;
      // The highlight needs a QSO beneath it, so an empty view shows no bar.
      SetColour(ui, isQso && row == cursor.Row ? ColourPair{ColBlack, ColWhite}
                                               : ColourPair{ColBrightWhite, ColBlue});
      // Rows behind the last QSO are overwritten with blanks, or a longer page drawn earlier would
      // show through.
      PrintAt(ui, layout.At.Row + row, layout.At.Column,
              isQso ? FormatQsoRow(layout.RowTemplate, ReadLogRecord(view, position))
                    : Blanks(layout.BlankWidth));
    }
  });
}

void DrawLogName(Ui& ui, int column, ColourSlot foreground, const LogFile& log) {
  SetColour(ui, foreground, ColWhite);
  PrintAt(ui, 1, column, Format(R"( \          \ )", log.Name()));
}

void RefuseUnlessCharacter(Ui& ui, Key key) {
  if (!TypedCharacter(key)) RefuseKey(ui);
}

void DrawQsoDetail(Ui& ui, const DetailStyle& style, const QsoRecord& qso) {
  DrawBox(ui, {.Top = 8, .Bottom = 19, .Left = 11, .Width = 40}, ColWhite, Raised);
  SetColour(ui, style.OffersEditing ? ColBlack : ColGray, ColWhite);
  PrintLines(ui, 9, 13,
             {"Date : ", "Time : ", "Call : ", "Sent : ", "Rcvd : ", "Band : ", "Mode : ", "Note ; ", "",
              "QSL  : "});
  SetColour(ui, ColBlack, ColWhite);
  // These seven values fill rows 9 to 15 beside their labels. The note has a row of its own, 17,
  // below its label, and starts at the left margin.
  PrintLines(ui, 9, 20, {qso.Date, qso.Time, qso.Call, qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode});
  PrintAt(ui, 17, 13, qso.Note);
  if (style.OffersEditing) {
    PrintColumn(ui, 44, {{10, "Editing"}, {13, "Delete  "}});
    SetColour(ui, ColBrightWhite, ColBlack);
    PrintColumn(ui, 35, {{10, "[ F4 ]"}, {13, "[Del ]"}});
  }
  // Uses the pen left by the lines above: bright white on black if editing is offered, otherwise
  // black on white. Moving this line changes its look.
  PrintAt(ui, 18, 20, StateText(style.StateTexts, qso.Qsl));
}

}  // namespace kotra
