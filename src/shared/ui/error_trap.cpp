/*
 * Turns failures into a message box and then either resumes or ends the program, as the program's
 * error table says. Attempt guards a single action and RunTrapped a whole program; both collect
 * the failure first and answer it outside the try block. Ending means throwing FatalError from
 * Respond, so code after a call of ErrorTrap runs just for errors that resume.
 */
#include "shared/ui/error_trap.h"

#include <algorithm>
#include <new>

#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra {
namespace {

ErrorResponse OtherResponse(const ErrorTable& table) { return {{}, table.OtherMessage, 5, AfterError::End}; }

// The first response that lists the number wins, so order matters if a number is listed twice.
ErrorResponse ResponseTo(const ErrorTable& table, ErrorNumber number) {
  for (const ErrorResponse& response : table.Responses) {
    if (std::ranges::count(response.Numbers, number) > 0) return response;
  }
  return OtherResponse(table);
}

void Respond(Ui& ui, const ErrorResponse& response, const Error& error) {
  const SavedScreen saved(ui);
  HideCursor(ui);
  DrawBox(ui, {.Top = 12, .Bottom = 14, .Left = 28, .Width = ui.Errors.BoxWidth}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  // The message starts at the first inner column and has to fit BoxWidth, or it overwrites the
  // right edge.
  PrintAt(ui, 13, 29, response.Message);
  for (int i = 0; i < ui.Errors.Beeps; ++i) Beep(ui);
  WaitSeconds(ui, response.Seconds);
  // Thrown once the message has had its seconds.
  if (response.Then == AfterError::End) throw FatalError(error.what());
}

// Exhausted memory becomes an ordinary Error, so the table can answer it; other exception types
// pass through.
std::optional<Error> FailureOf(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const Error& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return Error(ErrorNumber::OutOfMemory, "memory", "out of memory");
  }
}

// The action has taken effect by now, but the operator should know that the disk is in trouble.
void ReportLateError(Ui& ui) {
  if (const std::optional<Error> late = ui.Pc.Files.TakeLateError()) ErrorTrap(ui, *late);
}

}  // namespace

void ErrorTrap(Ui& ui, const Error& error) { Respond(ui, ResponseTo(ui.Errors, error.Number()), error); }

// False means that the action failed and the table let the program resume. A late error does not
// change the result, though its own response may end the program.
bool Attempt(Ui& ui, const std::function<void()>& action) {
  const std::optional<Error> failure = FailureOf(action);
  if (failure) ErrorTrap(ui, *failure);
  ReportLateError(ui);
  return !failure;
}

void RunTrapped(Ui& ui, const std::function<void()>& program) {
  if (const std::optional<Error> failure = FailureOf(program)) {
    ErrorTrap(ui, *failure);
    // Reached when the table says resume, but a program that has failed has nothing to resume.
    // With UtilityErrorTable a missing file shows its message for three seconds, then the general
    // one for five, and FatalError follows.
    Respond(ui, OtherResponse(ui.Errors), *failure);
  }
  ReportLateError(ui);
}

}  // namespace kotra
