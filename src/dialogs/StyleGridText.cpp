// The "Text", "Shadow", "Text Shadow" and "Text Stroke" rows of the named-style
// editor's property grid, and the part of its change handler that stores them.
#include "core/Style.h"
#include "dialogs/StyleGrid.h"
#include "util/StyleTables.h"
#include "util/TextHelpers.h"
#include "util/gui/DialogHelpers.h"

#include <wx/config.h>
#include <wx/debug.h>
#include <wx/longlong.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

namespace stylegrid {
namespace {

// The entries of the four yes/no rows, in this order; never translated.
const wxString kTrueFalse[] = {wxString(), "true", "false"};

// The sizes offered by "Font Size", in points.
constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                              36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};

// The font list the grid shows, as of its last fill: a committed "Font Family"
// change arrives as the position in that list, and the fonts of the system
// may have changed since, so the position is read against what was shown.
std::vector<wxString>& ShownFonts() {
  static std::vector<wxString> fonts;
  return fonts;
}

// The root-group setting that adds the "Margin" and "Padding" rows; missing
// counts as 0.
bool AdvancedStylesOn() {
  long value = 0;
  if (wxConfigBase* config = wxConfigBase::Get(false)) value = config->Read("/AdvancedStyles", 0L);
  return value != 0;
}

// The fixed-choice row of a text member: the shown entry is the one whose
// text matches, else the empty first entry.
void AppendChoice(wxPropertyGrid& grid, const char* english, wxPGChoices& choices, int position) {
  grid.Append(new wxEnumProperty(Label(english), wxString::FromUTF8(english), choices, position));
}

void AppendTrueFalse(wxPropertyGrid& grid, const char* english, wxPGChoices& choices, const wxString& text) {
  AppendChoice(grid, english, choices, ParseTrueFalse(text));
}

// An integer row with the spin editor, limited to [min, max], named `key` and
// labelled with the translation of `english`.
void AppendSpin(wxPropertyGrid& grid, const wxString& key, const char* english, int value, int min, int max) {
  wxPGProperty* row = grid.Append(new wxIntProperty(Label(english), key, value));
  grid.SetPropertyEditor(row, wxPGEditor_SpinCtrl);
  grid.SetPropertyAttribute(row, wxPG_ATTR_MIN, min);
  grid.SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
}

// A composed, collapsed row ("Margin" or "Padding") whose four editable
// children hold the sides. Only the composed row itself is read-only.
void AppendSides(wxPropertyGrid& grid, const char* english, const wxString& top, const wxString& right,
                 const wxString& bottom, const wxString& left) {
  auto* parent = new wxStringProperty(Label(english), wxString::FromUTF8(english), "<composed>");
  parent->SetFlagRecursively(wxPG_PROP_READONLY, true);
  grid.Append(parent);
  grid.AppendIn(parent, new wxStringProperty(Label("top"), "top", top));
  grid.AppendIn(parent, new wxStringProperty(Label("right"), "right", right));
  grid.AppendIn(parent, new wxStringProperty(Label("bottom"), "bottom", bottom));
  grid.AppendIn(parent, new wxStringProperty(Label("left"), "left", left));
}

// The position a fixed-choice value names; -1 when it names none.
long PositionOf(const wxVariant& value) {
  long position = -1;
  if (value.IsNull() || !value.Convert(&position)) return -1;
  return position;
}

// The text of the chosen entry of a list; false when the value names none.
bool EntryText(const wxVariant& value, const wxString* entries, size_t count, wxString& text) {
  const long position = PositionOf(value);
  if (position < 0 || static_cast<size_t>(position) >= count) return false;
  text = entries[position];
  return true;
}

bool SizeText(const wxVariant& value, wxString& text) {
  const long position = PositionOf(value);
  if (position < 0 || position > static_cast<long>(std::size(kFontSizes))) return false;
  text = position == 0 ? wxString() : wxString::Format("%d", kFontSizes[position - 1]);
  return true;
}

bool FontText(const wxVariant& value, wxString& text) {
  const long position = PositionOf(value);
  const std::vector<wxString>& fonts = ShownFonts();
  if (position < 0 || position > static_cast<long>(fonts.size())) return false;
  text = position == 0 ? wxString() : fonts[position - 1];
  return true;
}

// The integer of an integer row, within the range of a 32-bit int.
bool IntOf(const wxVariant& value, int& number) {
  if (value.IsNull()) return false;
  wxLongLong_t wide = 0;
  if (value.GetType() == "longlong") {
    wide = value.GetLongLong().GetValue();
  } else {
    long narrow = 0;
    if (!value.Convert(&narrow)) return false;
    wide = narrow;
  }
  number = static_cast<int>(std::clamp<wxLongLong_t>(wide, INT_MIN, INT_MAX));
  return true;
}

// Stores a text row's value; a value that is no text leaves the member alone.
void StoreString(wxString& member, const wxVariant& value) {
  if (!value.IsNull()) member = value.GetString();
}

void StoreInt(int& member, const wxVariant& value) {
  int number = 0;
  if (IntOf(value, number)) member = number;
}

}  // namespace

void FillText(wxPropertyGrid& grid, const CStyle& variant) {
  wxPropertyGrid::RegisterAdditionalEditors();  // the spin editor

  // ---- Text
  AppendCategory(grid, "Text");
  wxPGChoices trueFalse;  // one list for the four yes/no rows
  for (const wxString& entry : kTrueFalse) trueFalse.Add(entry);

  AppendTrueFalse(grid, "Bold", trueFalse, variant.bold);
  AppendTrueFalse(grid, "Italic", trueFalse, variant.italic);

  ShownFonts() = GetFontNames();
  wxPGChoices fonts;
  fonts.Add(wxString());
  int fontPosition = 0;
  for (size_t i = 0; i < ShownFonts().size(); ++i) {
    fonts.Add(ShownFonts()[i]);
    if (ShownFonts()[i] == variant.fontFamily) fontPosition = static_cast<int>(i + 1);
  }
  AppendChoice(grid, "Font Family", fonts, fontPosition);

  wxPGChoices sizes;
  sizes.Add(wxString());
  int sizePosition = 0;
  for (size_t i = 0; i < std::size(kFontSizes); ++i) {
    const wxString text = wxString::Format("%d", kFontSizes[i]);
    sizes.Add(text);
    if (text == variant.fontSize) sizePosition = static_cast<int>(i + 1);
  }
  AppendChoice(grid, "Font Size", sizes, sizePosition);

  AppendTrueFalse(grid, "StrikeOut", trueFalse, variant.strikeOut);
  AppendColour(grid, "Text Color", variant.textColour);
  AppendColour(grid, "Text Color (dark-theme)", variant.darkTextColour);
  AppendTrueFalse(grid, "Underline", trueFalse, variant.underline);

  if (AdvancedStylesOn()) {
    AppendSides(grid, "Margin", variant.marginTop, variant.marginRight, variant.marginBottom,
                variant.marginLeft);
    AppendSides(grid, "Padding", variant.paddingTop, variant.paddingRight, variant.paddingBottom,
                variant.paddingLeft);
    grid.Collapse("Margin");
    grid.Collapse("Padding");
  }

  // ---- Shadow (the box shadow)
  AppendCategory(grid, "Shadow");
  AppendColour(grid, "Shadow Color", variant.boxShadowColour, true);
  AppendColour(grid, "Shadow Color (dark-theme)", variant.darkShadowColour);
  AppendSpin(grid, "Shadow Blur", "Shadow Blur", variant.boxShadowBlur, 0, 99);
  AppendSpin(grid, "Offset X", "Offset X", variant.boxShadowOffsetX, -99, 99);
  AppendSpin(grid, "Offset Y", "Offset Y", variant.boxShadowOffsetY, -99, 99);

  // ---- Text Shadow: the labels of "Shadow", keyed with the category
  AppendCategory(grid, "Text Shadow");
  AppendColour(grid, TwinKey("Text Shadow", "Shadow Color"), "Shadow Color", variant.textShadowColour, true);
  AppendColour(grid, TwinKey("Text Shadow", "Shadow Color (dark-theme)"), "Shadow Color (dark-theme)",
               variant.darkTextShadowColour);
  AppendSpin(grid, TwinKey("Text Shadow", "Shadow Blur"), "Shadow Blur", variant.textShadowBlur, 0, 99);
  AppendSpin(grid, TwinKey("Text Shadow", "Offset X"), "Offset X", variant.textShadowOffsetX, -99, 99);
  AppendSpin(grid, TwinKey("Text Shadow", "Offset Y"), "Offset Y", variant.textShadowOffsetY, -99, 99);

  // ---- Text Stroke
  AppendCategory(grid, "Text Stroke");
  AppendColour(grid, "Stroke Color", variant.strokeColour, true);
  AppendColour(grid, "Stroke Color (dark-theme)", variant.darkStrokeColour);
  AppendSpin(grid, "Stroke Width", "Stroke Width", variant.strokeWidth, 0, 99);
}

bool StoreText(CStyle& variant, const wxString& key, const wxVariant& value) {
  // The yes/no rows and the two lists store the text of the chosen entry.
  struct TrueFalseRow {
    const char* key;
    wxString CStyleValues::*member;
  };
  static const TrueFalseRow kTrueFalseRows[] = {{"Bold", &CStyleValues::bold},
                                                {"Italic", &CStyleValues::italic},
                                                {"StrikeOut", &CStyleValues::strikeOut},
                                                {"Underline", &CStyleValues::underline}};
  for (const TrueFalseRow& row : kTrueFalseRows) {
    if (key != row.key) continue;
    wxString text;
    if (EntryText(value, kTrueFalse, std::size(kTrueFalse), text)) variant.*row.member = text;
    return true;
  }
  if (key == "Font Family") {
    wxString text;
    if (FontText(value, text)) variant.fontFamily = text;
    return true;
  }
  if (key == "Font Size") {
    wxString text;
    if (SizeText(value, text)) variant.fontSize = text;
    return true;
  }

  // The sides of "Margin" and "Padding", stored as typed.
  struct SideRow {
    const char* key;  // "<parent>.<child>", as the grid names a child row
    wxString CStyleValues::*member;
  };
  static const SideRow kSideRows[] = {
      {"Margin.left", &CStyleValues::marginLeft},     {"Margin.top", &CStyleValues::marginTop},
      {"Margin.right", &CStyleValues::marginRight},   {"Margin.bottom", &CStyleValues::marginBottom},
      {"Padding.left", &CStyleValues::paddingLeft},   {"Padding.top", &CStyleValues::paddingTop},
      {"Padding.right", &CStyleValues::paddingRight}, {"Padding.bottom", &CStyleValues::paddingBottom}};
  for (const SideRow& row : kSideRows) {
    if (key != row.key) continue;
    StoreString(variant.*row.member, value);
    return true;
  }

  if (key == "Text Color") {
    variant.textColour = ColourOf(value);
    return true;
  }
  if (key == "Text Color (dark-theme)") {
    variant.darkTextColour = ColourOf(value);
    return true;
  }

  // The "Shadow" rows and their "Text Shadow" twins.
  struct ColourRow {
    const char* key;
    wxColour CStyleValues::*member;
  };
  static const ColourRow kShadowColours[] = {
      {"Shadow Color", &CStyleValues::boxShadowColour},
      {"Shadow Color (dark-theme)", &CStyleValues::darkShadowColour},
      {"Text Shadow.Shadow Color", &CStyleValues::textShadowColour},
      {"Text Shadow.Shadow Color (dark-theme)", &CStyleValues::darkTextShadowColour}};
  for (const ColourRow& row : kShadowColours) {
    if (key != row.key) continue;
    variant.*row.member = ColourOf(value);
    return true;
  }
  struct IntRow {
    const char* key;
    int CStyleValues::*member;
  };
  static const IntRow kShadowNumbers[] = {{"Shadow Blur", &CStyleValues::boxShadowBlur},
                                          {"Offset X", &CStyleValues::boxShadowOffsetX},
                                          {"Offset Y", &CStyleValues::boxShadowOffsetY},
                                          {"Text Shadow.Shadow Blur", &CStyleValues::textShadowBlur},
                                          {"Text Shadow.Offset X", &CStyleValues::textShadowOffsetX},
                                          {"Text Shadow.Offset Y", &CStyleValues::textShadowOffsetY}};
  for (const IntRow& row : kShadowNumbers) {
    if (key != row.key) continue;
    StoreInt(variant.*row.member, value);
    return true;
  }

  if (key == "Stroke Color") {
    variant.strokeColour = ColourOf(value);
    return true;
  }
  if (key == "Stroke Color (dark-theme)") {
    variant.darkStrokeColour = ColourOf(value);
    return true;
  }
  if (key == "Stroke Width") {
    StoreInt(variant.strokeWidth, value);
    return true;
  }
  return false;
}

}  // namespace stylegrid
