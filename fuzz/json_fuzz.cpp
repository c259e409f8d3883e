// Fuzz target of the JSON reader. The first byte picks how the bytes become a
// wide text; the rest is the text. The element tree is walked and every name
// and value decoded. A failure must leave an empty document. Text that is
// UTF-8 must read the same from its bytes (ParseJSONUtf8) as from the wide
// string, and bytes that are not must be refused there.

#include "util/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

bool SameTree(const CXmlElement& a, const CXmlElement& b) {
  if (a.m_name != b.m_name || a.m_value != b.m_value || a.m_children.size() != b.m_children.size()) return false;
  for (size_t i = 0; i < a.m_children.size(); ++i)
    if (!SameTree(*a.m_children[i], *b.m_children[i])) return false;
  return true;
}

// Well-formed UTF-8 as the Unicode standard's table of byte sequences gives
// it: no overlong forms, no surrogates, nothing above U+10FFFF. (The wide
// conversion is laxer: it takes overlong three-byte forms and surrogates.)
bool WellFormedUtf8(const uint8_t* b, size_t n) {
  for (size_t i = 0; i < n;) {
    const uint8_t c = b[i];
    size_t extra = 0;
    uint8_t low = 0x80, high = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + extra >= n) return false;
    if (b[i + 1] < low || b[i + 1] > high) return false;
    for (size_t k = 2; k <= extra; ++k)
      if (b[i + k] < 0x80 || b[i + k] > 0xBF) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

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

  const wxString fromUtf8 = wxString::FromUTF8(text, len);
  CXmlDocument bytesDoc;
  const int bytesRc = bytesDoc.ParseJSONUtf8(std::string_view(text, len));
  if (WellFormedUtf8(reinterpret_cast<const uint8_t*>(text), len)) {
    CXmlDocument wideDoc;
    const int wideRc = wideDoc.ParseJSON(fromUtf8);
    if (wideRc != bytesRc) abort();
    // The tree is compared when its depth is bounded; SameTree recurses.
    if (bytesRc == kJsonOk && len < 4096 && !SameTree(wideDoc.m_root, bytesDoc.m_root)) abort();
  } else if (bytesRc != kJsonInvalid) {
    abort();
  }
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
