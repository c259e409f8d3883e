// Fuzz target of the JSON reader. The first byte picks how the bytes become a
// wide text; the rest is the text. The element tree is walked and every name
// and value decoded. A failure must leave an empty document.

#include "util/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const size_t len = size - 1;
  wxString input = (data[0] & 1) ? wxString::From8BitData(text, len) : wxString::FromUTF8(text, len);
  if (input.empty() && len) input = wxString::From8BitData(text, len);

  CXmlDocument doc;
  const int rc = doc.ParseJSON(input);
  if (rc != kJsonOk) {
    if (rc != kJsonInvalid && rc != kJsonIncomplete && rc != kJsonTooDeep) abort();
    if (!doc.m_root.m_name.empty() || !doc.m_root.m_children.empty()) abort();
    return 0;
  }
  std::vector<CXmlElement*> stack{&doc.m_root};
  size_t valueChars = 0;
  while (!stack.empty()) {
    CXmlElement* e = stack.back();
    stack.pop_back();
    (void)CXmlDocument::DecodeJsonString(e->m_name);
    (void)CXmlDocument::GetValue(e);
    valueChars += CXmlDocument::GetJsonValue(e).length();
    for (CXmlElement* c = CXmlDocument::GetFirstChild(e); c; c = CXmlDocument::GetNextChild(e))
      stack.push_back(c);
  }
  // Each token is converted at most once and decoding never lengthens it, so
  // the decoded values together fit in the text.
  if (valueChars > input.length()) abort();
  return 0;
}
