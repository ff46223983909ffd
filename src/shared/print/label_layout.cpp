#include "shared/print/label_layout.h"

#include <algorithm>

#include "shared/text/number.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

constexpr int MostInLayout = 32767;

int LayoutNumber(std::string_view item, int least) {
  return std::clamp(WholeNumber(item), least, MostInLayout);
}

// The table gives the labels of a row, but what is rounded is the count beside the first label: 2.5 across
// rounds 1.5 to 2 more, so three labels, and 1.5 rounds 0.5 to none more.
int LabelsAcrossOf(std::string_view item) {
  return std::clamp(RoundHalfEven(NumberValue(item) - 1), 0, MostInLayout - 1) + 1;
}

}  // namespace

std::optional<LabelLayout> FindLabelCode(std::string_view table, std::string_view code, CodeMatch match) {
  const std::vector<std::string_view> items = SplitItems(table);
  const auto item = [&items](std::size_t place) { return place < items.size() ? items[place] : ""; };
  for (std::size_t group = 1; group < items.size() && items[group] != "####"; group += 4) {
    if (match == CodeMatch::IgnoresBlanks ? Trim(items[group]) == Trim(code)
                                          : items[group] == TrimLeft(code)) {
      return LabelLayout{LayoutNumber(item(group + 1), 0), LayoutNumber(item(group + 2), 0),
                         LabelsAcrossOf(item(group + 3))};
    }
  }
  return std::nullopt;
}

LabelLayout LoadQslLabelLayout(FileSystem& files, std::string_view code) {
  constexpr int MostAcross = 5;
  // Kept on purpose; the manual lists it as deliberate: "a label code of two characters matches nothing".
  LabelLayout layout = FindLabelCode(files.Read(LabelFileName), code, CodeMatch::KeepsTrailingBlanks)
                           .value_or(LabelLayout{.LabelRowsGap = LayoutNumber(code, 0)});
  layout.LabelsAcross = std::min(layout.LabelsAcross, MostAcross);
  return layout;
}

}  // namespace kotra
