/*
 * Builds the one-line text of a numbered error while keeping its parts, so that a handler can
 * compare them or throw them again with more detail.
 */
#include "platform/error.h"

#include <string>
#include <system_error>

#include "platform/code_page.h"

namespace kotra {

// Only the message holds the subject in UTF-8; subject_ keeps the code-page bytes.
Error::Error(ErrorNumber number, std::string_view subject, std::string_view reason)
    : std::runtime_error("error " + std::to_string(static_cast<int>(number)) + ": " + ToUtf8(subject) + ": " +
                         std::string(reason)),
      number_(number),
      subject_(subject),
      reason_(reason) {}

void ThrowSystemError(ErrorNumber number, std::string_view subject, int code) {
  throw Error(number, subject, std::generic_category().message(code));
}

}  // namespace kotra
