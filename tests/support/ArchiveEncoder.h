#pragma once
// An encoder of archive items written from the byte layout alone (tag byte,
// big-endian payload), never through the archive class: record tests build
// the bytes they expect with it, so a field-order slip in a record shows.

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace loomtest {

struct ArchiveEncoder {
  std::vector<unsigned char> b{0, 0, 0, 0, 0, 0, 0, 1};  // empty header, version 1

  void U32(wxUint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
  }
  void Int(int v) {
    b.push_back('i');
    b.push_back(4);
    U32(static_cast<wxUint32>(v));
  }
  void Bool(bool v) {
    b.push_back('b');
    b.push_back(v ? 1 : 0);
  }
  void Byte(unsigned char v) {
    b.push_back('c');
    b.push_back(v);
  }
  // A string as 16-bit units; characters above U+FFFF as surrogate pairs.
  void Str(const std::u16string& units) {
    b.push_back('s');
    U32(static_cast<wxUint32>(units.size()));
    for (char16_t u : units) {
      b.push_back(static_cast<unsigned char>(u >> 8));
      b.push_back(static_cast<unsigned char>(u & 0xFF));
    }
  }
  void Str(const wxString& s) {
    std::u16string units;
    for (wxUniChar c : s) {
      const wxUint32 cp = c.GetValue();
      if (cp > 0xFFFF) {
        units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        units.push_back(static_cast<char16_t>(cp));
      }
    }
    Str(units);
  }
  void Str(const char16_t* units) { Str(std::u16string(units)); }
  // The colour record: valid flag, then red, green and blue.
  void Colour(const wxColour& c) {
    Bool(c.IsOk());
    Byte(c.IsOk() ? c.Red() : 0);
    Byte(c.IsOk() ? c.Green() : 0);
    Byte(c.IsOk() ? c.Blue() : 0);
  }
  // A colour stored with its alpha: valid flag, then red, green, blue, alpha.
  void Rgba(int r, int g, int bl, int a) {
    Bool(true);
    Byte(static_cast<unsigned char>(r));
    Byte(static_cast<unsigned char>(g));
    Byte(static_cast<unsigned char>(bl));
    Byte(static_cast<unsigned char>(a));
  }
  void NoColour() {
    Bool(false);
    Byte(0), Byte(0), Byte(0), Byte(0);
  }
  void Enter() { b.push_back('<'); }
  void Leave() { b.push_back('>'); }
  void Raw(const std::vector<unsigned char>& bytes) { b.insert(b.end(), bytes.begin(), bytes.end()); }
};

}  // namespace loomtest
