#include "util/BuiltinFiles.h"

#include "util/builtins/BuiltinFilesData.h"

#include <algorithm>

using loom_builtins::BuiltinFileEntry;
using loom_builtins::kBuiltinFileCount;
using loom_builtins::kBuiltinFiles;

std::string_view FindBuiltinFile(std::string_view name) {
  const BuiltinFileEntry* begin = kBuiltinFiles;
  const BuiltinFileEntry* end = kBuiltinFiles + kBuiltinFileCount;
  const BuiltinFileEntry* it = std::lower_bound(
      begin, end, name, [](const BuiltinFileEntry& e, std::string_view n) { return std::string_view(e.name) < n; });
  if (it == end || std::string_view(it->name) != name) return {};
  return std::string_view(it->bytes, it->size);
}

bool GetBuiltinFile(const wxString& name, std::string& bytes) {
  bytes.clear();
  const wxScopedCharBuffer utf8 = name.utf8_str();
  const std::string_view found = FindBuiltinFile(std::string_view(utf8.data(), utf8.length()));
  if (found.empty()) return false;
  bytes.assign(found.data(), found.size());
  return true;
}

bool HasBuiltinFile(const wxString& name) {
  const wxScopedCharBuffer utf8 = name.utf8_str();
  return !FindBuiltinFile(std::string_view(utf8.data(), utf8.length())).empty();
}

std::vector<wxString> GetBuiltinFileNames() {
  std::vector<wxString> names;
  names.reserve(kBuiltinFileCount);
  for (std::size_t i = 0; i < kBuiltinFileCount; ++i) names.push_back(wxString::FromUTF8(kBuiltinFiles[i].name));
  return names;
}

std::size_t GetBuiltinFileCount() { return kBuiltinFileCount; }
