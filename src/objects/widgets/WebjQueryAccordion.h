#pragma once
// CWebjQueryAccordion: the accordion container.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "objects/widgets/WebjQueryTabs.h"

class CWebjQueryAccordion : public CWebjQueryTabs {
 public:
  CWebjQueryAccordion();
  explicit CWebjQueryAccordion(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryAccordion);
};
