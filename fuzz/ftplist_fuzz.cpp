// Fuzz target of the FTP listing-line reader: any text a server sends must
// give a valid date and never read outside the line.

#include "util/Network.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static wxInitializer init;
  static wxLogNull quiet;
  wxString line = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  if (line.empty() && size > 0) line = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
  wxString name;
  bool isFolder = false;
  unsigned permissions = 0;
  int64_t size64 = 0;
  wxDateTime modified;
  ParseFtpListLine(line, name, isFolder, permissions, size64, modified);
  if (!modified.IsValid() || permissions > 0x777 || size64 < 0) abort();
  return 0;
}
