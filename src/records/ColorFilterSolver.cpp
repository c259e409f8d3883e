#include "records/ColorFilterSolver.h"

#include "util/Geometry.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

double Clamp255(double v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Applies a 3 x 3 matrix to the colour and clamps each channel.
void Multiply(const double m[3][3], double rgb[3]) {
  const double r = rgb[0], g = rgb[1], b = rgb[2];
  for (int i = 0; i < 3; ++i) rgb[i] = Clamp255(m[i][0] * r + m[i][1] * g + m[i][2] * b);
}

// Wide search constants.
constexpr int kWideAttempts = 3;
constexpr int kWideIterations = 1000;
constexpr double kWideA = 5;
constexpr ColorFilterValues kWideSteps = {60, 180, 18000, 600, 1.2, 1.2};
constexpr double kWideC = 15;
constexpr ColorFilterValues kWideStart = {50, 20, 3750, 50, 100, 100};
constexpr double kGoodEnough = 25;
// Narrow search constants.
constexpr int kNarrowIterations = 500;
constexpr double kNarrowC = 2;

}  // namespace

ColorFilterSigns::ColorFilterSigns() : m_engine(std::random_device{}()) {}

ColorFilterSigns::ColorFilterSigns(unsigned seed) : m_engine(seed) {}

int ColorFilterSigns::Next() { return (m_engine() & 0x80000000u) ? 1 : -1; }

ColorFilterSolver::ColorFilterSolver(const wxColour& target)
    : ColorFilterSolver(target.IsOk() ? target.Red() : 0, target.IsOk() ? target.Green() : 0,
                        target.IsOk() ? target.Blue() : 0) {}

ColorFilterSolver::ColorFilterSolver(double red, double green, double blue)
    : m_r(red), m_g(green), m_b(blue) {
  Hsl(m_r, m_g, m_b, m_h, m_s, m_l);
}

void ColorFilterSolver::Hsl(double red, double green, double blue, double& hue, double& saturation,
                            double& lightness) {
  const double r = red / 255, g = green / 255, b = blue / 255;
  const double mx = std::max({r, g, b});
  const double mn = std::min({r, g, b});
  double h = 0, s = 0;
  const double l = (mx + mn) / 2;
  if (mx != mn) {
    const double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r)
      h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
    h /= 6;
  }
  hue = h * 100;
  saturation = s * 100;
  lightness = l * 100;
}

void ColorFilterSolver::ApplyFilters(const ColorFilterValues& p, double rgb[3]) {
  rgb[0] = rgb[1] = rgb[2] = 0;

  // Invert.
  const double x = p[0] / 100;
  for (int i = 0; i < 3; ++i) rgb[i] = Clamp255((x + rgb[i] / 255 * (1 - 2 * x)) * 255);

  // Sepia.
  const double y = 1 - p[1] / 100;
  const double sepia[3][3] = {
      {0.393 + 0.607 * y, 0.769 - 0.769 * y, 0.189 - 0.189 * y},
      {0.349 - 0.349 * y, 0.686 + 0.314 * y, 0.168 - 0.168 * y},
      {0.272 - 0.272 * y, 0.534 - 0.534 * y, 0.131 + 0.869 * y},
  };
  Multiply(sepia, rgb);

  // Saturate.
  const double s = p[2] / 100;
  const double saturate[3][3] = {
      {0.213 + 0.787 * s, 0.715 - 0.715 * s, 0.072 - 0.072 * s},
      {0.213 - 0.213 * s, 0.715 + 0.285 * s, 0.072 - 0.072 * s},
      {0.213 - 0.213 * s, 0.715 - 0.715 * s, 0.072 + 0.928 * s},
  };
  Multiply(saturate, rgb);

  // Hue rotation by 3.6 x p3 degrees.
  const double angle = 3.6 * p[3] / 180 * kPi;
  const double C = std::cos(angle), S = std::sin(angle);
  const double hue[3][3] = {
      {0.213 + 0.787 * C - 0.213 * S, 0.715 - 0.715 * C - 0.715 * S, 0.072 - 0.072 * C + 0.928 * S},
      {0.213 - 0.213 * C + 0.143 * S, 0.715 + 0.285 * C + 0.140 * S, 0.072 - 0.072 * C - 0.283 * S},
      {0.213 - 0.213 * C - 0.787 * S, 0.715 - 0.715 * C + 0.715 * S, 0.072 + 0.928 * C + 0.072 * S},
  };
  Multiply(hue, rgb);

  // Brightness.
  const double bright = p[4] / 100;
  for (int i = 0; i < 3; ++i) rgb[i] = Clamp255(rgb[i] * bright);

  // Contrast.
  const double k = p[5] / 100;
  for (int i = 0; i < 3; ++i) rgb[i] = Clamp255(rgb[i] * k + (0.5 - 0.5 * k) * 255);
}

double ColorFilterSolver::Loss(const ColorFilterValues& values) const {
  double rgb[3];
  ApplyFilters(values, rgb);
  double h, s, l;
  Hsl(rgb[0], rgb[1], rgb[2], h, s, l);
  return std::fabs(rgb[0] - m_r) + std::fabs(rgb[1] - m_g) + std::fabs(rgb[2] - m_b) + std::fabs(h - m_h) +
         std::fabs(s - m_s) + std::fabs(l - m_l);
}

double ColorFilterSolver::Fix(int index, double value) {
  switch (index) {
    case 0:
    case 1:
      return std::clamp(value, 0.0, 100.0);
    case 2:
      return std::clamp(value, 0.0, 7500.0);
    case 4:
    case 5:
      return std::clamp(value, 0.0, 200.0);
    case 3:
      if (value > 100) return std::fmod(value, 100.0);
      if (value < 0) return 100 + std::fmod(value, 100.0);
      return value;
    default:
      return value;
  }
}

ColorFilterSolver::RunResult ColorFilterSolver::Spsa(double A, const ColorFilterValues& a, double c,
                                                     const ColorFilterValues& start, int iterations,
                                                     ColorFilterSigns& signs) const {
  RunResult best;
  best.values = start;
  best.loss = std::numeric_limits<double>::max();
  ColorFilterValues p = start;
  for (int k = 0; k < iterations; ++k) {
    const double ck = c / std::pow(k + 1, 0.16666666666666666);
    ColorFilterValues delta, high, low;
    for (size_t i = 0; i < 6; ++i) {
      delta[i] = signs.Next();
      high[i] = p[i] + ck * delta[i];
      low[i] = p[i] - ck * delta[i];
    }
    const double diff = Loss(high) - Loss(low);
    for (size_t i = 0; i < 6; ++i) {
      const double g = diff / (2 * ck) * delta[i];
      const double ak = a[i] / (A + k + 1);
      p[i] = Fix(static_cast<int>(i), p[i] - ak * g);
    }
    const double loss = Loss(p);
    if (loss < best.loss) {
      best.values = p;
      best.loss = loss;
    }
  }
  return best;
}

ColorFilterSolver::RunResult ColorFilterSolver::Narrow(const ColorFilterValues& wideValues, double wideLoss,
                                                       ColorFilterSigns& signs) const {
  // The loss is at most 3 x 255 + 3 x 100, so the truncation always fits.
  const int A = static_cast<int>(std::trunc(std::min(wideLoss, 1.0e9)));
  const double A1 = A + 1;
  const ColorFilterValues a = {0.25 * A1, 0.25 * A1, A1, 0.25 * A1, 0.2 * A1, 0.2 * A1};
  return Spsa(A, a, kNarrowC, wideValues, kNarrowIterations, signs);
}

ColorFilterSolver::Solution ColorFilterSolver::Solve(ColorFilterSigns& signs) const {
  Solution solution;
  RunResult wide;
  wide.values = kWideStart;
  wide.loss = std::numeric_limits<double>::max();
  for (int attempt = 0; attempt < kWideAttempts; ++attempt) {
    const RunResult r = Spsa(kWideA, kWideSteps, kWideC, kWideStart, kWideIterations, signs);
    ++solution.wideAttempts;
    if (r.loss < wide.loss) wide = r;
    if (wide.loss <= kGoodEnough) break;
  }
  solution.wideLoss = wide.loss;
  solution.narrowA = static_cast<int>(std::trunc(std::min(wide.loss, 1.0e9)));
  const RunResult narrow = Narrow(wide.values, wide.loss, signs);
  solution.values = narrow.values;
  solution.loss = narrow.loss;
  return solution;
}

ColorFilterValues SolveColorFilter(const wxColour& target, ColorFilterSigns& signs) {
  return ColorFilterSolver(target).Solve(signs).values;
}

ColorFilterValues SolveColorFilter(const wxColour& target) {
  thread_local ColorFilterSigns signs;
  return SolveColorFilter(target, signs);
}

wxString FormatColorFilter(const ColorFilterValues& v) {
  auto n = [](double value) { return IntToString(static_cast<int>(RoundHalfAway(value))); };
  return "invert(" + n(v[0]) + "%) sepia(" + n(v[1]) + "%) saturate(" + n(v[2]) + "%) hue-rotate(" +
         n(3.6 * v[3]) + "deg) brightness(" + n(v[4]) + "%) contrast(" + n(v[5]) + "%);";
}
