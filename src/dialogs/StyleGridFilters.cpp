// The "Filter" and "Backdrop Filter" categories of the named-style grid: one
// integer spin row per CSS filter function, the same eight labels in both
// categories. The "Filter" rows are keyed by their labels ("blur"), the
// backdrop rows by their labels prefixed with their category
// ("Backdrop Filter.blur"), so every row has a name of its own.
#include <wx/longlong.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <array>
#include <cstdint>

#include "core/Style.h"
#include "dialogs/StyleGrid.h"

namespace stylegrid {
namespace {

constexpr const char* kBackdrop = "Backdrop Filter";

struct FilterRow {
  const char* label;  // English; also the key of the "Filter" row
  int max;            // the bottom of every range is 0
};

// In the order of the members of a filter set (CStyleValues::filter).
constexpr FilterRow kFilterRows[CStyleValues::kFilters] = {
    {"blur", 99},        {"brightness", 200}, {"contrast", 200}, {"grayscale", 100},
    {"hue-rotate", 360}, {"invert", 100},     {"saturate", 200}, {"sepia", 100},
};

// The key of row `i` of the filter set, or of the backdrop set.
wxString KeyOf(int i, bool backdrop) {
  return backdrop ? TwinKey(kBackdrop, kFilterRows[i].label) : wxString::FromUTF8(kFilterRows[i].label);
}

// Appends the eight rows of one set.
void AppendFilterSet(wxPropertyGrid& grid, const std::array<int, CStyleValues::kFilters>& set,
                     bool backdrop) {
  for (int i = 0; i < CStyleValues::kFilters; ++i) {
    const wxString key = KeyOf(i, backdrop);
    grid.Append(new wxIntProperty(Label(kFilterRows[i].label), key, set[i]));
    grid.SetPropertyEditor(key, wxPGEditor_SpinCtrl);
    grid.SetPropertyAttribute(key, wxPG_ATTR_MIN, 0L);
    grid.SetPropertyAttribute(key, wxPG_ATTR_MAX, static_cast<long>(kFilterRows[i].max));
  }
}

}  // namespace

void FillFilters(wxPropertyGrid& grid, const CStyle& variant) {
  // The spin editor exists only once registered; registering twice is harmless.
  wxPropertyGrid::RegisterAdditionalEditors();
  AppendCategory(grid, "Filter");
  AppendFilterSet(grid, variant.filter, false);
  AppendCategory(grid, kBackdrop);
  AppendFilterSet(grid, variant.backdropFilter, true);
}

bool StoreFilters(CStyle& variant, const wxString& key, const wxVariant& value) {
  for (bool backdrop : {false, true})
    for (int i = 0; i < CStyleValues::kFilters; ++i) {
      if (key != KeyOf(i, backdrop)) continue;
      // A row of ours: a value that is not a number (an emptied cell) stores
      // nothing, and the old number stays.
      int number = 0;
      if (value.IsNull() || !LowInt32(value, number)) return true;
      (backdrop ? variant.backdropFilter : variant.filter)[i] = number;
      return true;
    }
  return false;
}

}  // namespace stylegrid
