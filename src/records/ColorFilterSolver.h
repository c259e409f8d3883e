#pragma once
// The search for a CSS filter chain that turns black into a given colour:
//
//   filter: invert(a%) sepia(b%) saturate(c%) hue-rotate(d deg) brightness(e%) contrast(f%);
//
// Themed pages recolour monochrome pictures with it ("--colorize"). The search
// is SPSA (simultaneous perturbation stochastic approximation), a randomised
// gradient descent, over a loss that compares the filtered colour with the
// target in RGB and in HSL. Results differ from run to run.

#include <wx/colour.h>
#include <wx/string.h>

#include <array>
#include <random>

// invert %, sepia %, saturate %, hue-rotate in hundredths of a turn,
// brightness %, contrast %.
using ColorFilterValues = std::array<double, 6>;

// The source of the random signs the search draws: each call returns -1 or +1
// with equal probability.
class ColorFilterSigns {
 public:
  ColorFilterSigns();                        // seeded from the system's entropy
  explicit ColorFilterSigns(unsigned seed);  // reproducible sequence
  int Next();

 private:
  std::mt19937 m_engine;
};

class ColorFilterSolver {
 public:
  // The target's red, green and blue (0..255); an unset colour is black.
  explicit ColorFilterSolver(const wxColour& target);
  ColorFilterSolver(double red, double green, double blue);

  // |filtered - target| summed over red, green, blue, hue, saturation and
  // lightness, the filtered colour being black run through the six filters.
  double Loss(const ColorFilterValues& values) const;

  struct RunResult {
    ColorFilterValues values{};
    double loss = 0;
  };
  // One SPSA run. With no iterations the start values come back with the
  // largest double as their loss.
  RunResult Spsa(double A, const ColorFilterValues& a, double c, const ColorFilterValues& start,
                 int iterations, ColorFilterSigns& signs) const;

  struct Solution {
    ColorFilterValues values{};  // the narrow search's best values
    double loss = 0;             // their loss
    double wideLoss = 0;         // best loss of the wide search
    int wideAttempts = 0;        // 1..3
    int narrowA = 0;             // the narrow run's A (wide loss truncated)
  };
  // The wide search (at most three attempts, stopping at a loss of 25 or
  // less) and then the narrow search from its best values.
  Solution Solve(ColorFilterSigns& signs) const;
  // The narrow search alone, from a wide result.
  RunResult Narrow(const ColorFilterValues& wideValues, double wideLoss, ColorFilterSigns& signs) const;

  // Keeps value i in its range: 0..100 for invert and sepia, 0..7500 for
  // saturate, 0..200 for brightness and contrast; the hue wraps into 0..100.
  static double Fix(int index, double value);
  // Black through the six filters, each channel clamped to 0..255 after each.
  static void ApplyFilters(const ColorFilterValues& values, double rgb[3]);
  // Hue, saturation and lightness (each 0..100) of a colour of 0..255 channels.
  static void Hsl(double red, double green, double blue, double& hue, double& saturation, double& lightness);

  double Red() const { return m_r; }
  double Green() const { return m_g; }
  double Blue() const { return m_b; }

 private:
  double m_r, m_g, m_b;
  double m_h = 0, m_s = 0, m_l = 0;
};

// The full search for the target colour (a generator of the solver's own,
// seeded once per thread from the system's entropy).
ColorFilterValues SolveColorFilter(const wxColour& target);
ColorFilterValues SolveColorFilter(const wxColour& target, ColorFilterSigns& signs);

// "invert(%d%%) sepia(%d%%) saturate(%d%%) hue-rotate(%ddeg) brightness(%d%%)
// contrast(%d%%);" with values 0, 1, 2, 3.6 x value 3, 4 and 5, each rounded
// half away from zero.
wxString FormatColorFilter(const ColorFilterValues& values);
