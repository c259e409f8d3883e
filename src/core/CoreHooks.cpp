#include "core/CoreHooks.h"

// Never destroyed: a download thread may still read the image handler while
// the program ends.
CCoreHooks& CoreHooks() {
  static CCoreHooks* hooks = new CCoreHooks;
  return *hooks;
}
