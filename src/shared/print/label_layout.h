// How labels lie on a sheet, and KOTLABEL.DAT, which names such layouts by a code.
#pragma once

#include <optional>
#include <string_view>

#include "platform/file_system.h"

namespace kotra {

constexpr std::string_view LabelFileName = "KOTLABEL.DAT";

struct LabelLayout {
  int LabelRowsGap = 0;    // empty lines after each row
  int LabelColumnGap = 0;  // blanks between two labels
  int LabelsAcross = 1;

  bool operator==(const LabelLayout&) const = default;
};

enum class CodeMatch { KeepsTrailingBlanks, IgnoresBlanks };

// The table is a header item, then groups of code, rows gap, column gap and labels across, up to the code
// "####". Gaps come out as at least 0, and labels across as at least 1.
std::optional<LabelLayout> FindLabelCode(std::string_view table, std::string_view code, CodeMatch match);

// The layout of QSL labels for the three-character code of the settings, at most five across. A code that the
// table lacks gives one label across, with the code's own number as the gap between rows.
LabelLayout LoadQslLabelLayout(FileSystem& files, std::string_view code);

}  // namespace kotra
