#pragma once
// CPopupWindowInfo: how a link opens a pop-up browser window: its position and
// size as the user typed them, and six window features. The record does no
// checking or conversion; the link editors turn it into the pop-up form of a
// link and back, and the search-box object stores it inside its own record.

#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CPopupWindowInfo : public wxObject {
 public:
  CPopupWindowInfo();
  CPopupWindowInfo(const CPopupWindowInfo& other);
  CPopupWindowInfo& operator=(const CPopupWindowInfo& other);
  ~CPopupWindowInfo() override;

  // The four strings, then the six bools, in member order, with no framing
  // of their own (the owner's record surrounds them). True when all ten items
  // were written or read and the archive is still good; a failed read leaves
  // the members not yet read as they were.
  virtual bool Serialize(wxSerialize& ar);

  bool operator==(const CPopupWindowInfo& other) const;

  wxString m_strLeft;    // pixels from the screen's left, as typed ("-1" centres)
  wxString m_strTop;     // pixels from the screen's top, as typed ("-1" centres)
  wxString m_strWidth;   // as typed
  wxString m_strHeight;  // as typed
  bool m_bResizable;
  bool m_bLocationBar;
  bool m_bMenuBar;
  bool m_bScrollbars;
  bool m_bStatusBar;
  bool m_bToolBar;

 private:
  wxDECLARE_DYNAMIC_CLASS(CPopupWindowInfo);
};
