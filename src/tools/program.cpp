/*
 * Starts the tools: builds the Ui from the command line, opens a log and then runs the main menu
 * until the operator leaves. One ToolsState lives through the whole run and carries the log, the
 * bands and the remembered choices from item to item. Everything after the Ui is built runs inside
 * RunTrapped.
 */
#include "tools/program.h"

#include "shared/text/text.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/menus.h"
#include "shared/ui/notices.h"
#include "shared/ui/title_screens.h"
#include "tools/banner.h"
#include "tools/log_pages.h"

namespace kotra::tools {
namespace {

// The menu's index is cast to this type, so the order must match the labels in RunTools; index 3,
// "KOTRAMAN", is QslManager.
enum class MenuItem { LogPages, NewLogfile, LogProgram, QslManager, Info };

// False when the operator cancels, or names the log that is open already.
bool OpenLog(Ui& ui, ToolsState& state) {
  return ChooseAndOpen(ui, {.HandedOn = true}, state, [&](const std::string& name) {
    ShowNotice(ui, {.Top = 6, .Bottom = 19, .Left = 45, .Width = 23}, Sunken, 51,
               {{11, "Qrx please,"}, {13, "I'm checking"}, {14, "Your log"}, {16, "Reading... "}});
    state.Log = LogFile(ui.Pc.Files, name);
  });
}

void RunMainMenuItem(Ui& ui, ToolsState& state, MenuItem item) {
  const std::string_view option = ColourOption(ui.Colours.Scheme);
  switch (item) {
    case MenuItem::LogPages: LogPages(ui, state); break;
    // The result is not needed: if the operator cancels, the log opened before stays in place.
    case MenuItem::NewLogfile: OpenLog(ui, state); break;
    // kotra gets the name of the open log with the colour option behind it, while kotraman gets
    // the colour option alone.
    case MenuItem::LogProgram: ui.Pc.Programs.SwitchTo("kotra", Concat(state.Log->Name(), option)); break;
    case MenuItem::QslManager: ui.Pc.Programs.SwitchTo("kotraman", option); break;
    case MenuItem::Info: ShowAboutBox(ui); break;
  }
}

void RunTools(Ui& ui, std::string_view commandLine) {
  ToolsState state;
  // The hand-over string and the bands are set before OpenLog, which passes the state on to
  // ChooseAndOpen.
  state.HandOverString = commandLine;
  state.Bands = LoadBandTable(ui.Pc.Files);
  // Without a log the program ends here, so the menu items can use state.Log without testing it.
  if (!OpenLog(ui, state)) return;

  DrawBackdrop(ui, SuiteVersion);
  DrawBanner(ui);
  const MainMenu menu{.Left = 55, .Items = {"Logpages", "New Logfile", "KOTRA", "KOTRAMAN", "Info"}};
  RunUtilityMenu(ui, menu, [&](int item) { RunMainMenuItem(ui, state, static_cast<MenuItem>(item)); });
  SignOff(ui);
}

}  // namespace

void ToolsMain(Platform& platform, std::string_view commandLine) {
  Ui ui{.Pc = platform,
        .Colours = UtilityPalette(ColourSchemeOf(commandLine), {12, 7, 0}),
        .Errors = UtilityErrorTable()};
  RunTrapped(ui, [&] { RunTools(ui, commandLine); });
}

}  // namespace kotra::tools
