/*
 * Shows the log as a scrolling list and passes each key to a viewer, the service window or the
 * cursor. The frame is drawn once and the list before every key, so changes made by a tool appear
 * on return. For the same reason whatever opens over the pages has to put the screen back itself.
 */
#include "tools/log_pages.h"

#include "shared/ui/box.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/qso_list.h"
#include "shared/ui/unknown_calls.h"
#include "tools/service_window.h"

namespace kotra::tools {
namespace {

// The texts stand in the order of the code numbers 0 to 6, the same as in the list of AskQslCode.
constexpr DetailStyle Detail = {
    .StateTexts = {"Negative", "Sent not Received", "Received not Sent", "Sent + Received", "Qsl Flag is off",
                   " Sent + Received, No DXCC ", " Sent + Received, DXCC Force "},
    .OffersEditing = false};

void DrawFrame(Ui& ui, const LogFile& log) {
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 3, .Width = 73}, ColBlue, Sunken);
  PrintKeyCaps(ui, 3, 69, {"[Esc ]", "[Home]", "[End ]", "[Curs]", "[PgUp]", "[PgDn]", "[ F1 ]"});
  DrawLogName(ui, 3, ColGray, log);
}

// An empty log has no record at the cursor, so it must be ruled out before Read.
void ShowQsoDetail(Ui& ui, const ToolsState& state) {
  if (state.Log->QsoCount() == 0) return;
  const SavedScreen saved(ui);
  DrawQsoDetail(ui, Detail, state.Log->Read(state.Page.Position()));
  WaitKey(ui);
}

void HandleKey(Ui& ui, ToolsState& state, Key key) {
  switch (key) {
    case Key::Enter: ShowQsoDetail(ui, state); break;
    case Key::F1: ServiceWindow(ui, state); break;
    case Key::AltC: ShowChosenCountry(ui, state.Bands, state.ListRow); break;
    case Key::AltU: SearchUnknownCalls(ui, *state.Log); break;
    // Keys without a case of their own are tried as cursor movements first, and only what
    // MoveCursor does not take goes to RefuseUnlessCharacter.
    default:
      if (!MoveCursor(state.Page, LogPagesLayout.Shape, state.Log->QsoCount(), key))
        RefuseUnlessCharacter(ui, key);
  }
}

}  // namespace

void LogPages(Ui& ui, ToolsState& state) {
  DrawFrame(ui, *state.Log);
  while (true) {
    DrawQsoList(ui, LogPagesLayout, InRecordOrder(*state.Log), state.Page);
    const Key key = WaitKey(ui);
    if (key == Key::Esc) return;
    // Each key is trapped by itself, so a failing action leads back to the list instead of ending
    // the browser.
    Attempt(ui, [&] { HandleKey(ui, state, key); });
  }
}

}  // namespace kotra::tools
