#include "controls/ControlsHooks.h"

CControlsHooks& ControlsHooks() {
  static CControlsHooks hooks;
  return hooks;
}
