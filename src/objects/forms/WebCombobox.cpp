#include "objects/forms/WebCombobox.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCombobox, CLoomObject);

CWebCombobox::CWebCombobox() = default;
CWebCombobox::CWebCombobox(const wxRect& rect) : CLoomObject(rect) {}

wxString CWebCombobox::GetTypeName() const { return wxT("Select"); }
int CWebCombobox::GetType() const { return 13; }
