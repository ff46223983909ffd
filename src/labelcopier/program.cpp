/*
 * Runs the label copier from its first screen to the farewell. One label job lives as long as the
 * menu loop, and each menu choice works on it under a saved screen. F10 ends the loop, and the
 * sign-off follows.
 */
#include "labelcopier/program.h"

#include "labelcopier/copy_printing.h"
#include "labelcopier/field_editors.h"
#include "labelcopier/label_screen.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/menus.h"
#include "shared/ui/title_screens.h"

namespace kotra::labelcopier {
namespace {

// The values are positions in the menu's list of items, so both must keep the same order. The
// fields have to stand before PrintItem, because the highlight moves on only from those.
enum MenuItem { CodeItem, TextItem, CopiesItem, PrintItem, InfoItem };

constexpr Farewell Parting = {
    .PartingLine = "For using me", .Colours = {ColBrightWhite, ColRed}, .Indent = 1, .Seconds = 5};

// Only the printer's faults are survived.
ErrorTable CopierErrorTable() {
  using enum ErrorNumber;
  return {.Responses = {{{DeviceTimeout}, "  Device Timeout !!"},
                        {{DeviceFault, OutOfPaper}, "  Tarkista printteri !"}},
          .OtherMessage = "   Error Message !!!",
          .BoxWidth = 23};
}

void RunLabelMenuItem(Ui& ui, LabelJob& job, MenuItem item) {
  const SavedScreen saved(ui);
  switch (item) {
    case CodeItem: EditLabelCode(ui, job); break;
    case TextItem: EditLabelText(ui, job); break;
    case CopiesItem: EditCopies(ui, job); break;
    case PrintItem: PrintCopies(ui, job); break;
    case InfoItem: ShowLabelInfo(ui); break;
  }
}

// The highlight leads from field to field and on to Print.
void RunLabelMenu(Ui& ui) {
  const MainMenu menu{.Top = 6,
                      .Left = 53,
                      .Items = {"Labelcode", "Label Text", "# of copies", "Print", "Info"},
                      .ExitText = "F10 EXIT",
                      .ExitIndent = 5};
  LabelJob job;
  int menuIndex = CodeItem;
  while (true) {
    // Painted on every pass, because the screen that a menu choice puts back still shows the texts
    // from before the edit.
    ShowLabelFields(ui, job);
    const Key key = RunMainMenu(ui, menu, menuIndex);
    if (key == Key::F10) return;
    if (key != Key::Enter) continue;
    RunLabelMenuItem(ui, job, static_cast<MenuItem>(menuIndex));
    // Enter on item 0, 1 or 2 moves the highlight one down, even after a cancelled edit. Print and
    // Info keep it, so a second Enter repeats them.
    if (menuIndex < PrintItem) ++menuIndex;
  }
}

}  // namespace

void LabelMain(Platform& platform, std::string_view /*commandLine*/) {
  Ui ui{.Pc = platform, .Colours = FixedPalette(), .Errors = CopierErrorTable()};
  RunTrapped(ui, [&ui] {
    DrawLabelScreen(ui);
    RunLabelMenu(ui);
    SignOff(ui, Parting);
  });
}

}  // namespace kotra::labelcopier
