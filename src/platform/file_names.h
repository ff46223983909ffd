// The rules of file names: no regard to case, created in upper case, a backslash between folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kotra {

// The host path that the code-page `name` stands for, seen from `folder`: an existing file in whatever case,
// or else the upper-case name that it would be created under. Throws BadFileName.
std::filesystem::path ResolveName(const std::filesystem::path& folder, std::string_view name);

// The regular files of a folder, in name order without regard to case; none when it cannot be read.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// The last part of a path as the programs show it: code-page text in upper case.
std::string DisplayName(const std::filesystem::path& path);

// The file that `path` leads to through symbolic links, or `path` itself.
std::filesystem::path FollowLinks(std::filesystem::path path);

// Whether the folder holds the name, even as a link that leads nowhere.
bool NameIsTaken(const std::filesystem::path& path);

// Where the next content of `target` grows unless the change names another place: beside it, under its whole
// name with "~" before and ".$$$" behind.
std::filesystem::path DefaultTemporaryOf(const std::filesystem::path& target);

// Where a merge grows the new log or bank.
constexpr std::string_view MergeTemporaryName = "~0tempxr.y$q";

}  // namespace kotra
