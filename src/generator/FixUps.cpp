#include "generator/HtmlGenerator.h"

void CHtmlGenerator::AdjustScriptFiles() {}

void CHtmlGenerator::OrderPageObjects(CLoomObjectList& /*objects*/) {}
