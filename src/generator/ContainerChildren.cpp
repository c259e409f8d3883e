// Children of containers: a container lays out the objects it holds through
// a private generator, so the same wrapper rules hold at every nesting level.
#include "generator/HtmlGenerator.h"

#include "core/ObjectKind.h"
#include "generator/PageWriterQueries.h"

#include <algorithm>

namespace {

// A page footer, or a layout grid or flexbox container placed as a footer.
bool IsFooter(const CLoomObject& object) {
  const CObjectKind& kind = KindOf(object);
  if (kind.Is(KindRole::PageFooter)) return true;
  if (!kind.Is(KindRole::LayoutGridPro) && !kind.Is(KindRole::FlexBoxContainer)) return false;
  const int position = PageWriterQueriesOf(object).GetSectionPosition();
  return position == kSectionFooterFixed || position == kSectionFooterFloating;
}

// A container looks its children up in the list being written while it
// makes its markup; the object's own list pointer comes back afterwards.
class ExtraObjectsScope {
 public:
  ExtraObjectsScope(CLoomObject& object, const CLoomObjectList& list)
      : m_object(object), m_saved(object.m_extraObjects) {
    m_object.m_extraObjects = const_cast<CLoomObjectList*>(&list);
  }
  ~ExtraObjectsScope() { m_object.m_extraObjects = m_saved; }
  ExtraObjectsScope(const ExtraObjectsScope&) = delete;
  ExtraObjectsScope& operator=(const ExtraObjectsScope&) = delete;

 private:
  CLoomObject& m_object;
  CLoomObjectList* m_saved;
};

}  // namespace

wxString CHtmlGenerator::GetObjectsHtml(CLoomPage* /*page*/, const CLoomObjectList& objects,
                                        const wxPoint& offset, bool addDetached, bool includeFooters) {
  for (CLoomObject* object : objects) {
    if (!includeFooters && IsFooter(*object)) continue;

    wxRect rect = DisplayRect(*object);
    rect.Offset(offset);

    wxString markup;
    if (IsKind(object, KindRole::Form)) {
      ExtraObjectsScope scope(*object, objects);
      markup = object->GetHTML(m_noCustomCode, m_flowLayout);
    } else {
      markup = object->GetHTML(m_noCustomCode, m_flowLayout);
    }

    // An object attached to another one in the list is written by that
    // object. Text inputs keep their attachment; for every other object it
    // counts as cleared from here on. The object itself is left as it is:
    // generating never changes the site.
    int attachedId = object->m_hostObjectId;
    bool attachedInList = false;
    if (object->GetParentId() != -1 && attachedId != -1)
      attachedInList = std::any_of(objects.begin(), objects.end(),
                                   [attachedId](const CLoomObject* o) { return o->GetId() == attachedId; });
    if (!HasTrait(object, KindTrait::TextInput)) attachedId = -1;
    const bool standsAlone = object->GetParentId() == -1 && attachedId == -1;
    if (!standsAlone && !(addDetached && !attachedInList)) continue;

    wxString attributes = object->GetWrapperExtraText() + object->GetStyleAttributes();
    if (IsKind(object, KindRole::Text) || IsKind(object, KindRole::Card)) {
      const wxString shop = object->GetEventAttributes();
      if (!shop.empty()) attributes += " " + shop;
    }
    const wxString style = object->GetWrapperStyle();
    const wxString classes = object->GetWrapperClasses();
    AddObject(object, markup, rect, object->HasOuterWrapper(), object->m_visible, style, attributes, classes);
  }
  return WriteObject();
}
