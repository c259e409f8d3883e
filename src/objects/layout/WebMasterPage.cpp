#include "objects/layout/WebMasterPage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMasterPage, CWebEmbeddedPage);

CWebMasterPage::CWebMasterPage() = default;
CWebMasterPage::CWebMasterPage(const wxRect& rect) : CWebEmbeddedPage(rect) {}

wxString CWebMasterPage::GetTypeName() const { return wxT("MasterPage"); }
int CWebMasterPage::GetType() const { return 38; }
