#pragma once
// Fixed vocabularies of generated pages: validation patterns of form fields,
// web-safe fonts, CSS easing functions and the mapping from jQuery easings,
// currency symbols and the HTTP date format.

#include <wx/datetime.h>
#include <wx/string.h>

// Validation data types of form fields (the order of the validation choice list).
enum {
  kValidateNone = 0,
  kValidateText = 1,
  kValidateNumber = 2,
  kValidateEmail = 3,
  kValidateCreditCard = 4,
  kValidateAmex = 5,
  kValidateDiners = 6,
  kValidateDiscover = 7,
  kValidateMasterCard = 8,
  kValidateVisa = 9,
  kValidateDateDMY = 10,
  kValidateDateMDY = 11,
  kValidateDateYMD = 12,
  kValidateIpAddress = 13,
  kValidateUrl = 14,
  kValidateAjax = 15,
  kValidateCustom = 16,
};

// The JavaScript regular-expression literal (slashes and flags included) of a
// validation type, or "" for the types without one.
wxString GetValidationRegex(int type);

// True for one of the 19 fonts every browser is assumed to have (whole name,
// case-insensitive).
bool IsWebSafeFont(const wxString& family);

// Number of CSS easing entries (indexes 0 to 28).
constexpr int kCssEasingCount = 29;

// The CSS timing function of a CSS easing index; "linear" outside 0..28.
wxString GetCssEasing(int index);

// The CSS easing index standing in for a jQuery easing index (0 to 32); 0 for
// any index outside 1..32.
int JQueryEasingToCss(int jqueryIndex);

// The symbol of an ISO 4217 code (case-sensitive), with non-ASCII symbols as
// JavaScript "\uXXXX" escapes; "" for a code not in the table.
wxString GetCurrencySymbol(const wxString& code);

// "Sun, 06 Nov 1994 08:49:37 GMT": the moment in UTC with English names.
wxString FormatHttpDate(const wxDateTime& when);
