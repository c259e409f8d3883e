#include "dialogs/PagePreviewColours.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"

CPagePreviewColours PagePreviewColours(const CLoomDoc* doc) {
  CPagePreviewColours colours;
  if (!doc) return colours;
  for (const auto& item : doc->GetItems()) {
    const CLoomPage* page = item ? item->GetPage() : nullptr;
    if (!page) continue;
    const wxColour background = page->GetEffectiveBackgroundColour();
    if (background.IsOk()) colours.background = background;
    if (page->m_textColour.IsOk()) colours.text = page->m_textColour;
    break;
  }
  return colours;
}
