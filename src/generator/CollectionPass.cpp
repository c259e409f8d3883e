#include "generator/HtmlGenerator.h"

void CHtmlGenerator::CollectObjects(CPageWriteState& /*state*/, CLoomObjectList& /*objects*/) {}
