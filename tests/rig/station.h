// A station folder for one test, removed afterwards, with the devices and the time that its programs get.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace kotra::rig {

class Station {
 public:
  Station();
  ~Station();

  // These go straight to the host, by the exact name. A missing file reads as empty.
  void Write(const std::string& name, std::string_view content) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;
  void Remove(const std::string& name) const;
  // Every regular file with its content.
  std::map<std::string, std::string> Contents() const;

  // The files of data/, and the lookup files built from the shipped country list.
  void AddShippedData() const;
  // The same, for a member initialiser: the data is in place before a session made from the station starts.
  const Station& WithShippedData() const {
    AddShippedData();
    return *this;
  }
  // Writes KOTCOUNT.ASC and builds the lookup files from it.
  void AddCountries(std::string_view countryList) const;

  // What the default printer has got since the last call. It reads the file and then empties it, and loses
  // what a running executable prints in between: such a test takes only while the program cannot print (its
  // printer file at the size limit, or the program ended), and waits with Read.
  std::string TakePrinted() const;

  // From now on the n-th file operation of an in-process program fails with EIO, once. 0 fails none.
  void FailOperation(int n);
  bool HasFailed() const { return failed_; }

  const std::filesystem::path Folder;
  FileSystem Files;
  DeviceSettings Devices;
  LocalTime StartTime = {.Year = 2026, .Month = 3, .Day = 14, .Hour = 12, .Minute = 34, .Second = 0};

 private:
  bool failed_ = false;
};

// One line of a country list, with its line end. The first prefix is the main one.
std::string CountryLine(std::string_view name, std::string_view prefixes, std::string_view continent = "EU",
                        int itu = 18, int cq = 15);

}  // namespace kotra::rig
