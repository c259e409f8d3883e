// The object style block: stacking numbers of the markup outside the page's
// elements, rules made from inline styles, responsive, small-screen,
// reduced-motion and dark-scheme rules, and the body markup held back for
// the body section.

#include "generator/HtmlGenerator.h"

#include "StyleGolden.h"
#include "core/BreakPoint.h"
#include "core/LoomPage.h"
#include "markup/CssParser.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

namespace {

using loomtest::styles::ExpectGolden;
using loomtest::styles::kClose;
using loomtest::styles::kOpen;

// The dark-scheme simulation of the application, restored afterwards.
class DarkSchemeScope {
 public:
  explicit DarkSchemeScope(bool on) : m_saved(LoomApp().IsDarkScheme()) { LoomApp().SetDarkScheme(on); }
  ~DarkSchemeScope() { LoomApp().SetDarkScheme(m_saved); }

 private:
  bool m_saved;
};

wxString ObjectStyles(CHtmlGenerator& generator, CPageWriteState& state) {
  wxString out;
  generator.WriteObjectStyles(state, out);
  return out;
}

TEST(ObjectStyles, StackingNumbersRunThroughThePage) {
  CHtmlGenerator::ResetElementCounter();
  CHtmlGenerator generator;
  generator.m_bodyTopHtml = "<div style=\"z-index:$Z_INDEX$\"></div><div style=\"z-index:$Z_INDEX$\"></div>";
  generator.m_bodyHtml = "<div id=\"top\" style =\"z-index:7777\"></div><p style =\"x\">z-index:7777</p>";
  generator.m_bodyEndHtml = "<div style=\"z-index:$Z_INDEX$\"></div>";
  CPageWriteState state;
  EXPECT_EQ(ObjectStyles(generator, state), "");  // no object CSS: no style element
  EXPECT_EQ(generator.m_bodyTopHtml, "<div style=\"z-index:0\"></div><div style=\"z-index:1\"></div>");
  EXPECT_EQ(generator.m_bodyEndHtml, "<div style=\"z-index:2\"></div>");
  EXPECT_EQ(generator.m_bodyHtml, "<div id=\"top\" style=\"z-index:3\"></div><p style=\"x\">z-index:3</p>");
  EXPECT_EQ(CHtmlGenerator::GetElementCounter(), 4);

  // Numbering goes on from where the page's elements left the counter.
  CHtmlGenerator::ResetElementCounter();
  for (int i = 0; i < 3; ++i) CHtmlGenerator::NextElementNumber();
  CHtmlGenerator second;
  second.m_bodyHtml = "z-index:7777";
  ObjectStyles(second, state);
  EXPECT_EQ(second.m_bodyHtml, "z-index:3");
  CHtmlGenerator::ResetElementCounter();
}

TEST(ObjectStyles, TheLightGalleryLicenceKeyReplacesItsPlaceholder) {
  const wxString saved = LoomApp().GeneratorPreferences().lightGalleryLicenseKey;
  LoomApp().GeneratorPreferences().lightGalleryLicenseKey = "AB-'1'</script>";
  const wxString markup = wxString("<script>lightGallery(el, {licenseKey: '") +
                          CHtmlGenerator::kLightGalleryLicensePlaceholder + "'});</script>";
  struct Case {
    const char* kind;
    bool links;
    bool replaced;
  } cases[] = {{"lightgallery", true, true},
               {"lightGallery", true, true},
               {"lightgallery", false, false},
               {"magnificpopup", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CHtmlGenerator generator;
    generator.m_bodyHtml = markup;
    generator.m_lightboxKind = c.kind;
    generator.m_usesLightboxLinks = c.links;
    CPageWriteState state;
    ObjectStyles(generator, state);
    // The key stays one JavaScript string that cannot end the script.
    EXPECT_EQ(generator.m_bodyHtml.Contains(CHtmlGenerator::kLightGalleryLicensePlaceholder), !c.replaced);
    if (c.replaced)
      EXPECT_TRUE(generator.m_bodyHtml.Contains("licenseKey: 'AB-\\'1\\'\\x3C/script\\x3E'")) << generator.m_bodyHtml;
  }
  LoomApp().GeneratorPreferences().lightGalleryLicenseKey = saved;
}

TEST(ObjectStyles, InlineStyleRules) {
  struct Case {
    const char* style;
    const char* rule;
  } cases[] = {
      {"color:#FF0000; font-family:Open Sans",
       "#e\r\n{\r\n   color: #FF0000;\r\n   font-family: \"Open Sans\";\r\n}\r\n"},
      {"background:url(https://x.org/a.png) no-repeat;top : 3px ;",
       "#e\r\n{\r\n   background: url(https://x.org/a.png) no-repeat;\r\n   top: 3px;\r\n}\r\n"},
      {"content:\"a;b\";font-family:'Lato', serif",
       "#e\r\n{\r\n   content: \"a;b\";\r\n   font-family: 'Lato', serif;\r\n}\r\n"},
      {"background-image:url(data:image/png;base64,AA==);",
       "#e\r\n{\r\n   background-image: url(data:image/png;base64,AA==);\r\n}\r\n"},
      {"content:\"a\\\";b\";top:0", "#e\r\n{\r\n   content: \"a\\\";b\";\r\n   top: 0;\r\n}\r\n"},
      {"nonsense; :novalue; empty: ;", "#e\r\n{\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    generator.m_optimizeInlineStyles = true;
    CPageWriteState state;
    state.inlineStyles["e"] = c.style;
    EXPECT_EQ(ObjectStyles(generator, state), kOpen + c.rule + kClose) << c.style;
  }
}

TEST(ObjectStyles, InlineStylesMoveOnlyWhenTheSiteAsksForIt) {
  struct Case {
    bool breakpoint, keep, optimize, moved;
  } cases[] = {
      {false, false, false, false}, {true, false, false, true}, {true, true, false, false},
      {false, false, true, true},   {true, true, true, true},
  };
  for (const Case& c : cases) {
    CHtmlGenerator generator;
    if (c.breakpoint) generator.m_breakpoints.push_back(std::make_unique<CBreakPoint>());
    generator.m_keepInlineStylesRwd = c.keep;
    generator.m_optimizeInlineStyles = c.optimize;
    CPageWriteState state;
    state.inlineStyles["e"] = "color:red";
    EXPECT_EQ(ObjectStyles(generator, state).Contains("#e\r\n"), c.moved)
        << c.breakpoint << c.keep << c.optimize;
  }
}

TEST(ObjectStyles, DarkScheme) {
  struct Case {
    bool simulated;
    int backgroundKind;
    int mode;
    bool ids;
    const char* expected;
  } cases[] = {
      {true, 0, 0, false, ".darktheme body\r\n{\r\n   background-color: #EDDCCB;\r\n}\r\n"},
      {true, 0, 0, true,
       ".darktheme body\r\n{\r\n   background-color: #EDDCCB;\r\n}\r\n"
       ".darktheme #img1,\r\n.darktheme #logo\r\n{\r\n   filter: invert(100%);\r\n}\r\n"},
      {true, 0, 1, false,
       "@media (prefers-color-scheme: dark)\r\n{\r\nbody\r\n{\r\n   background-color: "
       "#EDDCCB;\r\n}\r\n}\r\n"},
      {true, 0, 1, true,
       "@media (prefers-color-scheme: dark)\r\n{\r\nbody\r\n{\r\n   background-color: #EDDCCB;\r\n}\r\n"
       "#img1,\r\n#logo\r\n{\r\n   filter: invert(100%);\r\n}\r\n}\r\n"},
      {false, 0, 0, true, ".darktheme #img1,\r\n.darktheme #logo\r\n{\r\n   filter: invert(100%);\r\n}\r\n"},
      {false, 0, 1, true,
       "@media (prefers-color-scheme: dark)\r\n{\r\n#img1,\r\n#logo\r\n{\r\n   filter: "
       "invert(100%);\r\n}\r\n}\r\n"},
      {true, 1, 0, true, ".darktheme #img1,\r\n.darktheme #logo\r\n{\r\n   filter: invert(100%);\r\n}\r\n"},
      {true, 0, 2, true, ""},
      {false, 0, 0, false, ""},
      {false, 0, 1, false, ""},
  };
  for (const Case& c : cases) {
    DarkSchemeScope dark(c.simulated);
    CHtmlGenerator generator;
    generator.m_pageStyle.backgroundMode[0] = c.backgroundKind;
    generator.m_pageStyle.backgroundColour[0] = wxColour(0x12, 0x23, 0x34);
    generator.m_darkSchemeMode = c.mode;
    if (c.ids) {
      generator.m_darkInvertIds.Add("img1");
      generator.m_darkInvertIds.Add("logo");
    }
    CPageWriteState state;
    const wxString expected = *c.expected ? kOpen + c.expected + kClose : wxString();
    EXPECT_EQ(ObjectStyles(generator, state), expected) << c.simulated << c.backgroundKind << c.mode << c.ids;
  }
}

// Everything that completes the object CSS, in its order; the block parses.
TEST(ObjectStyles, EveryOptionGolden) {
  DarkSchemeScope dark(true);
  CLoomPage page;
  page.m_disableAnimationsOnSmallScreens = true;
  page.m_scrollDisableWidth = "480";
  page.m_disableAnimationsReducedMotion = true;
  CHtmlGenerator generator;
  generator.m_optimizeInlineStyles = true;
  generator.m_pageStyle.backgroundMode[0] = 0;
  generator.m_pageStyle.backgroundColour[0] = *wxWHITE;
  generator.m_darkSchemeMode = 0;
  generator.m_darkInvertIds.Add("Image1");
  CPageWriteState state;
  state.page = &page;
  state.objectCss = "#Text1\r\n{\r\n   margin: 0;\r\n}\r\n";
  state.inlineStyles["lw_uid0"] = "color:#010203;font-family:Open Sans";
  state.inlineStyles["Banner"] = "width:100%";
  state.responsiveCss =
      "@media only screen and (max-width: 767px)\r\n{\r\n#Text1\r\n{\r\n   left: 0;\r\n}\r\n}\r\n";
  const wxString block = ObjectStyles(generator, state);
  ExpectGolden("object-styles-every-option.html", block);

  CCssParser parser;
  parser.Parse(block.Mid(kOpen.length(), block.length() - kOpen.length() - kClose.length()));
  EXPECT_EQ(parser.GetValue("#lw_uid0", "font-family"), "Open Sans");
  EXPECT_EQ(parser.GetValue("#Banner", "width"), "100%");
  EXPECT_TRUE(parser.HasSelector(".darktheme body"));

  // Small screens need the width text.
  page.m_scrollDisableWidth.clear();
  CPageWriteState again;
  again.page = &page;
  EXPECT_FALSE(ObjectStyles(generator, again).Contains("max-width"));
}

}  // namespace
