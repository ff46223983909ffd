/*
 * Hands BankMain to the host and returns its result as exit code.
 */
#include "bank/program.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "vaultix", .Main = kotra::bank::BankMain, .LocksStation = true}, argc,
                          argv);
}
