#pragma once
// CWebjQueryToolTip: the tooltip attached to another object of the page.

#include "core/LoomObject.h"

// The own fields of CWebjQueryToolTip: one assignment copies them all for a clone.
struct CWebjQueryToolTipFields {
  int m_type = 0;           // 0 jQuery UI tooltip, 1 Bootstrap tooltip
  wxString m_targetObject;  // name of the object the tooltip belongs to
};

class CWebjQueryToolTip : public CLoomObject,
                          public CLoomObject::EventTargetSettings,
                          public CWebjQueryToolTipFields {
 public:
  CWebjQueryToolTip();
  explicit CWebjQueryToolTip(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  wxString GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryToolTip);
};
