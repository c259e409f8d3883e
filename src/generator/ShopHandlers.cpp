#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteShopHandlers(CPageWriteState& /*state*/, wxString& /*out*/) {}

bool CHtmlGenerator::WriteStripeCheckout(const wxString& /*pageFolder*/) { return true; }
