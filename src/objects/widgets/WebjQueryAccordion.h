#pragma once
// CWebjQueryAccordion: the accordion container.

#include "objects/widgets/WebjQueryTabs.h"

class CWebjQueryAccordion : public CWebjQueryTabs {
 public:
  CWebjQueryAccordion();
  explicit CWebjQueryAccordion(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryAccordion);
};
