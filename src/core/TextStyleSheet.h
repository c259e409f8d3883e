#pragma once
// The site's named styles offered to in-place text editing: the document's
// rich-text style sheet holds one character style per named style (its values
// from the variant of the breakpoint shown, when there is one) and the list
// styles "Bullet List" and "Numbered List". CLoomDoc::UpdateTextStyles
// rebuilds it; the main window's style choice and Style submenu are refilled
// through the text style host, and the text and table objects take the sheet
// through the hook the page-object library installs.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CLoomObject;
class CLoomView;
class CStyle;
class wxRichTextStyleSheet;

// Menu command id of the Style submenu's "(None)"; the n-th style (from 1)
// has kStyleMenuFirstId + n.
inline constexpr int kStyleMenuFirstId = 12500;
// Only the first named styles are offered (the menu ids above are reserved
// for them).
inline constexpr int kMaxTextStyles = 99;

// What the style sheet asks of the main window (its format toolbar's style
// choice and the main menu's Style submenu). The main frame installs one.
class CTextStyleHost {
 public:
  virtual ~CTextStyleHost() = default;
  // False until the main frame and its style choice exist: the update then
  // does nothing at all.
  virtual bool HasStyleChoice() = 0;
  // Empties the choice and the submenu and gives each the entry `none`
  // (the submenu's with command id `noneId`).
  virtual void ResetStyleLists(const wxString& none, int noneId) = 0;
  // Appends an entry to the choice and to the submenu (with the command id).
  virtual void AppendStyleEntry(const wxString& label, int id) = 0;
  // Selects the choice's first entry ("(None)").
  virtual void SelectFirstStyleEntry() = 0;
  // The main frame's view, or null.
  virtual CLoomView* GetView() = 0;
};
// The host installed in CoreHooks().textStyleHost, or null (the default).
CTextStyleHost* GetTextStyleHost();

// Hands the sheet to a page object when it is a text object or a table (the
// table passes it to every cell); the page-object library installs it
// (CCoreHooks::textStyleSheetReceiver). Unset: objects are not told.
using TextStyleSheetReceiver = std::function<void(CLoomObject&, wxRichTextStyleSheet*)>;

// The label a named style is offered under: its name, or with a tag the name
// cut before its first " <" followed by " <tag>".
wxString TextStyleLabel(const CStyle& style);
// The character style's name for a label: the text between its first "<" and
// the next ">" when it has a "<", else the whole label; HTML-escaped.
wxString TextStyleDefinitionName(const wxString& label);

// Empties the sheet and fills it from the styles (the first kMaxTextStyles,
// names holding ":" skipped), taking each style's values from its variant for
// that breakpoint (width, orientation) when one matches; breakpointWidth -1
// uses the styles themselves. Then adds the two list styles. `added` receives
// the labels in order. The document's update is built on it.
void FillTextStyleSheet(wxRichTextStyleSheet& sheet, const std::vector<std::unique_ptr<CStyle>>& styles,
                        int breakpointWidth, int breakpointOrientation, wxArrayString* added = nullptr);
