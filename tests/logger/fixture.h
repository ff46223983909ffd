// A station with three countries and the shipped data files, and the ways into the log program's screens.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "logger/program.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/text/text.h"

namespace kotra::logger {

using namespace rig;
using namespace std::literals;
using testing::ElementsAre;

// By default 14 MHz and SSB, as the QSOs of the rig.
struct StoredSettings {
  std::string Line4 = "TNX QSO";
  std::string Band = "4";
  std::string Mode = "0";
  std::string UtcOffset;
  std::string LabelCode = "601";
  std::string Locator;
  std::string Terminal;
};

class LoggerTest : public testing::Test {
 protected:
  LoggerTest() {
    station.AddShippedData();
    station.AddCountries(CountryLine("Alpha", "QA") + CountryLine("Bravo", "QB") +
                         CountryLine("Delta", "QD"));
    WriteSettings({});
  }

  void WriteSettings(const StoredSettings& stored) {
    station.Write("KOTRA.DAT", Fit(stored.Line4, 28) + Fit(stored.Band, 2) + Fit(stored.Mode, 3) +
                                   Fit(stored.UtcOffset, 3) + Fit(stored.LabelCode, 3) +
                                   Fit(stored.Locator, 6) + Fit(stored.Terminal, 16));
  }

  // Kills the run before, if there is one.
  Session& Start(std::string_view commandLine = "KOTMAIN.LOG") {
    run_.reset();
    return run_.emplace(station, LoggerMain, commandLine);
  }
  Session& AtMenu(std::string_view log) {
    station.Write("KOTMAIN.LOG", log);
    return Start();
  }
  Session& AtForm(std::string_view log = {}) { return AtMenu(log).Press(Key::Enter); }
  Session& AtPages(std::string_view log) { return AtForm(log).Press(Key::F6); }
  Session& AtQslService(std::string_view log) { return AtMenu(log).Press({Key::Down, Key::Enter}); }

  // Types a call, and goes on wherever the panel stops.
  Session& TypeCall(std::string_view call) {
    for (const char character : call) {
      if (run_->Type({&character, 1}).Shows("[Else]")) run_->Press(Key::Space);
    }
    return *run_;
  }
  Session& Store(std::string_view call) { return TypeCall(call).Press(Key::Enter); }

  void FailOn(FileOperation failing, const std::string& name) {
    station.Files.SetFaultHook([=](FileOperation operation, const std::filesystem::path& path) {
      return operation == failing && path.filename() == name ? ENOSPC : 0;
    });
  }

  std::string StoredLog() const { return station.Read("KOTMAIN.LOG"); }

  // The rows of a screen column that hold anything, trimmed.
  std::vector<std::string> Column(int firstRow, int lastRow, int column, int width) const {
    std::vector<std::string> texts;
    for (int row = firstRow; row <= lastRow; ++row) {
      const std::string text = run_->TextAt(row, column, width);
      if (!IsBlank(text)) texts.emplace_back(Trim(text));
    }
    return texts;
  }
  std::vector<std::string> PanelCalls(int lastRow = 20) const { return Column(6, lastRow, 61, 14); }
  std::vector<std::string> PageCalls() const { return Column(3, 23, 26, 12); }

  Station station;

 private:
  std::optional<Session> run_;
};

// An *.IND file.
inline std::string IndexFile(std::initializer_list<std::pair<char, std::string_view>> entries) {
  std::string content;
  for (const auto& [recordNo, key] : entries) content += Concat(recordNo, '\0', Fit(key, 6));
  return content;
}

// A QSO as it is stored at the station's start time.
inline Qso Now(Qso qso) {
  qso.Date = "260314";
  qso.Time = "1234";
  return qso;
}

}  // namespace kotra::logger
