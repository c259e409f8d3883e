#pragma once
// CWebMasterPage: the master page content of a page that uses one; the page creates and
// removes it itself.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/layout/WebEmbeddedPage.h"

class CWebMasterPage : public CWebEmbeddedPage {
 public:
  CWebMasterPage();
  explicit CWebMasterPage(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebMasterPage);
};
