#pragma once
// One outline of an SVG picture: the segments read from SVG path data (the
// "d" attribute of a path, or the text the SVG image builds for polygons and
// rectangles) as a list of command codes and a list of numbers, with the
// element's opacity and the picture's view box, which the SVG image fills in.
//
// The reader accepts a subset of the path grammar: an exponent is only read
// after a decimal point ("1.5e2", not "1e2"), and arcs are read but drawn as
// nothing. Reading errors are runtime errors inside the reader only;
// CSvgPath::SetPathData catches and reports them.

#include <wx/object.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class wxGraphicsPath;

// Command codes stored in CSvgPath::m_commands. Upper-case letters take
// absolute coordinates, lower-case ones offsets from the current point.
enum ESvgPathCommand {
  kSvgMoveTo = 0,              // M x y
  kSvgMoveBy = 1,              // m dx dy
  kSvgLineTo = 2,              // L x y
  kSvgLineBy = 3,              // l dx dy
  kSvgHorizontalTo = 4,        // H x
  kSvgHorizontalBy = 5,        // h dx
  kSvgVerticalTo = 6,          // V y
  kSvgVerticalBy = 7,          // v dy
  kSvgArcTo = 8,               // A rx ry rotation large-arc sweep x y
  kSvgArcBy = 9,               // a (x y as offsets)
  kSvgCubicTo = 10,            // C x1 y1 x2 y2 x y
  kSvgCubicBy = 11,            // c
  kSvgSmoothCubicTo = 12,      // S x2 y2 x y
  kSvgSmoothCubicBy = 13,      // s
  kSvgQuadraticTo = 14,        // Q x1 y1 x y
  kSvgQuadraticBy = 15,        // q
  kSvgSmoothQuadraticTo = 16,  // T x y
  kSvgSmoothQuadraticBy = 17,  // t
  kSvgClose = 18               // Z or z
};

// How many numbers a segment of the code takes (0 for an unknown code).
int SvgPathValueCount(int code);

// Receives the outline of a CSvgPath. GetCurrentPoint answers (0, 0) while
// nothing was added and, after a closed subpath, that subpath's start point,
// as a graphics path does.
class CSvgOutlineSink {
 public:
  virtual ~CSvgOutlineSink() = default;
  virtual void GetCurrentPoint(double* x, double* y) const = 0;
  virtual void MoveToPoint(double x, double y) = 0;
  virtual void AddLineToPoint(double x, double y) = 0;
  virtual void AddCurveToPoint(double cx1, double cy1, double cx2, double cy2, double x, double y) = 0;
  virtual void CloseSubpath() = 0;
};

class CSvgPath : public wxObject {
 public:
  CSvgPath() = default;
  CSvgPath(const CSvgPath& other) = default;
  CSvgPath& operator=(const CSvgPath& other) = default;
  ~CSvgPath() override = default;

  // Replaces the stored segments with those read from the text. True when the
  // whole text was read. On an error the segments read in full before it are
  // kept (a half-read segment leaves nothing behind), the error is reported
  // (see ErrorReporter) and the result is false. Opacity and view box are
  // not touched. A text the current locale cannot turn into narrow characters
  // is no path data: it stores nothing and fails too.
  bool SetPathData(const wxString& data);

  // A copy on the heap, owned by the caller.
  CSvgPath* Clone() const { return new CSvgPath(*this); }

  // Adds the stored segments, in order, to the sink: moves, lines and cubic
  // curves (quadratic curves become cubic ones, arcs add nothing).
  void BuildOutline(CSvgOutlineSink& sink) const;
  // The same into a graphics path (the first step of drawing).
  void AddToGraphicsPath(wxGraphicsPath& path) const;

  // Where reading errors go: the message text and the caption ("Parse SVG
  // Path", translated). This layer opens no windows, so by default they go
  // to the log at error level; the application installs a reporter that
  // shows a modal error box (CImagingHooks::svgPathErrorReporter).
  using ErrorReporter = std::function<void(const wxString& message, const wxString& caption)>;

  double m_opacity = 1.0;  // opacity with which the outline is painted
  double m_viewX = 0;      // the picture's view box
  double m_viewY = 0;
  double m_viewWidth = 0;
  double m_viewHeight = 0;
  std::vector<int> m_commands;   // one ESvgPathCommand per segment
  std::vector<double> m_values;  // the numbers of all segments, in order

 private:
  wxDECLARE_DYNAMIC_CLASS(CSvgPath);
};

// The reader. Each works on narrow text from cursor to end, advances the
// cursor, and throws std::runtime_error with a message on an error, the
// cursor then standing where reading stopped.

// Reads the whole text, appending to the two arrays. Errors are prefixed
// "failure to read svg path at <position>: ".
void ParseSvgPathData(const char*& cursor, const char* end, std::vector<int>& commands,
                      std::vector<double>& values);
// Reads one command letter with all its implicit repetitions.
void ParseSvgPathCommand(const char*& cursor, const char* end, std::vector<int>& commands,
                         std::vector<double>& values);
// Reads "x,y", "x y", "x-y" or "x.5" style pairs.
void ReadSvgCoordinatePair(const char*& cursor, const char* end, double& x, double& y);
// Reads one number after optional white space.
double ReadSvgNumber(const char*& cursor, const char* end);
// Steps over commas and white space; true when a number starts after them.
bool SvgNumberFollows(const char*& cursor, const char* end);
// The whole text as a double in the "C" locale, else an error.
double SvgStringToDouble(const std::string& text);
