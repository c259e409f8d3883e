#pragma once
// CWebFlash: the plug-in media object; the base of the YouTube player.

#include "core/LoomObject.h"

class CWebFlash : public CLoomObject {
 public:
  CWebFlash();
  explicit CWebFlash(const wxRect& rect);

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFlash);
};
