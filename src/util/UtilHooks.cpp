#include "util/UtilHooks.h"

CUtilHooks& UtilHooks() {
  static CUtilHooks hooks;
  return hooks;
}
