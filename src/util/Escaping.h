#pragma once
// Escaping of user texts at their place of use in generated pages: HTML
// attribute values and element content, URLs, XML attributes, Base64 payloads,
// JavaScript string literals.
//
// One function per context; use it rather than a switch of one's own:
//   HTML attribute value            HtmlEscape
//   HTML element text               HtmlEncode
//   XML text and attribute values   XmlEscape
//   title and aria-label of links   XmlEscapeUnlessCode (unlike HtmlEscape,
//                                   it also escapes the apostrophe)
//   a text handed to CXmlElement::SetAttribute that must read back as it is
//                                   XmlAttributeText
//   inside a JavaScript string literal
//                                   JsStringEscape
// The XML writer keeps an attribute form of its own, in which references stay
// and TAB, CR and LF become references (see CXmlElement::SetAttribute).
//
// A text that contains "<?" anywhere holds server code (a PHP block typed into
// a field); HtmlEscape and XmlEscapeUnlessCode return it unchanged so the code
// still runs on the server.

#include <wx/string.h>

#include <cstddef>
#include <span>

// One row of the named HTML character entity table.
struct CHtmlEntity {
  const wchar_t* name;
  wxUint32 code;
};

// The 253 named entities: those of HTML 4.01 plus "apos", sorted by name in
// character-code order ("AElig" ... "zwnj").
std::span<const CHtmlEntity> HtmlEntityTable();

// For attribute values and short texts: '"', '&', '<', '>' as entities and
// every character from 128 up as "&#code;"; unchanged when it holds "<?".
wxString HtmlEscape(const wxString& text);

// For multi-line element content: entities (named where the table has one),
// "<br>" for line feeds, carriage returns dropped, runs of blanks kept
// visible with "&nbsp;".
wxString HtmlEncode(const wxString& text);

// True when the code has a named entity; `out` then holds "&name;". False
// leaves `out` untouched.
bool GetHtmlEntityName(wxUint32 code, wxString& out);

// True for characters below 32 or above 126 and for
// blank " # $ % & ( ) + , / : ; < = > ? @ [ \ ] ^ ` { | }
bool IsUrlUnsafeChar(wxUniChar ch);

// Each unsafe character as "%XX" (upper-case hexadecimal); other characters
// copied. Characters 128-255 are one escape of their own code ("é" -> "%E9");
// characters above 255 are written as the escapes of their UTF-8 bytes.
wxString UrlEncode(const wxString& text);

// The text without line feeds and carriage returns, padded with "=" to a
// multiple of four characters, ready for the strict Base64 decoder.
wxString NormalizeBase64(const wxString& text);

// MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
wxString GetMD5Hex(const wxString& text);

// The text with its character references (&name; &#NNN; &#xHH;) decoded.
wxString DecodeHtmlEntities(const wxString& text);

// XML: '&', '<' and '>' always, '"' and '\'' when escapeQuotes is set
// ("&quot;", "&apos;"), and every code above 127 as "&#code;". The hint sizes
// the first reservation (0: the text's length).
wxString XmlEscape(const wxString& text, bool escapeQuotes, size_t lengthHint = 0);

// XmlEscape of the text with the quote flag, unless it holds "<?".
wxString XmlEscapeUnlessCode(const wxString& text, bool escapeQuotes);

// A text as the value for CXmlElement::SetAttribute, which keeps values in
// escaped form: "&" becomes "&amp;", so that references in the text stay
// text and the value reads back (and is written) exactly; SetAttribute
// escapes the quotes and angle brackets itself.
wxString XmlAttributeText(const wxString& text);

// Where a JavaScript string literal stands (JsStringEscape).
enum class JsLiteral {
  kInMarkup,      // in page markup, between either quote: an event attribute or a script element
  kDoubleQuoted,  // between double quotes, in a script file of its own
};

// Text for the inside of a JavaScript string literal. Backslash, CR, LF and
// TAB get their short escapes, the other control characters (and DEL)
// "\xHH", U+2028 and U+2029 "\u2028" and "\u2029", and "<" becomes "\x3C",
// so that no "</script>" or "<!--" ends or opens anything in a page that
// holds the literal. In markup "'" becomes "\'" and '"', '&' and '>' become
// "\x22", "\x26" and "\x3E", so the literal is safe between either quote,
// also inside an attribute value; between double quotes '"' becomes "\"" and
// the others stay.
wxString JsStringEscape(const wxString& text, JsLiteral where = JsLiteral::kInMarkup);
