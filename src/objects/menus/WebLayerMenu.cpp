#include "objects/menus/WebLayerMenu.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayerMenu, CWebjQueryTabs);

CWebLayerMenu::CWebLayerMenu() = default;
CWebLayerMenu::CWebLayerMenu(const wxRect& rect) : CWebjQueryTabs(rect) {}

wxString CWebLayerMenu::GetTypeName() const { return wxT("LayerMenu"); }
int CWebLayerMenu::GetType() const { return 86; }

// The theme's "default" part.
int CWebLayerMenu::GetThemePart() const { return 2; }
