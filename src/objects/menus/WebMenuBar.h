#pragma once
// CWebMenuBar: a bar of buttons whose items form a tree with drop-down sub menus; the
// base of the jQuery menu, the overlay menu and the responsive menu.

#include "core/LoomObject.h"

class CWebMenuBar : public CLoomObject {
 public:
  CWebMenuBar();
  explicit CWebMenuBar(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebMenuBar);
};
