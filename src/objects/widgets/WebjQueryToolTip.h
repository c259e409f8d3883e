#pragma once
// CWebjQueryToolTip: the tooltip attached to another object of the page.

#include "core/LoomObject.h"

class CWebjQueryToolTip : public CLoomObject, public CLoomObject::EventTargetSettings {
 public:
  CWebjQueryToolTip();
  explicit CWebjQueryToolTip(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  wxString GetEventTargetText(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  int m_type = 0;           // 0 jQuery UI tooltip, 1 Bootstrap tooltip
  wxString m_targetObject;  // name of the object the tooltip belongs to

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryToolTip);
};
