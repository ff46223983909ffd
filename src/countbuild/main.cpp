/*
 * Starts the country file builder, which may run without a terminal.
 */
#include "countbuild/program.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost(
      {.Name = "kotcount", .Main = kotra::countbuild::BuilderMain, .RunsWithoutTerminal = true}, argc, argv);
}
