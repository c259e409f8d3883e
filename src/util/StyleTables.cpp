#include "util/StyleTables.h"

#include <iterator>

namespace {

// The e-mail pattern accepts a local part of letters, digits, "-", "." and
// "_" that starts and ends with a letter or digit, and a domain of such labels
// (without ".") followed by a top-level name of 2 to 6 letters. Each label is
// a single starred class between two fixed characters, and "." cannot occur
// inside a label, so there are no nested quantifiers that can split the same
// input in more than one way: a failing match takes linear time in a browser's
// backtracking engine.
const wchar_t kEmailPattern[] =
    LR"(/^([0-9a-z](?:[-.\w]*[0-9a-z])?@(?:[0-9a-z](?:[-\w]*[0-9a-z])?\.)+[a-z]{2,6})$/i)";

const wchar_t* const kWebSafeFonts[] = {
    L"Arial",         L"Arial Black",    L"Bookman Old Style",
    L"Comic Sans MS", L"Courier New",    L"Georgia",
    L"Impact",        L"Lucida Console", L"Lucida Sans Unicode",
    L"MS Sans Serif", L"MS Serif",       L"Palatino Linotype",
    L"Symbol",        L"Tahoma",         L"Times New Roman",
    L"Trebuchet MS",  L"Verdana",        L"Webdings",
    L"Wingdings",
};

const wchar_t* const kCssEasings[kCssEasingCount] = {
    L"linear",
    L"ease",
    L"ease-in",
    L"ease-out",
    L"ease-in-out",
    L"cubic-bezier(0.55, 0.085, 0.68, 0.53)",
    L"cubic-bezier(0.25, 0.46, 0.45, 0.94)",
    L"cubic-bezier(0.455, 0.03, 0.515, 0.955)",
    L"cubic-bezier(0.55, 0.055, 0.675, 0.19)",
    L"cubic-bezier(0.215, 0.61, 0.355, 1)",
    L"cubic-bezier(0.645, 0.045, 0.355, 1)",
    L"cubic-bezier(0.895, 0.03, 0.685, 0.22)",
    L"cubic-bezier(0.165, 0.84, 0.44, 1)",
    L"cubic-bezier(0.77, 0, 0.175, 1)",
    L"cubic-bezier(0.755, 0.05, 0.855, 0.06)",
    L"cubic-bezier(0.23, 1, 0.32, 1)",
    L"cubic-bezier(0.86, 0, 0.07, 1)",
    L"cubic-bezier(0.47, 0, 0.745, 0.715)",
    L"cubic-bezier(0.39, 0.575, 0.565, 1)",
    L"cubic-bezier(0.445, 0.05, 0.55, 0.95)",
    L"cubic-bezier(0.95, 0.05, 0.795, 0.035)",
    L"cubic-bezier(0.19, 1, 0.22, 1)",
    L"cubic-bezier(1, 0, 0, 1)",
    L"cubic-bezier(0.6, 0.04, 0.98, 0.335)",
    L"cubic-bezier(0.075, 0.82, 0.165, 1)",
    L"cubic-bezier(0.785, 0.135, 0.15, 0.86)",
    L"cubic-bezier(0.6, -0.28, 0.735, 0.045)",
    L"cubic-bezier(0.175, 0.885, 0.32, 1.275)",
    L"cubic-bezier(0.68, -0.55, 0.265, 1.55)",
};

// CSS easing index for jQuery easing indexes 1 to 32.
const int kJQueryToCss[32] = {1,  1,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                              19, 20, 21, 22, 23, 24, 25, 2,  3,  4,  26, 27, 28, 2,  3,  4};

struct CurrencyRow {
  const wchar_t* code;
  const wchar_t* symbol;  // non-ASCII as JavaScript "\uXXXX" escapes
};

const CurrencyRow kCurrencies[] = {
    {L"USD", L"$"},         {L"AUD", L"$"},
    {L"CAD", L"$"},         {L"NZD", L"$"},
    {L"HKD", L"$"},         {L"SGD", L"$"},
    {L"MXN", L"$"},         {L"EUR", LR"(\u20AC)"},
    {L"GBP", LR"(\u00A3)"}, {L"RUB", LR"(\u0440\u0443\u0431)"},
    {L"JPY", LR"(\u00A5)"}, {L"CZK", L"Kc"},
    {L"DKK", L"kr"},        {L"NOK", L"kr"},
    {L"SEK", L"kr"},        {L"HUF", L"Ft"},
    {L"BRL", L"R$"},        {L"ILS", LR"(\u20AA)"},
    {L"MYR", L"RM"},        {L"PHP", L"Php"},
    {L"TWD", L"NT$"},       {L"THB", LR"(\u0E3F)"},
    {L"TRY", L"TL"},
};
static_assert(std::size(kCurrencies) == 23);

const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

wxString GetValidationRegex(int type) {
  switch (type) {
    case kValidateEmail:
      return kEmailPattern;
    case kValidateCreditCard:
      return R"(/^(?:4[0-9]{12}(?:[0-9]{3})?|5[1-5][0-9]{14}|6011[0-9]{12}|3(?:0[0-5]|[68][0-9])[0-9]{11}|3[47][0-9]{13})$/)";
    case kValidateAmex:
      return R"(/^3[47][0-9]{13}$/)";
    case kValidateDiners:
      return R"(/^3(?:0[0-5]|[68][0-9])[0-9]{11}$/)";
    case kValidateDiscover:
      return R"(/^6011[0-9]{12}$/)";
    case kValidateMasterCard:
      return R"(/^5[1-5][0-9]{14}$/)";
    case kValidateVisa:
      return R"(/^4[0-9]{12}(?:[0-9]{3})?$/)";
    case kValidateDateDMY:
      return R"(/(0[1-9]|[12][0-9]|3[01])[- \/.](0[1-9]|1[012])[- \/.](19|20)[0-9]{2}/)";
    case kValidateDateMDY:
      return R"(/(0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])[- \/.](19|20)[0-9]{2}/)";
    case kValidateDateYMD:
      return R"(/(19|20)[0-9]{2}[- \/.](0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])/)";
    case kValidateIpAddress:
      return R"(/\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b/)";
    case kValidateUrl:
      return R"(/(http|https):\/\/(\w+:{0,1}\w*@)?(\S+)(:[0-9]+)?(\/|\/([\w#!:.?+=&%@!\-\/]))?/)";
    default:
      return wxString();
  }
}

bool IsWebSafeFont(const wxString& family) {
  for (const wchar_t* name : kWebSafeFonts) {
    if (family.IsSameAs(name, /*caseSensitive=*/false)) return true;
  }
  return false;
}

wxString GetCssEasing(int index) {
  if (index < 0 || index >= kCssEasingCount) index = 0;
  return kCssEasings[index];
}

int JQueryEasingToCss(int jqueryIndex) {
  if (jqueryIndex < 1 || jqueryIndex > 32) return 0;
  return kJQueryToCss[jqueryIndex - 1];
}

wxString GetCurrencySymbol(const wxString& code) {
  for (const CurrencyRow& row : kCurrencies) {
    if (code == row.code) return row.symbol;
  }
  return wxString();
}

wxString FormatHttpDate(const wxDateTime& when) {
  if (!when.IsValid()) return wxString();
  wxDateTime::Tm tm = when.GetTm(wxDateTime::UTC);
  return wxString::Format("%s, %02d %s %d %02d:%02d:%02d GMT", kDayNames[tm.GetWeekDay()], tm.mday,
                          kMonthNames[tm.mon], tm.year, tm.hour, tm.min, tm.sec);
}
