#include "generator/HtmlGenerator.h"

namespace {
int g_elementCounter = 0;  // one per process: every page numbers from the driver's reset
}  // namespace

wxString CHtmlGenerator::WriteObject() { return m_bodyHtml; }

void CHtmlGenerator::ResetElementCounter() { g_elementCounter = 0; }

int CHtmlGenerator::GetElementCounter() { return g_elementCounter; }

int CHtmlGenerator::NextElementNumber() { return g_elementCounter++; }
