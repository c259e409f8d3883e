#include "records/RecordsHooks.h"

CRecordsHooks& RecordsHooks() {
  static CRecordsHooks hooks;
  return hooks;
}
