#include "core/LoomView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLoomView, wxView);
