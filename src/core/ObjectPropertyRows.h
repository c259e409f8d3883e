#pragma once
// The rows of a page object's property grid, as one table per class.
//
// Every row has an untranslated key, which is the property's name in the grid
// (unique in the grid, so the grid's own duplicate-name check stays on), and
// an English label, whose translation the grid shows. Filling, writing back
// and enabling find a row only by its key, so no translation can break them.
//
// CLoomObject::GetPropertyRows answers the table of the object's class; a
// derived kind answers its base's rows followed by its own
// (JoinPropertyRows), so the fill shows the base's rows first.

#include <wx/string.h>

#include <functional>
#include <vector>

class CLoomObject;
class wxPGProperty;
class wxPropertyGrid;

struct CObjectPropertyRow {
  // Appends the row (or category) to the grid, named `key`, labelled `label`
  // and showing the object's value; answers the appended property, or null
  // when the object has no such row (it is left out).
  using Fill = std::function<wxPGProperty*(const CLoomObject& object, wxPropertyGrid& grid,
                                           const wxString& key, const wxString& label)>;
  // Stores the row's value (a change of a part arrives as its row) back into
  // the object; false when the row is not taken as a change of the object.
  using Store =
      std::function<bool(CLoomObject& object, wxPGProperty& property, const CObjectPropertyRow& row)>;

  const char* key = "";    // the property's name: untranslated, unique in the grid
  const char* label = "";  // English; the grid shows its translation
  Fill fill;
  Store store;                 // empty for rows that store nothing (categories)
  int min = 0, max = 0;        // an integer row's range when min < max (spin editor, clamping)
  const char* help = nullptr;  // English help text, shown translated; null for none

  bool HasRange() const { return min < max; }
  // `value` clamped into the row's range (unchanged without a range).
  long Clamp(long value) const;
};

using CObjectPropertyRows = std::vector<CObjectPropertyRow>;

// The rows of `base`, then `extra`: the table of a derived kind.
CObjectPropertyRows JoinPropertyRows(const CObjectPropertyRows& base, const CObjectPropertyRows& extra);
// The row of that key in the table; null when it has none.
const CObjectPropertyRow* FindPropertyRow(const CObjectPropertyRows& rows, const wxString& key);
