// What a program's error trap says and does for each error.
#pragma once

#include <string_view>
#include <vector>

#include "platform/error.h"

namespace kotra {

enum class AfterError { Resume, End };

struct ErrorResponse {
  std::vector<ErrorNumber> Numbers;
  std::string_view Message;
  int Seconds = 3;
  AfterError Then = AfterError::Resume;
};

struct ErrorTable {
  std::vector<ErrorResponse> Responses;
  std::string_view OtherMessage;  // shown for five seconds before the program ends
  int BoxWidth = 22;
  int Beeps = 1;
};

// The table of the log tools and the domestic statistics.
inline ErrorTable UtilityErrorTable() {
  using enum ErrorNumber;
  return {
      .Responses = {{{IllegalCall, OutOfMemory, IndexOutOfRange}, " Not Enough Memory !", 2, AfterError::End},
                    {{DeviceFault, OutOfPaper}, " Check Your Printer !"},
                    {{DeviceTimeout}, "   Device Timeout !!"},
                    {{DeviceIo, DeviceUnavailable}, "   Device I/O Error !"},
                    {{BadFileName}, "   Bad Filename !!!"},
                    {{FileNotFound}, " Some Files Missing!"}},
      .OtherMessage = "    Error Message !!!"};
}

}  // namespace kotra
