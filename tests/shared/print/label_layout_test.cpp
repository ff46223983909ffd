/*
 * Checks how a label code becomes a layout, with a table as the first source and the number in the
 * code itself as the fallback. The lookup is tested directly on a text and through the station's
 * table file, where a lower limit on labels across applies.
 */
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
  // 602 is only in the first line and END only behind the #### line, so neither is found. The
  // number in the code then becomes the first value, which is 0 for END.
  const std::pair<std::string_view, LabelLayout> cases[] = {
      {"L01", {2, 4, 4}}, {" 12", {1, 1, 2}}, {"12 ", {12, 0, 1}}, {"BAD", {0, 0, 1}},
      {"BIG", {0, 0, 5}}, {"END", {0, 0, 1}}, {"602", {602, 0, 1}}};
  for (const auto& [code, layout] : cases) EXPECT_EQ(LoadQslLabelLayout(station.Files, code), layout) << code;
  EXPECT_EQ(FindLabelCode(table, "12 ", CodeMatch::IgnoresBlanks), (LabelLayout{1, 1, 2}));
  EXPECT_EQ(FindLabelCode("header\nCUT,7", "CUT", CodeMatch::IgnoresBlanks), (LabelLayout{7, 0, 1}));
}

TEST(LabelLayout, RoundsTheLabelsBesideTheFirstAndThenBoundsThem) {
  // Rounding applies to the count less one, with halves to even: 2.5 leaves 1.5, which gives 2,
  // and the first label makes 3. 3.5 leaves 2.5, which also gives 2, and so 3 again.
  const std::pair<std::string_view, int> cases[] = {{"1.5", 1}, {"2.5", 3}, {"3", 3},        {"2.4", 2},
                                                    {"2.6", 3}, {"3.5", 3}, {"1.4", 1},      {"0.5", 1},
                                                    {"-3", 1},  {"", 1},    {"40000", 32767}};
  for (const auto& [across, labels] : cases) {
    const std::string table = "header\r\nX,0,0," + std::string(across) + "\r\n####\r\n";
    EXPECT_EQ(FindLabelCode(table, "X", CodeMatch::IgnoresBlanks)->LabelsAcross, labels) << across;
  }

  rig::Station station;
  station.Write("KOTLABEL.DAT", "header\r\nLA1,0,0,2.5\r\nLA2,0,0,4.5\r\nLA3,0,0,6.5\r\n####\r\n");
  EXPECT_EQ(LoadQslLabelLayout(station.Files, "LA1").LabelsAcross, 3);
  EXPECT_EQ(LoadQslLabelLayout(station.Files, "LA2").LabelsAcross, 5);
  EXPECT_EQ(LoadQslLabelLayout(station.Files, "LA3").LabelsAcross, 5);  // QSL labels stop at five
}

}  // namespace
}  // namespace kotra
