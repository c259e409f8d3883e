#include "objects/menus/WebNavigationBar.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebNavigationBar, CLoomObject);

CWebNavigationBar::CWebNavigationBar() = default;
CWebNavigationBar::CWebNavigationBar(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebNavigationBar::GetTypeName() const { return wxT("NavigationBar"); }
int CWebNavigationBar::GetType() const { return 24; }
