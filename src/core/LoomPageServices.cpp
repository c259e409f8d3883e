// The page's services beside its record: its size, its own file references
// and their embedded copies, and the switching between breakpoint layouts.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "util/Serialize.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>

namespace {

// The three favourite icons of the "|"-joined field, padded to three.
wxArrayString SplitFavIcons(const wxString& joined) {
  wxArrayString parts = wxSplit(joined, '|', '\0');
  parts.resize(3);
  return parts;
}

// The object's own visible flag, without the containers above it:
// IsVisible() walks the parent chain, so it is asked with the parent link cut
// for a moment.
bool OwnVisibleFlag(CLoomObject* object) {
  const int parent = object->GetParentId();
  object->SetParentId(-1);
  const bool visible = object->IsVisible();
  object->SetParentId(parent);
  return visible;
}

}  // namespace

wxSize CLoomPage::GetPageSize() const {
  if (!m_autoSize || m_objects.empty()) return wxSize(m_width, m_height);
  long long right = 0, bottom = 0;
  for (const auto& o : m_objects) {
    const wxRect r = o->GetBoundingRect();
    right = std::max(right, static_cast<long long>(r.x) + r.width);
    bottom = std::max(bottom, static_cast<long long>(r.y) + r.height);
  }
  return wxSize(static_cast<int>(std::min<long long>(right, INT_MAX)),
                static_cast<int>(std::min<long long>(bottom, INT_MAX)));
}

wxString CLoomPage::GetFile(int index) const {
  if (index == 0) return m_backgroundImage;
  if (index >= 1 && index < kPageFileCount) return SplitFavIcons(m_favIcons)[index - 1];
  return wxString();
}

void CLoomPage::SetFile(int index, const wxString& file) {
  if (index == 0) {
    m_backgroundImage = file;
  } else if (index >= 1 && index < kPageFileCount) {
    wxArrayString icons = SplitFavIcons(m_favIcons);
    wxString safe = file;
    safe.Replace("|", "%7C");  // the field is "|"-joined: keep the other icons in place
    icons[index - 1] = safe;
    // No icon at all is the empty field, as a new page has it: reading a
    // page's files back must not turn "" into "||".
    const bool none = icons[0].empty() && icons[1].empty() && icons[2].empty();
    m_favIcons = none ? wxString() : wxJoin(icons, '|', '\0');
  }
}

bool CLoomPage::SerializeFiles(wxSerialize& ar) {
  if (m_document == nullptr) return false;
  if (ar.IsStoring()) {
    m_document->ClearEmbeddedFiles();
    for (int i = 0; i < kPageFileCount && ar.IsOk(); ++i)
      if (!m_document->WriteEmbeddedFile(ar, GetFile(i))) return false;
  } else {
    for (int i = 0; i < kPageFileCount && ar.IsOk(); ++i) {
      const wxString file = m_document->ReadEmbeddedFile(ar);
      if (!ar.IsOk()) break;
      SetFile(i, file);
    }
  }
  for (const auto& o : m_objects) {
    if (!ar.IsOk()) break;
    o->SerializeFiles(ar);
  }
  return ar.IsOk();
}

void CLoomPage::SetObjectsModified(bool modified) {
  m_objectsModified.fill(modified ? 1 : 0);
  for (const auto& o : m_objects) o->SetModifiedSincePublish(modified);
}

void CLoomPage::NotifySiteChanged() {
  for (const auto& o : m_objects) o->OnSiteChanged();
}

int CLoomPage::FindBreakpoint(int width, int orientation) const {
  for (size_t i = 0; i < m_breakpoints.size(); ++i)
    if (m_breakpoints[i].width == width && m_breakpoints[i].orientation == orientation) return int(i);
  return -1;
}

int CLoomPage::GetActiveBreakpoint(int& orientation) const {
  if (m_activeBreakpoint < 0 || size_t(m_activeBreakpoint) >= m_breakpoints.size()) {
    orientation = 0;
    return -1;
  }
  orientation = m_breakpoints[m_activeBreakpoint].orientation;
  return m_breakpoints[m_activeBreakpoint].width;
}

void CLoomPage::StoreLayout(CBreakPoint& layout) const {
  layout.Clear();
  layout.pageWidth = m_width;
  layout.pageHeight = m_height;
  layout.guideLines = m_guides;
  // The page style of a layout: what a breakpoint may change of the page.
  layout.pageStyle.fontSize = m_fontSize;
  layout.pageStyle.backgroundMode[0] = m_backgroundMode;
  layout.pageStyle.backgroundColour[0] = m_backgroundColour;
  for (const auto& o : m_objects)
    layout.AddObjectState(o->GetId(), OwnVisibleFlag(o.get()), o->GetRect(), o->GetStyle());
}

void CLoomPage::ApplyLayout(const CBreakPoint& layout) {
  if (layout.pageWidth > 0) m_width = layout.pageWidth;
  if (layout.pageHeight > 0) m_height = layout.pageHeight;
  m_guides = layout.guideLines;
  // "Not set" values (font size -1, mode -1, no colour) keep the page's own.
  if (layout.pageStyle.fontSize != -1) m_fontSize = layout.pageStyle.fontSize;
  if (layout.pageStyle.backgroundMode[0] != -1) m_backgroundMode = layout.pageStyle.backgroundMode[0];
  if (layout.pageStyle.backgroundColour[0].IsOk()) m_backgroundColour = layout.pageStyle.backgroundColour[0];
  for (const auto& o : m_objects) {
    bool visible = OwnVisibleFlag(o.get());
    wxRect rect = o->GetRect();
    CLoomStyle style = o->GetStyle();
    layout.GetObjectState(o->GetId(), visible, rect, style);
    o->SetVisible(visible);
    o->SetRect(rect, nullptr);
    o->GetStyle() = style;
  }
}

void CLoomPage::StoreDefaultState() {
  if (m_activeBreakpoint == -1) StoreLayout(m_defaultLayout);
}

void CLoomPage::SelectBreakPoint(int index, int /*value*/, bool /*refresh*/, bool keepDefaultLayout) {
  if (index == m_activeBreakpoint || index < -1 || index >= int(m_breakpoints.size())) return;
  if (m_activeBreakpoint >= 0 && size_t(m_activeBreakpoint) < m_breakpoints.size())
    StoreLayout(m_breakpoints[m_activeBreakpoint]);
  else if (m_activeBreakpoint < 0 && !keepDefaultLayout)
    StoreLayout(m_defaultLayout);
  ApplyLayout(index >= 0 ? m_breakpoints[index] : m_defaultLayout);
  m_activeBreakpoint = index;
}
