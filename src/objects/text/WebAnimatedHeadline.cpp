#include "objects/text/WebAnimatedHeadline.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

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
    static_cast<CWebAnimatedHeadlineFields&>(*same) = *this;
  }
  return copy;
}

bool CWebAnimatedHeadline::Serialize(wxSerialize& ar) {
  if (!CWebHeading::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Int(m_svgAnimation); });
  return ok;
}
