/*
 * Pins down the basic text functions: case and trimming, reading and rounding numbers, binary
 * fields, formatting, splitting and sorting. Most calls get literals and must return exact bytes
 * or items. Sorting is instead compared with a slow reference that the test builds itself, because
 * the order among equal keys matters too.
 */
#include "shared/text/text.h"

#include <gmock/gmock.h>

#include <random>

#include "shared/text/fields.h"
#include "shared/text/format.h"
#include "shared/text/number.h"
#include "shared/text/shell_sort.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

using namespace std::literals;
using testing::ElementsAre;

TEST(Text, TheTwoUpperCasingsDifferInAccentedLetters) {
  EXPECT_EQ(UpperCase("az{\x84\x94\x98\xA6\xEC\xE1"), "AZ{\x8E\x99YA\xED\xE1");
  EXPECT_EQ(UpperCaseAscii("az{\x84"), "AZ{\x84");
}

TEST(Text, TrimsBlanksOnlyAndComparesUnsigned) {
  EXPECT_EQ(Trim("  \ta b\0 "sv), "\ta b\0"sv);
  EXPECT_EQ(TrimRight("   "), "");
  // As a signed char \x8E would be negative and sort before Z.
  EXPECT_LT(FixedText<2>("Z"), FixedText<2>("\x8E"));
  EXPECT_LT(FixedText<2>("A"), FixedText<2>("A/"));
}

TEST(Text, FindsTheLogNameInACommandLine) {
  // A forward slash starts a new word, a backslash does not, and the name is cut right after the
  // ending.
  EXPECT_EQ(FindWordEndingWith("LCD C:/LOGS/MY.LOG X", ".LOG"), "MY.LOG");
  EXPECT_EQ(FindWordEndingWith(R"(WB C:\LOGS\MY.LOG)", ".LOG"), R"(C:\LOGS\MY.LOG)");
  EXPECT_EQ(FindWordEndingWith("TEST.LOGXYZ B.LOG", ".LOG"), "TEST.LOG");
  EXPECT_EQ(FindWordEndingWith("MY.ABC", ".LOG"), "");
}

TEST(Number, ReadsTheStartOfATextAndRoundsHalvesToEven) {
  // Blanks inside the number are skipped, a second point or an E ends it, and the result stops at
  // 1,000,000,000.
  const std::pair<std::string_view, int> cases[] = {{"", 0},        {"L01", 0},
                                                    {" 1 2x3", 12}, {"-2", -2},
                                                    {"+3", 3},      {"0.5", 0},
                                                    {"1.5", 2},     {"2.5", 2},
                                                    {".7", 1},      {"1.6.9", 2},
                                                    {"-", 0},       {"1E3", 1},
                                                    {"inf", 0},     {"99999999999999999999", 1'000'000'000}};
  for (const auto& [text, number] : cases) EXPECT_EQ(WholeNumber(text), number) << text;
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(NumberText(0) + NumberText(-12), " 0-12");
}

TEST(Fields, NumbersAreSignedAndLittleEndian) {
  std::string bytes;
  AppendInt16(bytes, -2);
  AppendInt32(bytes, -0x01020304);
  // -0x01020304 is 0xFEFDFCFC in two's complement, stored lowest byte first.
  EXPECT_EQ(bytes, "\xFE\xFF\xFC\xFC\xFD\xFE");
  FieldReader fields(bytes);
  EXPECT_EQ(fields.Int16(), -2);
  EXPECT_EQ(fields.Int32(), -0x01020304);
}

TEST(Format, LaysOutNumbers) {
  EXPECT_EQ(Format("[###]", 2.5), "[  3]");
  EXPECT_EQ(Format("[###]", -2.5), "[ -3]");
  EXPECT_EQ(Format("[##]", 12345), "[12345]");
  EXPECT_EQ(Format("[##,###][##,###]", 999, 30000), "[   999][30,000]");
  EXPECT_EQ(Format("Qso&###,####", "#", 1234567), "Qso#1,234,567");
  // A double holds 1.005 as slightly less, so rounding the exact stored value would give 1.00 and
  // not 1.01.
  EXPECT_EQ(Format("###.## ###.## ###.##", 0.05, 99.995, 1.005), "  0.05 100.00   1.01");
  EXPECT_EQ(Format("###. #, x", 7, 1), "  7. 1, x");
}

TEST(Format, LaysOutTextsAndEndsWithTheItems) {
  EXPECT_EQ(Format(R"(\  \|\\\\|&!)", "abcdef", "x", "yz", "whole"), "abcd|x yz|whole!");
  // When the items run out, output stops after the last filled field, and even the blank before
  // the & is dropped.
  EXPECT_EQ(Format(R"(## \ \ & end)", 1, "a"), " 1 a  ");
  EXPECT_EQ(Format("# end", 1, "spare"), "1 end");
}

TEST(TextFile, LinesEndEitherWayAndStopAtTheEndMark) {
  EXPECT_THAT(SplitLines("a \r\n\nb\nc\x1a\r\nd"), ElementsAre("a ", "", "b", "c"));
  EXPECT_THAT(SplitLines("a\r\n"), ElementsAre("a"));
  EXPECT_THAT(SplitLines(""), ElementsAre());
}

TEST(TextFile, ItemsEndAtCommasOutsideQuotes) {
  // Blanks before an item are dropped unless quoted, blanks after it stay, and an open quote
  // closes at the line end.
  EXPECT_THAT(SplitItems("CQ DX,  TEST \r\n \" a,b\" ,,\"open\r\n\r\nx"),
              ElementsAre("CQ DX", "TEST ", " a,b", "", "open", "", "x"));
}

TEST(ShellSort, LeavesEqualKeysAsExchangePassesDo) {
  using Entry = std::pair<unsigned, int>;
  // The fixed seed repeats the same lists on each run. Ten key values give many ties, and the
  // second member holds the starting place, so a different order among equals shows.
  std::mt19937 random(1);
  for (int n = 0; n < 200; ++n) {
    std::vector<Entry> sorted;
    for (int i = 0; i < n; ++i) sorted.emplace_back(random() % 10, i);
    std::vector<Entry> expected = sorted;
    for (int gap = n / 2; gap > 0; gap /= 2) {
      // A pass runs only up to the last exchange of the pass before; without an exchange the limit
      // becomes 0 and the gap is halved.
      for (int limit = n - gap, last = 0; limit > 0; limit = std::exchange(last, 0)) {
        for (int i = 1; i <= limit; ++i) {
          if (expected[i - 1].first <= expected[i - 1 + gap].first) continue;
          std::swap(expected[i - 1], expected[i - 1 + gap]);
          last = i;
        }
      }
    }
    ShellSort(sorted, &Entry::first);
    ASSERT_EQ(sorted, expected);
  }
}

}  // namespace
}  // namespace kotra
