// The names of the files that go with a log or a bank: MY.LOG has MY.IND and MY.ABC.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kotra {

// The name up to its first "." followed by `extension` (".IND"). A "." in a folder's name does not count.
std::string CompanionName(std::string_view name, std::string_view extension);

// The same for a companion that will be written or deleted: throws BadFileName when that is the file itself.
std::string DistinctCompanionName(const FileSystem& files, std::string_view name, std::string_view extension);

}  // namespace kotra
