/*
 * Hands ManagerMain to the host as the program named kotraman.
 */
#include "platform/host.h"
#include "qslmanager/program.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "kotraman", .Main = kotra::qslmanager::ManagerMain, .LocksStation = true},
                          argc, argv);
}
