#include "generator/HtmlGenerator.h"

#include "core/BreakPoint.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "records/AnimationKeyFrames.h"
#include "records/EventEx.h"
#include "records/HyperLinkStyle.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlObject, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CHtmlGenerator, wxObject);

CHtmlObject::CHtmlObject() = default;
CHtmlObject::~CHtmlObject() = default;

CHtmlGenerator::CHtmlGenerator() = default;
CHtmlGenerator::~CHtmlGenerator() = default;

void CHtmlGenerator::AddStyle(CStyle* style) { m_styles.emplace_back(style); }

void CHtmlGenerator::ReportFailure(const wxString& path, const wxString& reason) {
  m_failures.Add(path + ": " + reason);
}

void CHtmlGenerator::AddObject(CLoomObject* object, const wxString& markup, const wxRect& rect, bool wrapped,
                               bool visible, const wxString& style, const wxString& attributes,
                               const wxString& classes) {
  auto element = std::make_unique<CHtmlObject>();
  element->m_markup = markup;
  element->m_rect = rect;
  element->m_alignment = object->GetTextAlign();
  element->m_wrapped = wrapped;
  element->m_numbered = object->UsesZIndex();
  element->m_sizingMode = object->GetSizeMode();
  element->m_name = object->GetName();
  element->m_opacity = object->GetOpacity();
  element->m_visible = visible;
  element->m_style = style;
  element->m_attributes = attributes;
  element->m_classes = classes;
  element->m_tag = object->GetWrapperTag();
  element->m_accessMode = object->m_loginVisibility;
  element->m_roles = object->m_loginRoles;
  element->m_affix = object->UsesAffix() != 0;
  element->m_margins[0] = object->GetMarginTop();
  element->m_margins[1] = object->GetMarginRight();
  element->m_margins[2] = object->GetMarginBottom();
  element->m_margins[3] = object->GetMarginLeft();
  // An unwrapped element never gets the badge: it has no box to hold it.
  if (element->m_wrapped && PageHasBadgeFor(*object)) {
    element->m_markup += object->GetBadgeHtml();
    element->m_relative = true;
  }
  m_objects.push_back(std::move(element));
}

bool CHtmlGenerator::PageHasBadgeFor(const CLoomObject& object) {
  const CLoomPage* page = object.GetPage();
  if (page == nullptr) return false;
  // The page's badges are gathered once a page: asking each object for its
  // badge would scan the whole page for every object.
  if (page != m_badgePage || page->GetObjectCount() != m_badgePageObjects) {
    m_badgePage = page;
    m_badgePageObjects = page->GetObjectCount();
    m_badgeTargets.clear();
    for (size_t i = 0; i < page->GetObjectCount(); ++i) {
      const CLoomObject* candidate = page->GetObject(i);
      if (!IsKind(candidate, KindRole::Badge)) continue;
      if (const auto* badge = dynamic_cast<const CLoomObject::BadgeTarget*>(candidate))
        m_badgeTargets.insert(badge->GetBadgeTargetName());
    }
  }
  // A name among the targets is confirmed by the object's own look-up.
  return m_badgeTargets.count(object.GetName()) != 0 && object.HasBadge();
}
