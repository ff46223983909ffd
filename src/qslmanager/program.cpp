/*
 * Runs the program from its settings to the sign-off. The settings are applied first, then a log
 * must be opened, and only then does the main menu start, because the log pages use the log
 * without asking whether there is one. One ManagerState lives through the whole run, so the log,
 * the bands and the page position carry over between menu items.
 */
#include "qslmanager/program.h"

#include "qslmanager/banner.h"
#include "qslmanager/log_opening.h"
#include "qslmanager/log_pages.h"
#include "qslmanager/settings_form.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/menus.h"
#include "shared/ui/title_screens.h"

namespace kotra::qslmanager {
namespace {

// In the order of the texts in ManagerMenu, since the index from the menu is cast to this type: 0
// is Log Pages, 5 is Info.
enum class MenuItem { LogPages, QslService, NewLogfile, Settings, Filetools, Info };

MainMenu ManagerMenu() {
  return {.Left = 55, .Items = {"Log Pages", "Qsl Service", "New Logfile", "Settings", "Filetools", "Info"}};
}

ErrorTable ManagerErrorTable() {
  using enum ErrorNumber;
  return {.Responses = {{{DeviceTimeout}, "  Device Timeout !!"},
                        {{DeviceFault, OutOfPaper}, "  Check Your Printer !"},
                        {{FileNotFound}, "  Some Files Missing !"},
                        {{DeviceIo}, "   Device I/O Error !"},
                        {{BadFileName}, "   Bad Filename !!!"}},
          .OtherMessage = "   Error Message !!!"};
}

void RunMainMenuItem(Ui& ui, ManagerState& state, MenuItem item) {
  switch (item) {
    case MenuItem::LogPages: LogPages(ui, state, PagesMode::Normal); break;
    case MenuItem::QslService: LogPages(ui, state, PagesMode::QslService); break;
    case MenuItem::NewLogfile: OpenLog(ui, state); break;
    case MenuItem::Settings: EditSettings(ui, state); break;
    // The colour scheme goes along as an option for the next program.
    case MenuItem::Filetools: ui.Pc.Programs.SwitchTo("kottools", ColourOption(ui.Colours.Scheme)); break;
    case MenuItem::Info: ShowAboutBox(ui); break;
  }
}

}  // namespace

void ManagerMain(Platform& platform, std::string_view commandLine) {
  Ui ui{.Pc = platform,
        .Colours = UtilityPalette(ColourSchemeOf(commandLine), {12, 7, 7}),
        .Errors = ManagerErrorTable()};
  RunTrapped(ui, [&] {
    ManagerState state;
    state.HandOverString = commandLine;
    ApplySettings(platform, state, LoadSettings(platform.Files));
    // Giving up the first prompt ends the program, with neither menu nor sign-off.
    if (!OpenLog(ui, state)) return;
    DrawBackdrop(ui, SuiteVersion);
    DrawBanner(ui);
    RunUtilityMenu(ui, ManagerMenu(),
                   [&](int item) { RunMainMenuItem(ui, state, static_cast<MenuItem>(item)); });
    SignOff(ui);
  });
}

}  // namespace kotra::qslmanager
