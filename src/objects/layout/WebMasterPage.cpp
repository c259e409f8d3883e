#include "objects/layout/WebMasterPage.h"

#include "core/ObjectKind.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMasterPage, CWebEmbeddedPage);
LOOM_REGISTER_KIND(CWebMasterPage, 38, "MasterPage", KindRole::MasterPage, {});

CWebMasterPage::CWebMasterPage() = default;
CWebMasterPage::CWebMasterPage(const wxRect& rect) : CWebEmbeddedPage(rect) {}
