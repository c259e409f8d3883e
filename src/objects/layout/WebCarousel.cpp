#include "objects/layout/WebCarousel.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCarousel, CWebjQueryTabs);
LOOM_REGISTER_KIND(CWebCarousel, 62, "Carousel", KindRole::Carousel, {});

CWebCarousel::CWebCarousel() = default;
CWebCarousel::CWebCarousel(const wxRect& rect) : CWebjQueryTabs(rect) {}

bool CWebCarousel::HasOuterWrapper() const { return !m_fullPage && !m_flexible; }

// The two layout flags are the full-page and the flexible layout.
int CWebCarousel::GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const {
  switch (setting) {
    case CLoomObject::ContainerRelations::kCarouselFlag1:
      return m_fullPage ? 1 : 0;
    case CLoomObject::ContainerRelations::kCarouselFlag2:
      return m_flexible ? 1 : 0;
    default:
      return CWebjQueryTabs::GetRelationSetting(setting);
  }
}

int CWebCarousel::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  switch (setting) {
    case kCarouselFullPage:
      return m_fullPage ? 1 : 0;
    case kCarouselBootstrap:
      return m_bootstrap ? 1 : 0;
    case kCarouselEffectMode:
      return m_animation;
    default:
      return 0;
  }
}

CLoomObject* CWebCarousel::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CWebjQueryTabs::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebCarousel)) {
    static_cast<CWebCarouselFields&>(*same) = *this;
  }
  return copy;
}

bool CWebCarousel::Serialize(wxSerialize& ar) {
  if (!CWebjQueryTabs::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.Bool(m_fullPage);
    io.Bool(m_flexible);
    io.Bool(m_bootstrap);
    io.Int(m_animation);
  });
  return ok;
}
