// QSOs on the screen: as rows of a scrolling list, and one at a time in the detail window.
#pragma once

#include <string>
#include <string_view>

#include "shared/log/log_view.h"
#include "shared/ui/list_cursor.h"
#include "shared/ui/ui.h"

namespace kotra {

// A row template takes record number, date, time, call, both reports, band, mode, QSL code and note mark.
constexpr std::string_view QsoRowTemplate =
    R"( ##### \    \  \  \  \          \   \ \  \ \ \      \ \  \ \\\\)";

struct QsoListLayout {
  Position At;
  ListShape Shape;
  std::string_view RowTemplate = QsoRowTemplate;
  int BlankWidth = 63;  // of the rows behind the last QSO
};

constexpr QsoListLayout LogPagesLayout = {.At = {3, 5}, .Shape = {.Height = 21}, .BlankWidth = 64};

std::string FormatQsoRow(std::string_view rowTemplate, const NumberedQso& entry);

// Clamps the cursor and paints the page. A failed read goes through the trap and leaves the key loop running.
void DrawQsoList(Ui& ui, const QsoListLayout& layout, const LogView& view, ListCursor& cursor);

// The log's name in row 1, above the pages.
void DrawLogName(Ui& ui, int column, ColourSlot foreground, const LogFile& log);

// Sounds the refusal tone for a key that types no character; the pages ignore those that do.
void RefuseUnlessCharacter(Ui& ui, Key key);

struct DetailStyle {
  QslStateTexts StateTexts;
  bool OffersEditing = true;  // else the labels are grey, the state is plain and no keys are named
};

void DrawQsoDetail(Ui& ui, const DetailStyle& style, const QsoRecord& qso);

}  // namespace kotra
