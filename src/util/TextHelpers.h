#pragma once
// Free helpers on wide texts used everywhere: item-string fields, splitting
// and joining, number formatting, case changes, filters that turn user texts
// into file names, script identifiers and CSS class names, and a few small
// parsers. All are pure functions without state; none reports an error.
//
// Letters, digits, white space and case mappings follow the C library's
// wide-character functions in the current locale. Numbers are always written
// with "." as the decimal separator, whatever the locale.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// --- Splitting, joining and fields -----------------------------------------

// The index-th field (from 0) of a text whose fields are separated by the
// separator; empty when the text has fewer fields. The separator is never part
// of a field, and two separators in a row make an empty field.
wxString GetDelimitedField(const wxString& text, int index, wxUniChar separator = '|');

// Rebuilds an item string ("|"-separated fields) with the field at the index
// replaced by the value. All other fields are normalised on the way: trimmed,
// single quotes removed, trailing empty fields dropped. An index beyond the
// last field only rebuilds the text.
void SetDelimitedField(wxString& text, int index, const wxString& value);

// Splits with wxStringTokenizer in its default mode, trims each piece at both
// ends and removes every single quote from it. Replaces the list; returns the
// number of pieces.
int SplitTrimmed(const wxString& text, const wxString& delimiters, wxArrayString& pieces);

// The items joined with the separator between them; empty for an empty list.
wxString JoinStrings(const wxArrayString& items, wxUniChar separator);

// Position of the first occurrence of the character at or after start, or -1
// (also for a start beyond the text). A negative start searches from 0.
int FindCharFrom(const wxString& text, wxUniChar ch, int start);

// Number of occurrences of the character.
int CountChar(const wxString& text, wxUniChar ch);

// The text after the first "(" up to the next ")"; the whole text without a
// "("; everything after the "(" without a ")" after it.
wxString GetTextInParentheses(const wxString& text);

// The same with "<" and ">".
wxString GetTextInAngleBrackets(const wxString& text);

// Appends the text unless an exactly equal (case-sensitive) item is present;
// true when appended.
bool AddUniqueString(wxArrayString& list, const wxString& text);

// Appends the value unless it is present.
void AddUniqueInt(wxArrayInt& list, int value);

// Appends an 8-bit C string converted with the locale's multibyte conversion.
// A null pointer appends nothing.
void AppendCString(wxString& text, const char* cstring);

// --- Values and numbers ------------------------------------------------------

// Decimal text of the value.
wxString IntToString(int value);

// The value with `decimals` decimals (rounded as printf's "%.Nf" does, but
// always with "."), trailing zeros of the fraction removed and the point
// dropped when no fraction is left: (2, 1.5) -> "1.5", (3, 2) -> "2",
// (0, 12.25) -> "12", (2, -0.004) -> "-0".
wxString FloatToString(int decimals, float value);

// value * percent / 100, truncated toward zero; the value itself at 100.
int ScalePercent(int value, int percent);

// The number times the absolute value of the factor, to the closest integer
// with halves going up (towards positive infinity); kept within int, 0 for a
// product that is not a number.
int ScaleToPixels(double number, double factor);

// x, y, width and height each scaled with ScalePercent.
void ScaleSizePercent(wxRect& rect, int percent);

// True when the text equals "true" without regard to case.
bool IsTrueString(const wxString& text);

// 1 for "true", 2 for "false" (both without regard to case), 0 otherwise.
int ParseTrueFalse(const wxString& text);

// True when every character is 0 to 9 (also for an empty text).
bool IsDigits(const wxString& text);

// Only the characters 0-9, apostrophe, comma and full stop, in order.
wxString ExtractPriceDigits(const wxString& text);

// --- Case ----------------------------------------------------------------------

// Case-change modes of ChangeCase.
enum {
  kCaseUpper = 1,
  kCaseLower = 2,
  kCaseCapitalizeWords = 3,
  kCaseToggle = 4,
  kCaseSentence = 5,
};

// 1 upper, 2 lower, 3 CapitalizeEachWord, 4 ToggleCase, 5 lower then
// SentenceCase; any other mode leaves the text alone.
void ChangeCase(wxString& text, int mode);
void ChangeTextCase(wxString& text, int mode);

// In every run of letters the first letter upper case and the rest lower case.
wxString CapitalizeEachWord(const wxString& text);

// Lower-case letters become upper case; every other character lower case.
wxString ToggleCase(const wxString& text);

// The first letter of the text and the first letter after each "!", "." or
// "?" followed by white space become upper case; the rest is copied.
wxString SentenceCase(const wxString& text);

// --- Filters that make names ---------------------------------------------------

// Replaces each of & ~ ! @ $ % ^ * ( ) = , . / ' ; " \ ? > < [ ] | # by "_".
void ReplaceSpecialChars(wxString& text);

// Blanks become "_", then ReplaceSpecialChars.
void MakeSafeFileName(wxString& text);

// Blanks and hyphens become "_" (script identifiers from object names).
wxString MakeIdentifier(const wxString& text);

// Blanks and full stops become "-" (CSS class names).
wxString MakeCssName(const wxString& text);

// Only the letters and digits, in order.
wxString KeepAlphanumeric(const wxString& text);

// A text containing a blank wrapped in "'" (flag set) or "\"" (flag clear);
// other texts unchanged. Used for font names in CSS.
wxString QuoteIfSpaces(const wxString& text, bool singleQuote = false);

// The characters in reverse order.
wxString ReverseString(const wxString& text);

// Remove leading / trailing characters that occur in the set.
void TrimLeftChars(wxString& text, const wxString& set);
void TrimRightChars(wxString& text, const wxString& set);

// --- Small parsers ---------------------------------------------------------------

// Splits a font-family list at the delimiters and adds each cleaned family
// (trimmed, outer single quotes and leading digits removed, lower case) that is
// longer than one character to the list, without duplicates. Returns the
// list's count afterwards.
int CollectFontFamilies(const wxString& text, const wxString& delimiters, wxArrayString& families);

// For a label of the form label{value,#colour,#colour}: cuts the text to the
// label, sets the two colours when the braces hold a "," and a "#", and
// returns the value. A text without "{...}" at its end gives "" and stays.
wxString ParseItemColours(wxString& text, wxColour& first, wxColour& second);
