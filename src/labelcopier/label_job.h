// What is to be printed. It lasts for the run; no file keeps it.
#pragma once

#include <string>

#include "shared/print/label_layout.h"
#include "shared/print/label_row.h"
#include "shared/text/text.h"

namespace kotra::labelcopier {

// Each text is as long as its field is wide.
struct LabelJob {
  std::string LabelCode = "602";
  Label LabelLines = {Blanks(LabelWidth), Blanks(LabelWidth), Blanks(LabelWidth), Blanks(LabelWidth)};
  std::string CopiesText = "100     ";
  LabelLayout Layout;  // of the last code that was found in the table
};

}  // namespace kotra::labelcopier
