#include "util/FontFace.h"

#include <wx/file.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <string>

namespace {

// Releases the FreeType objects of one read.
class CFreeTypeFace {
 public:
  ~CFreeTypeFace() {
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
  }
  bool Open(const wxString& path) {
    if (FT_Init_FreeType(&m_library) != 0) {
      m_library = nullptr;
      return false;
    }
    if (FT_New_Face(m_library, path.fn_str(), 0, &m_face) != 0) {
      m_face = nullptr;
      return false;
    }
    return true;
  }
  FT_Face Face() const { return m_face; }

 private:
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
};

// The version field of the offset table: only TrueType outlines (00 01 00 00)
// are read, as the glyph-to-outline code needs them.
bool HasTrueTypeVersion(const wxString& path) {
  wxFile file;
  if (!wxFile::Exists(path) || !file.Open(path)) return false;
  unsigned char version[4] = {};
  if (file.Read(version, 4) != 4) return false;
  return version[0] == 0 && version[1] == 1 && version[2] == 0 && version[3] == 0;
}

// The text of one name record. UTF-16 records (Unicode and Windows platforms)
// are decoded; others are 8-bit UTF-8 text up to their first zero byte.
wxString DecodeName(const FT_SfntName& name) {
  if (name.platform_id == TT_PLATFORM_APPLE_UNICODE || name.platform_id == TT_PLATFORM_MICROSOFT) {
    std::u16string units;
    for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
      units.push_back(static_cast<char16_t>((name.string[i] << 8) | name.string[i + 1]));
    // UTF-16 to wide text, pairing surrogates.
    wxString text;
    for (size_t i = 0; i < units.size(); ++i) {
      char32_t c = units[i];
      if (c == 0) break;
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
          units[i + 1] < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
        ++i;
      }
      text += wxUniChar(static_cast<unsigned>(c));
    }
    return text;
  }
  std::string bytes;
  for (FT_UInt i = 0; i < name.string_len && name.string[i] != 0; ++i)
    bytes.push_back(static_cast<char>(name.string[i]));
  wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  if (text.empty() && !bytes.empty()) text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
  return text;
}

wxString FirstName(FT_Face face, FT_UShort nameId) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameId) continue;
    wxString text = DecodeName(name);
    if (!text.empty()) return text;
  }
  return wxString();
}

}  // namespace

wxString ReadFontFaceName(const wxString& path) {
  if (!HasTrueTypeVersion(path)) return wxString();
  CFreeTypeFace font;
  if (!font.Open(path) || !FT_IS_SFNT(font.Face())) return wxString();
  wxString name = FirstName(font.Face(), TT_NAME_ID_FULL_NAME);
  if (name.empty()) name = FirstName(font.Face(), TT_NAME_ID_FONT_FAMILY);
  return name;
}
