#include "rig/fake_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace kotra::rig {

FakePrinter::FakePrinter(Station& station) {
  station.Devices.Printer = station.Folder / "PRINTER.FIFO";
  station.Devices.Patience = std::chrono::milliseconds(1);
  const char* path = station.Devices.Printer.c_str();
  unlink(path);
  if (mkfifo(path, 0666) != 0) throw std::runtime_error("no fifo");
  reader_ = Descriptor(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  filler_ = Descriptor(open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  // One page, so that a line which does not fit in whole is refused in whole.
  if (fcntl(reader_.Number(), F_SETPIPE_SZ, Capacity) != static_cast<int>(Capacity))
    throw std::runtime_error("no pipe of one page");
}

void FakePrinter::StopAfter(std::size_t bytes) {
  Drain();
  const std::string filler(Capacity - bytes, '\0');
  if (write(filler_.Number(), filler.data(), filler.size()) != std::ssize(filler))
    throw std::runtime_error("no room for the filler");
  fillerLeft_ = filler.size();
}

void FakePrinter::ComeBack() { Drain(); }

std::string FakePrinter::TakePrinted() {
  if (fillerLeft_ == 0) Drain();
  return std::exchange(printed_, {});
}

void FakePrinter::Drain() {
  char buffer[Capacity];
  ssize_t count = 0;
  while ((count = read(reader_.Number(), buffer, sizeof buffer)) > 0) {
    const std::size_t skipped = std::min(fillerLeft_, static_cast<std::size_t>(count));
    fillerLeft_ -= skipped;
    printed_.append(buffer + skipped, buffer + count);
  }
}

std::vector<std::string> PrintedLines(std::string_view printed) {
  std::vector<std::string> lines;
  while (!printed.empty()) {
    const std::size_t lineEnd = printed.find("\r\n");
    const std::size_t end = lineEnd == std::string_view::npos ? printed.size() : lineEnd + 2;
    lines.emplace_back(printed.substr(0, end));
    printed.remove_prefix(end);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::vector<std::size_t>& numbers) {
  std::string joined;
  for (const std::size_t n : numbers) joined += lines.at(n);
  return joined;
}

std::string Leading(const std::vector<std::string>& lines, std::size_t count) {
  std::string joined;
  for (std::size_t n = 0; n < count; ++n) joined += lines.at(n);
  return joined;
}

}  // namespace kotra::rig
