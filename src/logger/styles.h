// How the log program differs from its sister programs in the screens and printouts that they share.
#pragma once

#include "shared/print/listings.h"
#include "shared/ui/line_editor.h"
#include "shared/ui/qsl_service.h"
#include "shared/ui/text_search.h"

namespace kotra::logger {

constexpr EditorRules PromptRules = {.F1 = KeyRole::Accepts,
                                     .Up = KeyRole::Accepts,
                                     .Down = KeyRole::Accepts,
                                     .AtEnd = FieldEnd::StaysOnLast,
                                     .StartsBehindText = true,
                                     .StartsInInsertMode = false,
                                     .HasMargins = false};

constexpr QslStateTexts StateTexts = {" QSL code negative ", " Sent not Received ", " Received not Sent ",
                                      " Sent + Received   ", " QSL flag is off   ", " Received No DXCC  ",
                                      " Force DXCC Stat.  "};

constexpr QslWindowStyle QslWindow = {
    .StateTexts = StateTexts, .Arrow = "\xC4>", .BothText = "Sent + Received"};

constexpr ListingStyle Listings = {
    // Kept on purpose; the manual lists it as deliberate: "Listings cut a call to 11 characters".
    .PrintLineFormat = R"(##### \    \ \  \ \         \ \ \ \ \ \     \ \  \ & )",
    .ListingNotes = NoteRule::WholeUnlessBlank,
    .ReportNotes = NoteRule::Whole,
    .ReceivedCodes = "2356"};

// Kept on purpose; the manual lists it as deliberate: "stops at 500 hits".
constexpr int MostHits = 500;
constexpr SearchStyle SearchFromPages = {.MostHits = MostHits, .Height = 19, .Printing = Listings};
// Short enough to leave the call field in sight.
constexpr SearchStyle SearchFromForm = {.MostHits = MostHits, .Height = 11, .Printing = Listings};

}  // namespace kotra::logger
