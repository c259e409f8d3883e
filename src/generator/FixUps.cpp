#include "generator/HtmlGenerator.h"

#include "core/ObjectKind.h"
#include "generator/PageWriterQueries.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <functional>

void CHtmlGenerator::AdjustScriptFiles() {
  if (m_actToggleDarkScheme) AddUniqueString(m_scriptFiles, "lw.cookie.min.js");

  bool hasJQueryUi = false;
  bool hasBootstrap = false;
  for (const wxString& file : m_scriptFiles) {
    if (file == "jquery-ui.min.js") hasJQueryUi = true;
    if (file == "bootstrap.min.js") hasBootstrap = true;
  }
  // Bootstrap carries the scroll-spy plug-in: it stands in for the separate
  // file, at the same place of the list.
  if (!hasBootstrap) {
    for (wxString& file : m_scriptFiles) {
      if (file == "scrollspy.min.js") {
        file = "bootstrap.min.js";
        break;
      }
    }
  }
  // The full jQuery UI library holds the effects already.
  if (hasJQueryUi) {
    wxArrayString kept;
    for (const wxString& file : m_scriptFiles)
      if (file != "jquery.ui.effect.min.js") kept.Add(file);
    m_scriptFiles = kept;
  }
}

namespace {

bool IsFooterSection(const CLoomObject& object) {
  const CObjectKind& kind = KindOf(object);
  if (kind.Is(KindRole::PageFooter)) return true;
  if (kind.Is(KindRole::LayoutGridPro) || kind.Is(KindRole::FlexBoxContainer)) {
    const int position = PageWriterQueriesOf(object).GetSectionPosition();
    return position == kSectionFooterFixed || position == kSectionFooterFloating;
  }
  return false;
}

// Moves the first object that matches to the front or to the end.
void MoveFirst(CLoomObjectList& objects, const std::function<bool(const CLoomObject&)>& matches,
               bool toFront) {
  auto it = std::find_if(objects.begin(), objects.end(),
                         [&](const CLoomObject* o) { return o != nullptr && matches(*o); });
  if (it == objects.end()) return;
  CLoomObject* object = *it;
  objects.erase(it);
  if (toFront)
    objects.insert(objects.begin(), object);
  else
    objects.push_back(object);
}

}  // namespace

void CHtmlGenerator::OrderPageObjects(CLoomObjectList& objects) {
  if (objects.empty()) return;
  MoveFirst(
      objects, [](const CLoomObject& o) { return KindOf(o).Is(KindRole::MasterPage); }, true);
  // A page footer is a kind of page header: it counts here too.
  MoveFirst(
      objects, [](const CLoomObject& o) { return KindOf(o).Has(KindTrait::PageSection); }, true);
  MoveFirst(
      objects,
      [](const CLoomObject& o) {
        return KindOf(o).Is(KindRole::SlideShow) && PageWriterQueriesOf(o).GetSlideShowType() == 5;
      },
      false);
  MoveFirst(objects, IsFooterSection, false);
}
