// A serial port, opened from a text such as "COM1:9600,N,8,1".
#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/environment.h"

namespace kotra {

class SerialPort {
 public:
  // After the name come speed, parity (N, O, E, M or S), data bits and stop bits; what is left out is
  // 300,N,8,1. CD0, CS0 and DS0, which switch the modem-control checks off, may follow; they are never on.
  // Throws BadFileName for a bad text and DeviceIo for a port that cannot be opened.
  SerialPort(const DeviceSettings& devices, std::string_view openText);

  // Throws DeviceTimeout or DeviceIo.
  void Send(std::string_view bytes);
  // What has arrived, perhaps nothing; it never waits. Throws ReceiveOverflow, or DeviceIo for a lost port.
  std::string Receive();

  int DescriptorNumber() const { return port_.Number(); }

 private:
  std::string name_;
  Duration patience_;
  Descriptor port_;
  int overruns_ = 0;
};

}  // namespace kotra
