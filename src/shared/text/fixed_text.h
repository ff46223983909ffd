// A blank-padded text field of a record: whatever is assigned is cut or padded to its width.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <string_view>

namespace kotra {

template <int N>
class FixedText {
 public:
  static constexpr int Width = N;

  constexpr FixedText() { bytes_.fill(' '); }
  constexpr explicit FixedText(std::string_view text) { *this = text; }

  constexpr FixedText& operator=(std::string_view text) {
    std::array<char, N> bytes{};  // `text` may be a view of this very field
    if (text.size() >= N) {
      std::copy_n(text.begin(), N, bytes.begin());
    } else {
      std::fill(std::copy(text.begin(), text.end(), bytes.begin()), bytes.end(), ' ');
    }
    bytes_ = bytes;
    return *this;
  }

  constexpr std::string_view View() const { return {bytes_.data(), N}; }
  constexpr operator std::string_view() const { return View(); }

  // All comparisons take the padding along.
  constexpr bool operator==(const FixedText& other) const { return View() == other.View(); }
  constexpr bool operator==(std::string_view text) const { return View() == text; }
  constexpr std::strong_ordering operator<=>(const FixedText& other) const { return View() <=> other.View(); }

 private:
  std::array<char, N> bytes_{};
};

}  // namespace kotra
