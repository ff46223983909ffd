// The content of a text file as lines or as items. The results are views of the content.
#pragma once

#include <string_view>
#include <vector>

namespace kotra {

constexpr std::string_view LineEnd = "\r\n";

// Lines end with CR LF or LF, and a 1Ah byte ends the file.
std::vector<std::string_view> SplitLines(std::string_view content);

// An item ends at a comma or at the end of its line. Blanks before it are dropped, and an item in double
// quotes is taken without them, commas included.
std::vector<std::string_view> SplitItems(std::string_view content);

}  // namespace kotra
