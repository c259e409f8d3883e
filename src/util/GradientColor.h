#pragma once
// CGradientColor: the one gradient type of the program. A named gradient (or
// mesh gradient) of up to 16 stops, held by value. The application keeps two
// catalogues of them (LoomApp().Gradients() and MeshGradients(), read and
// written by util/GradientCatalogue.h); page objects and editors also build
// short-lived records of two stops from two colours. This file turns a record
// into CSS; util/gui/GradientDraw.h paints one.
//
// Plain gradient: stop i is a colour at m_positions[i] (0 = start, 1 = end).
// Mesh gradient (m_mesh): stop 0 is the base colour; every further stop is a
// soft radial spot centred at (m_positions[i], m_positionsY[i]) as fractions
// of the box, whose radius is m_sizes[i] percent of the distance from its
// centre to the farthest corner.

#include <wx/colour.h>
#include <wx/string.h>

class wxPGChoices;

class CGradientColor {
 public:
  static constexpr int kMaxStops = 16;
  // Gradient styles run from 0 to this one ("shiny glass"); larger styles
  // count as it.
  static constexpr int kLastStyle = 33;

  // No stops, no name, not a mesh; the 16 colours are the invalid colour and
  // the coordinates 0.
  CGradientColor();
  // Copy the mesh flag, the name, the count and the stops in use; slots at
  // the count and beyond keep what the target held. Self-assignment is a
  // no-op.
  CGradientColor(const CGradientColor& other);
  CGradientColor& operator=(const CGradientColor& other);
  virtual ~CGradientColor();

  // A heap copy the caller owns.
  CGradientColor* Clone() const;

  // Appends a stop. With alpha 255 the colour is kept as given (its own alpha
  // included); otherwise the stop gets the colour's red, green and blue with
  // that alpha (clamped to 0..255). An invalid colour is taken as black. A
  // record that already holds kMaxStops stops is left unchanged: false.
  bool AddColor(const wxColour& colour, int alpha, int size, double position, double positionY);

  // Exchanges colour, position, second coordinate and size of two stops in
  // use; nothing unless a != b and both lie in 0..count-1.
  void SwapStops(int a, int b);

  // The stops in use: m_count held to 0..kMaxStops, so a damaged count never
  // reads past the arrays.
  int StopCount() const;

  // One CSS declaration line ("   background-image: ...;\r\n" or
  // "   background: ...;\r\n") for a gradient style 0..33 (larger values count
  // as 33, negative ones as 0). A mesh record answers with GetMeshCss
  // whatever the style; fewer than two stops give the empty string. Numbers
  // are written with "." whatever the locale.
  wxString GetCss(int style) const;
  // The layered mesh form: one radial-gradient per spot (highest first, so
  // CSS paints it on top) over a flat linear-gradient of the base colour.
  // Empty with fewer than two stops.
  wxString GetMeshCss() const;

  bool m_mesh = false;             // set on every record of the mesh catalogue
  wxString m_name;                 // name in its catalogue and choice lists
  int m_count = 0;                 // stops in use, 0..kMaxStops
  wxColour m_colors[kMaxStops];    // stop colour, its alpha part of the stop
  double m_positions[kMaxStops];   // plain: place 0..1; mesh: horizontal centre 0..1
  double m_positionsY[kMaxStops];  // mesh: vertical centre 0..1; plain: 0, unused
  int m_sizes[kMaxStops];          // mesh: radius in percent 0..100; plain: 0, unused
};

// The fixed "shiny glass" line (style 33) around one colour.
wxString GetShinyGlassCss(const wxColour& colour);

// Appends the names of the application's plain gradients and, when withMesh
// is set, the mesh gradients' names followed by " [mesh]", in catalogue order;
// each choice's value is its index. Returns the index of the entry equal to
// `name` (case-sensitive; the last of equal entries wins), 0 when none is.
// The index counts from the first appended entry: clear the list first.
int FillGradientChoices(wxPGChoices& choices, const wxString& name, bool withMesh);
