#include "imaging/ImagingHooks.h"

CImagingHooks& ImagingHooks() {
  static CImagingHooks hooks;
  return hooks;
}
