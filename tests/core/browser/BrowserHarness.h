#pragma once
// The browser harness lives in the shared test support now, so tests of any
// folder can use it; this name stays for the tests that include it here.
#include "support/BrowserHarness.h"
