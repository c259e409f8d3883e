#include "generator/HtmlGenerator.h"

void CHtmlGenerator::WriteBody(CPageWriteState& /*state*/, wxString& out) { out << "</head>\r\n<body>\r\n</body>\r\n</html>\r\n"; }

void CHtmlGenerator::FinishPage(CPageWriteState& /*state*/, wxString& /*out*/) {}
