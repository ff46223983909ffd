#include "shared/print/label_layout.h"

#include <algorithm>

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

int LayoutNumber(std::string_view item, int least) {
  constexpr int Most = 32767;
  return std::clamp(WholeNumber(item), least, Most);
}

}  // namespace

std::optional<LabelLayout> FindLabelCode(std::string_view table, std::string_view code, CodeMatch match) {
  const std::vector<std::string_view> items = SplitItems(table);
  const auto item = [&items](std::size_t place) { return place < items.size() ? items[place] : ""; };
  for (std::size_t group = 1; group < items.size() && items[group] != "####"; group += 4) {
    if (match == CodeMatch::IgnoresBlanks ? Trim(items[group]) == Trim(code)
                                          : items[group] == TrimLeft(code)) {
      return LabelLayout{LayoutNumber(item(group + 1), 0), LayoutNumber(item(group + 2), 0),
                         LayoutNumber(item(group + 3), 1)};
    }
  }
  return std::nullopt;
}

LabelLayout LoadQslLabelLayout(FileSystem& files, std::string_view code) {
  constexpr int MostAcross = 5;
  // Kept on purpose: see the manual's list of deliberate behaviour.
  LabelLayout layout = FindLabelCode(files.Read(LabelFileName), code, CodeMatch::KeepsTrailingBlanks)
                           .value_or(LabelLayout{.LabelRowsGap = LayoutNumber(code, 0)});
  layout.LabelsAcross = std::min(layout.LabelsAcross, MostAcross);
  return layout;
}

}  // namespace kotra
