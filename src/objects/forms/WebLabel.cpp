#include "objects/forms/WebLabel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLabel, CWebEditbox);

CWebLabel::CWebLabel() = default;
CWebLabel::CWebLabel(const wxRect& rect) : CWebEditbox(rect) {}

wxString CWebLabel::GetTypeName() const { return wxT("Label"); }
int CWebLabel::GetType() const { return 85; }
