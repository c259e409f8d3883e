// Fuzz target of the link-field helpers publishing uses (util/Links.h): the
// input is a stored link and a path or title (the first byte gives the rel
// flags, the text after it is split at the first line feed). The wrapped
// address is taken out, a file link made in its place and read back, and the
// HTML helpers run over the text. Nothing may crash, and a file link made
// from a plain path must give that path back.

#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "util/Links.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)loomfuzz::RunFolder();
  if (size == 0) return 0;
  const int relFlags = data[0] & 31;
  wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data + 1), size - 1);
  if (text.empty() && size > 1)
    text = wxString::From8BitData(reinterpret_cast<const char*>(data + 1), size - 1);
  const wxString link = text.BeforeFirst('\n');
  const wxString other = text.AfterFirst('\n');

  (void)IsHttpUrl(link);
  (void)IsFileUrl(link);
  (void)GetLinkUrl(link);
  (void)GetLinkFilePath(link);
  wxString fileLink = link;
  MakeFileLink(fileLink, other);
  (void)GetLinkUrl(fileLink);
  (void)GetLinkFilePath(fileLink);
  wxString plain;
  MakeFileLink(plain, "/site/a.png");
  if (GetLinkFilePath(plain) != "/site/a.png") std::abort();

  CFileReferenceList references;
  AddFileReference(fileLink, references, true);
  AddFileReference(text, references, false);
  wxArrayString classes;
  CollectLinkClasses(text, classes);
  (void)GetYouTubeVideoId(link);
  wxString attributes;
  AppendRelAttribute(attributes, relFlags);
  AppendSizeAttributes(attributes, static_cast<int>(size), -relFlags);
  AppendTitleAttributes(attributes, other);
  return 0;
}
