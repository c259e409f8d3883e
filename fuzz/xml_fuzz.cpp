// Fuzz target of the XML parser and the operations that follow a load. The
// first byte picks the mode (keep-white-space flag, how the bytes become a
// wide text); the rest is the text. The tree is then walked, searched,
// written, parsed again from its own output, and pruned. Nothing may crash or
// leak, and every element the walk met must be found again for deletion.

#include "util/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

size_t CountElements(CXmlElement* root) {
  size_t n = 0;
  std::vector<CXmlElement*> stack{root};
  while (!stack.empty()) {
    CXmlElement* e = stack.back();
    stack.pop_back();
    ++n;
    for (CXmlElement* c : e->m_children) stack.push_back(c);
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t len = size - 1;
  wxString input = (mode & 2) ? wxString::From8BitData(text, len) : wxString::FromUTF8(text, len);
  if (input.empty() && len) input = wxString::From8BitData(text, len);

  CXmlDocument doc;
  doc.m_keepWhiteSpace = (mode & 1) != 0;
  doc.Parse(input);
  (void)doc.GetParseError();

  // Walk every element as a data-file reader does.
  std::vector<CXmlElement*> stack{&doc.m_root};
  CXmlElement* some = nullptr;
  while (!stack.empty()) {
    CXmlElement* e = stack.back();
    stack.pop_back();
    (void)CXmlDocument::GetValue(e);
    (void)e->GetAttributeDecoded(e->m_attrNames.empty() ? wxString("x") : e->m_attrNames[0]);
    (void)CXmlDocument::FindChild(e, e->m_name);
    while (CXmlDocument::FindNextChild(e)) {
    }
    for (CXmlElement* c = CXmlDocument::GetFirstChild(e); c; c = CXmlDocument::GetNextChild(e)) {
      stack.push_back(c);
      if (!some || (mode & 4)) some = c;
    }
  }

  // Write and read back (names the parser cannot take back, such as "!x",
  // may reshape the second tree: no equality is asked for).
  const wxString out = doc.ToString();
  (void)CXmlDocument::Escape(out, (mode & 8) != 0);
  CXmlDocument again;
  again.Parse(out);
  (void)again.ToString();

  if (some) {
    if (!doc.DeleteElement(some)) abort();  // every walked element is found
  }
  CXmlDocument::SetChildValue(&doc.m_root, "added", input.Left(16), input.Mid(16, 32));
  (void)CountElements(&doc.m_root);
  (void)doc.ToString();
  return 0;
}
