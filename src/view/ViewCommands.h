#pragma once
// The page view's commands that run a dialog and write its result back into
// the shown page and the document: adding and managing breakpoints, the Style
// Manager, the page's custom HTML and the analytics shortcut to it. Each takes
// the view (its page and document) and the parent window of the dialog (the
// application's top window when null). The main frame hears of the changes
// through the document host (breakpoint bar, property grid); the page is
// redrawn through the view's RefreshPage. A command without a shown page does
// nothing and answers false; otherwise the answer is true when the user
// pressed OK.

#include "core/BreakPoint.h"

#include <wx/string.h>

class CLoomPage;
class CLoomPageItem;
class CLoomView;
class wxWindow;

class CViewCommands {
 public:
  // "Add Breakpoint...": asks for a device width and orientation; on OK the
  // page gets a breakpoint prepared from its default layout (MakeBreakPoint),
  // which becomes the one shown; undo snapshot, page modified, breakpoint bar
  // rebuilt.
  static bool AddBreakPoint(CLoomView& view, wxWindow* parent = nullptr);

  // "Manage Breakpoints...": shows the page's default layout, then edits
  // copies of its breakpoints and activation mode. On OK both are taken back,
  // every breakpoint without object states is prepared from the default
  // layout (InitFromDefaultLayout), an undo snapshot is taken, the page is
  // marked modified and the breakpoint bar rebuilt. Cancel changes nothing.
  static bool ManageBreakPoints(CLoomView& view, wxWindow* parent = nullptr);

  // "&Style Manager...": the Style Manager sheet for the view's document. On
  // OK the pages are written back, the site's text style sheet is rebuilt,
  // every object of every page drops its cached drawing, the page is redrawn
  // and the document and shown page are marked modified (no undo snapshot).
  static bool StyleManager(CLoomView& view, wxWindow* parent = nullptr);

  // "Page &HTML...": the custom HTML of the item's page (null: the shown
  // page). Nothing happens for a folder. The page is attached to the view's
  // document first.
  static bool PageHtml(CLoomView& view, CLoomPageItem* item, wxWindow* parent = nullptr);

  // "Google Analystics...": the shown page's HTML on its head tab; an empty
  // head HTML is prefilled with a placeholder comment, which does not stay
  // when the dialog is cancelled. The page's tab is 0 again afterwards.
  static bool GoogleAnalytics(CLoomView& view, wxWindow* parent = nullptr);

  // ---- The steps, for the commands and their tests -------------------------
  // A new breakpoint for the page: width the leading number of the width text
  // (0 without one), the orientation, page width = that width, page height
  // and guides those of the default layout, page font size the leading number
  // of the font-size text (-1 when it is empty), and one state per state of
  // the default layout (same object id, visible flag and style, no
  // rectangle).
  static CBreakPoint MakeBreakPoint(const CLoomPage& page, const wxString& widthText, int orientation,
                                    const wxString& fontSizeText = wxString());
  // Gives a breakpoint the default layout's states (without rectangles), its
  // guides and page height, and its own device width as page width.
  static void InitFromDefaultLayout(CBreakPoint& breakpoint, const CLoomPage& page);
};
