#pragma once
// French translations for a test, from a catalogue built in memory (no
// catalogue file): while a CTestTranslations lives, wxGetTranslation answers
// the given texts' translations. `Installed()` is false (and nothing changes)
// when the program already has translations installed.

#include <wx/intl.h>
#include <wx/translation.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace loomtest {

// A message catalogue in the binary layout gettext's tools write.
inline std::string MoCatalogue(const std::map<std::string, std::string>& entries) {
  std::map<std::string, std::string> all = entries;
  all[""] = "Content-Type: text/plain; charset=UTF-8\n";
  const auto n = static_cast<std::uint32_t>(all.size());
  std::string out;
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const std::uint32_t originals = 28, translations = originals + 8 * n, strings = translations + 8 * n;
  u32(0x950412de);
  u32(0);
  u32(n);
  u32(originals);
  u32(translations);
  u32(0);
  u32(strings);
  std::string text;
  std::string tables[2];
  auto add = [&](std::string& table, const std::string& str) {
    const std::uint32_t len = str.size(), off = strings + text.size();
    for (std::uint32_t v : {len, off})
      for (int i = 0; i < 4; ++i) table.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    text += str;
    text.push_back('\0');
  };
  for (const auto& [id, str] : all) add(tables[0], id);
  for (const auto& [id, str] : all) add(tables[1], str);
  return out + tables[0] + tables[1] + text;
}

class CMemoryLoader : public wxTranslationsLoader {
 public:
  explicit CMemoryLoader(std::string mo) : m_mo(std::move(mo)) {}
  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
    return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_mo.data(), m_mo.size()), domain);
  }
  wxArrayString GetAvailableTranslations(const wxString&) const override {
    wxArrayString langs;
    langs.Add("fr");
    return langs;
  }

 private:
  std::string m_mo;
};

class CTestTranslations {
 public:
  explicit CTestTranslations(const std::map<std::string, std::string>& french) {
    if (wxTranslations::Get()) return;
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    m_owned = true;
    translations->SetLoader(new CMemoryLoader(MoCatalogue(french)));
    translations->SetLanguage("fr");
    m_installed = translations->AddCatalog("loomtest");
  }
  ~CTestTranslations() {
    if (m_owned) wxTranslations::Set(nullptr);
  }
  CTestTranslations(const CTestTranslations&) = delete;
  CTestTranslations& operator=(const CTestTranslations&) = delete;

  bool Installed() const { return m_installed; }

 private:
  bool m_owned = false;      // installed by this object, removed with it
  bool m_installed = false;  // and the catalogue loaded
};

}  // namespace loomtest
