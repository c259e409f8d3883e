#include "objects/menus/WebLayerMenu.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayerMenu, CWebjQueryTabs);
LOOM_REGISTER_KIND(CWebLayerMenu, 86, "LayerMenu", KindRole::LayerMenu, {});

CWebLayerMenu::CWebLayerMenu() = default;
CWebLayerMenu::CWebLayerMenu(const wxRect& rect) : CWebjQueryTabs(rect) {}

// The theme's "default" part.
int CWebLayerMenu::GetThemePart() const { return 2; }
