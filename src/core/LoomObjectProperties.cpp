// The common property page of every page object ("General") as one table of
// rows keyed by untranslated names (ObjectPropertyRows.h), its fill and
// write-back, the state of the synchronisation rows, the "Object HTML" texts
// and the badge markup.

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
  texts.preview = GetHTML(true, false);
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

// ---- The row table ------------------------------------------------------------

long CObjectPropertyRow::Clamp(long value) const {
  return HasRange() ? std::clamp<long>(value, min, max) : value;
}

CObjectPropertyRows JoinPropertyRows(const CObjectPropertyRows& base, const CObjectPropertyRows& extra) {
  CObjectPropertyRows rows = base;
  rows.insert(rows.end(), extra.begin(), extra.end());
  return rows;
}

const CObjectPropertyRow* FindPropertyRow(const CObjectPropertyRows& rows, const wxString& key) {
  for (const CObjectPropertyRow& row : rows)
    if (key == row.key) return &row;
  return nullptr;
}

// ---- The common property page ------------------------------------------------

const CObjectPropertyRows& CLoomObject::GetPropertyRows() const {
  using Row = CObjectPropertyRow;
  static const CObjectPropertyRows rows = {
      {"General", "General",
       [](const CLoomObject&, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxPropertyCategory(label, key));
       },
       nullptr, 0, 0, "General Properties."},
      {"(ID)", "(ID)",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxStringProperty(label, key, o.m_name));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         const wxString newName = property.GetValue().GetString().Strip(wxString::both);
         // An element id must be present and unique on the page; a refused
         // name puts the old one back into the row.
         if (newName.empty() || NameTaken(o, newName)) {
           property.SetValue(o.m_name);
           return true;
         }
         if (newName != o.m_name) {
           const wxString oldName = o.m_name;
           o.m_name = newName;
           if (o.m_page)
             for (size_t i = 0; i < o.m_page->GetObjectCount(); ++i)
               o.m_page->GetObject(i)->RenameObjectReferences(oldName, newName);
         }
         return true;
       },
       0, 0, "Specifies the ID of the object."},
      {"Class", "Class",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key,
          const wxString& label) -> wxPGProperty* {
         // Class names come from the document's styles: no document, no row.
         if (!o.m_document) return nullptr;
         wxPGChoices choices;
         choices.Add(wxString());
         if (!o.m_className.empty()) choices.Add(o.m_className);
         return grid.Append(new wxEditEnumProperty(label, key, choices, o.m_className));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         o.m_className = property.GetValueAsString();
         o.ReleaseCache();
         return true;
       },
       0, 0, "Specifies the specifies the classname (style)."},
      {"Margin", "Margin",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key,
          const wxString& label) -> wxPGProperty* {
         if (!o.SupportsMargins()) return nullptr;
         wxPGProperty* margin = grid.Append(new wxStringProperty(label, key, "<composed>"));
         for (int side = 0; side < 4; ++side)
           grid.AppendIn(margin,
                         new wxIntProperty(kMarginSides[side], kMarginSides[side], o.m_style.margin[side]));
         margin->SetExpanded(false);
         return margin;
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         for (int side = 0; side < 4; ++side) {
           wxPGProperty* part = property.GetPropertyByName(kMarginSides[side]);
           if (part) o.m_style.margin[side] = static_cast<int>(part->GetValue().GetLong());
         }
         return true;
       }},
      {"Opacity", "Opacity",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxIntProperty(label, key, o.m_opacity));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row& row) {
         o.m_opacity = static_cast<int>(row.Clamp(property.GetValue().GetLong()));
         return true;
       },
       0, 100, "Sets the transparency of the object."},
      {"Position", "Position",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxPointProperty(label, key, o.m_rect.GetPosition()));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         auto* point = wxDynamicCast(&property, wxPointProperty);
         if (!point) return false;
         o.SetRect(wxRect(point->GetPoint(), o.m_rect.GetSize()), o.m_view);
         return true;
       },
       0, 0, "The position of the top-left corner of the object."},
      {"Size", "Size",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxSizeProperty(label, key, o.m_rect.GetSize()));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         auto* sizeRow = wxDynamicCast(&property, wxSizeProperty);
         if (!sizeRow) return false;
         const wxSize size = sizeRow->GetSize();
         o.SetRect(wxRect(o.m_rect.GetPosition(), wxSize(std::max(size.x, 0), std::max(size.y, 0))),
                   o.m_view);
         return true;
       },
       0, 0, "The size of the object."},
      {"Use Theme", "Use Theme",
       [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
         return grid.Append(new wxBoolProperty(label, key, o.m_useTheme));
       },
       [](CLoomObject& o, wxPGProperty& property, const Row&) {
         o.m_useTheme = property.GetValue().GetBool();
         return true;
       },
       0, 0,
       "Specifies whether to use the color theme (as specified in Page Properties). This overrides local "
       "colors."},
  };
  return rows;
}

void CLoomObject::FillPropertyGrid(wxPropertyGrid* grid) {
  if (!grid) return;
  wxPropertyGrid::RegisterAdditionalEditors();
  for (const CObjectPropertyRow& row : GetPropertyRows()) {
    wxPGProperty* property =
        row.fill ? row.fill(*this, *grid, row.key, wxGetTranslation(row.label)) : nullptr;
    if (!property) continue;
    if (row.HasRange()) {
      property->SetEditor(wxPGEditor_SpinCtrl);
      property->SetAttribute(wxPG_ATTR_MIN, row.min);
      property->SetAttribute(wxPG_ATTR_MAX, row.max);
    }
    if (row.help) property->SetHelpString(wxGetTranslation(row.help));
  }
}

bool CLoomObject::OnPropertyChanged(wxPropertyGridEvent& event) {
  m_cachedHeight = 0;
  wxPGProperty* changed = event.GetProperty();
  if (!changed) return false;
  wxPGProperty* property = TopProperty(changed);
  const CObjectPropertyRow* row = FindPropertyRow(GetPropertyRows(), property->GetName());
  if (!row || !row->store || !row->store(*this, *property, *row)) return false;
  m_changed = 1;
  return true;
}

void CLoomObject::AddSynchronisationProperties(wxPropertyGrid* grid) {
  if (!grid) return;
  wxPGProperty* category = grid->GetProperty("Synchronisation");
  if (!category) return;
  const struct {
    const char* key;
    bool enabled;
  } rows[] = {
      {"Target", m_syncMode == 1 || m_syncMode == 2},
      {"Level", m_syncMode == 1},
      {"Synchronize With", m_syncMode == 2},
  };
  for (const auto& row : rows) {
    wxPGProperty* property = category->GetPropertyByName(row.key);
    if (property) grid->EnableProperty(property, row.enabled);
  }
}
