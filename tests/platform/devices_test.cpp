/*
 * Checks the printer, the serial ports and the floppy drives against what Linux offers in their
 * place: files, a pipe and /dev/full, pseudo-terminals, and folders. Failures are caught as error
 * numbers, so the tests show which fault the rest of the program would see.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <termios.h>

#include "platform/floppy_drives.h"
#include "platform/printer.h"
#include "platform/serial_port.h"
#include "rig/errors.h"
#include "rig/pseudo_terminal.h"
#include "rig/session.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;

std::optional<ErrorNumber> Print(Station& station, const std::string& bytes) {
  std::optional<ErrorNumber> error;
  Session(station, [&](Ui& ui) { error = ErrorOf([&] { Printer(ui.Pc).Write(bytes); }); });
  return error;
}

TEST(Printer, AppendsAndBreaksOnlyLinesBeyondItsWidth) {
  Station station;
  const std::string full(80, 'x');
  Print(station, "\x0f" + full + "\x12\r\n");
  // The control codes take no width: 80 characters and their codes stay one line, and here the
  // break comes before the 81st character, after the \x0f.
  Print(station, full + "\x0fyz\r\n");
  EXPECT_EQ(station.TakePrinted(), "\x0f" + full + "\x12\r\n" + full + "\x0f\r\nyz\r\n");
}

TEST(Printer, TellsItsFaultsApart) {
  Station station;
  station.Devices.Printer = "/dev/full";
  EXPECT_EQ(Print(station, "x"), ErrorNumber::OutOfPaper);
  station.Devices.Printer = "no/such/device";
  EXPECT_EQ(Print(station, "x"), ErrorNumber::DeviceFault);

  station.Devices.Printer = station.Folder / "stuck";
  station.Devices.Patience = 1ms;
  mkfifo(station.Devices.Printer.c_str(), 0666);
  // A reader must hold the pipe open or there is nobody to write to; it opens without waiting and
  // never reads. Two million characters overfill the pipe, so the write stalls until the patience
  // of 1 ms is over.
  const Descriptor idleReader(open(station.Devices.Printer.c_str(), O_RDONLY | O_NONBLOCK));
  EXPECT_EQ(Print(station, std::string(2'000'000, 'x')), ErrorNumber::DeviceTimeout);

  station.Devices.Printer = "PRINTER.PRN";
  const RecordFile openLog(station.Files, "PRINTER.PRN");
  EXPECT_EQ(Print(station, "x"), ErrorNumber::BadFileName);
}

TEST(Printer, TimesOutOnADeviceThatLooksReadyButTakesNothing) {
  // Like a parallel port, this counter polls as writable and then refuses what is written.
  const Descriptor device(eventfd(1000, EFD_NONBLOCK));
  // The bytes are 2^64 - 2 on a little-endian machine, the most the counter can hold, so added to
  // 1000 they do not fit.
  EXPECT_EQ(WriteAll(device.Number(), "\xfe\xff\xff\xff\xff\xff\xff\xff", 30ms), ETIMEDOUT);
}

TEST(SerialPort, TakesOnlyKnownNamesAndOptions) {
  const PseudoTerminal peer;
  DeviceSettings devices;
  devices.SerialPorts = {peer.Path(), "/no/such/port", "/dev/null", peer.Path()};
  const auto speedOf = [&](std::string_view text) {
    const SerialPort port(devices, text);
    termios mode{};
    tcgetattr(port.DescriptorNumber(), &mode);
    return cfgetospeed(&mode);
  };
  EXPECT_EQ(speedOf("COM1:9600,N,8,1,CD0,CS0,DS0"), B9600);
  EXPECT_EQ(speedOf("COM4:,CD0,CS0,DS0"), B300);
  EXPECT_EQ(speedOf("COM1:1200,E,5,1.5"), B1200);
  for (const char* text :
       {"COM5:", "COM1", "MY.LOG", "COM1:9601", "COM1:300,X", "COM1:300,N,9", "COM1:300,N,8,1,1"}) {
    EXPECT_EQ(ErrorOf([&] { speedOf(text); }), ErrorNumber::BadFileName) << text;
  }
  // The names are in order here, but one port does not exist and the other is no terminal.
  for (const char* text : {"COM2:", "COM3:"})
    EXPECT_EQ(ErrorOf([&] { speedOf(text); }), ErrorNumber::DeviceIo) << text;
}

TEST(SerialPort, PassesBytesUnchangedUntilThePeerGoesAway) {
  PseudoTerminal peer;
  DeviceSettings devices;
  devices.SerialPorts[0] = peer.Path();
  SerialPort port(devices, "COM1:");
  EXPECT_EQ(port.Receive(), "");
  // These are bytes that a terminal in its usual mode may translate, swallow or act on, so they
  // show that the port passes them raw.
  const std::string bytes = "\r\n\x03\x11\x13\xff\0"s;
  port.Send(bytes);
  EXPECT_EQ(peer.Receive(10s), bytes);
  peer.Send(bytes);
  EXPECT_EQ(port.Receive(), bytes);
  peer.HangUp();
  EXPECT_EQ(ErrorOf([&] { port.Receive(); }), ErrorNumber::DeviceIo);
}

TEST(FloppyDrives, AreFoldersListedInNameOrder) {
  Station station;
  station.Write("A/Zulu.RES", "");
  station.Write("A/a long name.res", "content");
  station.Write("A/folder.res/inside", "");
  Session(station, [&](Ui& ui) {
    const std::vector<DriveFile> files = ListDrive(ui.Pc, Drive::A);
    ASSERT_EQ(files.size(), 2);
    // Names are given in capitals and in order, while the path leads to the file as it is really
    // spelled. The folder is left out although its name would fit.
    EXPECT_EQ(files[0].Name, "A LONG NAME.RES");
    EXPECT_EQ(ui.Pc.Files.ReadPath(files[0].Path), "content");
    EXPECT_EQ(FloppyDriveCount(ui.Pc), 1);
    EXPECT_EQ(ErrorOf([&] { ListDrive(ui.Pc, Drive::B); }), ErrorNumber::DiskNotReady);
    station.Write("B/file", "");
    EXPECT_EQ(FloppyDriveCount(ui.Pc), 2);
  });
}

}  // namespace
}  // namespace kotra
