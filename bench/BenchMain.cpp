// Main of the benchmarks: runs them in a home folder of their own, so what
// they save (backups, settings) never lands in the user's home.
#include <benchmark/benchmark.h>

#include "PrivateHome.h"
#include "util/MemoryTuning.h"

int main(int argc, char** argv) {
  loomtest::CPrivateHome home;
  KeepFreedMemoryForReuse();  // as the program does
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
