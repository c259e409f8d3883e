#include "util/MemoryTuning.h"

#include <malloc.h>

void KeepFreedMemoryForReuse() {
  // Blocks below 8 MiB come from the heap (and return to it); the heap is
  // trimmed only when 128 MiB lie free at its top.
  mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
}
