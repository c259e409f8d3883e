#include "util/GradientColor.h"

#include "util/LoomAppServices.h"
#include "util/CssWriters.h"
#include "util/TextHelpers.h"

#include <wx/propgrid/property.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const wxString kLineEnd = "\r\n";

struct WorkingStop {
  wxColour colour;
  double position;
};

// The integer part of 100 x position (double precision, toward zero); held
// inside int so a damaged position cannot overflow the conversion.
int PercentOf(double position) {
  const double percent = 100.0 * position;
  if (std::isnan(percent)) return 0;
  if (percent >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (percent <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(percent);
}

// 100 x value with at most two decimals, as FloatToString writes it (single
// precision); values beyond what a float holds are held at its range.
wxString MeshPercent(double value) {
  double percent = 100.0 * value;
  if (std::isnan(percent)) percent = 0.0;
  percent = std::clamp(percent, -1e30, 1e30);
  return FloatToString(2, static_cast<float>(percent));
}

// "#RRGGBB" for an opaque colour, else rgba() with the colour's own alpha.
wxString StopText(const wxColour& colour) {
  return colour.Alpha() == 255 ? ColourToHtml(colour) : ColourToRgba(colour, colour.Alpha());
}

// The colour as stored, or black for a slot never filled (so a record built
// by hand with a count but no colours still writes text).
wxColour StopColour(const CGradientColor& g, int i) {
  return g.m_colors[i].IsOk() ? g.m_colors[i] : wxColour(0, 0, 0);
}

const char* Direction(int style) {
  switch (style) {
    case 0:
    case 8:
      return "to top";
    case 1:
      return "315deg";
    case 2:
    case 10:
      return "to left";
    case 3:
      return "225deg";
    case 4:
    case 9:
    case 20:
    case 21:
    case 22:
    case 23:
      return "to bottom";
    case 5:
      return "135deg";
    case 6:
    case 11:
    case 24:
      return "to right";
    case 7:
      return "45deg";
    default:
      return "circle";  // 12, 13, 25..32
  }
}

// The centre of the radial styles 25..32; empty for the others.
const char* Centre(int style) {
  switch (style) {
    case 25:
      return "50% 25%";
    case 26:
      return "75% 50%";
    case 27:
      return "50% 75%";
    case 28:
      return "25% 50%";
    case 29:
      return "25% 25%";
    case 30:
      return "75% 25%";
    case 31:
      return "25% 75%";
    case 32:
      return "75% 75%";
    default:
      return "";
  }
}

// Crossed diagonals (styles 14..19): two linear gradients over a background
// colour, made from stops 0 and 1 only.
wxString CrossedDiagonals(int style, const wxColour& c0, const wxColour& c1) {
  // Stop indexes A, B, C, D, F per style 14..19.
  static const int kIndexes[6][5] = {
      {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0},
  };
  const int* idx = kIndexes[style - 14];
  const wxColour* stops[2] = {&c0, &c1};
  auto H = [&](int i) { return ColourToHtml(*stops[i]); };
  const wxString transparent = ColourToRgba(*stops[idx[4]], 0);
  wxString background;
  if (style == 14)
    background = H(0);
  else if (style == 15)
    background = H(1);
  else
    background = ColourToHtml(BlendColours(c0, c1, 128));
  return "   background: linear-gradient(to top left, " + H(idx[0]) + ", " + transparent + ", " + H(idx[1]) +
         "), linear-gradient(to top right, " + H(idx[2]) + ", " + transparent + ", " + H(idx[3]) + ") " +
         background + ";" + kLineEnd;
}

std::vector<WorkingStop> WorkingStops(const CGradientColor& g, int style) {
  const int n = g.StopCount();
  auto col = [&](int i) { return StopColour(g, i); };
  auto p = [&](int i) { return g.m_positions[i]; };
  std::vector<WorkingStop> stops;
  const wxColour c0 = col(0), c1 = col(1);
  const wxColour white(255, 255, 255, 255);
  switch (style) {
    case 1:
    case 5:
    case 13:
      for (int i = 0; i < n; ++i) stops.push_back({col(n - 1 - i), 1.0 - p(n - 1 - i)});
      break;
    case 8:
    case 10:
      for (int i = 0; i < n; ++i) stops.push_back({col(n - 1 - i), (1.0 - p(n - 1 - i)) * 0.5});
      for (int i = 0; i < n; ++i) stops.push_back({col(i), p(i) * 0.5 + 0.5});
      break;
    case 9:
    case 11:
      for (int i = 0; i < n; ++i) stops.push_back({col(i), p(i) * 0.5});
      for (int i = 0; i < n; ++i) stops.push_back({col(n - 1 - i), (1.0 - p(n - 1 - i)) * 0.5 + 0.5});
      break;
    case 20:  // vista
      stops = {{BlendColours(white, c0, 222), 0.0},
               {BlendColours(white, c0, 120), static_cast<double>(0.1f)},
               {BlendColours(white, c0, 5), 0.5},
               {BlendColours(c1, c0, 100), 0.5},
               {BlendColours(white, c0, 100), 1.0}};
      break;
    case 21:  // glass
      stops = {{BlendColours(c1, c0, 100), 0.0},
               {BlendColours(c1, c0, 66), 0.5},
               {BlendColours(c1, c0, 5), 0.5},
               {BlendColours(c1, c0, 80), 1.0}};
      break;
    case 22:  // glossy
      stops = {{BlendColours(c1, c0, 180), 0.0},
               {BlendColours(c1, c0, 10), 0.25},
               {BlendColours(c1, c0, 180), 1.0}};
      break;
    case 23:
    case 24:  // pipes
      stops = {{c1, 0.0}, {c0, 0.25}, {c1, 1.0}};
      break;
    default:  // 0, 2, 3, 4, 6, 7, 12, 25..32: as stored
      for (int i = 0; i < n; ++i) stops.push_back({col(i), p(i)});
      break;
  }
  return stops;
}

}  // namespace

CGradientColor::CGradientColor() {
  for (int i = 0; i < kMaxStops; ++i) {
    m_positions[i] = 0.0;
    m_positionsY[i] = 0.0;
    m_sizes[i] = 0;
  }
}

CGradientColor::CGradientColor(const CGradientColor& other) : CGradientColor() { *this = other; }

CGradientColor& CGradientColor::operator=(const CGradientColor& other) {
  if (this == &other) return *this;
  m_mesh = other.m_mesh;
  m_name = other.m_name;
  m_count = other.m_count;
  const int n = other.StopCount();
  for (int i = 0; i < n; ++i) {
    m_colors[i] = other.m_colors[i];
    m_positions[i] = other.m_positions[i];
    m_positionsY[i] = other.m_positionsY[i];
    m_sizes[i] = other.m_sizes[i];
  }
  return *this;
}

CGradientColor::~CGradientColor() = default;

CGradientColor* CGradientColor::Clone() const { return new CGradientColor(*this); }

int CGradientColor::StopCount() const { return std::clamp(m_count, 0, kMaxStops); }

bool CGradientColor::AddColor(const wxColour& colour, int alpha, int size, double position,
                              double positionY) {
  if (m_count < 0) m_count = 0;
  if (m_count >= kMaxStops) return false;
  const wxColour base = colour.IsOk() ? colour : wxColour(0, 0, 0);
  const int i = m_count;
  if (alpha == 255)
    m_colors[i] = base;
  else
    m_colors[i] = wxColour(base.Red(), base.Green(), base.Blue(),
                           static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
  m_sizes[i] = size;
  m_positions[i] = position;
  m_positionsY[i] = positionY;
  ++m_count;
  return true;
}

void CGradientColor::SwapStops(int a, int b) {
  const int n = StopCount();
  if (a == b || a < 0 || b < 0 || a >= n || b >= n) return;
  std::swap(m_colors[a], m_colors[b]);
  std::swap(m_positions[a], m_positions[b]);
  std::swap(m_positionsY[a], m_positionsY[b]);
  std::swap(m_sizes[a], m_sizes[b]);
}

wxString CGradientColor::GetCss(int style) const {
  if (m_mesh) return GetMeshCss();
  if (StopCount() < 2) return wxString();
  // A negative style has no form of its own: it is written as style 0.
  const int s = std::clamp(style, 0, kLastStyle);
  const wxColour c0 = StopColour(*this, 0), c1 = StopColour(*this, 1);
  if (s >= 14 && s <= 19) return CrossedDiagonals(s, c0, c1);
  if (s == kLastStyle) return GetShinyGlassCss(c0);

  const bool radial = s == 12 || s == 13 || (s >= 25 && s <= 32);
  wxString text = "   background-image: ";
  text += radial ? "radial" : "linear";
  text += "-gradient(";
  text += Direction(s);
  const wxString centre = Centre(s);
  if (!centre.empty()) text += " at " + centre;
  for (const WorkingStop& stop : WorkingStops(*this, s))
    text += ", " + StopText(stop.colour) + " " + IntToString(PercentOf(stop.position)) + "%";
  text += ");" + kLineEnd;
  return text;
}

wxString CGradientColor::GetMeshCss() const {
  const int n = StopCount();
  if (n < 2) return wxString();
  wxString text = "   background-image: ";
  for (int i = n - 1; i >= 1; --i) {
    const wxColour c = StopColour(*this, i);
    // Every layer starts with its own indent, the first one too, although it
    // shares the line of the property name.
    text += "      radial-gradient(circle at " + MeshPercent(m_positions[i]) + "% " +
            MeshPercent(m_positionsY[i]) + "%, " + ColourToRgba(c, c.Alpha()) + ", " + ColourToRgba(c, 0) +
            " " + IntToString(m_sizes[i]) + "%)," + kLineEnd;
  }
  const wxColour c0 = StopColour(*this, 0);
  const wxString base = ColourToRgba(c0, c0.Alpha());
  text += "      linear-gradient(to bottom right, " + base + ", " + base + ");" + kLineEnd;
  return text;
}

wxString GetShinyGlassCss(const wxColour& colour) {
  return "   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
         "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, " +
         ColourToHtml(colour.IsOk() ? colour : wxColour(0, 0, 0)) + " 0%, rgba(0,0,0,0.0) 100%),#000000;" +
         kLineEnd;
}

int FillGradientChoices(wxPGChoices& choices, const wxString& name, bool withMesh) {
  int result = 0;
  const std::vector<CGradientColor>& plain = LoomApp().Gradients();
  for (size_t i = 0; i < plain.size(); ++i) {
    choices.Add(plain[i].m_name);
    if (plain[i].m_name == name) result = static_cast<int>(i);
  }
  if (withMesh) {
    const std::vector<CGradientColor>& mesh = LoomApp().MeshGradients();
    for (size_t j = 0; j < mesh.size(); ++j) {
      const wxString label = mesh[j].m_name + " [mesh]";
      choices.Add(label);
      if (label == name) result = static_cast<int>(plain.size() + j);
    }
  }
  return result;
}
