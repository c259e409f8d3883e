#include "objects/menus/WebMenuBar.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMenuBar, CLoomObject);

CWebMenuBar::CWebMenuBar() = default;
CWebMenuBar::CWebMenuBar(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebMenuBar::GetTypeName() const { return wxT("MenuBar"); }
int CWebMenuBar::GetType() const { return 23; }
