/*
 * Shows the bank as a scrolling list that can jump to a call. The loop in ViewBank clamps the
 * page, draws it and waits for input, and HandleKey only moves the top of the page, so each change
 * becomes visible on the next pass. The position is taken from the shared state at the start and
 * put back on Esc.
 */
#include "bank/bank_viewer.h"

#include "bank/mouse_input.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/notices.h"

namespace kotra::bank {
namespace {

constexpr ListShape Shape = {.Height = ListHeight, .HasCursor = false};
// One blank, the 12 characters of the call and six counts of five columns: 1 + 12 + 30.
constexpr int RowWidth = 43;

constexpr std::array<Hotspot, 3> Hotspots = {
    {{{4, 4, 54, 59}, Key::PgUp}, {{6, 6, 54, 59}, Key::PgDn}, {{8, 8, 54, 59}, Key::Esc}}};

void DrawFrame(Ui& ui, const BankFile& bank) {
  DrawFixedBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 60}, ColBlue, Raised);
  DrawFixedBox(ui, {.Top = 4, .Bottom = 23, .Left = 4, .Width = 44}, ColBlue, SunkenNoShadow);
  PrintKeyCaps(ui, 4, 54, {"[PgUp]", "[PgDn]", "[Esc ]"});
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 3, 6, "Callsign      160   80   40   20   15   10");
  SetColour(ui, ColGray, ColWhite);
  PrintAt(ui, 1, 2, Format("###### Callsigns ", bank.BankCallCount()));
}

std::string RowOf(const BankRecord& record) {
  return Concat(' ', record.Call.View(), CountColumns(record.BandCounts));
}

// The top is counted from 1, so top 1 puts record 0 on the first row. Rows past the last call are
// filled with blanks, or the previous page would show through.
void DrawPage(Ui& ui, const BankFile& bank, int top) {
  SetColour(ui, ColBrightWhite, ColBlue);
  for (int row = 0; row < ListHeight; ++row) {
    const int index = top - 1 + row;
    PrintAt(ui, ListFirstRow + row, 5,
            index < bank.BankCallCount() ? RowOf(bank.Records()[index]) : Blanks(RowWidth));
  }
}

// Turns the index from 0 into a position from 1. Text that sorts after every call gives one more
// than the count, which the clamp in ViewBank corrects before the page is drawn.
void JumpTo(ListCursor& page, const BankFile& bank, std::string_view text) {
  page.Top = FirstCallFrom(bank.Records(), UpperCaseAscii(text)) + 1;
}

void JumpToCallsign(Ui& ui, ListCursor& page, const BankFile& bank) {
  if (bank.Records().empty()) return;
  const SavedScreen saved(ui);
  // A cancelled question and an empty answer are treated alike: the page stays where it is.
  const std::string call = AskCallsign(ui, BankEditor).value_or("");
  if (!call.empty()) JumpTo(page, bank, call);
}

void HandleKey(Ui& ui, ListCursor& page, const BankFile& bank, Key key) {
  if (key == Key::F2) {
    JumpToCallsign(ui, page, bank);
  } else if (const std::optional<char> character = TypedCharacter(key)) {
    JumpTo(page, bank, Concat(*character));
  } else if (!MoveCursor(page, Shape, bank.BankCallCount(), key)) {
    RefuseKey(ui);
  }
}

}  // namespace

void ViewBank(Ui& ui, BankState& state) {
  const BankFile& bank = *state.Bank;
  ListCursor page{.Top = state.List.Top};
  DrawFrame(ui, bank);
  while (true) {
    ClampCursor(page, Shape, bank.BankCallCount());
    DrawPage(ui, bank, page.Top);
    const KeyOrClick input = GetKeyOrClick(ui, Hotspots);
    if (input == KeyOrClick(Key::Esc)) break;
    // A left click outside the hotspots holds a position instead of a key, and just leads to
    // another pass.
    if (const Key* key = std::get_if<Key>(&input)) HandleKey(ui, page, bank, *key);
  }
  state.List.Top = page.Top;
}

}  // namespace kotra::bank
