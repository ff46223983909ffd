/*
 * Shows one of the three lists at a time and lets the operator page through it, switch lists,
 * print the current one or search for unknown calls. A key changes the state or starts an action,
 * and the next pass of the loop draws tabs and rows again from that state.
 */
#include "domstat/list_browser.h"

#include "domstat/list_printout.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/printing.h"
#include "shared/ui/qso_list.h"
#include "shared/ui/unknown_calls.h"

namespace kotra::domstat {
namespace {

constexpr QsoListLayout Layout = {
    .At = {3, 6},
    .Shape = {.Height = 19},
    .RowTemplate = R"( ##### \    \  \  \  \          \   \ \  \ \ \      \ \  \ \\)",
    .BlankWidth = 61};

struct ListTab {
  DomesticList List;
  int Column;
  std::string_view Template;
};

// In screen order from left to right, the reverse of the enum's; `List` therefore picks the entry
// of state.Lists.
constexpr std::array<ListTab, DomesticListCount> Tabs = {
    {{MixedList, 10, "MIXED ####"}, {CwList, 33, "CW ####   "}, {SsbList, 55, "SSB ####  "}}};

void DrawFrame(Ui& ui, const LogFile& log) {
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 3, .Width = 73}, ColBlue, Sunken);
  PrintKeyCaps(ui, 3, 69, {"[Esc ]", "[Home]", "[End ]", "[Curs]", "[PgUp]", "[PgDn]", "[Tab ]", "[ F1 ]"});
  DrawLogName(ui, 3, ColGray, log);
}

// The colours are the same in every colour set: the other two could not tell yellow from white.
void DrawTabs(Ui& ui, const DomStatState& state) {
  for (const ListTab& tab : Tabs) {
    ui.Display.Write({23, tab.Column}, Format(tab.Template, state.Lists[tab.List].size()),
                     MakeAttribute(tab.List == state.CurrentList ? 14 : 15, 1));
  }
}

// Goes round in the order of the tabs: MIXED, CW, SSB and back to MIXED.
DomesticList ListAfter(DomesticList list) {
  if (list == MixedList) return CwList;
  return list == CwList ? SsbList : MixedList;
}

void PrintCurrentList(Ui& ui, const DomStatState& state) {
  Printout printout = StartPrintout(ui);
  PrintDomesticList(printout, state);
}

}  // namespace

void BrowseDomesticLists(Ui& ui, DomStatState& state) {
  DrawFrame(ui, *state.Log);
  while (true) {
    // Made anew on each pass, because Tab may have chosen another list. The page is one for all
    // three lists, and Tab leaves it as it is.
    const LogView list = OfRecords(*state.Log, state.Lists[state.CurrentList]);
    DrawTabs(ui, state);
    DrawQsoList(ui, Layout, list, state.Page);
    switch (const Key key = WaitKey(ui)) {
      case Key::Esc: return;
      case Key::Tab: state.CurrentList = ListAfter(state.CurrentList); break;
      case Key::F1: Attempt(ui, [&] { PrintCurrentList(ui, state); }); break;
      case Key::AltU: Attempt(ui, [&] { SearchUnknownCalls(ui, *state.Log); }); break;
      default:
        if (!MoveCursor(state.Page, Layout.Shape, list.Count, key)) RefuseUnlessCharacter(ui, key);
    }
  }
}

}  // namespace kotra::domstat
