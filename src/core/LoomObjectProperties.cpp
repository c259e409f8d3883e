// The common property page of every page object ("General"), the state of
// the synchronisation rows, the "Object HTML" texts and the badge markup.

#include "controls/ObjectGridProperties.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

namespace {

const char* const kMarginSides[4] = {"top", "right", "bottom", "left"};

// The property a change of a composite's part belongs to: the outermost
// property below the category (a "Position.X" edit is a "Position" edit).
wxPGProperty* TopProperty(wxPGProperty* property) {
  while (property && property->GetParent() && !property->GetParent()->IsRoot() &&
         !property->GetParent()->IsCategory())
    property = property->GetParent();
  return property;
}

bool NameTaken(const CLoomObject& object, const wxString& name) {
  const CLoomPage* page = object.GetPage();
  if (!page) return false;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* other = page->GetObject(i);
    if (other != &object && other->GetName() == name) return true;
  }
  return false;
}

}  // namespace

// ---- Badges and the "Object HTML" texts --------------------------------------

wxString CLoomObject::GetBadgeHtml() {
  CLoomObject* badge = FindBadge();
  const BadgeMarkupWriter writer = CoreHooks().badgeMarkupWriter;
  if (!badge || !writer) return wxString();
  return writer(*badge);
}

void CLoomObject::EditCustomHtml() {
  const CustomHtmlEditor editor = CoreHooks().customHtmlEditor;
  if (!editor) return;
  CustomHtmlTexts texts;
  texts.preview = GetHTML();
  texts.before = m_beforeTagCode;
  texts.inside = m_insideTagCode;
  texts.after = m_afterTagCode;
  texts.style = m_customStyle;
  texts.hideElementPages = m_noTagAttributes;
  if (!editor(texts)) return;
  m_afterTagCode = texts.after;
  m_insideTagCode = texts.inside;
  m_beforeTagCode = texts.before;
  m_customStyle = texts.style;
  if (m_document) m_document->SetPageModified(m_page ? m_page->GetPageItem() : nullptr);
}

// ---- The common property page ------------------------------------------------

void CLoomObject::FillPropertyGrid(wxPropertyGrid* grid) {
  if (!grid) return;
  wxPropertyGrid::RegisterAdditionalEditors();

  wxPGProperty* category = grid->Append(new wxPropertyCategory(_("General")));
  category->SetHelpString(_("General Properties."));

  wxPGProperty* id = grid->Append(new wxStringProperty(_("(ID)"), wxPG_LABEL, m_name));
  id->SetHelpString(_("Specifies the ID of the object."));

  if (m_document) {
    wxPGChoices choices;
    choices.Add(wxString());
    if (!m_className.empty()) choices.Add(m_className);
    wxPGProperty* cls = grid->Append(new wxEditEnumProperty(_("Class"), wxPG_LABEL, choices, m_className));
    cls->SetHelpString(_("Specifies the specifies the classname (style)."));
  }

  if (SupportsMargins()) {
    wxPGProperty* margin = grid->Append(new wxStringProperty(_("Margin"), wxPG_LABEL, "<composed>"));
    for (int side = 0; side < 4; ++side)
      grid->AppendIn(margin, new wxIntProperty(kMarginSides[side], wxPG_LABEL, m_style.margin[side]));
    margin->SetExpanded(false);
  }

  wxPGProperty* opacity = grid->Append(new wxIntProperty(_("Opacity"), wxPG_LABEL, m_opacity));
  opacity->SetEditor(wxPGEditor_SpinCtrl);
  opacity->SetAttribute(wxPG_ATTR_MIN, 0);
  opacity->SetAttribute(wxPG_ATTR_MAX, 100);
  opacity->SetHelpString(_("Sets the transparency of the object."));

  wxPGProperty* position = grid->Append(new wxPointProperty(_("Position"), wxPG_LABEL, m_rect.GetPosition()));
  position->SetHelpString(_("The position of the top-left corner of the object."));

  wxPGProperty* size = grid->Append(new wxSizeProperty(_("Size"), wxPG_LABEL, m_rect.GetSize()));
  size->SetHelpString(_("The size of the object."));

  wxPGProperty* theme = grid->Append(new wxBoolProperty(_("Use Theme"), wxPG_LABEL, m_useTheme));
  theme->SetHelpString(
      _("Specifies whether to use the color theme (as specified in Page Properties). This overrides local "
        "colors."));
}

bool CLoomObject::OnPropertyChanged(wxPropertyGridEvent& event) {
  m_cachedHeight = 0;
  wxPGProperty* changed = event.GetProperty();
  if (!changed) return false;
  wxPGProperty* property = TopProperty(changed);
  const wxString name = property->GetName();

  if (name == _("(ID)")) {
    const wxString newName = property->GetValue().GetString().Strip(wxString::both);
    // An element id must be present and unique on the page; a refused name
    // puts the old one back into the row.
    if (newName.empty() || NameTaken(*this, newName)) {
      property->SetValue(m_name);
      return true;
    }
    if (newName != m_name) {
      const wxString oldName = m_name;
      m_name = newName;
      if (m_page)
        for (size_t i = 0; i < m_page->GetObjectCount(); ++i)
          m_page->GetObject(i)->RenameObjectReferences(oldName, newName);
    }
  } else if (name == _("Class")) {
    m_className = property->GetValueAsString();
    ReleaseCache();
  } else if (name == _("Margin")) {
    for (int side = 0; side < 4; ++side) {
      wxPGProperty* part = property->GetPropertyByName(kMarginSides[side]);
      if (part) m_style.margin[side] = static_cast<int>(part->GetValue().GetLong());
    }
  } else if (name == _("Opacity")) {
    m_opacity = std::clamp(static_cast<int>(property->GetValue().GetLong()), 0, 100);
  } else if (name == _("Position") && wxDynamicCast(property, wxPointProperty)) {
    const wxPoint point = wxDynamicCast(property, wxPointProperty)->GetPoint();
    SetRect(wxRect(point, m_rect.GetSize()), m_view);
  } else if (name == _("Size") && wxDynamicCast(property, wxSizeProperty)) {
    const wxSize size = wxDynamicCast(property, wxSizeProperty)->GetSize();
    SetRect(wxRect(m_rect.GetPosition(), wxSize(std::max(size.x, 0), std::max(size.y, 0))), m_view);
  } else if (name == _("Use Theme")) {
    m_useTheme = property->GetValue().GetBool();
  } else {
    return false;
  }
  m_changed = 1;
  return true;
}

void CLoomObject::AddSynchronisationProperties(wxPropertyGrid* grid) {
  if (!grid) return;
  wxPGProperty* category = grid->GetProperty(_("Synchronisation"));
  if (!category) return;
  const struct {
    wxString name;
    bool enabled;
  } rows[] = {
      {_("Target"), m_syncMode == 1 || m_syncMode == 2},
      {_("Level"), m_syncMode == 1},
      {_("Synchronize With"), m_syncMode == 2},
  };
  for (const auto& row : rows) {
    wxPGProperty* property = category->GetPropertyByName(row.name);
    if (property) grid->EnableProperty(property, row.enabled);
  }
}
