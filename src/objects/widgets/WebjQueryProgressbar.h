#pragma once
// CWebjQueryProgressbar: the progress bar or ring.

#include "core/LoomObject.h"

// The own fields of CWebjQueryProgressbar: one assignment copies them all for a clone.
struct CWebjQueryProgressbarFields {
  // 0 jQuery UI, 1 Bootstrap (inner "progress-bar"), other: drawn from "--percentage".
  int m_displayStyle = 0;
};

class CWebjQueryProgressbar : public CLoomObject,
                              public CLoomObject::EventTargetSettings,
                              public CWebjQueryProgressbarFields {
 public:
  CWebjQueryProgressbar();
  explicit CWebjQueryProgressbar(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryProgressbar);
};
