#include "objects/text/WebText.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebText, CLoomObject);
LOOM_REGISTER_KIND(CWebText, 1, "Text", KindRole::Text, {KindTrait::MakesImage});

CWebText::CWebText() = default;
CWebText::CWebText(const wxRect& rect) : CLoomObject(rect) {}

// A text fills the width of its flow container in full-width mode.
bool CWebText::IsBlockElement() const { return m_sizeMode == 1; }

// The style keeps its alpha beside the colour; both follow the page's colour.
void CWebText::SetInheritedBackgroundColor(const wxColour& colour) {
  m_style.backgroundColour[0] = colour;
  if (colour.IsOk()) m_style.backgroundAlpha[0] = colour.Alpha();
}
