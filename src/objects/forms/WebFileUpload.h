#pragma once
// CWebFileUpload: the form field with which a visitor picks files to send.

#include "core/LoomObject.h"

// The own fields of CWebFileUpload: one assignment copies them all for a clone.
struct CWebFileUploadFields {
  bool m_fileButton = false;  // published with its own button: the file input's id is the name + "-file"
};

class CWebFileUpload : public CLoomObject,
                       public CLoomObject::EventTargetSettings,
                       public CWebFileUploadFields {
 public:
  CWebFileUpload();
  explicit CWebFileUpload(const wxRect& rect);

  bool AutoSizesWithFont() const override;
  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFileUpload);
};
