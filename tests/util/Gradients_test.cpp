#include "util/Gradients.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/UtilHooks.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/propgrid/property.h>
#include <wx/xml/xml.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

// The definitions wrapped into a whole SVG document.
std::string SvgDocument(const wxString& defs) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<defs>\n" +
         std::string(defs.utf8_str()) + "</defs>\n</svg>\n";
}

// Empty when xmllint accepts the definitions as well-formed XML, else its
// complaint.
std::string XmllintErrors(const wxString& defs) {
  loomtest::TempDir dir;
  const wxString path = dir.File("defs.svg");
  EXPECT_TRUE(loomtest::WriteText(path, SvgDocument(defs)));
  std::string output;
  const int status = loomtest::RunCommand("xmllint --noout '" + path.ToStdString() + "' 2>&1", &output);
  return status == 0 ? std::string() : "xmllint status " + std::to_string(status) + ": " + output;
}

// The <defs> element of the wrapped definitions, parsed by wxXmlDocument.
class ParsedDefs {
 public:
  explicit ParsedDefs(const wxString& defs) {
    const std::string text = SvgDocument(defs);
    wxMemoryInputStream in(text.data(), text.size());
    m_ok = m_doc.Load(in) && m_doc.GetRoot() && m_doc.GetRoot()->GetChildren();
  }
  bool IsOk() const { return m_ok; }
  // The element children of <defs>, in order.
  std::vector<wxXmlNode*> Elements() const {
    std::vector<wxXmlNode*> out;
    if (!m_ok) return out;
    for (wxXmlNode* n = m_doc.GetRoot()->GetChildren()->GetChildren(); n; n = n->GetNext())
      if (n->GetType() == wxXML_ELEMENT_NODE) out.push_back(n);
    return out;
  }

 private:
  wxXmlDocument m_doc;
  bool m_ok = false;
};

std::vector<wxXmlNode*> ChildElements(const wxXmlNode* parent, const wxString& name) {
  std::vector<wxXmlNode*> out;
  for (wxXmlNode* n = parent->GetChildren(); n; n = n->GetNext())
    if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == name) out.push_back(n);
  return out;
}

using Stops = std::vector<std::pair<wxString, wxString>>;  // offset, colour

Stops StopsOf(const wxXmlNode* gradient) {
  Stops out;
  for (const wxXmlNode* stop : ChildElements(gradient, "stop"))
    out.emplace_back(stop->GetAttribute("offset"), stop->GetAttribute("stop-color"));
  return out;
}

wxString Build(int kind, int style, wxColour a = kRed, wxColour b = kBlue, bool userSpace = true) {
  return BuildSvgFill("", kind, a, b, style, 0, "", 0, "", "g", userSpace, false, false);
}

// Installs a fresh application-services object for one test.
class GradientsTest : public ::testing::Test {
 protected:
  void SetUp() override { UtilHooks().appServices = &m_app; }
  void TearDown() override { UtilHooks().appServices = nullptr; }

  CGradientColor& AddCatalogueGradient(const wxString& name) {
    CGradientColor g;
    g.m_name = name;
    m_app.Gradients().push_back(g);
    return m_app.Gradients().back();
  }

  wxString BuildNamed(const wxString& name, int style, wxColour& a, wxColour& b) {
    return BuildSvgFill("", kSvgFillNamedGradient, a, b, style, 0, "", 0, name, "g", false, false, false);
  }

  wxString BuildImage(int kind, const wxString& file, int mode, bool flipX = false, bool flipY = false,
                      const wxString& assetFolder = "") {
    wxColour a = kRed, b = kBlue;
    return BuildSvgFill(assetFolder, kind, a, b, 0, 0, file, mode, "", "img-pattern", false, flipX, flipY);
  }

  CLoomAppServices m_app;
};

}  // namespace

TEST(Gradients, KindsWithoutDefinitionsWriteNothing) {
  for (int kind : {-1, 0, 1, 7, 100}) {
    wxColour a = kRed, b = kBlue;
    EXPECT_EQ(BuildSvgFill("", kind, a, b, 3, 5, "/x/y.png", 1, "Sunset", "id", true, true, true), "")
        << kind;
    EXPECT_EQ(a, kRed);
    EXPECT_EQ(b, kBlue);
  }
}

TEST(Gradients, StopFormatters) {
  EXPECT_EQ(SvgGradientStop("#FF0000", 0.51f), "   <stop offset=\"51%\" stop-color=\"#FF0000\" />\r\n");
  EXPECT_EQ(SvgGradientStop("red", 0.1f), "   <stop offset=\"10%\" stop-color=\"red\" />\r\n");
  EXPECT_EQ(SvgGradientStop("red", 0.999f), "   <stop offset=\"99%\" stop-color=\"red\" />\r\n");
  EXPECT_EQ(SvgGradientStop("red", 1.0f), "   <stop offset=\"100%\" stop-color=\"red\" />\r\n");
  EXPECT_EQ(AppendJsColourStop("#FF0000", 0.5), "0.50,\"#FF0000\",");
  EXPECT_EQ(AppendJsColourStop("rgba(0, 0, 0, 0.20)", 1.0), "1.00,\"rgba(0, 0, 0, 0.20)\",");
  EXPECT_EQ(AppendJsColourStop("#000000", 0.125), "0.12,\"#000000\",");  // as printf rounds it
}

TEST(Gradients, StyleNamesAndChoices) {
  wxPGChoices choices;
  AddGradientChoices(choices);
  ASSERT_EQ(choices.GetCount(), 34u);
  EXPECT_EQ(choices.GetLabel(0), "linear up");
  EXPECT_EQ(choices.GetLabel(12), "ellipse from center");
  EXPECT_EQ(choices.GetLabel(33), "shiny glass");
  for (unsigned i = 0; i < choices.GetCount(); ++i) {
    EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
    EXPECT_EQ(choices.GetLabel(i), GradientStyleName(static_cast<int>(i)));
  }
  EXPECT_EQ(GradientStyleName(34), "");
  EXPECT_EQ(GradientStyleName(-1), "");
}

TEST(Gradients, LinearUpExactText) {
  EXPECT_EQ(Build(kSvgFillGradient, 0),
            "   <linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0%\" y1=\"0%\" x2=\"0%\" "
            "y2=\"100%\">\r\n"
            "   <stop offset=\"0%\" stop-color=\"rgba(0, 0, 255, 1.00)\" />\r\n"
            "   <stop offset=\"100%\" stop-color=\"rgba(255, 0, 0, 1.00)\" />\r\n"
            "   </linearGradient>\r\n");
  EXPECT_EQ(Build(kSvgFillGradient, 12, kRed, kBlue, true),
            "   <radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\">\r\n"
            "   <stop offset=\"0%\" stop-color=\"rgba(255, 0, 0, 1.00)\" />\r\n"
            "   <stop offset=\"100%\" stop-color=\"rgba(0, 0, 255, 1.00)\" />\r\n"
            "   </radialGradient>\r\n");
}

TEST(Gradients, ElementsAttributesAndWellFormednessOfEveryStyle) {
  LOOM_REQUIRE_TOOL("xmllint");
  const std::set<int> radial = {12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 30, 31, 32};
  struct Coords {
    const char *x1, *y1, *x2, *y2;
  };
  auto coordsOf = [](int style) -> Coords {
    switch (style) {
      case 1:
        return {"100%", "100%", "0%", "0%"};
      case 2:
      case 10:
      case 11:
      case 24:
        return {"0%", "0%", "100%", "0%"};
      case 3:
        return {"0%", "100%", "100%", "0%"};
      case 4:
        return {"0%", "100%", "0%", "0%"};
      case 5:
        return {"0%", "0%", "100%", "100%"};
      case 6:
        return {"100%", "0%", "0%", "0%"};
      case 7:
        return {"100%", "0%", "0%", "100%"};
      default:
        return {"0%", "0%", "0%", "100%"};
    }
  };
  for (int kind : {kSvgFillGradient, kSvgFillNamedGradient}) {
    for (bool userSpace : {false, true}) {
      wxString all;  // checked by xmllint in one go
      for (int style = -2; style <= 40; ++style) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << kind << " style " << style << " userSpace " << userSpace);
        const wxString defs = Build(kind, style, kRed, kBlue, userSpace);
        all += defs;
        ParsedDefs parsed(defs);
        ASSERT_TRUE(parsed.IsOk());
        const auto elements = parsed.Elements();
        ASSERT_FALSE(elements.empty());
        const wxXmlNode* gradient = elements[0];
        if (style == 33) {
          EXPECT_EQ(gradient->GetName(), "linearGradient");
          EXPECT_EQ(gradient->GetAttribute("id"), "g-layer1");
          EXPECT_FALSE(gradient->HasAttribute("gradientUnits"));
          EXPECT_EQ(elements.size(), kind == kSvgFillGradient ? 3u : 1u);
          continue;
        }
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(gradient->GetAttribute("id"), "g");
        if (radial.count(style)) {
          EXPECT_EQ(gradient->GetName(), "radialGradient");
          EXPECT_FALSE(gradient->HasAttribute("gradientUnits"));
        } else {
          EXPECT_EQ(gradient->GetName(), "linearGradient");
          EXPECT_EQ(gradient->HasAttribute("gradientUnits"), userSpace);
          const Coords c = coordsOf(style);
          EXPECT_EQ(gradient->GetAttribute("x1"), c.x1);
          EXPECT_EQ(gradient->GetAttribute("y1"), c.y1);
          EXPECT_EQ(gradient->GetAttribute("x2"), c.x2);
          EXPECT_EQ(gradient->GetAttribute("y2"), c.y2);
        }
      }
      EXPECT_EQ(XmllintErrors(all), "") << "kind " << kind << " userSpace " << userSpace;
    }
  }
  // Out-of-range styles are written exactly as style 0.
  EXPECT_EQ(Build(kSvgFillGradient, 40), Build(kSvgFillGradient, 0));
  EXPECT_EQ(Build(kSvgFillGradient, -1), Build(kSvgFillGradient, 0));
}

TEST(Gradients, RadialGeometry) {
  const std::pair<int, const char*> cases[] = {
      {13, "cx=\"0.5\" cy=\"0.5\" r=\"0.75\""}, {15, "cx=\"0.5\" cy=\"0.5\" r=\"0.75\""},
      {16, "cx=\"0%\" cy=\"0%\" r=\"120%\""},   {19, "cx=\"100%\" cy=\"100%\" r=\"120%\""},
      {25, "cx=\"50%\" cy=\"25%\" r=\"75%\""},  {28, "cx=\"25%\" cy=\"50%\" r=\"75%\""},
      {29, "cx=\"25%\" cy=\"25%\" r=\"86%\""},  {32, "cx=\"75%\" cy=\"75%\" r=\"86%\""},
  };
  for (const auto& [style, geometry] : cases)
    EXPECT_TRUE(Build(kSvgFillGradient, style)
                    .StartsWith(wxString("   <radialGradient id=\"g\" ") + geometry + ">\r\n"))
        << style;
}

TEST(Gradients, TwoColourStops) {
  // A and B with different opacities: 200 -> 0.78, 100 -> 0.39.
  const wxColour a(255, 0, 0, 200), b(0, 0, 255, 100);
  const wxString aOwn = "rgba(255, 0, 0, 0.78)", bOwn = "rgba(0, 0, 255, 0.39)";
  const Stops plain = {{"0%", bOwn}, {"100%", aOwn}};
  const Stops reversed = {{"0%", aOwn}, {"100%", bOwn}};
  const Stops halfB = {
      {"0%", bOwn}, {"50%", "rgba(255, 0, 0, 0.39)"}, {"50%", "rgba(255, 0, 0, 0.39)"}, {"100%", bOwn}};
  const Stops halfA = {
      {"0%", aOwn}, {"50%", "rgba(0, 0, 255, 0.78)"}, {"50%", "rgba(0, 0, 255, 0.78)"}, {"100%", aOwn}};
  const Stops pipe = {{"0%", bOwn}, {"25%", aOwn}, {"25%", aOwn}, {"100%", bOwn}};
  // Blends of A = red and B = blue, with W white, worked out by hand.
  const Stops vista = {
      {"0%", "#FFDEDE"}, {"10%", "#FF7878"}, {"50%", "#FF0505"}, {"50%", "#9B0064"}, {"100%", "#FF6464"}};
  const Stops glass = {{"0%", "#4B00B4"}, {"25%", "#F5000A"}, {"100%", "#4B00B4"}};
  const Stops glossy = {{"0%", "#9B0064"}, {"50%", "#BD0042"}, {"50%", "#FA0005"}, {"100%", "#AF0050"}};

  auto expectedFor = [&](int style) -> const Stops& {
    switch (style) {
      case 8:
      case 10:
        return halfB;
      case 9:
      case 11:
        return halfA;
      case 12:
      case 14:
        return reversed;
      case 20:
        return vista;
      case 21:
        return glass;
      case 22:
        return glossy;
      case 23:
      case 24:
        return pipe;
      default:
        return style >= 25 && style <= 32 ? reversed : plain;
    }
  };
  for (int style = -1; style <= 41; ++style) {
    if (style == 33) continue;
    ParsedDefs parsed(Build(kSvgFillGradient, style, a, b));
    ASSERT_TRUE(parsed.IsOk()) << style;
    EXPECT_EQ(StopsOf(parsed.Elements().at(0)), expectedFor(style)) << "style " << style;
  }
}

TEST(Gradients, ShinyGlassExactText) {
  const wxColour a(255, 128, 0, 10);  // written at full opacity whatever its own
  EXPECT_EQ(
      Build(kSvgFillGradient, 33, a, kBlue, true),
      "   <linearGradient id=\"g-layer1\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n"
      "   <stop offset=\"0%\" stop-color=\"rgba(255, 255, 255, 0.60)\" />\r\n"
      "   <stop offset=\"50%\" stop-color=\"rgba(255, 255, 255, 0.20)\" />\r\n"
      "   <stop offset=\"51%\" stop-color=\"rgba(255, 255, 255, 0.00)\" />\r\n"
      "   <stop offset=\"100%\" stop-color=\"rgba(255, 255, 255, 0.00)\" />\r\n"
      "   </linearGradient>\r\n"
      "   <radialGradient id=\"g-layer2\" cx=\"50%\" cy=\"100%\" r=\"125%\">\r\n"
      "   <stop offset=\"0%\" stop-color=\"rgba(255, 128, 0, 1.00)\" />\r\n"
      "   <stop offset=\"100%\" stop-color=\"rgba(0, 0, 0, 0.00)\" />\r\n"
      "   </radialGradient>\r\n"
      "   <pattern id=\"g\" width=\"100%\" height=\"100%\" patternContentUnits=\"objectBoundingBox\">\r\n"
      "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\" />\r\n"
      "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"url(#g-layer2)\" />\r\n"
      "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"url(#g-layer1)\" />\r\n"
      "   </pattern>\r\n");
}

TEST_F(GradientsTest, CatalogueStops) {
  CGradientColor& three = AddCatalogueGradient("Three");
  three.AddColor(wxColour(10, 20, 30), 255, 0, 0.0, 0);
  three.AddColor(wxColour(40, 50, 60), 255, 0, 0.3, 0);
  three.AddColor(wxColour(70, 80, 90), 255, 0, 1.0, 0);
  const wxString first = "#0A141E", middle = "#28323C", last = "#46505A";

  const std::pair<int, Stops> cases[] = {
      {0, {{"0%", last}, {"70%", middle}, {"100%", first}}},
      {12, {{"0%", last}, {"70%", middle}, {"100%", first}}},
      {13, {{"0%", last}, {"70%", middle}, {"100%", first}}},
      {9, {{"0%", first}, {"15%", middle}, {"50%", last}, {"50%", last}, {"85%", middle}, {"100%", first}}},
      {11, {{"0%", first}, {"15%", middle}, {"50%", last}, {"50%", last}, {"85%", middle}, {"100%", first}}},
      {8, {{"0%", last}, {"35%", middle}, {"50%", first}, {"50%", first}, {"65%", middle}, {"100%", last}}},
      {33, {{"0%", last}, {"70%", middle}, {"100%", first}}},
  };
  for (const auto& [style, expected] : cases) {
    wxColour a = kRed, b = kBlue;
    ParsedDefs parsed(BuildNamed("Three", style, a, b));
    ASSERT_TRUE(parsed.IsOk()) << style;
    ASSERT_EQ(parsed.Elements().size(), 1u) << style;
    EXPECT_EQ(StopsOf(parsed.Elements()[0]), expected) << "style " << style;
    // Two or more stops: the caller's colours become the first and last stop's.
    EXPECT_EQ(a, wxColour(10, 20, 30)) << style;
    EXPECT_EQ(b, wxColour(70, 80, 90)) << style;
  }
  wxColour a = kRed, b = kBlue;
  EXPECT_EQ(BuildNamed("Three", 33, a, b),
            "   <linearGradient id=\"g-layer1\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n"
            "   <stop offset=\"0%\" stop-color=\"#46505A\" />\r\n"
            "   <stop offset=\"70%\" stop-color=\"#28323C\" />\r\n"
            "   <stop offset=\"100%\" stop-color=\"#0A141E\" />\r\n"
            "   </linearGradient>\r\n");
}

TEST_F(GradientsTest, CatalogueEdgeCases) {
  const wxString emptyElement =
      "   <linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n   </linearGradient>\r\n";
  {
    // Empty catalogue: the element without stops, the colours untouched.
    wxColour a = kRed, b = kBlue;
    EXPECT_EQ(BuildNamed("Anything", 0, a, b), emptyElement);
    EXPECT_EQ(a, kRed);
    EXPECT_EQ(b, kBlue);
  }
  AddCatalogueGradient("Empty");  // a gradient with 0 stops
  CGradientColor& one = AddCatalogueGradient("One");
  one.AddColor(wxColour(1, 2, 3), 255, 0, 0.25, 0);
  {
    wxColour a = kRed, b = kBlue;
    EXPECT_EQ(BuildNamed("Empty", 0, a, b), emptyElement);
    EXPECT_EQ(BuildNamed("Empty", 9, a, b), emptyElement);
    EXPECT_EQ(a, kRed);
    EXPECT_EQ(b, kBlue);
  }
  {
    // One stop: written once, the colours untouched.
    wxColour a = kRed, b = kBlue;
    ParsedDefs parsed(BuildNamed("One", 0, a, b));
    ASSERT_TRUE(parsed.IsOk());
    EXPECT_EQ(StopsOf(parsed.Elements()[0]), (Stops{{"75%", "#010203"}}));
    EXPECT_EQ(a, kRed);
    EXPECT_EQ(b, kBlue);
  }
  {
    // An unknown name is resolved by the catalogue: its first gradient.
    wxColour a = kRed, b = kBlue;
    EXPECT_EQ(BuildNamed("No such gradient", 0, a, b), BuildNamed("Empty", 0, a, b));
  }
  {
    // A record whose stop count exceeds the table is read only up to the table.
    CGradientColor& bad = AddCatalogueGradient("Bad");
    for (int i = 0; i < CGradientColor::kMaxStops; ++i) bad.AddColor(wxColour(i, i, i), 255, 0, i / 15.0, 0);
    bad.m_count = 1000;
    wxColour a = kRed, b = kBlue;
    ParsedDefs parsed(BuildNamed("Bad", 0, a, b));
    ASSERT_TRUE(parsed.IsOk());
    EXPECT_EQ(StopsOf(parsed.Elements()[0]).size(), static_cast<size_t>(CGradientColor::kMaxStops));
    EXPECT_EQ(b, wxColour(15, 15, 15));
  }
}

namespace {

// The pattern cells of the data file: cells[pattern][y][x] is '#' or '.'.
std::vector<std::vector<std::string>> ReadPatternCells() {
  std::vector<std::vector<std::string>> cells;
  std::istringstream in(loomtest::ReadText(loomtest::DataPath("gradients/svg_pattern_cells.txt")));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.rfind("# ", 0) == 0) continue;  // comments; cell rows have no blank
    if (line.rfind("pattern ", 0) == 0) {
      cells.emplace_back();
      continue;
    }
    if (!cells.empty()) cells.back().push_back(line);
  }
  return cells;
}

}  // namespace

TEST(Gradients, PatternCellsMatchTheTable) {
  const auto table = ReadPatternCells();
  ASSERT_EQ(table.size(), 48u);
  const wxColour a(0x12, 0x34, 0x56), b(0xAB, 0xCD, 0xEF);
  wxString all;
  for (int pattern = 0; pattern < 48; ++pattern) {
    SCOPED_TRACE(testing::Message() << "pattern " << pattern);
    ASSERT_EQ(table[pattern].size(), 8u);
    wxColour ca = a, cb = b;
    const wxString defs = BuildSvgFill("", kSvgFillPattern, ca, cb, 0, pattern, "", 0, "",
                                       wxString::Format("p%d", pattern), true, false, false);
    all += defs;
    ParsedDefs parsed(defs);
    ASSERT_TRUE(parsed.IsOk());
    ASSERT_EQ(parsed.Elements().size(), 1u);
    const wxXmlNode* node = parsed.Elements()[0];
    EXPECT_EQ(node->GetName(), "pattern");
    EXPECT_EQ(node->GetAttribute("id"), wxString::Format("p%d", pattern));
    EXPECT_EQ(node->GetAttribute("patternUnits"), "userSpaceOnUse");
    EXPECT_EQ(node->GetAttribute("fill"), "#ABCDEF");
    EXPECT_EQ(node->GetAttribute("width"), "8");
    EXPECT_EQ(node->GetAttribute("height"), "8");
    const auto rects = ChildElements(node, "rect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0]->GetAttribute("fill"), "#123456");
    EXPECT_EQ(rects[0]->GetAttribute("width"), "8");
    std::vector<std::string> decoded(8, std::string(8, '.'));
    for (size_t i = 1; i < rects.size(); ++i) {
      long x = -1, y = -1;
      ASSERT_TRUE(rects[i]->GetAttribute("x").ToLong(&x));
      ASSERT_TRUE(rects[i]->GetAttribute("y").ToLong(&y));
      ASSERT_TRUE(x >= 0 && x < 8 && y >= 0 && y < 8);
      EXPECT_EQ(decoded[y][x], '.') << "cell written twice: " << x << ", " << y;
      decoded[y][x] = '#';
      EXPECT_EQ(rects[i]->GetAttribute("width"), "1");
      EXPECT_FALSE(rects[i]->HasAttribute("fill"));
    }
    EXPECT_EQ(decoded, table[pattern]);
  }
  if (loomtest::HaveTool("xmllint")) {
    EXPECT_EQ(XmllintErrors(all), "");
  }
}

TEST(Gradients, PatternExactTextAndUnknownPattern) {
  wxColour a = kRed, b = kBlue;
  EXPECT_EQ(BuildSvgFill("", kSvgFillPattern, a, b, 0, 0, "", 0, "", "s-pattern", true, false, false),
            "   <pattern id=\"s-pattern\" patternUnits=\"userSpaceOnUse\" fill=\"#0000FF\" width=\"8\" "
            "height=\"8\">\r\n"
            "      <rect width=\"8\" height=\"8\" fill=\"#FF0000\" />\r\n"
            "      <rect x=\"3\" y=\"3\" width=\"1\" height=\"1\" />\r\n"
            "      <rect x=\"7\" y=\"7\" width=\"1\" height=\"1\" />\r\n"
            "   </pattern>\r\n");
  const wxString plain =
      "   <pattern id=\"s\" patternUnits=\"userSpaceOnUse\" fill=\"#0000FF\" width=\"8\" height=\"8\">\r\n"
      "      <rect width=\"8\" height=\"8\" fill=\"#FF0000\" />\r\n"
      "   </pattern>\r\n";
  for (int pattern : {-1, 48, 1000})
    EXPECT_EQ(BuildSvgFill("", kSvgFillPattern, a, b, 0, pattern, "", 0, "", "s", true, false, false), plain)
        << pattern;
  EXPECT_EQ(SvgPatternRows(48), nullptr);
  EXPECT_EQ(SvgPatternRows(-1), nullptr);
}

TEST_F(GradientsTest, ImageTiledAtItsPixelSize) {
  const wxString file = loomtest::DataPath("gradients/tile_37x23.png");
  EXPECT_EQ(BuildImage(kSvgFillImage, file, kSvgImageTile),
            "   <pattern id=\"img-pattern\" patternUnits=\"userSpaceOnUse\" width=\"37\" height=\"23\">\r\n"
            "   <image xlink:href=\"images/tile_37x23.png\" x=\"0\" y=\"0\" width=\"37\" height=\"23\" />\r\n"
            "   </pattern>\r\n");
  // Unknown modes tile too.
  EXPECT_EQ(BuildImage(kSvgFillImage, file, 7), BuildImage(kSvgFillImage, file, kSvgImageTile));
  EXPECT_EQ(BuildImage(kSvgFillImage, file, -1), BuildImage(kSvgFillImage, file, kSvgImageTile));
  // The owner's own asset folder wins over the file-type folder.
  EXPECT_NE(BuildImage(kSvgFillImage, file, 0, false, false, "assets/shapes")
                .Find("xlink:href=\"assets/shapes/tile_37x23.png\""),
            wxNOT_FOUND);
}

TEST_F(GradientsTest, ImageStretchCoverAndFlips) {
  const wxString file = "/nowhere/photo.jpg";
  EXPECT_EQ(BuildImage(kSvgFillImage, file, kSvgImageStretch),
            "   <pattern id=\"img-pattern\" patternContentUnits=\"objectBoundingBox\" width=\"100%\" "
            "height=\"100%\">\r\n"
            "   <image xlink:href=\"images/photo.jpg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
            "preserveAspectRatio=\"none\" />\r\n"
            "   </pattern>\r\n");
  EXPECT_EQ(BuildImage(kSvgFillImage, file, kSvgImageCover, true, true),
            "   <pattern id=\"img-pattern\" patternContentUnits=\"objectBoundingBox\" viewBox=\"0 0 1 1\" "
            "preserveAspectRatio=\"xMidYMid slice\" patternTransform=\"scale(-1 -1)\" width=\"100%\" "
            "height=\"100%\">\r\n"
            "   <image xlink:href=\"images/photo.jpg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
            "preserveAspectRatio=\"xMidYMid slice\" />\r\n"
            "   </pattern>\r\n");
  struct {
    int kind;
    bool flipX, flipY;
    const char* transform;
  } flips[] = {
      {kSvgFillImage, false, false, nullptr},
      {kSvgFillImage, true, false, " patternTransform=\"scale(-1 1)\""},
      {kSvgFillImage, false, true, " patternTransform=\"scale(1 -1)\""},
      {kSvgFillImage, true, true, " patternTransform=\"scale(-1 -1)\""},
      {kSvgFillImageTenth, false, false, " patternTransform=\"scale(0.1)\""},
      {kSvgFillImageTenth, true, false, " patternTransform=\"scale(-0.1 0.1)\""},
      {kSvgFillImageTenth, false, true, " patternTransform=\"scale(0.1 -0.1)\""},
      {kSvgFillImageTenth, true, true, " patternTransform=\"scale(-0.1 -0.1)\""},
  };
  for (const auto& f : flips) {
    const wxString defs = BuildImage(f.kind, file, kSvgImageTile, f.flipX, f.flipY);
    SCOPED_TRACE(defs.ToStdString());
    if (f.transform) {
      EXPECT_TRUE(defs.StartsWith(wxString("   <pattern id=\"img-pattern\" patternUnits=\"userSpaceOnUse\"") +
                                  f.transform + " width=\"0\" height=\"0\">\r\n"));
    } else {
      EXPECT_EQ(defs.Find("patternTransform"), wxNOT_FOUND);
    }
  }
  // Kind 6 always tiles, whatever mode is passed.
  EXPECT_EQ(BuildImage(kSvgFillImageTenth, file, kSvgImageCover),
            BuildImage(kSvgFillImageTenth, file, kSvgImageTile));
}

TEST_F(GradientsTest, MissingOrDamagedImageGivesZeroSize) {
  loomtest::TempDir dir;
  const wxString notThere = dir.File("gone.png");
  const wxString damaged = loomtest::DataPath("gradients/damaged.png");
  const wxString textFile = dir.File("notes.png");
  ASSERT_TRUE(loomtest::WriteText(textFile, "this is not an image"));
  for (const wxString& file : {notThere, damaged, textFile, wxString()}) {
    const wxString defs = BuildImage(kSvgFillImage, file, kSvgImageTile);
    EXPECT_NE(defs.Find("patternUnits=\"userSpaceOnUse\" width=\"0\" height=\"0\">"), wxNOT_FOUND) << file;
    EXPECT_NE(defs.Find("x=\"0\" y=\"0\" width=\"0\" height=\"0\" />"), wxNOT_FOUND) << file;
  }
}

TEST_F(GradientsTest, ImageReferenceWithoutFolderAndEscaped) {
  m_app.SetFileTypes({});  // no folder for any extension
  const wxString defs = BuildImage(kSvgFillImage, "/pics/sea.png", kSvgImageStretch);
  EXPECT_NE(defs.Find("<image xlink:href=\"sea.png\" x=\"0\""), wxNOT_FOUND) << defs;
  // Characters that would end the attribute or the markup are escaped.
  const wxString odd = BuildImage(kSvgFillImage, "/pics/a&b\"<c>.png", kSvgImageStretch);
  EXPECT_NE(odd.Find("xlink:href=\"a&amp;b&quot;&lt;c&gt;.png\""), wxNOT_FOUND) << odd;
  LOOM_REQUIRE_TOOL("xmllint");
  EXPECT_EQ(XmllintErrors(defs + odd), "");
  wxColour a = kRed, b = kBlue;
  EXPECT_EQ(
      XmllintErrors(BuildImage(kSvgFillImage, loomtest::DataPath("gradients/tile_37x23.png"), 0, true) +
                    BuildImage(kSvgFillImageTenth, "x.jpg", 2, true, true) +
                    BuildSvgFill("", kSvgFillImage, a, b, 0, 0, "y.gif", 2, "", "cover", false, false, true)),
      "");
}
