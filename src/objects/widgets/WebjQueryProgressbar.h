#pragma once
// CWebjQueryProgressbar: the progress bar or ring.

#include "core/LoomObject.h"

class CWebjQueryProgressbar : public CLoomObject, public CLoomObject::EventTargetSettings {
 public:
  CWebjQueryProgressbar();
  explicit CWebjQueryProgressbar(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  // 0 jQuery UI, 1 Bootstrap (inner "progress-bar"), other: drawn from "--percentage".
  int m_displayStyle = 0;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebjQueryProgressbar);
};
