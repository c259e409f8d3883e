#include "objects/menus/WebNavigationBar.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebNavigationBar, CLoomObject);
LOOM_REGISTER_KIND(CWebNavigationBar, 24, "NavigationBar", KindRole::NavigationBar, {});

CWebNavigationBar::CWebNavigationBar() = default;
CWebNavigationBar::CWebNavigationBar(const wxRect& rect) : CLoomObject(rect) {}
