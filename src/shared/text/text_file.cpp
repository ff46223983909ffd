/*
 * Splits file content into lines, and lines into comma-separated items, without copying: the
 * content has to outlive the views.
 */
#include "shared/text/text_file.h"

#include <algorithm>

#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr char EndOfFile = '\x1a';

void AppendItems(std::vector<std::string_view>& items, std::string_view line) {
  while (true) {
    line = TrimLeft(line);
    if (line.starts_with('"')) {
      // An unclosed quote takes the rest of the line.
      const std::size_t close = std::min(line.find('"', 1), line.size());
      items.push_back(line.substr(1, close - 1));
      line.remove_prefix(close);
    } else {
      items.push_back(line.substr(0, line.find(',')));
    }
    // After a quoted item this search starts at its closing quote, so commas inside are passed
    // over and text between the quote and the next comma is dropped.
    const std::size_t comma = line.find(',');
    // An empty line still gives one empty item, and "a," gives two.
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view content) {
  content = content.substr(0, content.find(EndOfFile));
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    std::string_view line = content.substr(0, content.find('\n'));
    // The last line may lack its LF, hence the clamp; a final LF adds no empty line.
    content.remove_prefix(std::min(line.size() + 1, content.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string_view> SplitItems(std::string_view content) {
  std::vector<std::string_view> items;
  for (const std::string_view line : SplitLines(content)) AppendItems(items, line);
  return items;
}

}  // namespace kotra
