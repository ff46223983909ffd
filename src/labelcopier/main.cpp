/*
 * Hands the label copier's entry function to the host runner.
 */
#include "labelcopier/program.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return kotra::RunOnHost({.Name = "kotlabel", .Main = kotra::labelcopier::LabelMain}, argc, argv);
}
