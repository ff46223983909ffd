// vaultix: collects the calls of contest result files in a bank, and checks new results against it.
#pragma once

#include "platform/platform.h"

namespace kotra::bank {

// The command line is not read.
void BankMain(Platform& platform, std::string_view commandLine);

}  // namespace kotra::bank
