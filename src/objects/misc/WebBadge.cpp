#include "objects/misc/WebBadge.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBadge, CLoomObject);
LOOM_REGISTER_KIND(CWebBadge, 129, "Badge", KindRole::Badge, {});

CWebBadge::CWebBadge() = default;
CWebBadge::CWebBadge(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebBadge::GetBadgeTargetName() const { return m_targetName; }
void CWebBadge::SetBadgeTargetName(const wxString& name) { m_targetName = name; }

wxString CWebBadge::GetMarkup(bool bare) {
  wxString html;
  if (!bare) html += m_beforeTagCode;
  html += wxT("<div id=\"") + m_name + wxT("\"");
  if (m_useTheme)
    html += wxT(" class=\"lw-theme-static\"");
  else if (!m_className.empty())
    html += wxT(" class=\"") + m_className + wxT("\"");
  if (!bare) {
    if (!m_customStyle.empty()) html += wxT(" style=\"") + m_customStyle + wxT("\"");
    if (!m_insideTagCode.empty()) html += wxT(" ") + m_insideTagCode;
  }
  html += wxT("><div id=\"") + m_name + wxT("-text\">");
  html += wxT("</div></div>");
  if (!bare) html += m_afterTagCode;
  return html;
}

wxString WriteBadgeMarkup(CLoomObject& badge) {
  auto* self = wxDynamicCast(&badge, CWebBadge);
  return self != nullptr ? self->GetMarkup(false) : wxString();
}

CLoomObject* CWebBadge::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebBadge)) {
    static_cast<CWebBadgeFields&>(*same) = *this;
  }
  return copy;
}

bool CWebBadge::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.String(m_targetName); });
  return ok;
}
