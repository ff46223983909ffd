/*
 * Checks the parts that the programs' windows are built from: boxes with their edges and shadows,
 * the cursor of a scrolling list, the pick lists and the error windows. The drawing tests run a
 * short lambda in a session and then read characters and colours back from its screen. The list
 * cursor is plain arithmetic and is tested without one.
 */
#include <gmock/gmock.h>

#include "rig/session.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/list_cursor.h"
#include "shared/ui/pick_lists.h"
#include "shared/ui/title_screens.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::chrono_literals;

TEST(Box, HasFrameAndShadowOverWhatWasThere) {
  Station station;
  const Session run(station, [](Ui& ui) {
    DrawBackdrop(ui, "a version that is too long");
    DrawBox(ui, {.Top = 2, .Bottom = 4, .Left = 2, .Width = 3}, ColBlue, Raised);
  });
  EXPECT_EQ(run.TextAt(2, 1, 8) + run.TextAt(3, 1, 8) + run.TextAt(4, 1, 8), "░┌───┐░░░│   │░░░└───┘░░");
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 9; ++column) {
      // Width counts the inside, so the frame spans columns 2 to 6. The shadow lies two columns to
      // the right and one row below, and it recolours the backdrop's characters without replacing
      // them.
      const bool shadow =
          (row >= 3 && row <= 4 && column >= 7 && column <= 8) || (row == 5 && column >= 4 && column <= 8);
      EXPECT_EQ(run.ColoursAt(row, column) == MakeAttribute(7, 0), shadow) << row << ',' << column;
    }
  }
  // The version is cut after 13 characters, so that column 80 still shows the backdrop.
  EXPECT_EQ(run.TextAt(25, 1, 24) + run.TextAt(25, 50, 31),
            "     KOTRA / Brantel          Version #  a version tha░");
}

TEST(Box, TakesItsEdgesFromThePalette) {
  const struct {
    Palette Colours;
    ColourSlot Background;
    BoxStyle Style;
    int TopLeft;
    int BottomRight;
  } cases[] = {
      {StandardPalette(ColourScheme::Colour), ColBlue, Raised, 9, 0},
      {StandardPalette(ColourScheme::Colour), ColBlack, Sunken, 8, 7},
      {StandardPalette(ColourScheme::Colour), ColRed, RaisedNoShadow, 12, 0},
      {FixedPalette(), ColRed, Raised, 7, 0},
      {StandardPalette(ColourSchemeOf("my.log bw")), ColWhite, Raised, 15, 15},
      {StandardPalette(ColourSchemeOf("LCD")), ColBlue, Raised, 0, 0},
      {UtilityPalette(ColourSchemeOf("LCD"), {12, 7, 7}), ColBlue, Sunken, 7, 7},
      {StandardPalette(ColourSchemeOf("LCD WB")), ColBlue, Raised, 7, 7},
  };
  for (const auto& test : cases) {
    Station station;
    const Session run(station, [&](Ui& ui) {
      ui.Colours = test.Colours;
      DrawBox(ui, {.Top = 1, .Bottom = 3, .Left = 1, .Width = 1}, test.Background, test.Style);
    });
    // The bottom left corner belongs to the left edge and the top right corner to the right edge,
    // so these two cells of the 3 by 3 box show both colours.
    EXPECT_EQ(run.ColoursAt(3, 1).Foreground, test.TopLeft);
    EXPECT_EQ(run.ColoursAt(1, 3).Foreground, test.BottomRight);
  }
}

// Top is the number of the first visible item, from 1, and Row counts from 0, so the chosen item
// is Top + Row. Right goes three items on: from 1 + 18 = 19 to 22, which is {2, 20} after one row
// of scrolling. With 100 items and 21 rows, Top ends at 100 - 21 + 1 = 80.
TEST(ListCursor, ScrollsByOneRowAtTheEdgesAndStaysInsideTheList) {
  constexpr ListShape Shape = {.Height = 21};
  const struct {
    int Count;
    ListCursor From;
    Key Pressed;
    ListCursor To;
  } cases[] = {
      {100, {1, 18}, Key::Right, {2, 20}},   {100, {9, 2}, Key::Left, {8, 0}},
      {100, {1, 0}, Key::Up, {1, 0}},        {100, {1, 3}, Key::PgDn, {21, 3}},
      {100, {5, 3}, Key::CtrlPgDn, {80, 3}}, {100, {5, 3}, Key::End, {80, 3}},
      {100, {50, 3}, Key::Home, {1, 0}},     {100, {80, 20}, Key::Down, {80, 20}},
      {5, {1, 4}, Key::Down, {1, 4}},        {0, {1, 0}, Key::Right, {1, 0}},
  };
  for (const auto& [count, from, pressed, to] : cases) {
    ListCursor cursor = from;
    // True also where the cursor cannot move, as with Up on the first item or an empty list.
    EXPECT_TRUE(MoveCursor(cursor, Shape, count, pressed));
    EXPECT_EQ(cursor, to) << cursor.Top << '+' << cursor.Row;
  }
  ListCursor cursor{1, 10};
  PlaceCursor(cursor, Shape, 100, 15);
  EXPECT_EQ(cursor, (ListCursor{5, 10}));
  // Item 101 does not exist, so the cursor lands on the last one, 80 + 20 = 100.
  PlaceCursor(cursor, Shape, 100, 101);
  EXPECT_EQ(cursor, (ListCursor{80, 20}));
}

TEST(PickList, WrapsAroundAndGivesNothingOnEsc) {
  Station station;
  std::vector<std::optional<int>> picks;
  Session run(station, [&](Ui& ui) {
    picks.push_back(PickBand(ui, {{"1.8 MHz", "a long band name"}}, -1));
    picks.push_back(PickMode(ui, 0));
    picks.push_back(PickMode(ui, 2));
  });
  EXPECT_EQ(run.TextAt(9, 39, 17), "│    a long b   │");
  EXPECT_EQ(run.ColoursAt(9, 40), MakeAttribute(15, 0));
  EXPECT_EQ(run.ColoursAt(8, 40), MakeAttribute(7, 4));
  // The keys serve three lists in turn: Enter ends the first, Up and Enter the second, Esc the
  // third. Up from mode 0 wraps around to the last one, 6.
  run.Press({Key::F3, Key::F4, Key::Enter, Key::Up, Key::Enter, Key::F4, Key::Esc});
  EXPECT_THAT(picks, testing::ElementsAre(0, 6, std::nullopt));
  EXPECT_EQ(run.TakeBeeps(), 0);
}

TEST(ErrorTrap, ResumesOnTheScreenAsItWasOrEndsTheProgram) {
  Station station;
  Session run(station, [](Ui& ui) {
    PrintAt(ui, 13, 29, "underneath");
    // The failed attempt returns false, and WaitKey then holds the restored screen until the first
    // blank typed below. Without it the next read would fail at once and cover the text.
    if (!Attempt(ui, [&] { ui.Pc.Files.Read("*"); })) WaitKey(ui);
    // This read is outside Attempt, so its error ends the program after two more windows.
    ui.Pc.Files.Read("KOTBANDS.DAT");
  });
  EXPECT_EQ(run.TextAt(13, 28, 24), "│   Bad Filename !!!   │");
  EXPECT_EQ(run.ColoursAt(13, 29), MakeAttribute(15, 4));
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_FALSE(run.Wait(2900ms).Shows("underneath"));
  EXPECT_TRUE(run.Wait(100ms).Shows("underneath"));
  EXPECT_TRUE(run.Type(" ").Shows(" Some Files Missing!"));
  EXPECT_TRUE(run.Type(" ").Shows("    Error Message !!!"));
  EXPECT_THAT(run.Wait(5s).Failure(), testing::StartsWith("error 53: KOTBANDS.DAT: "));
}

}  // namespace
}  // namespace kotra
