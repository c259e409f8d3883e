#include "core/PageListProperties.h"

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"

#include <wx/intl.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <utility>

namespace {

const wxString kPageLinkPrefix = "smartlink://page";

wxString TextOfVariant(const wxVariant& value) { return value.IsNull() ? wxString() : value.GetString(); }

// The common set-up: a wide-string value (never null, so that the grid asks
// the property for its text) and a button-only editor (the shown text is
// not typed in).
void Prepare(wxPGProperty& p, const wxString& value) {
  p.SetValue(wxVariant(value));
  p.ChangeFlag(wxPG_PROP_NOEDITOR, true);
}

}  // namespace

bool pagelist::RunEditor(wxPGProperty& property, CLoomPage* page, const PageListEditor& editor,
                         wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) {
  if (event.GetEventType() != wxEVT_BUTTON) return false;
  // A property made without a page, or no editor installed: the button is inert.
  if (!page || !editor) return false;
  wxString value = TextOfVariant(property.GetValue());
  wxWindow* parent = grid ? static_cast<wxWindow*>(grid) : primary;
  if (!editor(parent, page, value)) return false;
  // Handed to the grid, which stores it and sends the change event.
  property.SetValueInEvent(wxVariant(value));
  return true;
}

// ---- wxMasterFrameProperty ---------------------------------------------------------

wxPG_IMPLEMENT_PROPERTY_CLASS(wxMasterFrameProperty, wxPGProperty, TextCtrlAndButton);

wxMasterFrameProperty::wxMasterFrameProperty(const wxString& label, const wxString& name, CLoomPage* page,
                                             const wxString& link)
    : wxPGProperty(label, name), m_page(page) {
  Prepare(*this, link);
}

wxMasterFrameProperty::~wxMasterFrameProperty() = default;

wxString wxMasterFrameProperty::ValueToString(wxVariant& value, int /*argFlags*/) const {
  const wxString link = TextOfVariant(value);
  if (link.empty()) return link;
  return CLoomDoc::ResolveSmartLink(link, m_page ? m_page->GetDocument() : nullptr, nullptr);
}

bool wxMasterFrameProperty::StringToValue(wxVariant& variant, const wxString& text, int /*argFlags*/) const {
  const wxString current = TextOfVariant(variant);
  if (text != current && (text.empty() || text.StartsWith(kPageLinkPrefix))) {
    variant = wxVariant(text);
    return true;
  }
  return false;
}

bool wxMasterFrameProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) {
  return pagelist::RunEditor(*this, m_page, CoreHooks().masterPageEditor, propgrid, primary, event);
}

bool wxMasterFrameProperty::DisplayEditorDialog(wxPropertyGrid* /*propgrid*/, wxVariant& /*value*/) {
  return true;
}

// ---- wxTwitterCardProperty ---------------------------------------------------------

wxPG_IMPLEMENT_PROPERTY_CLASS(wxTwitterCardProperty, wxPGProperty, TextCtrlAndButton);

wxTwitterCardProperty::wxTwitterCardProperty(const wxString& label, const wxString& name, CLoomPage* page)
    : wxPGProperty(label, name), m_page(page) {
  Prepare(*this, wxString());
}

wxTwitterCardProperty::~wxTwitterCardProperty() = default;

wxString wxTwitterCardProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const {
  return wxGetTranslation("(Collection)");
}

bool wxTwitterCardProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) {
  return pagelist::RunEditor(*this, m_page, CoreHooks().twitterCardEditor, propgrid, primary, event);
}

bool wxTwitterCardProperty::DisplayEditorDialog(wxPropertyGrid* /*propgrid*/, wxVariant& /*value*/) {
  return true;
}

// ---- wxHrefLangProperty ------------------------------------------------------------

wxPG_IMPLEMENT_PROPERTY_CLASS(wxHrefLangProperty, wxPGProperty, TextCtrlAndButton);

wxHrefLangProperty::wxHrefLangProperty(const wxString& label, const wxString& name, CLoomPage* page,
                                       const wxString& links)
    : wxPGProperty(label, name), m_page(page) {
  Prepare(*this, links);
}

wxHrefLangProperty::~wxHrefLangProperty() = default;

wxString wxHrefLangProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const {
  return wxGetTranslation("(Collection)");
}

bool wxHrefLangProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) {
  return pagelist::RunEditor(*this, m_page, CoreHooks().hrefLangEditor, propgrid, primary, event);
}

bool wxHrefLangProperty::DisplayEditorDialog(wxPropertyGrid* /*propgrid*/, wxVariant& /*value*/) {
  return true;
}
