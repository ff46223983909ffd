/*
 * Opens one of four serial ports from a text such as "COM1:9600,N,8,1" and moves raw bytes through
 * it. The constructor parses the text, opens the device without blocking, sets speed and framing,
 * and notes the overrun count that later reads are compared with. Sending waits within the
 * configured patience, while receiving returns at once with whatever has arrived. Failures are
 * reported under the port's name, the first five characters of the text.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <vector>

#include "platform/error.h"

namespace kotra {
namespace {

// The first entry of each table is the value of an option that was left out.
struct Option {
  std::string_view Text;
  tcflag_t Value;
};

constexpr std::array<Option, 15> Speeds = {{{"", B300},
                                            {"75", B75},
                                            {"110", B110},
                                            {"150", B150},
                                            {"300", B300},
                                            {"600", B600},
                                            {"1200", B1200},
                                            {"1800", B1800},
                                            {"2400", B2400},
                                            {"4800", B4800},
                                            {"9600", B9600},
                                            {"19200", B19200},
                                            {"38400", B38400},
                                            {"57600", B57600},
                                            {"115200", B115200}}};
// With CMSPAR the parity bit is constant: 0 for S, and 1 for M, which adds PARODD.
constexpr std::array<Option, 6> Parities = {{{"", 0},
                                             {"N", 0},
                                             {"E", PARENB},
                                             {"O", PARENB | PARODD},
                                             {"S", PARENB | CMSPAR},
                                             {"M", PARENB | CMSPAR | PARODD}}};
constexpr std::array<Option, 5> DataBits = {{{"", CS8}, {"5", CS5}, {"6", CS6}, {"7", CS7}, {"8", CS8}}};
constexpr std::array<Option, 4> StopBits = {{{"", 0}, {"1", 0}, {"1.5", CSTOPB}, {"2", CSTOPB}}};

struct PortSettings {
  int PortIndex;
  speed_t Speed;
  tcflag_t Framing;
};

// None means an unknown word; an option left out is the empty text and finds the first entry.
std::optional<tcflag_t> ValueOf(std::span<const Option> options, std::string_view text) {
  for (const Option& option : options) {
    if (option.Text == text) return option.Value;
  }
  return std::nullopt;
}

// Starts with one empty option, so an empty text yields one and each comma adds another. Blanks
// vanish wherever they stand.
std::vector<std::string> PositionalOptions(std::string_view text) {
  std::vector<std::string> options(1);
  for (const char character : text) {
    if (character == ',') {
      options.emplace_back();
    } else if (character != ' ') {
      options.back() += character;
    }
  }
  // These three words hold no position: "9600,N,8,1,CS0,DS0" comes down to four options, and
  // whatever follows a removed word moves forward.
  std::erase_if(options,
                [](const std::string& word) { return word == "CD0" || word == "CS0" || word == "DS0"; });
  return options;
}

std::optional<PortSettings> ParseOpenText(std::string_view text) {
  if (text.size() < 5 || !text.starts_with("COM") || text[3] < '1' || text[3] > '4' || text[4] != ':') {
    return std::nullopt;
  }
  std::vector<std::string> options = PositionalOptions(text.substr(5));
  // Must come before the resize, which would silently cut off a fifth option. The resize then
  // fills up with empty texts, which stand for the defaults.
  if (options.size() > 4) return std::nullopt;
  options.resize(4);
  const auto speed = ValueOf(Speeds, options[0]);
  const auto parity = ValueOf(Parities, options[1]);
  const auto dataBits = ValueOf(DataBits, options[2]);
  const auto stopBits = ValueOf(StopBits, options[3]);
  if (!speed || !parity || !dataBits || !stopBits) return std::nullopt;
  // "COM2:1200,E,7" gives index 1, B1200 and PARENB | CS7, with one stop bit by default.
  return PortSettings{text[3] - '1', *speed, *parity | *dataBits | *stopBits};
}

bool Configure(const Descriptor& port, const PortSettings& settings) {
  termios mode{};
  if (tcgetattr(port.Number(), &mode) != 0) return false;
  cfmakeraw(&mode);
  // cfmakeraw clears IXON but not IXOFF, which would let the driver put its own flow-control bytes
  // among those sent.
  mode.c_iflag &= ~static_cast<tcflag_t>(IXOFF);
  // Replaces all the control flags, so hardware flow control left on by an earlier user goes too.
  // CLOCAL ignores the modem lines, and CREAD turns the receiver on.
  mode.c_cflag = settings.Framing | CLOCAL | CREAD;
  // Has to follow the assignment above: Linux keeps the speed in c_cflag as well, and the
  // assignment would wipe it.
  cfsetspeed(&mode, settings.Speed);
  // A pseudo-terminal takes the rest but answers EINVAL to a framing other than its own.
  return tcsetattr(port.Number(), TCSANOW, &mode) == 0 || errno == EINVAL;
}

// 0 for a device that keeps no count.
int CountOverruns(const Descriptor& port) {
  serial_icounter_struct counts{};
  return ioctl(port.Number(), TIOCGICOUNT, &counts) == 0 ? counts.overrun + counts.buf_overrun : 0;
}

}  // namespace

SerialPort::SerialPort(const DeviceSettings& devices, std::string_view openText)
    : name_(openText.substr(0, 5)), patience_(devices.Patience) {
  const std::optional<PortSettings> settings = ParseOpenText(openText);
  if (!settings) throw Error(ErrorNumber::BadFileName, openText, "no such port or option");
  const std::filesystem::path& device = devices.SerialPorts[settings->PortIndex];
  // O_NONBLOCK keeps the open from waiting for a carrier and lets Receive return when no bytes are
  // there; O_NOCTTY keeps the port from becoming the controlling terminal.
  port_ = Descriptor(open(device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!port_.IsOpen() || !Configure(port_, *settings)) ThrowSystemError(ErrorNumber::DeviceIo, name_, errno);
  // The driver's count may already be above 0, so only a rise from here on is a loss for this
  // port.
  overruns_ = CountOverruns(port_);
}

void SerialPort::Send(std::string_view bytes) {
  const int code = WriteAll(port_.Number(), bytes, patience_);
  if (code == 0) return;
  ThrowSystemError(code == ETIMEDOUT ? ErrorNumber::DeviceTimeout : ErrorNumber::DeviceIo, name_, code);
}

std::string SerialPort::Receive() {
  // The exchange stores the new count even when it throws, so each loss is reported once: a rise
  // from 3 to 5 throws, and the next call finds 5 and reads on. The bytes that did arrive stay
  // queued for that call.
  if (const int overruns = CountOverruns(port_); overruns > std::exchange(overruns_, overruns)) {
    throw Error(ErrorNumber::ReceiveOverflow, name_, "received bytes were lost");
  }
  std::array<char, 4096> buffer{};
  const ssize_t count = read(port_.Number(), buffer.data(), buffer.size());
  if (count > 0) return {buffer.data(), static_cast<std::size_t>(count)};
  // Nothing has arrived yet, or a signal interrupted the read; an empty result is no error.
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return {};
  // A read of 0 bytes means the line was hung up; it sets no errno, so EIO stands in.
  ThrowSystemError(ErrorNumber::DeviceIo, name_, count == 0 ? EIO : errno);
}

}  // namespace kotra
