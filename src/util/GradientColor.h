#pragma once
// A named gradient of the application's gradient catalogue: up to 16 colour
// stops, each a colour with its opacity and a position from 0 to 1.

#include <wx/colour.h>
#include <wx/string.h>

#include <array>

struct CGradientStop {
  wxColour colour{0, 0, 0};
  double opacity = 1.0;   // 0 to 1
  double position = 0.0;  // 0 to 1
};

class CGradientColor {
 public:
  static constexpr int kMaxStops = 16;

  wxString name;
  bool mesh = false;  // found among the mesh gradients
  int stopCount = 0;  // 0 to kMaxStops
  std::array<CGradientStop, kMaxStops> stops{};

  void AddStop(const wxColour& colour, double position, double opacity = 1.0) {
    if (stopCount < kMaxStops) stops[stopCount++] = CGradientStop{colour, opacity, position};
  }
};
