// The main screen: the statistics of the open bank beside the buttons.
#pragma once

#include <array>

#include "bank/bank_file.h"
#include "bank/buttons.h"
#include "bank/mouse_input.h"

namespace kotra::bank {

// Derives the frame and the text position from the top row: top 5 gives a frame on rows 5 to 7
// with its text on row 6.
constexpr Button MainButton(int top, std::string_view cap, std::string_view text) {
  return {{.Top = top, .Bottom = top + 2, .Left = 34, .Width = 38}, cap, text, {top + 1, 45}};
}

constexpr Button ViewBankButton = MainButton(5, "[ F1 ]", " View BankFile       ");
constexpr Button AddResButton = MainButton(8, "[ F2 ]", " Add New *.RES File ");
constexpr Button AnalyzeResButton = MainButton(11, "[ F3 ]", " Analyzing *.RES File");
constexpr Button DeleteBankButton = MainButton(14, "[ F4 ]", " Delete Qsos in BankFile");
constexpr Button ExitButton = MainButton(20, "[ F10 ]", " Exit             ");

// The rows repeat those of the buttons above, from the top to the top plus 2, and are not derived
// from them, so a button that moves needs its hotspot moved too. Each key must be one that
// RunCommand handles, since a click is passed on as that key. The last two cover just the three
// cells of their key caps.
constexpr std::array<Hotspot, 7> MainHotspots = {{{{5, 7, 34, 73}, Key::F1},
                                                  {{8, 10, 34, 73}, Key::F2},
                                                  {{11, 13, 34, 73}, Key::F3},
                                                  {{14, 16, 34, 73}, Key::F4},
                                                  {{20, 22, 34, 73}, Key::F10},
                                                  {{18, 18, 35, 37}, CharacterKey('+')},
                                                  {{18, 18, 42, 44}, CharacterKey('-')}}};

// Paints every cell, so nothing stays of whatever was shown before.
void DrawMainScreen(Ui& ui, const BankFile& bank);

}  // namespace kotra::bank
