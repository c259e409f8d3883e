#include "objects/widgets/WebjQueryAutoComplete.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAutoComplete, CWebEditbox);

CWebjQueryAutoComplete::CWebjQueryAutoComplete() = default;
CWebjQueryAutoComplete::CWebjQueryAutoComplete(const wxRect& rect) : CWebEditbox(rect) {}

wxString CWebjQueryAutoComplete::GetTypeName() const { return wxT("AutoComplete"); }
int CWebjQueryAutoComplete::GetType() const { return 50; }
