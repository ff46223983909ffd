#include "rig/source_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kotra::rig {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(content).str();
}

}  // namespace

std::string ShippedFile(std::string_view name) { return ReadFile(fs::path(KOTRA_DATA_FOLDER) / name); }

std::vector<std::string> DocumentedExample(std::string_view document, std::string_view name) {
  constexpr std::string_view Fence = "```";
  const std::string opening = std::string(Fence) + "text " + std::string(name);
  std::istringstream lines(ReadFile(fs::path(KOTRA_DOCS_FOLDER) / document));
  std::vector<std::string> example;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (inside && line == Fence) return example;
    if (inside) example.push_back(line);
    inside = inside || line == opening;
  }
  return {};
}

}  // namespace kotra::rig
