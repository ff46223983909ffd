#include "bank/program.h"

#include "bank/bank_viewer.h"
#include "bank/main_screen.h"
#include "bank/result_intake.h"
#include "bank/state.h"
#include "platform/file_change.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/keys.h"
#include "shared/ui/title_screens.h"

namespace kotra::bank {
namespace {

constexpr FilePrompt BankPrompt = {.Extension = ".BNK",
                                   .DefaultName = "BANK.BNK",
                                   .Question = "Type Your VaultixName",
                                   .Editor = BankEditor};

ErrorTable BankErrorTable() {
  using enum ErrorNumber;
  return {.Responses = {{{DeviceTimeout}, "  Device Timeout !!"},
                        {{DiskNotReady, PathNotFound}, "  DiskDrive not ready!"},
                        {{DeviceFault, OutOfPaper}, "  Check Your Printer !"},
                        {{FileNotFound}, "  Some Files Missing !"},
                        {{DeviceIo}, "   Device I/O Error !"},
                        {{BadFileName}, "   Bad Filename !!!"},
                        {{IndexOutOfRange, OutOfMemory}, " Not Enough memory !", 5, AfterError::End}},
          .OtherMessage = "   Error Message !!!",
          .BoxWidth = 23};
}

// False when the operator cancels, which ends the program.
bool OpenBank(Ui& ui, BankState& state) {
  std::string noHandOver;
  return ChooseAndOpen(ui, BankPrompt, noHandOver, {}, [&](const std::string& name) {
    state.Bank = std::make_unique<BankFile>(ui.Pc.Files, name);
  });
}

// For the two buttons that leave the main screen for good: they are seen to come up again first.
void PressAndLinger(Ui& ui, const Button& button) {
  PressButton(ui, button);
  Pause(ui, PressTime);
}

// Kept on purpose; the manual lists it as deliberate: "delete without asking".
void DeleteBank(Ui& ui, BankState& state) {
  const std::string name = state.Bank->Name();
  const std::string configName = state.Bank->ConfigName();
  state.Bank.reset();
  // The calls and their statistics go together, so that a new bank never starts with old counts.
  Attempt(ui, [&] {
    FileChange removal(ui.Pc.Files, ChangeKind::BankRemoval, {}, {name, configName});
    removal.Commit();
  });
}

// False when the program is to end.
bool RunCommand(Ui& ui, BankState& state, Key key) {
  switch (key) {
    case Key::F1:
      PressButton(ui, ViewBankButton);
      ViewBank(ui, state);
      return true;
    case Key::F2:
      PressButton(ui, AddResButton);
      Attempt(ui, [&] { AddResFile(ui, *state.Bank); });
      return true;
    case Key::F3:
      PressButton(ui, AnalyzeResButton);
      Attempt(ui, [&] { AnalyzeResFile(ui, state); });
      return true;
    case Key::F4:
      PressAndLinger(ui, DeleteBankButton);
      DeleteBank(ui, state);
      return OpenBank(ui, state);
    case Key::F10:
      PressAndLinger(ui, ExitButton);
      Attempt(ui, [&] { state.Bank->SaveConfig(); });
      SignOff(ui, {.PartingLine = "for using me.."});
      return false;
    default:
      if (key == CharacterKey('+')) state.Bank->ChangeSensitivity(1);
      if (key == CharacterKey('-')) state.Bank->ChangeSensitivity(-1);
      return true;
  }
}

void RunBank(Ui& ui) {
  BankState state;
  if (!OpenBank(ui, state)) return;
  ui.Pc.Operator.EnableMouse();
  while (true) {
    DrawMainScreen(ui, *state.Bank);
    const KeyOrClick input = GetKeyOrClick(ui, MainHotspots);
    const Key* key = std::get_if<Key>(&input);
    if (key != nullptr && !RunCommand(ui, state, *key)) return;
  }
}

}  // namespace

void BankMain(Platform& platform, std::string_view /*commandLine*/) {
  Ui ui{.Pc = platform, .Colours = FixedPalette(), .Errors = BankErrorTable()};
  RunTrapped(ui, [&ui] { RunBank(ui); });
}

}  // namespace kotra::bank
