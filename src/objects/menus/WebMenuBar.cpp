#include "objects/menus/WebMenuBar.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMenuBar, CLoomObject);
LOOM_REGISTER_KIND(CWebMenuBar, 23, "MenuBar", KindRole::None,
                   {KindTrait::MakesImage, KindTrait::AnimatesOwnElementUnlessWrapped});

CWebMenuBar::CWebMenuBar() = default;
CWebMenuBar::CWebMenuBar(const wxRect& rect) : CLoomObject(rect) {}
