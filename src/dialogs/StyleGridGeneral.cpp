// The first three categories of the named-style editor's grid: "General",
// "Background" and "Border". Each row shows one member of the variant being
// edited and a committed change goes straight back into that member.
#include "controls/ColourPropertyLwr.h"
#include "core/Style.h"
#include "dialogs/StyleGrid.h"
#include "util/Gradients.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <cstdint>
#include <initializer_list>

namespace stylegrid {
namespace {

// CSS cursor keywords, in the order the list has always had (not
// alphabetical: "no-drop" follows "nwse-resize", "inherit" comes last).
// clang-format off
constexpr const char* kCursors[] = {
    "", "alias", "all-scroll", "auto", "cell", "context-menu", "col-resize", "copy", "crosshair",
    "default", "e-resize", "ew-resize", "grab", "grabbing", "help", "move", "n-resize", "ne-resize",
    "nesw-resize", "ns-resize", "nw-resize", "nwse-resize", "no-drop", "none", "not-allowed", "pointer",
    "progress", "row-resize", "s-resize", "se-resize", "sw-resize", "text", "vertical-text", "w-resize",
    "wait", "zoom-in", "zoom-out", "inherit"};
// clang-format on

constexpr const char* kRepeats[] = {"", "no-repeat", "repeat", "repeat-x", "repeat-y", "space", "round"};

constexpr const char* kBorderStyles[] = {"",       "none",   "dotted", "dashed", "solid",
                                         "double", "groove", "ridge",  "inset",  "outset"};

wxString Tr(const char* english) { return wxGetTranslation(wxString::FromUTF8(english)); }

template <size_t N>
wxPGChoices Choices(const char* const (&texts)[N]) {
  wxPGChoices choices;
  for (const char* text : texts) choices.Add(wxString::FromUTF8(text));
  return choices;
}

// An empty first entry as it stands, then the others translated.
wxPGChoices EmptyThenTranslated(std::initializer_list<const char*> texts) {
  wxPGChoices choices;
  choices.Add(wxString());
  for (const char* text : texts) choices.Add(Tr(text));
  return choices;
}

// The 32-bit integer of an integer or choice row's value; wider numbers keep
// their low 32 bits.
std::int32_t IntOf(const wxVariant& value) {
  if (value.GetType() == "longlong") return static_cast<std::int32_t>(value.GetLongLong().GetValue());
  if (value.GetType() == "bool") return value.GetBool() ? 1 : 0;
  return static_cast<std::int32_t>(value.GetLong());
}

// The alpha row of a colour: the colour's own alpha, 0 while it is not set.
int AlphaOf(const wxColour& colour) { return colour.IsOk() ? colour.Alpha() : 0; }

// A new alpha only reaches a colour that is set; the separate alpha number
// follows it so the two never disagree in memory.
void StoreAlpha(wxColour& colour, int& alpha, const wxVariant& value) {
  if (!colour.IsOk()) return;
  const unsigned char a = static_cast<unsigned char>(IntOf(value) & 0xFF);
  colour = wxColour(colour.Red(), colour.Green(), colour.Blue(), a);
  alpha = a;
}

void StoreColour(wxColour& colour, int* alpha, const wxVariant& value) {
  colour = ColourOf(value);
  if (alpha && colour.IsOk()) *alpha = colour.Alpha();
}

// The entries of the "Background Size" list, the first one empty.
wxPGChoices BackgroundSizes() {
  wxPGChoices sizes;
  sizes.Add(wxString());  // an empty text is never looked up: a catalogue maps it to its header
  for (const char* text : {"cover", "contain", "100% 100%", "50px 50px"}) sizes.Add(Tr(text));
  return sizes;
}

// The text of a choice row with free text. The grid hands over a typed text
// as it stands but turns a text that names an entry (in any letter case)
// into the entry's position, which stands for the entry's own text.
wxString EditChoiceText(const wxVariant& value, const wxPGChoices& choices) {
  if (value.GetType() == "long" || value.GetType() == "longlong") {
    const std::int32_t position = IntOf(value);
    return position >= 0 && static_cast<unsigned>(position) < choices.GetCount() ? choices.GetLabel(position)
                                                                                 : wxString();
  }
  return value.GetString();
}

// An integer row with the spin editor, keyed by its English label.
void AppendSpin(wxPropertyGrid& grid, const char* english, int value, const char* help, int max) {
  const wxString key = wxString::FromUTF8(english);
  grid.Append(new wxIntProperty(Label(english), key, value));
  SetHelp(grid, key, help);
  grid.SetPropertyEditor(key, wxPGEditor_SpinCtrl);
  grid.SetPropertyAttribute(key, wxPG_ATTR_MIN, 0);
  grid.SetPropertyAttribute(key, wxPG_ATTR_MAX, max);
}

}  // namespace

void FillGeneral(wxPropertyGrid& grid, const CStyle& v) {
  // The spin editor exists only once registered; registering twice is harmless.
  wxPropertyGrid::RegisterAdditionalEditors();

  AppendCategory(grid, "General");
  grid.Append(new wxStringProperty(Label("Name"), "Name", v.name));
  grid.Append(new wxStringProperty(Label("CustomStyles"), "CustomStyles", v.extraCss));
  wxPGChoices cursors = Choices(kCursors);
  grid.Append(new wxEditEnumProperty(Label("Cursor"), "Cursor", cursors, v.cursor));

  AppendCategory(grid, "Background");
  AppendSpin(grid, "Background Alpha", AlphaOf(v.backgroundColour),
             "Specifies the alpha value of the background color.", 255);
  AppendColour(grid, "Background Color", v.backgroundColour);
  AppendColour(grid, "Background Color (dark-theme)", v.darkBackgroundColour);
  grid.Append(new wxFileProperty(Label("Background Image"), "Background Image", v.backgroundImage));
  wxPGChoices sizes = BackgroundSizes();
  grid.Append(new wxEditEnumProperty(Label("Background Size"), "Background Size", sizes, v.backgroundSize));
  AppendSpin(grid, "Gradient Alpha", AlphaOf(v.gradientColour),
             "Specifies the alpha value of the gradient color.", 255);
  AppendColour(grid, "Gradient Color", v.gradientColour);
  AppendColour(grid, "Gradient Color (dark-theme)", v.darkGradientColour);
  {
    wxPGChoices gradients;
    AddGradientChoices(gradients);
    grid.Append(new wxEnumProperty(Label("Gradient Style"), "Gradient Style", gradients, v.gradientStyle));
  }
  wxPGChoices hAligns = EmptyThenTranslated({"left", "center", "right"});
  grid.Append(
      new wxEnumProperty(Label("Horizontal Alignment"), "Horizontal Alignment", hAligns, v.backgroundHAlign));
  wxPGChoices repeats = Choices(kRepeats);
  grid.Append(new wxEnumProperty(Label("Repeat"), "Repeat", repeats, v.backgroundRepeat));
  wxPGChoices vAligns = EmptyThenTranslated({"top", "middle", "bottom"});
  grid.Append(
      new wxEnumProperty(Label("Vertical Alignment"), "Vertical Alignment", vAligns, v.backgroundVAlign));

  AppendCategory(grid, "Border");
  AppendColour(grid, "Border Color", v.borderColour);
  AppendColour(grid, "Border Color (dark-theme)", v.darkBorderColour);
  AppendSpin(grid, "Border Radius", v.borderRadius, "Specifies the radius of the border.", 500);
  wxPGChoices borderStyles = Choices(kBorderStyles);
  grid.Append(new wxEnumProperty(Label("Border Style"), "Border Style", borderStyles, v.borderStyle));
  grid.Append(new wxStringProperty(Label("Border Width"), "Border Width", v.borderWidth));
}

bool StoreGeneral(CStyle& v, const wxString& key, const wxVariant& value) {
  // "Name" renames the style and all its variants, which only the dialog can
  // reach; it is left to the dialog.
  if (key == "Name") return false;

  // Colour rows: a cleared colour (a null value) stores the colour as not set.
  if (key == "Background Color") {
    StoreColour(v.backgroundColour, &v.backgroundAlpha, value);
  } else if (key == "Border Color") {
    StoreColour(v.borderColour, nullptr, value);
  } else if (key == "Gradient Color") {
    StoreColour(v.gradientColour, &v.gradientAlpha, value);
  } else if (key == "Background Color (dark-theme)") {
    StoreColour(v.darkBackgroundColour, nullptr, value);
  } else if (key == "Gradient Color (dark-theme)") {
    StoreColour(v.darkGradientColour, nullptr, value);
  } else if (key == "Border Color (dark-theme)") {
    StoreColour(v.darkBorderColour, nullptr, value);
  } else if (value.IsNull()) {
    // Any other row left without a value keeps what the variant holds.
    return false;
  } else if (key == "Background Alpha") {
    StoreAlpha(v.backgroundColour, v.backgroundAlpha, value);
  } else if (key == "Background Image") {
    v.backgroundImage = value.GetString();
  } else if (key == "Background Size") {
    v.backgroundSize = EditChoiceText(value, BackgroundSizes());
  } else if (key == "Horizontal Alignment") {
    v.backgroundHAlign = IntOf(value);
  } else if (key == "Repeat") {
    v.backgroundRepeat = IntOf(value);
  } else if (key == "Vertical Alignment") {
    v.backgroundVAlign = IntOf(value);
  } else if (key == "Border Style") {
    v.borderStyle = IntOf(value);
  } else if (key == "Border Width") {
    v.borderWidth = value.GetString();
  } else if (key == "Border Radius") {
    v.borderRadius = IntOf(value);
  } else if (key == "CustomStyles") {
    v.extraCss = value.GetString();
  } else if (key == "Cursor") {
    v.cursor = EditChoiceText(value, Choices(kCursors));
  } else if (key == "Gradient Alpha") {
    StoreAlpha(v.gradientColour, v.gradientAlpha, value);
  } else if (key == "Gradient Style") {
    v.gradientStyle = IntOf(value);
  } else {
    return false;
  }
  return true;
}

}  // namespace stylegrid
