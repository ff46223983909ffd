// What the tests of the log tools share: a station, and the program standing in its log pages.
#pragma once

#include <gmock/gmock.h>

#include "rig/qsos.h"
#include "rig/session.h"
#include "tools/program.h"

namespace kotra::tools {

using namespace rig;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ToolsTest : public testing::Test {
 protected:
  ToolsTest() { station.AddShippedData(); }

  // Starts the program anew on a log with this content.
  Session& OpenPages(std::string_view log, const std::string& name = "KOTMAIN.LOG") {
    session_.reset();
    station.Write(name, log);
    session_.emplace(station, ToolsMain);
    return session_->Type(name).Press({Key::Enter, Key::Enter});
  }

  Session& RunTool(char letter) { return session_->Press({Key::F1, CharacterKey(letter)}); }

  bool IsInPages() const { return session_->TextAt(15, 69, 6) == "[ F1 ]" && !session_->Shows("Qrx"); }
  std::string MainLog() const { return station.Read("KOTMAIN.LOG"); }

  // The screen rows from `row` down, each without its trailing blanks.
  std::vector<std::string> Lines(int row, int column, int width, int count) const {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
      std::string& line = lines.emplace_back(session_->TextAt(row + i, column, width));
      line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
  }

  Station station;

 private:
  std::optional<Session> session_;
};

}  // namespace kotra::tools
