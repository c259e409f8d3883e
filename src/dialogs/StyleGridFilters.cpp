// The "Filter" and "Backdrop Filter" categories of the named-style grid: one
// integer spin row per CSS filter function, the same eight labels in both
// categories. The rows share their names, so the change step tells the two
// sets apart by the category that holds the changed row.
#include <wx/debug.h>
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

struct FilterRow {
  const char* label;
  int max;  // the bottom of every range is 0
};

// In the order of the members of a filter set (CStyleValues::filter).
constexpr FilterRow kFilterRows[CStyleValues::kFilters] = {
    {"blur", 99},        {"brightness", 200}, {"contrast", 200}, {"grayscale", 100},
    {"hue-rotate", 360}, {"invert", 100},     {"saturate", 200}, {"sepia", 100},
};

// Appends the eight rows of one set. Each row is addressed by name right
// after it is appended: the name index holds the row appended last, so the
// second pass reaches its own rows, not those of the first.
void AppendFilterSet(wxPropertyGrid& grid, const std::array<int, CStyleValues::kFilters>& set) {
  for (int i = 0; i < CStyleValues::kFilters; ++i) {
    const wxString name = Label(kFilterRows[i].label);
    grid.Append(new wxIntProperty(name, wxPG_LABEL, set[i]));
    grid.SetPropertyEditor(name, wxPGEditor_SpinCtrl);
    grid.SetPropertyAttribute(name, wxPG_ATTR_MIN, 0L);
    grid.SetPropertyAttribute(name, wxPG_ATTR_MAX, static_cast<long>(kFilterRows[i].max));
  }
}

}  // namespace

void FillFilters(wxPropertyGrid& grid, const CStyle& variant) {
  // The spin editor exists only once registered; registering twice is harmless.
  wxPropertyGrid::RegisterAdditionalEditors();
  AppendCategory(grid, "Filter");
  AppendFilterSet(grid, variant.filter);
  AppendCategory(grid, "Backdrop Filter");
  CDuplicateRowNames twins;  // the backdrop rows repeat the filter rows' names
  AppendFilterSet(grid, variant.backdropFilter);
}

bool StoreFilters(CStyle& variant, const wxString& name, const wxString& category, const wxVariant& value) {
  for (int i = 0; i < CStyleValues::kFilters; ++i) {
    if (!Is(name, kFilterRows[i].label)) continue;
    // A row of ours: a value that is not a number (an emptied cell) stores
    // nothing, and the old number stays.
    int number = 0;
    if (value.IsNull() || !LowInt32(value, number)) return true;
    auto& set = Is(category, "Filter") ? variant.filter : variant.backdropFilter;
    set[i] = number;
    return true;
  }
  return false;
}

}  // namespace stylegrid
