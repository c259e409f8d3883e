#pragma once
// CWebFileUpload: the form field with which a visitor picks files to send.

#include "core/LoomObject.h"

class CWebFileUpload : public CLoomObject, public CLoomObject::EventTargetSettings {
 public:
  CWebFileUpload();
  explicit CWebFileUpload(const wxRect& rect);

  bool AutoSizesWithFont() const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  bool m_fileButton = false;  // published with its own button: the file input's id is the name + "-file"

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFileUpload);
};
