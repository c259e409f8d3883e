#include "imaging/TTF2SVG.h"

#include <wx/file.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace {

uint16_t Be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
uint32_t Be32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// One structure read whole, or nothing: a short read means the file ends
// inside it, and bytes that were not read are never used.
bool ReadExactly(wxFile& file, void* buffer, size_t size) {
  return file.Read(buffer, size) == static_cast<ssize_t>(size);
}

struct NameRecord {
  uint16_t nameId = 0;
  uint16_t length = 0;
  uint16_t offset = 0;
};

// The first record with the name ID whose text reads as non-empty UTF-8, in
// file order. False when the file ends inside the name records themselves.
bool FindName(wxFile& file, wxFileOffset recordsStart, wxFileOffset storage, uint16_t count, uint16_t nameId,
              wxString& name) {
  for (uint16_t i = 0; i < count; ++i) {
    unsigned char raw[12];
    if (file.Seek(recordsStart + 12 * static_cast<wxFileOffset>(i)) == wxInvalidOffset ||
        !ReadExactly(file, raw, sizeof(raw)))
      return false;
    NameRecord record;
    record.nameId = Be16(raw + 6);
    record.length = Be16(raw + 8);
    record.offset = Be16(raw + 10);
    if (record.nameId != nameId) continue;

    // The text plus a terminating zero; it converts up to its first zero byte.
    std::unique_ptr<char[]> text(new char[record.length + 1u]);
    // A text that points past the end of the file is passed over.
    if (file.Seek(storage + record.offset) == wxInvalidOffset) continue;
    if (record.length > 0 && !ReadExactly(file, text.get(), record.length)) continue;
    text[record.length] = '\0';
    const wxString converted = wxString::FromUTF8(text.get(), std::strlen(text.get()));
    if (!converted.empty()) {
      name = converted;
      return true;
    }
  }
  return true;
}

wxString ReadFontName(wxFile& file) {
  // Offset table: only TrueType outlines of version 1.0.
  unsigned char offsetTable[12];
  if (!ReadExactly(file, offsetTable, sizeof(offsetTable))) return wxString();
  if (Be16(offsetTable) != 1 || Be16(offsetTable + 2) != 0) return wxString();
  const uint16_t tableCount = Be16(offsetTable + 4);

  // Table directory, one record at a time, up to the naming table.
  bool found = false;
  uint32_t nameOffset = 0;
  for (uint16_t i = 0; i < tableCount && !found; ++i) {
    unsigned char record[16];
    if (!ReadExactly(file, record, sizeof(record))) return wxString();
    if (std::memcmp(record, "name", 4) == 0) {
      found = true;
      nameOffset = Be32(record + 8);
    }
  }
  if (!found) return wxString();

  unsigned char header[6];
  if (file.Seek(nameOffset) == wxInvalidOffset || !ReadExactly(file, header, sizeof(header)))
    return wxString();
  const uint16_t count = Be16(header + 2);
  const wxFileOffset storage = static_cast<wxFileOffset>(nameOffset) + Be16(header + 4);
  const wxFileOffset records = static_cast<wxFileOffset>(nameOffset) + 6;

  // Full font name first, then the family name.
  wxString name;
  if (!FindName(file, records, storage, count, 4, name)) return wxString();
  if (name.empty() && !FindName(file, records, storage, count, 1, name)) return wxString();
  return name;
}

}  // namespace

wxString CTTF2SVG::GetFontName(const wxString& path) {
  try {
    wxFile file;
    if (!file.Open(path, wxFile::read)) return wxString();
    return ReadFontName(file);  // the file closes with the object on every way out
  } catch (...) {
    return wxString();
  }
}
