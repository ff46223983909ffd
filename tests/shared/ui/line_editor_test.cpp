/*
 * Feeds keys to a one-line editor at row 5, column 10 and compares what is on the screen with what
 * the editor returns. Text, cursor and beeps are read while the editor still runs, because the key
 * that ends it also sets the result. The second test covers the keys that end the editor and
 * whether they hand back a text.
 */
#include "shared/ui/line_editor.h"

#include <gtest/gtest.h>

#include "rig/session.h"

namespace kotra {
namespace {

using namespace rig;

TEST(LineEditor, EditsWithinTheFieldsWidth) {
  const Key x = CharacterKey('x');
  const Key y = CharacterKey('y');
  const struct {
    // Its length is also the width of the field, so "ab " leaves one free cell and "abc" none.
    std::string Text;
    std::vector<Key> Keys;
    std::string Edited;
    // Counted from the field's first cell. It may equal the width: x typed on the last cell of
    // "abc" gives "abx" and cursor 3.
    int Cursor;
    int Beeps = 0;
    EditorRules Rules;
  } cases[] = {
      {"abc", {x}, "xab", 1},
      {"abc", {Key::Ins, Key::Right, x}, "axc", 2},
      {"abc", {Key::Backspace, Key::Left, Key::End, Key::Right, Key::Backspace}, "ac ", 1},
      {"abc", {Key::End, Key::Del}, "ab ", 2},
      {"abc", {Key::End, Key::CtrlC}, "   ", 0},
      {"ab  cd ef ", {Key::CtrlRight, Key::CtrlRight}, "ab  cd ef ", 7},
      {"ab  cd ef ", {Key::End, Key::Left, Key::CtrlLeft}, "ab  cd ef ", 4},
      {"    ", {Key::CtrlRight}, "    ", 3},
      {"abc", {Key::F1, Key::Up, Key::Tab}, "abc", 0, 3},
      {"abc", {Key::End, x, y, Key::Del}, "abx", 3, 1},
      {"abc", {Key::End, x, y}, "abx", 3, 0, {.AtEnd = FieldEnd::Silent}},
      {"ab ",
       {x, y},
       "ABY",
       2,
       0,
       {.AtEnd = FieldEnd::StaysOnLast, .Letters = Casing::Upper, .StartsBehindText = true}},
  };
  Station station;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Edited);
    std::optional<std::string> result;
    Session run(station, [&](Ui& ui) { result = EditLine(ui, {5, 10}, test.Text, test.Rules); });
    for (const Key key : test.Keys) run.Press(key);
    EXPECT_EQ(run.TextAt(5, 10, static_cast<int>(test.Text.size())), test.Edited);
    EXPECT_EQ(run.Cursor().At, (Position{5, 10 + test.Cursor}));
    // Ins switches from inserting to overwriting, which the block shape shows. The check looks at
    // the first key alone, so a case that presses Ins later would fail here.
    EXPECT_EQ(run.Cursor().Shape, test.Keys[0] == Key::Ins ? CursorShape::Block : CursorShape::Underline);
    EXPECT_EQ(run.TakeBeeps(), test.Beeps);
    run.Press(Key::Enter);
    // The result keeps its trailing blanks, as in "ac ".
    EXPECT_EQ(result, test.Edited);
  }
}

TEST(LineEditor, EndsByTheKeysOfItsRules) {
  const std::pair<Key, bool> cases[] = {
      {Key::Esc, false}, {Key::CtrlQ, false}, {Key::Down, false}, {Key::F1, true}};
  Station station;
  for (const auto& [key, accepts] : cases) {
    std::optional<std::string> result;
    Session run(station, [&](Ui& ui) {
      result = EditLine(ui, {5, 10}, "a", {.F1 = KeyRole::Accepts, .Down = KeyRole::Cancels});
    });
    EXPECT_TRUE(run.Press(key).Ended());
    EXPECT_EQ(result.has_value(), accepts);
    EXPECT_EQ(run.Cursor().Shape, CursorShape::Hidden);
  }
}

}  // namespace
}  // namespace kotra
