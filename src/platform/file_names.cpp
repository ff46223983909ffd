/*
 * Finds files by names that ignore case on a file system that may not. ResolveName turns code-page
 * text into a path one folder at a time, and MatchEntry compares each part with the entries there
 * in folded form. Listing and display fold names the same way, so DisplayName gives one spelling
 * however the file is written on disk.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/code_page.h"
#include "platform/error.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;

// Upper-cases ASCII and those Latin-1 letters whose capital the code page has.
std::string FoldCase(std::string utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const auto capital = static_cast<char>(byte - 0x20);
    // These letters are two bytes in UTF-8, and only the second changes: C3 A9 becomes C3 89,
    // provided the code page has that capital.
    const bool latin1 = i > 0 && utf8[i - 1] == '\xC3' && byte >= 0xA0;
    if ((byte >= 'a' && byte <= 'z') || (latin1 && CodePageByte(std::string{'\xC3', capital}))) {
      utf8[i] = capital;
    }
  }
  return utf8;
}

std::vector<fs::path> EntriesIn(const fs::path& folder) {
  std::vector<std::pair<std::string, fs::path>> byName;
  std::error_code error;
  // An error ends the loop without a throw, so a folder that cannot be read gives an empty or
  // partial list.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    byName.emplace_back(FoldCase(entry->path().filename()), entry->path());
  }
  // Names that fold alike are ordered by path, so which of them MatchEntry picks does not depend
  // on the directory's order.
  std::sort(byName.begin(), byName.end());
  std::vector<fs::path> entries;
  entries.reserve(byName.size());
  for (auto& [name, path] : byName) entries.push_back(std::move(path));
  return entries;
}

fs::path MatchEntry(const fs::path& folder, std::string_view name) {
  const std::string folded = FoldCase(ToUtf8(name));
  std::error_code error;
  if (fs::exists(fs::symlink_status(folder / folded, error))) return folder / folded;
  for (const fs::path& entry : EntriesIn(folder)) {
    if (FoldCase(entry.filename()) == folded) return entry;
  }
  // With no match the folded name stands, so a file created under this path gets capitals.
  return folder / folded;
}

bool IsForbidden(char character) {
  const auto byte = static_cast<unsigned char>(character);
  return byte < ' ' || byte == 0x7F || character == '*' || character == '?';
}

}  // namespace

fs::path ResolveName(const fs::path& folder, std::string_view name) {
  const auto refuse = [name](std::string_view reason) {
    throw Error(ErrorNumber::BadFileName, name, reason);
  };
  if (std::any_of(name.begin(), name.end(), IsForbidden)) refuse("wildcard or control character in the name");

  constexpr std::string_view Separators = "\\/";
  std::error_code error;
  fs::path path = name.find_first_of(Separators) == 0 ? fs::path("/") : folder;
  std::string_view rest = name;
  for (std::size_t end = 0; (end = rest.find_first_of(Separators)) != std::string_view::npos;) {
    // A leading separator gives an empty first part, which leaves the path at the root.
    path = MatchEntry(path, rest.substr(0, end));
    if (!fs::is_directory(path, error)) refuse("no such folder");
    rest.remove_prefix(end + 1);
  }

  // "NAME." is how one asks for a name without an extension.
  if (rest.ends_with('.')) rest.remove_suffix(1);
  path = MatchEntry(path, rest);
  // This follows links. A missing file passes, so that the caller may create it.
  const fs::file_status status = fs::status(path, error);
  if (status.type() != fs::file_type::not_found && !fs::is_regular_file(status)) refuse("not a regular file");
  return path;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files = EntriesIn(folder);
  std::erase_if(files, [](const fs::path& path) {
    std::error_code error;
    return !fs::is_regular_file(path, error);
  });
  return files;
}

std::string DisplayName(const fs::path& path) { return FromUtf8(FoldCase(path.filename())); }

fs::path FollowLinks(fs::path path) {
  constexpr int MostLinks = 40;
  std::error_code error;
  for (int links = 0; links < MostLinks && fs::is_symlink(path, error); ++links) {
    // A relative link counts from its own folder, while an absolute one replaces the whole path.
    // The limit ends a circle of links.
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return path;
}

// The link itself is looked at, so one that points nowhere still takes the name.
bool NameIsTaken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

fs::path DefaultTemporaryOf(const fs::path& target) {
  return target.parent_path() / ('~' + target.filename().native() + ".$$$");
}

}  // namespace kotra
