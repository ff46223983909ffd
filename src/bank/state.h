// What the screens of the QSO bank share while it runs.
#pragma once

#include <memory>

#include "bank/bank_file.h"
#include "shared/ui/line_editor.h"
#include "shared/ui/list_cursor.h"

namespace kotra::bank {

constexpr EditorRules BankEditor = {.Letters = Casing::UpperAscii};

// Of the bank viewer and the list of probable uniques.
constexpr int ListFirstRow = 5;
constexpr int ListHeight = 18;

struct BankState {
  std::unique_ptr<BankFile> Bank;  // none only while the prompt asks for one
  // The bank viewer opens at the top that either list left; the row is that of the probable uniques.
  ListCursor List;
};

}  // namespace kotra::bank
