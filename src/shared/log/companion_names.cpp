#include "shared/log/companion_names.h"

#include "shared/text/text.h"

namespace kotra {

std::string CompanionName(std::string_view name, std::string_view extension) {
  // Kept on purpose; the manual lists it as deliberate: "take their names from the file's own name".
  const std::size_t lastPart = name.find_last_of("\\/") + 1;
  return Concat(name.substr(0, name.find('.', lastPart)), extension);
}

std::string DistinctCompanionName(const FileSystem& files, std::string_view name,
                                  std::string_view extension) {
  std::string companion = CompanionName(name, extension);
  if (files.SameFile(name, companion)) {
    throw Error(ErrorNumber::BadFileName, name, "its own companion file would overwrite it");
  }
  return companion;
}

}  // namespace kotra
