#include "objects/gallery/WebSlideShow.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebSlideShow, CLoomObject);
LOOM_REGISTER_KIND(CWebSlideShow, 31, "SlideShow", KindRole::SlideShow, {});

CWebSlideShow::CWebSlideShow() = default;
CWebSlideShow::CWebSlideShow(const wxRect& rect) : CLoomObject(rect) {}

int CWebSlideShow::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  return setting == CLoomObject::ContainerRelations::kSlideShowMode ? m_type : 0;
}

int CWebSlideShow::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == CLoomObject::EventTargetSettings::kSlideShowEngine ? m_type : 0;
}

CLoomObject* CWebSlideShow::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebSlideShow)) {
    static_cast<CWebSlideShowFields&>(*same) = *this;
  }
  return copy;
}

bool CWebSlideShow::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Int(m_type); });
  return ok;
}
