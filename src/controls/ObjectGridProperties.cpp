#include "controls/ObjectGridProperties.h"

#include "controls/ControlsHooks.h"

#include "util/Links.h"

#include <wx/filename.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/valtext.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePropertyEx, wxFileProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyEx, wxColourProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxSizeProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxPointProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxEventsProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxValidateProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxConditionsProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxPopupWindowProperty, wxPGProperty);

namespace {

// The button of a collection or pop-up window property: the installed handler
// edits what the property stands for; a change is reported to the grid as a
// user edit of the property.
bool HandleButton(wxPGProperty& property, wxPropertyGrid* grid, wxEvent& event) {
  if (!grid || !grid->IsMainButtonEvent(event)) return false;
  const ObjectPropertyButtonHandler& handler = ControlsHooks().objectPropertyButtonHandler;
  if (!handler || !handler(property, grid)) return false;
  wxVariant value = property.GetValue();
  property.SetValueInEvent(value);
  return true;
}

}  // namespace

// ---- wxFilePropertyEx ---------------------------------------------------------

wxFilePropertyEx::wxFilePropertyEx(const wxString& label, const wxString& name, const wxString& value)
    : wxFileProperty(label, name, value) {}

wxFilePropertyEx::~wxFilePropertyEx() = default;

bool wxFilePropertyEx::StringToValue(wxVariant& variant, const wxString& text, int argFlags) const {
  if (IsHttpUrl(text)) {
    variant = text;
    return true;
  }
  wxFileName current = GetFileName();
  if (HasFlag(wxPG_PROP_SHOW_FULL_FILENAME) || (argFlags & wxPG_FULL_VALUE)) {
    const wxFileName typed(text);
    if (current != typed) {
      variant = text;
      return true;
    }
    return false;
  }
  if (current.GetFullName() == text) return false;
  current.SetFullName(text);
  variant = current.GetFullPath();
  return true;
}

wxString wxFilePropertyEx::ValueToString(wxVariant& value, int argFlags) const {
  const wxString text = value.IsNull() ? wxString() : value.GetString();
  if (IsHttpUrl(text)) return text;
  wxFileName name(text);
  if (!name.HasName()) return wxString();
  if (argFlags & wxPG_FULL_VALUE) return name.GetFullPath();
  if (!HasFlag(wxPG_PROP_SHOW_FULL_FILENAME)) return name.GetFullName();
  if (!m_basePath.empty()) name.MakeRelativeTo(m_basePath);
  return name.GetFullPath();
}

wxValidator* wxFilePropertyEx::DoGetValidator() const {
  // One validator for every file property; the grid deletes it at shutdown.
  WX_PG_DOGETVALIDATOR_ENTRY()
  auto* validator = new wxTextValidator(wxFILTER_EXCLUDE_CHAR_LIST);
  validator->SetCharExcludes("?*|\"");
  WX_PG_DOGETVALIDATOR_EXIT(validator)
}

// ---- wxColourPropertyEx -------------------------------------------------------

wxColourPropertyEx::wxColourPropertyEx(const wxString& label, const wxString& name, const wxColour& value)
    : wxColourProperty(label, name, value) {}

wxColourPropertyEx::~wxColourPropertyEx() = default;

const wxPGEditor* wxColourPropertyEx::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }

// ---- wxSizeProperty -----------------------------------------------------------

wxSizeProperty::wxSizeProperty(const wxString& label, const wxString& name, const wxSize& value)
    : wxPGProperty(label, name) {
  m_value = WXVARIANT(value);
  AddPrivateChild(new wxIntProperty(_("Width"), "Width", value.x));
  AddPrivateChild(new wxIntProperty(_("Height"), "Height", value.y));
}

wxSizeProperty::~wxSizeProperty() = default;

wxSize wxSizeProperty::GetSize() const {
  // The parts hold the value whichever way it was set (a value set on a part
  // by the program does not pass through ChildChanged).
  if (GetChildCount() >= 2)
    return wxSize(static_cast<int>(Item(0)->GetValue().GetLong()),
                  static_cast<int>(Item(1)->GetValue().GetLong()));
  wxSize size;
  if (!m_value.IsNull() && m_value.GetType() == "wxSize") size << m_value;
  return size;
}

void wxSizeProperty::RefreshChildren() {
  if (GetChildCount() < 2 || m_value.IsNull() || m_value.GetType() != "wxSize") return;
  wxSize size;
  size << m_value;
  Item(0)->SetValue(static_cast<long>(size.x));
  Item(1)->SetValue(static_cast<long>(size.y));
}

wxVariant wxSizeProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const {
  wxSize size;
  if (!thisValue.IsNull() && thisValue.GetType() == "wxSize") size << thisValue;
  const int v = static_cast<int>(childValue.GetLong());
  if (childIndex == 0) size.x = v;
  if (childIndex == 1) size.y = v;
  return WXVARIANT(size);
}

// ---- wxPointProperty ----------------------------------------------------------

wxPointProperty::wxPointProperty(const wxString& label, const wxString& name, const wxPoint& value)
    : wxPGProperty(label, name) {
  m_value = WXVARIANT(value);
  AddPrivateChild(new wxIntProperty(_("X"), "X", value.x));
  AddPrivateChild(new wxIntProperty(_("Y"), "Y", value.y));
}

wxPointProperty::~wxPointProperty() = default;

wxPoint wxPointProperty::GetPoint() const {
  if (GetChildCount() >= 2)
    return wxPoint(static_cast<int>(Item(0)->GetValue().GetLong()),
                   static_cast<int>(Item(1)->GetValue().GetLong()));
  wxPoint point;
  if (!m_value.IsNull() && m_value.GetType() == "wxPoint") point << m_value;
  return point;
}

void wxPointProperty::RefreshChildren() {
  if (GetChildCount() < 2 || m_value.IsNull() || m_value.GetType() != "wxPoint") return;
  wxPoint point;
  point << m_value;
  Item(0)->SetValue(static_cast<long>(point.x));
  Item(1)->SetValue(static_cast<long>(point.y));
}

wxVariant wxPointProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const {
  wxPoint point;
  if (!thisValue.IsNull() && thisValue.GetType() == "wxPoint") point << thisValue;
  const int v = static_cast<int>(childValue.GetLong());
  if (childIndex == 0) point.x = v;
  if (childIndex == 1) point.y = v;
  return WXVARIANT(point);
}

// ---- Collection properties ---------------------------------------------------

namespace {
// A button-only property: no text editor, an empty text value so the grid
// shows its "Hint" attribute.
void MakeButtonOnly(wxPGProperty& property) {
  property.ChangeFlag(wxPG_PROP_NOEDITOR, true);
  property.SetValue(wxVariant(wxString()));
}
}  // namespace

wxEventsProperty::wxEventsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name) {
  m_kind = kPropertyKindEvents;
  MakeButtonOnly(*this);
}
wxEventsProperty::~wxEventsProperty() = default;
wxString wxEventsProperty::ValueToString(wxVariant&, int) const { return wxString(); }
const wxPGEditor* wxEventsProperty::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }
bool wxEventsProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  return HandleButton(*this, grid, event);
}

wxValidateProperty::wxValidateProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name) {
  m_kind = kPropertyKindValidate;
  MakeButtonOnly(*this);
}
wxValidateProperty::~wxValidateProperty() = default;
wxString wxValidateProperty::ValueToString(wxVariant&, int) const { return wxString(); }
const wxPGEditor* wxValidateProperty::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }
bool wxValidateProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  return HandleButton(*this, grid, event);
}

wxConditionsProperty::wxConditionsProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name) {
  m_kind = kPropertyKindConditions;
  MakeButtonOnly(*this);
}
wxConditionsProperty::~wxConditionsProperty() = default;
wxString wxConditionsProperty::ValueToString(wxVariant&, int) const { return wxString(); }
const wxPGEditor* wxConditionsProperty::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }
bool wxConditionsProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  return HandleButton(*this, grid, event);
}

wxPopupWindowProperty::wxPopupWindowProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name) {
  MakeButtonOnly(*this);
}
wxPopupWindowProperty::~wxPopupWindowProperty() = default;
wxString wxPopupWindowProperty::ValueToString(wxVariant&, int) const { return wxString(); }
const wxPGEditor* wxPopupWindowProperty::DoGetEditorClass() const { return wxPGEditor_TextCtrlAndButton; }
bool wxPopupWindowProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  return HandleButton(*this, grid, event);
}
