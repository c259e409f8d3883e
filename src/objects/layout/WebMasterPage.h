#pragma once
// CWebMasterPage: the master page content of a page that uses one; the page creates and
// removes it itself.

#include "objects/layout/WebEmbeddedPage.h"

class CWebMasterPage : public CWebEmbeddedPage {
 public:
  CWebMasterPage();
  explicit CWebMasterPage(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebMasterPage);
};
