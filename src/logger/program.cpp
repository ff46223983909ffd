/*
 * Takes the log program from start to sign-off. LoggerMain owns the one LoggerState and passes it
 * by reference to everything it runs: the settings are loaded, a log is opened, and the main menu
 * then loops until F10. Each menu choice runs in an Attempt of its own, inside the trap around the
 * whole run. Changing the log, switching to the tools and leaving with F10 all save the index
 * first.
 */
#include "logger/program.h"

#include "logger/entry_loop.h"
#include "logger/index_upkeep.h"
#include "logger/log_opening.h"
#include "logger/log_pages.h"
#include "logger/settings.h"
#include "logger/settings_window.h"
#include "logger/title_logo.h"
#include "shared/ui/country_list.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/menus.h"
#include "shared/ui/title_screens.h"

namespace kotra::logger {
namespace {

// In the order of the items in MainLoop, which casts the chosen position to this type: position 2,
// counted from 0, is "New Logfile". Change the two together.
enum class MenuItem { LogWriting, QslService, NewLogfile, IdWindow, FileTools, Info };

// Wrong display, lack of memory and missing files end the program. The rows for the printer, the
// serial line and bad file names give no AfterError, so they take its default.
ErrorTable LoggerErrorTable() {
  using enum ErrorNumber;
  return {.Responses = {{{IllegalCall}, " Use CGA Emulator !", 2, AfterError::End},
                        {{OutOfMemory, IndexOutOfRange}, " Not Enough Memory !", 2, AfterError::End},
                        {{ReceiveOverflow}, " Com.buffer Overflow"},
                        {{DeviceTimeout}, "  Device Timeout !!"},
                        {{DeviceFault, OutOfPaper}, " Check Your Printer !"},
                        {{FileNotFound}, " Some Files Missing !", 3, AfterError::End},
                        {{DeviceIo}, "  Device I/O Error !"},
                        {{BadFileName}, "  Bad Filename !!!"}},
          .OtherMessage = "  Error Message !!!"};
}

void ChangeLog(Ui& ui, LoggerState& state) {
  // Must come before OpenLog, while the state still holds the old log and the index that belongs
  // to it.
  SaveIndexOnExit(ui, state);
  OpenLog(ui, state);
}

void SwitchToTools(Ui& ui, LoggerState& state) {
  SaveIndexOnExit(ui, state);
  ui.Pc.Programs.SwitchTo("kottools", Concat(state.Log->Name(), ColourOption(ui.Colours.Scheme)));
}

void RunMainMenuItem(Ui& ui, LoggerState& state, MenuItem item) {
  switch (item) {
    case MenuItem::LogWriting: LogWriting(ui, state); break;
    case MenuItem::QslService: LogPages(ui, state, PagesMode::QslService); break;
    case MenuItem::NewLogfile: ChangeLog(ui, state); break;
    case MenuItem::IdWindow: EditSettings(ui, state); break;
    case MenuItem::FileTools: SwitchToTools(ui, state); break;
    case MenuItem::Info: ShowAboutBox(ui); break;
  }
}

void EditCountriesAndRestart(Ui& ui, std::string_view commandLine) {
  EditCountryList(ui);
  // The command line is passed on unchanged, so the new run starts in the same colour scheme.
  ui.Pc.Programs.SwitchTo("kotra", commandLine);
}

void MainLoop(Ui& ui, LoggerState& state, std::string_view commandLine) {
  const MainMenu menu = {
      .Left = 53, .Items = {"Log Writing", "Qsl Service", "New Logfile", "ID Window", "FileTools", "Info"}};
  while (true) {
    // Drawn anew on each pass, because jobs such as EditSettings leave their window on the screen.
    // The highlight also goes back to the first item each time.
    DrawBackdrop(ui, SuiteVersion);
    DrawTitleLogo(ui);
    int menuIndex = 0;
    const Key key = RunMainMenu(ui, menu, menuIndex);
    // Returns instead of exiting, so that LoggerMain can still save the index and sign off.
    if (key == Key::F10) return;
    Attempt(ui, [&] {
      if (key == Key::F1) {
        EditCountriesAndRestart(ui, commandLine);
      } else {
        RunMainMenuItem(ui, state, static_cast<MenuItem>(menuIndex));
      }
    });
  }
}

}  // namespace

void LoggerMain(Platform& platform, std::string_view commandLine) {
  Ui ui{
      .Pc = platform, .Colours = StandardPalette(ColourSchemeOf(commandLine)), .Errors = LoggerErrorTable()};
  LoggerState state;
  state.HandOverString = commandLine;
  RunTrapped(ui, [&] {
    LoadSettings(platform, state);
    OpenLog(ui, state);
    // Without a log there is nothing to save, and the menu's jobs would dereference an empty
    // `state.Log`.
    if (!state.Log) return;
    MainLoop(ui, state, commandLine);
    SaveIndexOnExit(ui, state);
    SignOff(ui);
  });
}

}  // namespace kotra::logger
