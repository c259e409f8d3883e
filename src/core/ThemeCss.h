#pragma once
// The CSS of a site theme: the rules of the classes "lw-theme-header",
// "lw-theme-content", "lw-theme-button" and "lw-theme-static" that themed
// elements of generated pages carry, with each part's colours published as
// custom properties ("--background-color", "--border-color",
// "--border-width", "--color"; on the content part also "--icon-color" and
// "--colorize") that the CSS of many page objects reads back. A theme whose
// dark variant (its name + "-dark") is in the application's theme list gets
// the same rules again below ".darktheme ". A second form renames the rules
// for the jQuery UI widget classes.
//
// The theme record lives below the page objects, whose background writer the
// part CSS uses, so these are free functions over a CTheme.

#include <wx/string.h>

class CTheme;

// The declarations of one part (0 header .. 4 active state), without
// selector or braces: the background (through a temporary page object), the
// border, the corner radius, the text colour and the custom properties.
wxString GetThemePartCss(const CTheme& theme, int part);

// The theme style sheet, dark rules included when the application's theme
// list holds the dark variant (the first theme of exactly that name).
wxString GetThemeCss(const CTheme& theme);

// The style sheet rewritten for the jQuery UI classes, followed by ".ui-button"
// rules for every dark variant of the list.
wxString GetThemeJQueryUiCss(const CTheme& theme);
