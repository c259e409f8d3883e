#pragma once
// CWebFlash: the plug-in media object; the base of the YouTube player.
//
// The class holds what the object base already relies on; its own issue fills
// in the rest of its settings, record and output.

#include "core/LoomObject.h"

class CWebFlash : public CLoomObject {
 public:
  CWebFlash();
  explicit CWebFlash(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFlash);
};
