#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"

void CLoomDoc::PreviewPage(int /*commandId*/) {}
