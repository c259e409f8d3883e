// The named style sheet: normal rules, dark-scheme rules in both scheme
// settings and the variants' @media blocks against expected files, and what
// "Disable CSS media queries" leaves out.
#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/BreakPoint.h"
#include "core/Style.h"
#include "markup/CssParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three styles: one with every dark colour and an underline, one with a dark
// text colour only, one without dark colours; one breakpoint variant.
void FillSite(CHtmlGenerator& g) {
  auto card = std::make_unique<CStyle>();
  card->name = "Card";
  card->spareFlag = true;  // jQuery UI states too
  card->underline = "true";
  card->textColour = wxColour(0x11, 0x11, 0x11);
  card->backgroundColour = wxColour(0xFA, 0xFA, 0xFA);
  card->borderColour = wxColour(0xDD, 0xDD, 0xDD);
  card->borderWidth = "1";
  card->borderStyle = 4;
  card->boxShadowOffsetY = 2;
  card->boxShadowBlur = 8;
  card->boxShadowColour = wxColour(0, 0, 0);
  card->gradientColour = wxColour(0xEE, 0xEE, 0xEE);
  card->gradientStyle = 4;
  card->textShadowOffsetX = 1;
  card->textShadowColour = wxColour(255, 255, 255);
  card->textShadowAlpha = 128;
  card->strokeWidth = 1;
  card->strokeColour = wxColour(0, 0, 0);
  card->fontFamily = "Georgia";  // not taken into the dark rule
  card->darkBackgroundColour = wxColour(0x22, 0x22, 0x22);
  card->darkBorderColour = wxColour(0x44, 0x44, 0x44);
  card->darkShadowColour = wxColour(0x10, 0x10, 0x10);
  card->darkGradientColour = wxColour(0x33, 0x33, 0x33);
  card->darkTextColour = wxColour(0xEE, 0xEE, 0xEE);
  card->darkTextShadowColour = wxColour(0, 0, 0);
  card->darkStrokeColour = wxColour(0xFF, 0xFF, 0xFF);
  auto variant = std::make_unique<CResponsiveStyle>();
  variant->name = "Card";
  variant->breakpointWidth = 480;
  variant->fontSize = "10";
  card->responsiveStyles.push_back(std::move(variant));

  auto box = std::make_unique<CStyle>();
  box->name = "Box";
  box->darkTextColour = wxColour(200, 201, 202);

  auto lead = std::make_unique<CStyle>();
  lead->name = "Lead";
  lead->tag = "h2";
  lead->fontSize = "14";

  g.AddStyle(card.release());
  g.AddStyle(box.release());
  g.AddStyle(lead.release());
  auto bp = std::make_unique<CBreakPoint>();
  bp->width = 480;
  g.m_breakpoints.push_back(std::move(bp));
}

TEST(NamedStyles, DarkSchemeModes) {
  for (int mode : {0, 1}) {
    CHtmlGenerator g;
    FillSite(g);
    g.m_darkSchemeMode = mode;
    const wxString css = g.GetNamedStylesCss(nullptr);
    EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(
        css, mode == 0 ? "css/named-dark-manual.css" : "css/named-dark-preference.css"));
    // Every rule reads back whole in our parser (one rule per selector; the
    // rules inside @media blocks are not kept by it).
    CCssParser parser;
    parser.Parse(css);
    EXPECT_GE(parser.GetRules().size(), 6u) << css;
    for (const CCssRule& rule : parser.GetRules())
      EXPECT_TRUE(rule.HasProperty("text-decoration")) << rule.selector;
  }
}

TEST(NamedStyles, EdgeCases) {
  CHtmlGenerator empty;
  EXPECT_EQ(empty.GetNamedStylesCss(nullptr), "");

  // Only the dark text colour: the dark rule holds the decoration and the colour.
  CHtmlGenerator one;
  one.AddStyle(new CStyle());
  one.GetStyles()[0]->name = "Box";
  one.GetStyles()[0]->darkTextColour = wxColour(200, 201, 202);
  const wxString dark =
      ".darktheme .Box\r\n{\r\n   text-decoration: none;\r\n   color: #C8C9CA;\r\n"
      "   --color: #C8C9CA;\r\n}\r\n";
  EXPECT_EQ(one.GetNamedStylesCss(nullptr), ".Box\r\n{\r\n   text-decoration: none;\r\n}\r\n" + dark);
  one.m_darkSchemeMode = 1;
  EXPECT_EQ(one.GetNamedStylesCss(nullptr),
            ".Box\r\n{\r\n   text-decoration: none;\r\n}\r\n"
            "@media (prefers-color-scheme: dark)\r\n{\r\n" +
                dark.Mid(11) + "}\r\n");

  // The dark rule keeps the style's underline.
  one.m_darkSchemeMode = 0;
  one.GetStyles()[0]->underline = "true";
  const wxString underlined = one.GetNamedStylesCss(nullptr);
  EXPECT_TRUE(underlined.Contains(".darktheme .Box\r\n{\r\n   text-decoration: underline;\r\n"))
      << underlined;

  // "Disable CSS media queries": the normal rules alone.
  CHtmlGenerator off;
  FillSite(off);
  off.m_noMediaQueries = true;
  const wxString css = off.GetNamedStylesCss(nullptr);
  EXPECT_FALSE(css.Contains("darktheme"));
  EXPECT_FALSE(css.Contains("@media"));
  CCssParser parser;
  parser.Parse(css);
  EXPECT_EQ(parser.GetRules().size(), 6u);  // .Card with its two jQuery UI forms, .Box, h2.Lead, .h2
}

}  // namespace

namespace {

// Shadows and stroke of a style whose dark colours leave them unset: the
// dark rule writes them in black rather than failing on the missing colour.
TEST(NamedStyles, DarkRuleWithShadowsButNoDarkShadowColours) {
  CHtmlGenerator g;
  g.AddStyle(new CStyle());
  CStyle& s = *g.GetStyles()[0];
  s.name = "S";
  s.boxShadowOffsetX = 3;
  s.textShadowOffsetY = 2;
  s.strokeWidth = 1;
  s.darkTextColour = wxColour(1, 1, 1);
  const wxString css = g.GetNamedStylesCss(nullptr);
  EXPECT_TRUE(
      css.Contains(".darktheme .S\r\n{\r\n   text-decoration: none;\r\n   color: #010101;\r\n"
                   "   --color: #010101;\r\n   box-shadow: 3px 0 0 #000000;\r\n"))
      << css;
}

}  // namespace
