#include "util/gui/DialogHelpers.h"

#include "util/StyleTables.h"

#include <wx/config.h>
#include <wx/button.h>
#include <wx/ctrlsub.h>
#include <wx/propgrid/propgrid.h>
#include <wx/toplevel.h>

#include <algorithm>

bool CLoomFontEnumerator::OnFacename(const wxString& facename) {
  m_faceNames.Add(facename);
  return true;
}

void CreateOkCancelButtons(wxWindow* parent, wxSizer* sizer, int flags) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(row, 0, flags | wxEXPAND, 5);
  row->Add(5, 5, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  auto* cancel = new wxButton(parent, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
  row->Add(cancel, 0, wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
  auto* ok = new wxButton(parent, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "button");
  row->Add(ok, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  ok->SetDefault();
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
