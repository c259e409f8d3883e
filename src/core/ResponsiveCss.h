#pragma once
// The responsive CSS writer: the rule of one page object inside one
// breakpoint's @media block. The page generator writes the block around it
// and calls WriteBreakpointCss for every object of the page in z-order.
//
// The writer decides what to write from the object's class (IsOfClass) and a
// few class values. The object classes live in a higher layer: a class that
// has such values implements ResponsiveCssSource beside CLoomObject and
// answers them; an object without it gets the defaults below.

#include "core/BreakPoint.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <vector>

class CLoomObject;

namespace loom {

// Class values the writer tests. Each class fills only its own.
struct ResponsiveCssFacts {
  wxString mode;       // layer, page header and footer "Mode"
  wxString modalMode;  // jQuery dialog, layer "Modal Mode" ("Bootstrap", ...)
  wxString dockMode;   // layer "Dock Mode"
  wxString type;       // HTML object, carousel "Type"
  wxString alignment;  // layer "Alignment"
  wxString layout;     // tabs "Layout"
  wxString right;      // layer "Right"
  wxString bottom;     // layer "Bottom"
  bool relativeHorizontalSizing = false;
  bool relativeVerticalSizing = false;
  bool keepOriginalPosition = false;
  int delay = 0;
  bool anchorLeft = false, anchorTop = false, anchorRight = false, anchorBottom = false;
  int boxSizing = 1;                            // layer "Box Sizing" (0 subtracts the border)
  int overflow = 1;                             // text "Overflow"
  int buttonSize = 0;                           // CSS menu "Button Size"
  bool fillBrowserWindow = false;               // video objects
  bool hasOwnButtonImage = true;                // PayPal: its image text is not empty
  bool carouselSizing = true;                   // the carousel's sizing flag
  int inputStyle = 0;                           // edit box, text area, combo box, file upload style value
  int tabsBorderWidth = 0;                      // tabs border width
  std::array<int, 4> panelPadding{0, 0, 0, 0};  // tabs panel paddings: top, right, bottom, left
  bool leaveFilesUnpublished = false;
};

// Implemented by the object classes next to CLoomObject. The defaults are
// what an object of no particular class gets.
class ResponsiveCssSource {
 public:
  virtual ~ResponsiveCssSource() = default;
  virtual void GetResponsiveCssFacts(ResponsiveCssFacts& /*facts*/) const {}
  virtual bool HasResponsiveSize() const { return true; }
  virtual bool KeepsHeightInFlow() const { return false; }
  // The class turns itself (no bounding box of the rotated rectangle).
  virtual bool HandlesRotation() const { return false; }
  virtual int GetSizingMode() const { return 0; }
  virtual bool CanWriteFlexWidth() const { return true; }
  virtual bool CanWriteFlexHeight() const { return true; }
  // Background declarations of the object's current style; by default the
  // page-object base's (CLoomObject::GetFixedBackgroundCss).
  virtual wxString GetFixedBackgroundCss(const wxString& suffix) const;
  // Writes the background image file of the current style under the suffix;
  // by default through CLoomObject::PublishBackgroundImage.
  virtual void PublishBackgroundImage(const wxString& outputFolder, const wxString& suffix);
  // The object's own extra CSS after its rule at a breakpoint.
  virtual wxString GetBreakpointCss(int /*width*/, int /*height*/, const CBreakPoint& /*breakpoint*/,
                                    const CBreakPoint& /*previous*/, const wxString& /*outputFolder*/) {
    return wxString();
  }
  // Containers: the offset of a child inside the container at a breakpoint.
  virtual wxPoint GetChildOffset(int /*childId*/, const wxRect& /*parentRect*/, int /*width*/,
                                 int /*orientation*/) const {
    return wxPoint(0, 0);
  }
  // Flex box containers and flex grids: the per-breakpoint settings text of
  // the width (fields at "|"); empty when none is stored.
  virtual wxString GetFlexBreakpointSettings(int /*width*/) const { return wxString(); }
  // Flex grids: the (direction, align-items) pairs of the entries of every
  // item group that lists the child, at the breakpoint width.
  virtual std::vector<std::pair<int, int>> GetFlexGroupSettings(int /*width*/, int /*childId*/) const {
    return {};
  }
};

// The object's source, or null.
ResponsiveCssSource* ResponsiveSourceOf(const CLoomObject* object);

// The object's rule for the breakpoint, appended to `output`. `previous` is
// the next wider breakpoint the generator processed before (width -1 for
// none). With a non-empty output folder, background images the rule refers to
// are written into it. Nothing is reported.
void WriteBreakpointCss(CLoomObject& object, const CBreakPoint& breakpoint, const CBreakPoint& previous,
                        wxString& output, const wxString& outputFolder);

// The sort key of a breakpoint for the page generator: width as decimal text
// zero-padded to four digits, ".", orientation digit ("0768.2").
wxString BreakpointSortKey(const CBreakPoint& breakpoint);

// The opening of one breakpoint's @media block: "@media only screen" + the
// width and orientation conditions + "\r\n{\r\n". `nextWiderWidth` is the width
// of the next wider breakpoint (-1 for the widest), `narrowest` marks the
// narrowest, `pageWidth` the page's width (larger-than mode only).
wxString MediaBlockOpening(const CBreakPoint& breakpoint, bool largerThan, int nextWiderWidth, bool narrowest,
                           int pageWidth);

}  // namespace loom
