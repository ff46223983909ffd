// How the programs greet and part: backdrop, block letters, credits and the sign-off.
#pragma once

#include <array>
#include <string_view>

#include "shared/ui/box.h"

namespace kotra {

constexpr std::string_view SuiteVersion = "6.36";
constexpr std::string_view CreditText = "The KOTRA project,   2026";
constexpr std::string_view CreditLine = "KOTRA station log suite, written by the KOTRA project";

void DrawBackdropPattern(Ui& ui);
// The pattern with the status line.
void DrawBackdrop(Ui& ui, std::string_view version);

// One letter of a banner in its own box. Each "#" of the rows is a half block; they start inside the margin.
struct BlockLetter {
  Box Frame;
  std::array<std::string_view, 5> Rows;
};

void DrawBlockLetter(Ui& ui, const BlockLetter& letter);

// Waits for a key, and then puts the screen back.
void ShowAboutBox(Ui& ui);

struct Farewell {
  std::string_view PartingLine = "for using me...";
  ColourPair Colours = {ColBlue, ColWhite};
  int Indent = 0;  // of the lines below the greeting
  int Seconds = 2;
};

void SignOff(Ui& ui, const Farewell& farewell = {});

}  // namespace kotra
