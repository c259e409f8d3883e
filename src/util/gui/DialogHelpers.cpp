#include "util/gui/DialogHelpers.h"

#include "util/StyleTables.h"

#include <wx/config.h>
#include <wx/button.h>
#include <wx/ctrlsub.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/toplevel.h>

#include <algorithm>

bool CLoomFontEnumerator::OnFacename(const wxString& facename) {
  m_faceNames.Add(facename);
  return true;
}

wxSizer* CreateOkCancelButtons(wxWindow* parent, wxSizer* sizer, int flags) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(row, 0, flags | wxEXPAND, 5);
  row->AddStretchSpacer(1);
  auto* cancel = new wxButton(parent, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
  row->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, parent->FromDIP(6));
  auto* ok = new wxButton(parent, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "button");
  row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, parent->FromDIP(6));
  ok->SetDefault();
  return row;
}

void FitListColumn(wxListCtrl* list) {
  if (!list || list->GetColumnCount() < 1) return;
  // The text plus the room the list keeps on either side of it.
  const int padding = list->FromDIP(16);
  wxListItem header;
  header.SetMask(wxLIST_MASK_TEXT);
  list->GetColumn(0, header);
  int width = list->GetTextExtent(header.GetText()).x + padding;
  for (long row = 0; row < list->GetItemCount(); ++row)
    width = std::max(width, list->GetTextExtent(list->GetItemText(row)).x + padding);
  width = std::max(width, list->GetClientSize().x);
  if (list->GetColumnWidth(0) != width) list->SetColumnWidth(0, width);
}

void KeepListColumnFitted(wxListCtrl* list) {
  if (!list) return;
  list->Bind(wxEVT_SIZE, [list](wxSizeEvent& event) {
    event.Skip();
    FitListColumn(list);
  });
  FitListColumn(list);
}

wxString MenuHelpFromLabel(const wxString& label) {
  wxString help = label;
  help.Replace("&", "");
  help.Replace("...", "");
  return help;
}

wxMenuItem* AppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, int,
                           wxItemKind kind) {
  return menu->Append(id, label, help.empty() ? MenuHelpFromLabel(label) : help, kind);
}

wxMenuItem* AppendMenuItemEx(wxMenu* menu, int id, const wxString& label, const wxString& help, int, int,
                             wxItemKind kind) {
  return AppendMenuItem(menu, id, label, help, 0, kind);
}

bool HideSubProperty(wxPropertyGrid* grid, const wxString& name, const wxString& subName, bool hide) {
  if (!grid) return false;
  wxPGProperty* prop = grid->GetPropertyByName(name);
  if (!prop) return false;
  wxPGProperty* sub = prop->GetPropertyByName(subName);
  if (!sub) return false;
  grid->HideProperty(sub, hide, wxPG_RECURSE);
  return true;
}

bool FillFontFaceNames(wxItemContainer* control) {
  CLoomFontEnumerator enumerator;
  enumerator.EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
  const wxArrayString& names = enumerator.GetFaceNames();
  if (names.empty() || !control) return false;
  for (const auto& n : names) control->Append(n);
  return true;
}

std::vector<wxString> GetFontNames() {
  bool webSafeOnly = true;
  if (wxConfigBase* config = wxConfigBase::Get(false)) webSafeOnly = config->ReadBool("/WebSafeFonts", true);
  CLoomFontEnumerator enumerator;
  enumerator.EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
  std::vector<wxString> names;
  for (const wxString& face : enumerator.GetFaceNames()) {
    if (!webSafeOnly || IsWebSafeFont(face)) names.push_back(face);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}
