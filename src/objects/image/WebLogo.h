#pragma once
// CWebLogo: the text logo, published as a picture of the drawn logo or as inline SVG.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"

// The own fields of CWebLogo: one assignment copies them all for a clone.
struct CWebLogoFields {
  // "Output Format": 0 "Publish as <img>", 1 "Publish as <div> with CSS".
  int m_outputFormat = 0;
  bool m_animatedText = false;  // animated as text ("animatetext"); else its "svg" element is animated
};

class CWebLogo : public CLoomObject,
                 public CLoomObject::EventTargetSettings,
                 public CNewObjectDefaults,
                 public CWebLogoFields {
 public:
  CWebLogo();
  explicit CWebLogo(const wxRect& rect);

  int GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;
  // Adding a themed new logo sets its output format.
  void SetOutputFormat(int format) override { m_outputFormat = format; }

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebLogo);
};
