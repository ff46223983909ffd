#include "shared/print/label_layout.h"

#include <gtest/gtest.h>

#include "rig/station.h"

namespace kotra {
namespace {

TEST(LabelLayout, ComesFromTheTableOrFromTheCodeItself) {
  const std::string table =
      "602\r\nL01, 2, 3.5, 4\r\n12,1,1,2\r\nBAD,-1,-1,0\r\nBIG,0,0,9\r\n####\r\nEND,1,1,1\r\n";
  rig::Station station;
  station.Write("KOTLABEL.DAT", table);
  const std::pair<std::string_view, LabelLayout> cases[] = {
      {"L01", {2, 4, 4}}, {" 12", {1, 1, 2}}, {"12 ", {12, 0, 1}}, {"BAD", {0, 0, 1}},
      {"BIG", {0, 0, 5}}, {"END", {0, 0, 1}}, {"602", {602, 0, 1}}};
  for (const auto& [code, layout] : cases) EXPECT_EQ(LoadQslLabelLayout(station.Files, code), layout) << code;
  EXPECT_EQ(FindLabelCode(table, "12 ", CodeMatch::IgnoresBlanks), (LabelLayout{1, 1, 2}));
  EXPECT_EQ(FindLabelCode("header\nCUT,7", "CUT", CodeMatch::IgnoresBlanks), (LabelLayout{7, 0, 1}));
}

}  // namespace
}  // namespace kotra
