/*
 * Gives a test a throwaway folder and fills it with the data files that programs expect. The
 * test's own reads and writes go through the standard library, while in-process code uses Files on
 * the same folder, so a fault set by FailOperation does not strike the test's own access.
 */
#include "rig/station.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "countbuild/country_source.h"
#include "shared/text/format.h"

namespace kotra::rig {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder() {
  std::string pattern = fs::temp_directory_path() / "kotra-XXXXXX";
  // mkdtemp replaces the six X in place, so afterwards the pattern is the name of the new folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

}  // namespace

Station::Station() : Folder(MakeFolder()), Files(Folder) {
  Devices.SerialPorts.fill(Folder / "no-such-port");  // no test may reach a real port
}

Station::~Station() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the test run.
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

void Station::Write(const std::string& name, std::string_view content) const {
  fs::create_directories((Folder / name).parent_path());
  std::ofstream(Folder / name, std::ios::binary) << content;
}

std::string Station::Read(const std::string& name) const {
  std::ostringstream content;
  content << std::ifstream(Folder / name, std::ios::binary).rdbuf();
  return std::move(content).str();
}

bool Station::Has(const std::string& name) const { return fs::exists(Folder / name); }

void Station::Remove(const std::string& name) const { fs::remove(Folder / name); }

std::map<std::string, std::string> Station::Contents() const {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) {
    if (entry.is_regular_file()) contents[entry.path().filename()] = Read(entry.path().filename());
  }
  return contents;
}

void Station::AddShippedData() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(KOTRA_DATA_FOLDER)) {
    const std::string name = entry.path().filename();
    // Joining an absolute path to Folder gives that path alone, so with an absolute data folder
    // this Read fetches the shipped file and Write puts its copy into the station.
    if (name.starts_with("KOT")) Write(name, Read(entry.path()));
  }
  // Comes after the loop, which has to copy the list first: a missing one would read as empty.
  AddCountries(Read("KOTCOUNT.ASC"));
}

void Station::AddCountries(std::string_view countryList) const {
  const CountryFiles tables =
      countbuild::SortCountrySource(countbuild::ParseCountrySource(countryList, [](const auto&) {}));
  Write("KOTCOUNT.ASC", countryList);
  Write("KOTCOUNT.INX", EncodeCountries(tables.Countries));
  Write("KOTCOUNT.HDR", EncodePrefixes(tables.Prefixes));
  Write("KOTCOUNT.ABX", EncodeNameOrder(tables.NameOrder));
}

std::string Station::TakePrinted() const {
  std::string printed = Read("PRINTER.PRN");
  if (!printed.empty()) Write("PRINTER.PRN", "");  // a printout that is under way keeps its file
  return printed;
}

void Station::FailOperation(int n) {
  failed_ = false;
  // The hook owns its copy of n. With n = 2 the first call counts down to 1 and passes, the second
  // reaches 0 and fails, and later ones are below 0 and pass; an n of 0 starts below at once.
  Files.SetFaultHook([this, n](FileOperation, const fs::path&) mutable {
    if (--n != 0) return 0;
    failed_ = true;
    return EIO;
  });
}

std::string CountryLine(std::string_view name, std::string_view prefixes, std::string_view continent, int itu,
                        int cq) {
  // For "QA,QB" the short field gets "QA" and the last one the whole list. Without a comma find
  // gives npos, and substr takes the whole text.
  return Format(R"(\                        \\\ ## ## \   \  &;)", name, continent, itu, cq,
                prefixes.substr(0, prefixes.find(',')), prefixes) +
         "\r\n";
}

}  // namespace kotra::rig
