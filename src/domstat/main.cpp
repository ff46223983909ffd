/*
 * Runs the domestic list program through the host with station locking on.
 */
#include "domstat/program.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "domstat", .Main = kotra::domstat::DomStatMain, .LocksStation = true},
                          argc, argv);
}
