/*
 * Hands ToolsMain to the host runner, whose result becomes the exit code.
 */
#include "platform/host.h"
#include "tools/program.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "kottools", .Main = kotra::tools::ToolsMain, .LocksStation = true}, argc,
                          argv);
}
