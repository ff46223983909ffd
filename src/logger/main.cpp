/*
 * Hands the log program's entry point to the host, which runs it.
 */
#include "logger/program.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "kotra", .Main = kotra::logger::LoggerMain, .LocksStation = true}, argc,
                          argv);
}
