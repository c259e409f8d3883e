#pragma once
// CWebNavigationBar: a row or column of buttons, one per item; the base of the breadcrumb,
// the CSS menu, the pagination, the panel menu, the snap-scrolling
// sections, the tab menu and the text menu.

#include "core/LoomObject.h"

class CWebNavigationBar : public CLoomObject {
 public:
  CWebNavigationBar();
  explicit CWebNavigationBar(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebNavigationBar);
};
