#pragma once
// The table of embedded library files that the build generates from the npm
// packages (builtin_files.py); read through util/BuiltinFiles.h.

#include <cstddef>

namespace loom_builtins {

struct BuiltinFileEntry {
  const char* name;
  const char* bytes;
  std::size_t size;
};

// Sorted by name (byte order).
extern const BuiltinFileEntry kBuiltinFiles[];
extern const std::size_t kBuiltinFileCount;

}  // namespace loom_builtins
