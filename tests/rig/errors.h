// For expectations about numbered errors.
#pragma once

#include <functional>
#include <optional>

#include "platform/error.h"

namespace kotra::rig {

// Nothing when `action` succeeds.
inline std::optional<ErrorNumber> ErrorOf(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const Error& error) {
    return error.Number();
  }
}

}  // namespace kotra::rig
