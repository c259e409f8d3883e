#pragma once
// CBreakPointEasy: the simple responsive settings every page object carries:
// one device width of the object's own and, for windows up to that width, a
// font size, visibility, alignment, column count, paddings and margins. The
// object's layout CSS turns them into an "@media all and (max-width:" block.
// The record layout is in docs/file-format.md ("Easy breakpoint record").

#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CBreakPointEasy : public wxObject {
 public:
  // visibility codes
  enum { kVisibilityUnchanged = 0, kVisibilityHidden = 1, kVisibilityShown = 2, kVisibilityFloat = 3 };
  // alignment codes
  enum { kAlignUnchanged = 0, kAlignLeft = 1, kAlignCentre = 2, kAlignRight = 3 };

  CBreakPointEasy();
  CBreakPointEasy(const CBreakPointEasy& other);
  CBreakPointEasy& operator=(const CBreakPointEasy& other);
  ~CBreakPointEasy() override;

  // The record, both directions (the owning object record gates it by
  // format version). True when every item was read or written; a failed read
  // stops the record there and leaves the rest as it was.
  virtual bool Serialize(wxSerialize& archive);

  // The device width as a number (the breakpoint text read as an integer,
  // leading and trailing blanks allowed); 0 when the text holds none.
  int GetBreakpointWidth() const;
  // True when the object has easy settings (a breakpoint text is set).
  bool IsSet() const { return !breakpoint.IsEmpty(); }

  // The paddings and margins texts: four values top, right, bottom, left
  // joined with "|". MakeSidesText joins four entered texts (empty when all
  // four are empty); a "|" inside a value is written as U+00A6 so that no
  // value can shift the others. GetSide gives value i (0 top .. 3 left),
  // empty when missing.
  static wxString MakeSidesText(const wxString& top, const wxString& right, const wxString& bottom,
                                const wxString& left);
  static wxString GetSide(const wxString& sides, int i);

  // Fields in declaration order.
  wxString breakpoint;  // device width as decimal text; empty: no easy settings
  int fontSize;         // -1 keeps the object's own
  int visibility;       // see the enum; 0 unchanged
  int alignment;        // see the enum; 0 unchanged
  int columns;          // 0 unchanged
  wxString paddings;    // "top|right|bottom|left" or empty
  wxString margins;     // "top|right|bottom|left" or empty
  wxString spareText;   // stored only

 private:
  wxDECLARE_DYNAMIC_CLASS(CBreakPointEasy);
};
