#pragma once
// Escaping of user texts at their place of use in generated pages: HTML
// attribute values and element content, URLs, XML attributes, Base64 payloads.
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

// CXmlDocument::Escape of the text with the quote flag, unless it holds "<?".
wxString XmlEscapeUnlessCode(const wxString& text, bool escapeQuotes);
