#include "util/GradientColor.h"

#include "util/LoomAppServices.h"
#include "util/UtilHooks.h"

#include <gtest/gtest.h>
#include <wx/propgrid/property.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Switches the C and C++ locales to German (decimal comma) for one scope.
class GermanLocale {
 public:
  GermanLocale() {
    m_oldC = std::setlocale(LC_ALL, nullptr);
    try {
      m_oldCpp = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
      return;
    }
    m_ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, m_oldC.c_str());
    std::locale::global(m_oldCpp);
  }
  bool IsOk() const { return m_ok; }

 private:
  std::string m_oldC;
  std::locale m_oldCpp;
  bool m_ok = false;
};

CGradientColor TwoStops(const wxColour& a, int alphaA, const wxColour& b, int alphaB) {
  CGradientColor g;
  g.AddColor(a, alphaA, 0, 0.0, 0.0);
  g.AddColor(b, alphaB, 0, 1.0, 0.0);
  return g;
}

// Three stops with a translucent middle one at 0.29 (written "28%": the
// percentage is truncated, and 100 x 0.29 is just below 29).
CGradientColor ThreeStops() {
  CGradientColor g;
  g.AddColor(wxColour(200, 40, 10), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(10, 120, 240), 64, 0, 0.29, 0.0);
  g.AddColor(wxColour(250, 250, 0), 255, 0, 1.0, 0.0);
  return g;
}

// The shipped default mesh gradient, built as the catalogue builds it.
CGradientColor DreamyNebula() {
  CGradientColor g;
  g.m_mesh = true;
  g.m_name = "Dreamy Nebula";
  g.AddColor(wxColour(30, 41, 59), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(219, 39, 119), 178, 50, 0.8f, 0.3f);
  g.AddColor(wxColour(79, 70, 229), 204, 47, 0.22f, 0.65f);
  g.AddColor(wxColour(147, 51, 234), 204, 50, 0.67f, 0.83f);
  return g;
}

const wxString kNebulaCss =
    "   background-image:       radial-gradient(circle at 67% 83%, rgba(147, 51, 234, 0.80), "
    "rgba(147, 51, 234, 0.00) 50%),\r\n"
    "      radial-gradient(circle at 22% 65%, rgba(79, 70, 229, 0.80), rgba(79, 70, 229, 0.00) 47%),\r\n"
    "      radial-gradient(circle at 80% 30%, rgba(219, 39, 119, 0.70), rgba(219, 39, 119, 0.00) 50%),\r\n"
    "      linear-gradient(to bottom right, rgba(30, 41, 59, 1.00), rgba(30, 41, 59, 1.00));\r\n";

// Every style of the three-stop gradient; the texts come from a separate
// implementation of the rules (a python script), not from this code.
const std::vector<std::pair<int, const char*>> kThreeStopTable = {
    {0,
     "   background-image: linear-gradient(to top, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {1,
     "   background-image: linear-gradient(315deg, #FAFA00 0%, rgba(10, 120, 240, 0.25) 71%, #C8280A "
     "100%);\r\n"},
    {2,
     "   background-image: linear-gradient(to left, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {3,
     "   background-image: linear-gradient(225deg, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {4,
     "   background-image: linear-gradient(to bottom, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {5,
     "   background-image: linear-gradient(135deg, #FAFA00 0%, rgba(10, 120, 240, 0.25) 71%, #C8280A "
     "100%);\r\n"},
    {6,
     "   background-image: linear-gradient(to right, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {7,
     "   background-image: linear-gradient(45deg, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {8,
     "   background-image: linear-gradient(to top, #FAFA00 0%, rgba(10, 120, 240, 0.25) 35%, #C8280A 50%, "
     "#C8280A 50%, rgba(10, 120, 240, 0.25) 64%, #FAFA00 100%);\r\n"},
    {9,
     "   background-image: linear-gradient(to bottom, #C8280A 0%, rgba(10, 120, 240, 0.25) 14%, #FAFA00 50%, "
     "#FAFA00 50%, rgba(10, 120, 240, 0.25) 85%, #C8280A 100%);\r\n"},
    {10,
     "   background-image: linear-gradient(to left, #FAFA00 0%, rgba(10, 120, 240, 0.25) 35%, #C8280A 50%, "
     "#C8280A 50%, rgba(10, 120, 240, 0.25) 64%, #FAFA00 100%);\r\n"},
    {11,
     "   background-image: linear-gradient(to right, #C8280A 0%, rgba(10, 120, 240, 0.25) 14%, #FAFA00 50%, "
     "#FAFA00 50%, rgba(10, 120, 240, 0.25) 85%, #C8280A 100%);\r\n"},
    {12,
     "   background-image: radial-gradient(circle, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, #FAFA00 "
     "100%);\r\n"},
    {13,
     "   background-image: radial-gradient(circle, #FAFA00 0%, rgba(10, 120, 240, 0.25) 71%, #C8280A "
     "100%);\r\n"},
    {14,
     "   background: linear-gradient(to top left, #0A78F0, rgba(10, 120, 240, 0.00), #0A78F0), "
     "linear-gradient(to top right, #0A78F0, rgba(10, 120, 240, 0.00), #0A78F0) #C8280A;\r\n"},
    {15,
     "   background: linear-gradient(to top left, #C8280A, rgba(200, 40, 10, 0.00), #C8280A), "
     "linear-gradient(to top right, #C8280A, rgba(200, 40, 10, 0.00), #C8280A) #0A78F0;\r\n"},
    {16,
     "   background: linear-gradient(to top left, #C8280A, rgba(200, 40, 10, 0.00), #0A78F0), "
     "linear-gradient(to top right, #C8280A, rgba(200, 40, 10, 0.00), #C8280A) #684F7C;\r\n"},
    {17,
     "   background: linear-gradient(to top left, #C8280A, rgba(200, 40, 10, 0.00), #C8280A), "
     "linear-gradient(to top right, #C8280A, rgba(200, 40, 10, 0.00), #0A78F0) #684F7C;\r\n"},
    {18,
     "   background: linear-gradient(to top left, #C8280A, rgba(200, 40, 10, 0.00), #C8280A), "
     "linear-gradient(to top right, #0A78F0, rgba(200, 40, 10, 0.00), #C8280A) #684F7C;\r\n"},
    {19,
     "   background: linear-gradient(to top left, #0A78F0, rgba(200, 40, 10, 0.00), #C8280A), "
     "linear-gradient(to top right, #C8280A, rgba(200, 40, 10, 0.00), #C8280A) #684F7C;\r\n"},
    {20,
     "   background-image: linear-gradient(to bottom, #F7E3DF 0%, #E18D7D 10%, #C92C0E 50%, #7C4764 50%, "
     "#DD7C6A 100%);\r\n"},
    {21,
     "   background-image: linear-gradient(to bottom, #7C4764 0%, #963C45 50%, #C4290D 50%, #8C4051 "
     "100%);\r\n"},
    {22, "   background-image: linear-gradient(to bottom, #415FAB 0%, #C02A12 25%, #415FAB 100%);\r\n"},
    {23,
     "   background-image: linear-gradient(to bottom, rgba(10, 120, 240, 0.25) 0%, #C8280A 25%, rgba(10, "
     "120, 240, 0.25) 100%);\r\n"},
    {24,
     "   background-image: linear-gradient(to right, rgba(10, 120, 240, 0.25) 0%, #C8280A 25%, rgba(10, 120, "
     "240, 0.25) 100%);\r\n"},
    {25,
     "   background-image: radial-gradient(circle at 50% 25%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {26,
     "   background-image: radial-gradient(circle at 75% 50%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {27,
     "   background-image: radial-gradient(circle at 50% 75%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {28,
     "   background-image: radial-gradient(circle at 25% 50%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {29,
     "   background-image: radial-gradient(circle at 25% 25%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {30,
     "   background-image: radial-gradient(circle at 75% 25%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {31,
     "   background-image: radial-gradient(circle at 25% 75%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {32,
     "   background-image: radial-gradient(circle at 75% 75%, #C8280A 0%, rgba(10, 120, 240, 0.25) 28%, "
     "#FAFA00 100%);\r\n"},
    {33,
     "   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
     "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, #C8280A 0%, "
     "rgba(0,0,0,0.0) 100%),#000000;\r\n"},
    {40,
     "   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
     "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, #C8280A 0%, "
     "rgba(0,0,0,0.0) 100%),#000000;\r\n"},
};

std::vector<std::pair<int, wxString>> AllStyles(const CGradientColor& g) {
  std::vector<std::pair<int, wxString>> out;
  for (const auto& [style, text] : kThreeStopTable) out.emplace_back(style, g.GetCss(style));
  out.emplace_back(0, DreamyNebula().GetCss(7));
  return out;
}

}  // namespace

TEST(GradientColor, CssExamples) {
  EXPECT_EQ(TwoStops(wxColour(255, 0, 0), 255, wxColour(0, 0, 255), 128).GetCss(4),
            "   background-image: linear-gradient(to bottom, #FF0000 0%, rgba(0, 0, 255, 0.50) 100%);\r\n");
  EXPECT_EQ(
      TwoStops(wxColour(0, 0, 0), 255, wxColour(255, 255, 255), 255).GetCss(20),
      "   background-image: linear-gradient(to bottom, #DEDEDE 0%, #787878 10%, #050505 50%, #646464 50%, "
      "#646464 100%);\r\n");
  EXPECT_EQ(TwoStops(wxColour(255, 0, 0), 255, wxColour(0, 0, 255), 255).GetCss(16),
            "   background: linear-gradient(to top left, #FF0000, rgba(255, 0, 0, 0.00), #0000FF), "
            "linear-gradient(to top right, #FF0000, rgba(255, 0, 0, 0.00), #FF0000) #80007F;\r\n");
  // Styles 8 to 11 double the stops: mirrored into the first half.
  EXPECT_EQ(TwoStops(wxColour(0, 0, 0), 255, wxColour(255, 255, 255), 255).GetCss(8),
            "   background-image: linear-gradient(to top, #FFFFFF 0%, #000000 50%, #000000 50%, #FFFFFF "
            "100%);\r\n");
}

TEST(GradientColor, EveryStyleOfAThreeStopGradient) {
  const CGradientColor g = ThreeStops();
  for (const auto& [style, expected] : kThreeStopTable)
    EXPECT_EQ(g.GetCss(style), expected) << "style " << style;
  // Values outside the table: above 33 is shiny glass, below 0 is style 0.
  EXPECT_EQ(g.GetCss(1000), g.GetCss(33));
  EXPECT_EQ(g.GetCss(-5), g.GetCss(0));
}

TEST(GradientColor, CrossedDiagonalsIgnoreFurtherStopsAndPositions) {
  CGradientColor two = TwoStops(wxColour(200, 40, 10), 255, wxColour(10, 120, 240), 64);
  CGradientColor moved = ThreeStops();
  moved.m_positions[0] = 0.4;
  moved.m_positions[1] = 0.6;
  moved.AddColor(wxColour(0, 255, 0), 10, 0, 0.9, 0.0);
  for (int style = 14; style <= 19; ++style) EXPECT_EQ(moved.GetCss(style), two.GetCss(style)) << style;
}

TEST(GradientColor, ReversedStylesMirrorPositions) {
  CGradientColor g;
  g.AddColor(wxColour(1, 2, 3), 255, 0, 0.25, 0.0);
  g.AddColor(wxColour(4, 5, 6), 255, 0, 1.0, 0.0);
  const wxString stops = ", #040506 0%, #010203 75%);\r\n";
  EXPECT_EQ(g.GetCss(1), "   background-image: linear-gradient(315deg" + stops);
  EXPECT_EQ(g.GetCss(5), "   background-image: linear-gradient(135deg" + stops);
  EXPECT_EQ(g.GetCss(13), "   background-image: radial-gradient(circle" + stops);
}

TEST(GradientColor, FewerThanTwoStopsGiveNothing) {
  CGradientColor none, one;
  one.AddColor(wxColour(255, 0, 0), 255, 0, 0.5, 0.0);
  for (CGradientColor* g : {&none, &one}) {
    for (bool mesh : {false, true}) {
      g->m_mesh = mesh;
      for (int style = 0; style <= 40; ++style) EXPECT_EQ(g->GetCss(style), "") << style << " mesh " << mesh;
      EXPECT_EQ(g->GetMeshCss(), "");
    }
  }
}

TEST(GradientColor, MeshForm) {
  const CGradientColor nebula = DreamyNebula();
  EXPECT_EQ(nebula.GetMeshCss(), kNebulaCss);
  // A mesh record answers with its mesh form whatever the style.
  for (int style : {0, 14, 20, 33, 40}) EXPECT_EQ(nebula.GetCss(style), kNebulaCss) << style;
  // Two decimals at most, trailing zeros dropped.
  CGradientColor g;
  g.m_mesh = true;
  g.AddColor(wxColour(0, 0, 0), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(255, 255, 255), 255, 100, 0.125, 0.5);
  EXPECT_EQ(g.GetMeshCss(),
            "   background-image:       radial-gradient(circle at 12.5% 50%, rgba(255, 255, 255, 1.00), "
            "rgba(255, 255, 255, 0.00) 100%),\r\n"
            "      linear-gradient(to bottom right, rgba(0, 0, 0, 1.00), rgba(0, 0, 0, 1.00));\r\n");
}

TEST(GradientColor, SameTextUnderADecimalCommaLocale) {
  const std::vector<std::pair<int, wxString>> plain = AllStyles(ThreeStops());
  GermanLocale german;
  ASSERT_TRUE(german.IsOk()) << "locale de_DE.UTF-8 is needed (scripts/install-deps sets it up)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%0.2f", 0.5);
  ASSERT_STREQ(probe, "0,50");  // the locale really writes commas
  EXPECT_EQ(AllStyles(ThreeStops()), plain);
  EXPECT_EQ(DreamyNebula().GetMeshCss(), kNebulaCss);
}

TEST(GradientColor, AddColorTakesAlpha) {
  CGradientColor g;
  // Alpha 255 keeps the colour's own alpha; any other replaces it.
  EXPECT_TRUE(g.AddColor(wxColour(10, 20, 30, 40), 255, 7, 0.5, 0.25));
  EXPECT_TRUE(g.AddColor(wxColour(10, 20, 30, 40), 128, 0, 1.0, 0.0));
  EXPECT_TRUE(g.AddColor(wxColour(10, 20, 30), 0, 0, 1.0, 0.0));
  EXPECT_EQ(g.m_count, 3);
  EXPECT_EQ(g.m_colors[0], wxColour(10, 20, 30, 40));
  EXPECT_EQ(g.m_colors[1], wxColour(10, 20, 30, 128));
  EXPECT_EQ(g.m_colors[2], wxColour(10, 20, 30, 0));
  EXPECT_EQ(g.m_sizes[0], 7);
  EXPECT_DOUBLE_EQ(g.m_positions[0], 0.5);
  EXPECT_DOUBLE_EQ(g.m_positionsY[0], 0.25);
  // An out-of-range alpha is held to 0..255.
  EXPECT_TRUE(g.AddColor(wxColour(255, 0, 0), 300, 0, 1.0, 0.0));
  EXPECT_TRUE(g.AddColor(wxColour(255, 0, 0), -4, 0, 1.0, 0.0));
  EXPECT_EQ(g.m_colors[3].Alpha(), 255);
  EXPECT_EQ(g.m_colors[4].Alpha(), 0);
  // The 17th stop is refused and changes nothing.
  while (g.m_count < CGradientColor::kMaxStops)
    ASSERT_TRUE(g.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0));
  const CGradientColor before = g;
  EXPECT_FALSE(g.AddColor(wxColour(0, 255, 0), 255, 0, 1.0, 0.0));
  EXPECT_EQ(g.m_count, CGradientColor::kMaxStops);
  EXPECT_EQ(g.GetCss(0), before.GetCss(0));
}

TEST(GradientColor, DamagedCountStaysInsideTheTable) {
  CGradientColor g = ThreeStops();
  g.m_count = 1000;
  EXPECT_EQ(g.StopCount(), CGradientColor::kMaxStops);
  for (int style = 0; style <= 33; ++style) EXPECT_FALSE(g.GetCss(style).empty()) << style;
  g.m_count = -3;
  EXPECT_EQ(g.GetCss(0), "");
  CGradientColor copy(g);
  EXPECT_EQ(copy.m_count, -3);
  EXPECT_TRUE(copy.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0));
  EXPECT_EQ(copy.m_count, 1);
}

TEST(GradientColor, SwapStops) {
  CGradientColor g = ThreeStops();
  g.m_sizes[0] = 11;
  g.m_positionsY[2] = 0.75;
  g.SwapStops(0, 2);
  EXPECT_EQ(g.m_colors[0], wxColour(250, 250, 0));
  EXPECT_EQ(g.m_colors[2], wxColour(200, 40, 10));
  EXPECT_DOUBLE_EQ(g.m_positions[0], 1.0);
  EXPECT_DOUBLE_EQ(g.m_positionsY[0], 0.75);
  EXPECT_EQ(g.m_sizes[2], 11);
  const wxString after = g.GetCss(0);
  for (auto [a, b] :
       {std::pair{1, 1}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{3, 0}, std::pair{2, 16}}) {
    g.SwapStops(a, b);
    EXPECT_EQ(g.GetCss(0), after) << a << "," << b;
  }
}

TEST(GradientColor, CopiesKeepFlagAndStopsInUse) {
  CGradientColor source = DreamyNebula();
  CGradientColor copy(source);
  EXPECT_TRUE(copy.m_mesh);
  EXPECT_EQ(copy.m_name, "Dreamy Nebula");
  EXPECT_EQ(copy.GetMeshCss(), kNebulaCss);

  // Assignment copies the stops in use only; later slots keep the target's.
  CGradientColor target = ThreeStops();
  CGradientColor shorter;
  shorter.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
  target = shorter;
  EXPECT_EQ(target.m_count, 1);
  EXPECT_FALSE(target.m_mesh);
  EXPECT_EQ(target.m_colors[1], wxColour(10, 120, 240, 64));
  EXPECT_DOUBLE_EQ(target.m_positions[1], 0.29);

  CGradientColor& self = source;
  source = self;
  EXPECT_EQ(source.GetMeshCss(), kNebulaCss);
  EXPECT_EQ(source.m_name, "Dreamy Nebula");

  CGradientColor* clone = source.Clone();
  EXPECT_EQ(clone->GetCss(3), kNebulaCss);
  EXPECT_TRUE(clone->m_mesh);
  delete clone;
}

TEST(GradientColor, ShinyGlass) {
  EXPECT_EQ(
      GetShinyGlassCss(wxColour(255, 128, 0, 12)),
      "   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
      "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, #FF8000 0%, "
      "rgba(0,0,0,0.0) 100%),#000000;\r\n");
}

class GradientChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UtilHooks().appServices = &m_app;
    for (const char* name : {"Sunset", "Ocean", "Sunset", "Forest"}) {
      CGradientColor g;
      g.m_name = name;
      m_app.Gradients().push_back(g);
    }
    for (const char* name : {"Nebula", "Ocean"}) {
      CGradientColor g;
      g.m_name = name;
      g.m_mesh = true;
      m_app.MeshGradients().push_back(g);
    }
  }
  void TearDown() override { UtilHooks().appServices = nullptr; }
  CLoomAppServices m_app;
};

TEST_F(GradientChoicesTest, IndexOfTheNamedEntry) {
  struct Case {
    const char* name;
    bool withMesh;
    int index;
  } cases[] = {
      {"", true, 0},
      {"Ocean", true, 1},
      {"Sunset", false, 2},  // the last of equal names wins
      {"Forest", false, 3},
      {"forest", true, 0},  // exact comparison
      {"Nebula [mesh]", true, 4},
      {"Ocean [mesh]", true, 5},
      {"Ocean [mesh]", false, 0},
      {"Nebula", true, 0},
  };
  for (const Case& c : cases) {
    wxPGChoices choices;
    EXPECT_EQ(FillGradientChoices(choices, c.name, c.withMesh), c.index) << c.name << " " << c.withMesh;
    ASSERT_EQ(choices.GetCount(), c.withMesh ? 6u : 4u);
    EXPECT_EQ(choices.GetLabel(5 - (c.withMesh ? 0 : 2)), c.withMesh ? "Ocean [mesh]" : "Forest");
    for (unsigned i = 0; i < choices.GetCount(); ++i) EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
  }
}
