// Helpers shared by the row groups of the named-style editor's property grid.
#include "controls/ColourPropertyLwr.h"
#include "dialogs/StyleGrid.h"

#include <cstdint>

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace stylegrid {

wxString Label(const char* english) { return wxGetTranslation(wxString::FromUTF8(english)); }

wxString TwinKey(const char* category, const char* english) {
  return wxString::FromUTF8(category) + "." + wxString::FromUTF8(english);
}

void AppendCategory(wxPropertyGrid& grid, const char* key) {
  grid.Append(new wxPropertyCategory(Label(key), wxString::FromUTF8(key)));
}

wxPGProperty* AppendColour(wxPropertyGrid& grid, const wxString& key, const char* english,
                           const wxColour& colour, bool keepUnset) {
  // The colour property cannot start from the null colour; an unset colour
  // starts from white and is then made unspecified (an empty cell).
  const bool set = colour.IsOk();
  auto* property = new wxColourPropertyLwr(Label(english), key, set ? colour : *wxWHITE);
  // Emptying the cell clears the colour (the value becomes unspecified).
  property->SetAutoUnspecified(true);
  if (!set && !keepUnset) property->SetValueToUnspecified();
  return grid.Append(property);
}

wxPGProperty* AppendColour(wxPropertyGrid& grid, const char* english, const wxColour& colour,
                           bool keepUnset) {
  return AppendColour(grid, wxString::FromUTF8(english), english, colour, keepUnset);
}

void SetHelp(wxPropertyGrid& grid, const wxString& key, const char* help) {
  if (wxPGProperty* property = grid.GetPropertyByName(key))
    grid.SetPropertyHelpString(property, wxGetTranslation(wxString::FromUTF8(help)));
}

wxColour ColourOf(const wxVariant& value) {
  if (value.IsNull()) return wxNullColour;
  if (value.GetType() == "wxColourPropertyValue") {
    wxColourPropertyValue cpv;
    cpv << value;
    return cpv.m_colour;
  }
  if (value.GetType() == "wxColour") {
    wxColour colour;
    colour << value;
    return colour;
  }
  return wxNullColour;
}

bool LowInt32(const wxVariant& value, int& out) {
  const wxString type = value.GetType();
  std::uint64_t bits;
  if (type == "long")
    bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value.GetLong()));
  else if (type == "longlong")
    bits = static_cast<std::uint64_t>(value.GetLongLong().GetValue());
  else if (type == "ulonglong")
    bits = static_cast<std::uint64_t>(value.GetULongLong().GetValue());
  else
    return false;
  out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xffffffffu));
  return true;
}

}  // namespace stylegrid
