#include "objects/text/WebAnimatedHeadline.h"

#include "core/ObjectKind.h"
#include "objects/ObjectRecord.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebAnimatedHeadline, CWebHeading);
LOOM_REGISTER_KIND(CWebAnimatedHeadline, 133, "AnimatedHeadline", KindRole::AnimatedHeadline, {});

CWebAnimatedHeadline::CWebAnimatedHeadline() = default;
CWebAnimatedHeadline::CWebAnimatedHeadline(const wxRect& rect) : CWebHeading(rect) {}

int CWebAnimatedHeadline::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kHeadlineSvg ? m_svgAnimation : 0;
}

CLoomObject* CWebAnimatedHeadline::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebHeading::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebAnimatedHeadline)) {
    same->m_svgAnimation = m_svgAnimation;
  }
  return copy;
}

bool CWebAnimatedHeadline::Serialize(wxSerialize& ar) {
  if (!CWebHeading::Serialize(ar)) return false;
  const bool ok = loomobjects::SerializePart(ar, [this](loomobjects::PartIO& io) { io.Int(m_svgAnimation); });
  return ok;
}
