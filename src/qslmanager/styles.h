// The QSL manager's own ways in the line editor and on paper.
#pragma once

#include "shared/print/listings.h"
#include "shared/ui/line_editor.h"

namespace kotra::qslmanager {

constexpr EditorRules ManagerEditor = {
    .F1 = KeyRole::Accepts, .Up = KeyRole::Accepts, .Down = KeyRole::Cancels, .AtEnd = FieldEnd::Silent};

// Six digits for the record number leave eleven characters for the call.
constexpr ListingStyle ManagerListings = {
    // Kept on purpose; the manual lists it as deliberate: "Listings cut a call to 11 characters".
    .PrintLineFormat = R"(###### \    \ \  \ \         \ \ \ \ \ \     \ \  \ & )",
    .ListingNotes = NoteRule::Trimmed,
    .ReportNotes = NoteRule::Trimmed,
    // Kept on purpose; the manual lists it as deliberate: "lists only the codes 2 and 3".
    .ReceivedCodes = "23"};

}  // namespace kotra::qslmanager
