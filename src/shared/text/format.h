// Formatting templates, which lay out the lines of screens and printouts.
//
//   ###      a number, right-aligned and rounded half away from zero; one too wide is printed whole
//   ##,###   the same with thousands grouped; the comma takes a position of its own
//   ###.##   the same with decimals
//   \    \   a text, cut or padded to the width of the field, both backslashes included
//   &        a whole text
//
// Every other character stands for itself. When the items run out, the output ends after the last field that
// had one; items beyond the last field are ignored.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kotra {

using FormatItem = std::variant<double, std::string_view>;

// Throws std::bad_variant_access when a number meets a text field, or a text a number field.
std::string FormatItems(std::string_view layout, std::initializer_list<FormatItem> items);

template <typename Value>
FormatItem ToFormatItem(const Value& value) {
  static_assert(!std::same_as<Value, char>, "pass a character as a text");
  if constexpr (std::is_arithmetic_v<Value>) {
    return static_cast<double>(value);
  } else {
    return std::string_view(value);
  }
}

template <typename... Values>
std::string Format(std::string_view layout, const Values&... values) {
  return FormatItems(layout, {ToFormatItem(values)...});
}

}  // namespace kotra
