// The colour filter search: loss, value ranges, the search's shape, the CSS
// text, and an independent check of the CSS it writes through a reference
// implementation of the CSS filter functions.
#include "records/ColorFilterSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>  // sscanf
#include <limits>
#include <string>

namespace {

// --- Reference CSS filters -----------------------------------------------------
// The filter functions as the Filter Effects specification defines them:
// colour matrices and component transfers on 0..1 channels, each result
// clamped to 0..1 before the next function. Written apart from the solver,
// from the matrix definitions, and fed from the CSS text, not the doubles.

struct Rgb {
  double r, g, b;
};

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Rgb Matrix(const Rgb& c, const double m[9]) {
  return {Clamp01(m[0] * c.r + m[1] * c.g + m[2] * c.b), Clamp01(m[3] * c.r + m[4] * c.g + m[5] * c.b),
          Clamp01(m[6] * c.r + m[7] * c.g + m[8] * c.b)};
}

Rgb CssInvert(const Rgb& c, double amount) {
  const double a = std::min(amount, 1.0);
  // feFuncX type="table" tableValues="a (1 - a)"
  auto f = [a](double v) { return Clamp01(a + v * ((1 - a) - a)); };
  return {f(c.r), f(c.g), f(c.b)};
}

Rgb CssSepia(const Rgb& c, double amount) {
  const double t = 1 - std::min(amount, 1.0);
  const double m[9] = {0.393 + 0.607 * t, 0.769 - 0.769 * t, 0.189 - 0.189 * t,
                       0.349 - 0.349 * t, 0.686 + 0.314 * t, 0.168 - 0.168 * t,
                       0.272 - 0.272 * t, 0.534 - 0.534 * t, 0.131 + 0.869 * t};
  return Matrix(c, m);
}

Rgb CssSaturate(const Rgb& c, double s) {
  const double m[9] = {0.213 + 0.787 * s, 0.715 - 0.715 * s, 0.072 - 0.072 * s,
                       0.213 - 0.213 * s, 0.715 + 0.285 * s, 0.072 - 0.072 * s,
                       0.213 - 0.213 * s, 0.715 - 0.715 * s, 0.072 + 0.928 * s};
  return Matrix(c, m);
}

Rgb CssHueRotate(const Rgb& c, double degrees) {
  const double rad = degrees * M_PI / 180;
  const double co = std::cos(rad), si = std::sin(rad);
  const double m[9] = {
      0.213 + co * 0.787 - si * 0.213, 0.715 - co * 0.715 - si * 0.715, 0.072 - co * 0.072 + si * 0.928,
      0.213 - co * 0.213 + si * 0.143, 0.715 + co * 0.285 + si * 0.140, 0.072 - co * 0.072 - si * 0.283,
      0.213 - co * 0.213 - si * 0.787, 0.715 - co * 0.715 + si * 0.715, 0.072 + co * 0.928 + si * 0.072};
  return Matrix(c, m);
}

Rgb CssBrightness(const Rgb& c, double b) { return {Clamp01(c.r * b), Clamp01(c.g * b), Clamp01(c.b * b)}; }

Rgb CssContrast(const Rgb& c, double k) {
  const double i = -(0.5 * k) + 0.5;  // feFuncX type="linear" slope=k intercept=i
  return {Clamp01(c.r * k + i), Clamp01(c.g * k + i), Clamp01(c.b * k + i)};
}

// Black through the filter chain of a "--colorize" text; 0..255 channels.
bool ApplyCssText(const std::string& css, Rgb& out) {
  int inv, sep, sat, hue, bri, con;
  char end = 0;
  if (std::sscanf(
          css.c_str(),
          "invert(%d%%) sepia(%d%%) saturate(%d%%) hue-rotate(%ddeg) brightness(%d%%) contrast(%d%%)%c", &inv,
          &sep, &sat, &hue, &bri, &con, &end) != 7 ||
      end != ';')
    return false;
  Rgb c{0, 0, 0};
  c = CssInvert(c, inv / 100.0);
  c = CssSepia(c, sep / 100.0);
  c = CssSaturate(c, sat / 100.0);
  c = CssHueRotate(c, hue);
  c = CssBrightness(c, bri / 100.0);
  c = CssContrast(c, con / 100.0);
  out = {c.r * 255, c.g * 255, c.b * 255};
  return true;
}

// --- Tests -----------------------------------------------------------------------

TEST(ColourFilterSolver, LossOfTheNeutralChainAgainstBlackIsZero) {
  ColorFilterSolver solver(wxColour(0, 0, 0));
  EXPECT_EQ(solver.Loss({0, 0, 0, 0, 100, 100}), 0.0);
  // Full inversion gives white: 3 x 255 in RGB and 100 in lightness.
  EXPECT_NEAR(solver.Loss({100, 0, 100, 0, 100, 100}), 3 * 255 + 100, 1e-9);
  ColorFilterSolver white(wxColour(255, 255, 255));
  EXPECT_NEAR(white.Loss({100, 0, 100, 0, 100, 100}), 0, 1e-9);
  // An unset target counts as black.
  EXPECT_EQ(ColorFilterSolver(wxColour()).Loss({0, 0, 0, 0, 100, 100}), 0.0);
}

TEST(ColourFilterSolver, Hsl) {
  // Expected values from Python's colorsys (hue, saturation, lightness x 100).
  const struct {
    int r, g, b;
    double h, s, l;
  } cases[] = {
      {255, 0, 0, 0, 100, 50},
      {0, 255, 0, 33.333333333333, 100, 50},
      {0, 0, 255, 66.666666666667, 100, 50},
      {13, 110, 253, 59.930555555556, 98.360655737705, 52.156862745098},
      {33, 37, 41, 58.333333333333, 10.810810810811, 14.509803921569},
      {222, 226, 230, 58.333333333333, 13.793103448276, 88.627450980392},
      {128, 128, 128, 0, 0, 50.196078431373},
      {255, 255, 255, 0, 0, 100},
      {0, 0, 0, 0, 0, 0},
      {200, 10, 150, 87.719298245614, 90.476190476190, 41.176470588235},
      {10, 200, 30, 35.087719298246, 90.476190476190, 41.176470588235},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
    double h, s, l;
    ColorFilterSolver::Hsl(c.r, c.g, c.b, h, s, l);
    EXPECT_NEAR(h, c.h, 1e-9);
    EXPECT_NEAR(s, c.s, 1e-9);
    EXPECT_NEAR(l, c.l, 1e-9);
  }
}

TEST(ColourFilterSolver, ValueRanges) {
  const struct {
    int index;
    double in, out;
  } cases[] = {
      {3, 130, 30},    {3, -20, 80}, {3, 100, 100},   {3, 0, 0},     {3, 250.5, 50.5}, {3, -100, 100},
      {2, 8000, 7500}, {2, -1, 0},   {0, -5, 0},      {0, 150, 100}, {1, 101, 100},    {1, 42, 42},
      {4, 250, 200},   {4, -3, 0},   {5, 200.5, 200}, {5, 199, 199},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << ": " << c.in);
    EXPECT_DOUBLE_EQ(ColorFilterSolver::Fix(c.index, c.in), c.out);
  }
}

TEST(ColourFilterSolver, FormatColorFilter) {
  EXPECT_EQ(FormatColorFilter({49.5, 12.49, 100, 50, 100, 100}),
            "invert(50%) sepia(12%) saturate(100%) hue-rotate(180deg) brightness(100%) contrast(100%);");
  EXPECT_EQ(FormatColorFilter({0, 0, 7499.5, 99.99, 0.4, 200}),
            "invert(0%) sepia(0%) saturate(7500%) hue-rotate(360deg) brightness(0%) contrast(200%);");
  // Halves round away from zero on both sides.
  EXPECT_EQ(FormatColorFilter({-0.5, -0.49, 2.5, 12.5, 1.5, 0}),
            "invert(-1%) sepia(0%) saturate(3%) hue-rotate(45deg) brightness(2%) contrast(0%);");
}

TEST(ColourFilterSolver, FiltersMatchTheCssDefinitions) {
  // The solver's own chain against the reference, on exact integer values.
  ColorFilterSigns signs(7);
  for (int n = 0; n < 200; ++n) {
    ColorFilterValues v;
    const double span[6] = {100, 100, 7500, 100, 200, 200};
    for (size_t i = 0; i < 6; ++i) {
      const int draw = (signs.Next() + 1) * 17 + n * 31 + static_cast<int>(i) * 7;
      v[i] = std::floor(std::fmod(draw * 2654435761.0, span[i] + 1));
    }
    // Whole degrees in the text: hue values in steps of 5 (18 degrees).
    v[3] = 5 * std::floor(v[3] / 5);
    double mine[3];
    ColorFilterSolver::ApplyFilters(v, mine);
    Rgb ref;
    ASSERT_TRUE(ApplyCssText(std::string(FormatColorFilter(v).utf8_str()), ref));
    SCOPED_TRACE(std::string(FormatColorFilter(v).utf8_str()));
    EXPECT_NEAR(mine[0], ref.r, 1e-6);
    EXPECT_NEAR(mine[1], ref.g, 1e-6);
    EXPECT_NEAR(mine[2], ref.b, 1e-6);
  }
}

TEST(ColourFilterSolver, SolvedFiltersReproduceTheColour) {
  const unsigned targets[] = {0x0D6EFD, 0xDEE2E6, 0x212529, 0xFFFFFF, 0x000000,
                              0xFF0000, 0x00A000, 0x7F7F7F, 0xF8C146, 0x6F42C1};
  unsigned seed = 1;
  for (unsigned rgb : targets) {
    const wxColour target((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    SCOPED_TRACE(std::string(target.GetAsString(wxC2S_HTML_SYNTAX).utf8_str()));
    ColorFilterSigns signs(seed++);
    const ColorFilterSolver solver(target);
    const ColorFilterSolver::Solution s = solver.Solve(signs);
    EXPECT_NEAR(solver.Loss(s.values), s.loss, 1e-9);
    for (size_t i = 0; i < 6; ++i)
      EXPECT_DOUBLE_EQ(ColorFilterSolver::Fix(static_cast<int>(i), s.values[i]), s.values[i]);

    const std::string css(FormatColorFilter(s.values).utf8_str());
    Rgb out;
    ASSERT_TRUE(ApplyCssText(css, out)) << css;
    EXPECT_NEAR(out.r, target.Red(), 8.0) << css;
    EXPECT_NEAR(out.g, target.Green(), 8.0) << css;
    EXPECT_NEAR(out.b, target.Blue(), 8.0) << css;
  }
}

TEST(ColourFilterSolver, SearchShape) {
  // The wide search stops at the first attempt that reaches 25 or less, and
  // the narrow search's A is the wide loss truncated.
  for (unsigned seed = 1; seed <= 6; ++seed) {
    ColorFilterSigns signs(seed);
    const ColorFilterSolver::Solution s = ColorFilterSolver(wxColour(0x0D, 0x6E, 0xFD)).Solve(signs);
    SCOPED_TRACE(seed);
    EXPECT_GE(s.wideAttempts, 1);
    EXPECT_LE(s.wideAttempts, 3);
    if (s.wideAttempts < 3) {
      EXPECT_LE(s.wideLoss, 25.0);
    }
    EXPECT_EQ(s.narrowA, static_cast<int>(s.wideLoss));

    // Replaying the same draws by hand gives the same attempts and result.
    ColorFilterSigns replay(seed);
    const ColorFilterSolver solver(wxColour(0x0D, 0x6E, 0xFD));
    ColorFilterSolver::RunResult best{{}, 1e300};
    int attempts = 0;
    for (; attempts < 3;) {
      const auto r =
          solver.Spsa(5, {60, 180, 18000, 600, 1.2, 1.2}, 15, {50, 20, 3750, 50, 100, 100}, 1000, replay);
      ++attempts;
      if (r.loss < best.loss) best = r;
      if (best.loss <= 25) break;
    }
    EXPECT_EQ(attempts, s.wideAttempts);
    EXPECT_EQ(best.loss, s.wideLoss);
    const auto narrow = solver.Narrow(best.values, best.loss, replay);
    EXPECT_EQ(narrow.values, s.values);
  }
}

TEST(ColourFilterSolver, NarrowSearchConstants) {
  // A wide loss of 7.9 gives A = 7 and A1 = 8.
  const ColorFilterSolver solver(wxColour(200, 10, 150));
  const ColorFilterValues start = {40, 30, 2000, 20, 90, 110};
  ColorFilterSigns a(99), b(99);
  const auto narrow = solver.Narrow(start, 7.9, a);
  const auto byHand = solver.Spsa(7, {2, 2, 8, 2, 1.6, 1.6}, 2, start, 500, b);
  EXPECT_EQ(narrow.values, byHand.values);
  EXPECT_EQ(narrow.loss, byHand.loss);
}

TEST(ColourFilterSolver, EmptyRunAndSigns) {
  const ColorFilterSolver solver(wxColour(1, 2, 3));
  ColorFilterSigns signs(5);
  const auto r = solver.Spsa(5, {1, 1, 1, 1, 1, 1}, 1, {1, 2, 3, 4, 5, 6}, 0, signs);
  EXPECT_EQ(r.values, (ColorFilterValues{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(r.loss, std::numeric_limits<double>::max());

  // Both signs, about equally often.
  int plus = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const int s = signs.Next();
    ASSERT_TRUE(s == 1 || s == -1);
    plus += s == 1;
  }
  EXPECT_NEAR(plus, n / 2, 5 * std::sqrt(n / 4.0));

  // The default search runs and writes a well-formed text.
  Rgb out;
  EXPECT_TRUE(
      ApplyCssText(std::string(FormatColorFilter(SolveColorFilter(wxColour(13, 110, 253))).utf8_str()), out));
}

}  // namespace
