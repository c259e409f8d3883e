#pragma once
// Helpers shared by the dialogs, menus and property grids built in code.

#include <wx/arrstr.h>
#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <vector>

class wxItemContainer;
class wxListCtrl;
class wxPropertyGrid;
class wxWindow;

// Collects the face names of the installed fonts.
class CLoomFontEnumerator : public wxFontEnumerator {
 public:
  bool OnFacename(const wxString& facename) override;
  const wxArrayString& GetFaceNames() const { return m_faceNames; }

 private:
  wxArrayString m_faceNames;
};

// Adds the right-aligned Cancel and OK row at the foot of a dialog (Cancel,
// then OK at the right edge, 6 pixels apart) and makes OK the default
// button. Answers the row.
wxSizer* CreateOkCancelButtons(wxWindow* parent, wxSizer* sizer, int flags);

// Makes the first column of a report list as wide as its widest entry (or
// its header) and at least as wide as the list's visible area, so that no
// name is cut; KeepListColumnFitted does so again whenever the list is
// resized.
void FitListColumn(wxListCtrl* list);
void KeepListColumnFitted(wxListCtrl* list);

// Appends a menu item; an empty help text becomes the label without "&" and
// "...", which the status bar shows while the item is highlighted.
wxMenuItem* AppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help,
                           int unused = 0, wxItemKind kind = wxITEM_NORMAL);
wxMenuItem* AppendMenuItemEx(wxMenu* menu, int id, const wxString& label, const wxString& help,
                             int unused1 = 0, int unused2 = 0, wxItemKind kind = wxITEM_NORMAL);

// The help text AppendMenuItem derives from a label.
wxString MenuHelpFromLabel(const wxString& label);

// Hides or shows the child property subName of the property name, with its
// own children. False when either is not found.
bool HideSubProperty(wxPropertyGrid* grid, const wxString& name, const wxString& subName, bool hide);

// Appends the face names of every installed font to a list or combo control.
// False, and nothing appended, when no face was found.
bool FillFontFaceNames(wxItemContainer* control);

// The font names the program offers for text: the installed faces (only the
// web-safe ones while the "WebSafeFonts" setting is on, its default),
// ascending and without duplicates. Gathered anew on every call.
std::vector<wxString> GetFontNames();
