#pragma once
// The script libraries and style sheets that published pages use, carried in
// the program and written into a site under exactly these names ("jquery-ui.min.js",
// "jquery-1.12.4.min.js", ...). Their bytes are the published builds of the
// npm packages pinned by package-lock.json, embedded by the build; the list of
// names and their sources is src/util/builtins/builtins.txt, the licences are
// in docs/third-party.md. Beside them the program carries scripts of its own,
// made at build time (the action script "lmr13.min.js", minified from
// src/generator/scripts/lmr13.js).

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the built-in file name (compared exactly, case included); an
// empty view when the program carries no such file.
std::string_view FindBuiltinFile(std::string_view name);

// Puts the bytes of the built-in file name into bytes; false (bytes left
// empty) when the program carries no such file.
bool GetBuiltinFile(const wxString& name, std::string& bytes);

// True when the program carries a file of this name.
bool HasBuiltinFile(const wxString& name);

// Every built-in name, sorted.
std::vector<wxString> GetBuiltinFileNames();

// Number of built-in files.
std::size_t GetBuiltinFileCount();
