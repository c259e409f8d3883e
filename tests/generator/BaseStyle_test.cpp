// The base style block: font faces of local web fonts with their sources and
// address prefix, SVG font ids read from the font file, key-frame sets,
// hyperlink styles and named styles in one style element.

#include "generator/HtmlGenerator.h"

#include "StyleGolden.h"
#include "core/Style.h"
#include "markup/CssParser.h"
#include "records/AnimationKeyFrames.h"
#include "records/HyperLinkStyle.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

namespace {

using loomtest::styles::ExpectGolden;
using loomtest::styles::FileTypesScope;
using loomtest::styles::kClose;
using loomtest::styles::kOpen;

// The block of a generator holding one font entry, without the style tags.
wxString FontRule(const wxString& entry, bool globalSheet = false) {
  CHtmlGenerator generator;
  generator.m_globalStyleSheet = globalSheet;
  generator.m_fontFaceFonts.Add(entry);
  const wxString block = generator.GetStyleBlock(nullptr);
  return block.Mid(kOpen.length(), block.length() - kOpen.length() - kClose.length());
}

TEST(BaseStyle, EmptyGeneratorWritesOnlyTheNamedStyles) {
  FileTypesScope types(FileTypesScope::Types{});
  CHtmlGenerator generator;
  EXPECT_EQ(generator.GetStyleBlock(nullptr), kOpen + kClose);

  generator.AddStyle(new CStyle());
  generator.m_styles.back()->name = "intro";
  generator.m_styles.back()->textColour = wxColour(1, 2, 3);
  EXPECT_EQ(generator.GetStyleBlock(nullptr), kOpen + generator.GetNamedStylesCss(nullptr) + kClose);
}

TEST(BaseStyle, FontFaceSources) {
  FileTypesScope types(FileTypesScope::Types{});
  struct Case {
    const char* entry;
    const char* expected;
  } cases[] = {
      {"Fam||||||", "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;;\r\n}\r\n"},
      {"Fam|||||/f/fam.woff2|",
       "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;\r\n"
       "   src: url('fam.woff2') format('woff2');\r\n}\r\n"},
      {"Fam|/f/a.eot||/f/a.ttf|/f/a.woff|/f/a.woff2|400",
       "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;\r\n"
       "   src: url('a.woff2') format('woff2'),\r\n        url('a.woff') format('woff'),\r\n"
       "        url('a.ttf') format('truetype'),\r\n        url('a.eot') "
       "format('embedded-opentype');\r\n}\r\n"},
      {"Fam|||/f/a.otf|||",
       "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;\r\n"
       "   src: url('a.otf') format('opentype');\r\n}\r\n"},
      {"Fam|||/f/A.OTF|||",
       "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;\r\n"
       "   src: url('A.OTF') format('truetype');\r\n}\r\n"},
      {"Fam||/nowhere/f.svg||||",
       "@font-face\r\n{\r\n   font-family: \"Fam\";\r\n   font-display: swap;\r\n"
       "   src: url('f.svg#Fam') format('svg');\r\n}\r\n"},
      // Fewer fields than seven: the missing ones are empty.
      {"Short|||/f/s.ttf",
       "@font-face\r\n{\r\n   font-family: \"Short\";\r\n   font-display: swap;\r\n"
       "   src: url('s.ttf') format('truetype');\r\n}\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(FontRule(c.entry), c.expected) << c.entry;
}

TEST(BaseStyle, FontWeightSuffix) {
  FileTypesScope types(FileTypesScope::Types{});
  struct Case {
    const char* weight;
    wxString family;
  } cases[] = {
      {"", "Fam"},
      {"400", "Fam"},
      {"700", "Fam " + GetFontWeightName(700)},
      {"100", "Fam " + GetFontWeightName(100)},
      {"300", "Fam " + GetFontWeightName(300)},
  };
  for (const Case& c : cases) {
    const wxString rule = FontRule(wxString("Fam|||||/f/x.woff2|") + c.weight);
    EXPECT_TRUE(rule.StartsWith("@font-face\r\n{\r\n   font-family: \"" + c.family + "\";\r\n")) << rule;
  }
}

TEST(BaseStyle, SvgFontIdComesFromTheFile) {
  FileTypesScope types(FileTypesScope::Types{});
  loomtest::TempDir dir;
  struct Case {
    const char* file;
    const char* svg;
    const char* fragment;
  } cases[] = {
      {"named.svg", "<svg><DEFS><Font ID=\"glyphs\" horiz-adv-x=\"1\"></Font></DEFS></svg>", "#glyphs"},
      {"noid.svg", "<svg><defs><font horiz-adv-x=\"1\"></font></defs></svg>", "#"},
      {"nofont.svg", "<svg><defs><g/></defs></svg>", "#Fam"},
      {"broken.svg", "<svg><defs", "#Fam"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(loomtest::WriteText(dir.File(c.file), c.svg));
    const wxString rule = FontRule("Fam||" + dir.File(c.file) + "||||");
    EXPECT_TRUE(rule.Contains(wxString("url('") + c.file + c.fragment + "') format('svg');\r\n")) << rule;
  }
}

TEST(BaseStyle, FontAddressPrefix) {
  const wxString entry = "Fam|||||/f/x.woff2|";
  {
    FileTypesScope types(FileTypesScope::Types{{"css", "css"}, {"ttf", "fonts"}, {"woff2", "fonts"}});
    EXPECT_TRUE(FontRule(entry, true).Contains("url('../fonts/x.woff2')"));
    EXPECT_TRUE(FontRule(entry, false).Contains("url('fonts/x.woff2')"));
  }
  {
    FileTypesScope types(FileTypesScope::Types{{"css", "css"}});
    EXPECT_TRUE(FontRule(entry, true).Contains("url('../x.woff2')"));
  }
  {
    FileTypesScope types(FileTypesScope::Types{});
    EXPECT_TRUE(FontRule(entry, true).Contains("url('x.woff2')"));
  }
}

// Fonts, key frames, a hyperlink style and a named style in their order.
TEST(BaseStyle, FullBlockGolden) {
  FileTypesScope types(FileTypesScope::Types{{"css", "css"}, {"ttf", "fonts"}});
  CHtmlGenerator generator;
  generator.m_externalPageCss = true;
  generator.m_fontFaceFonts.Add("Open Sans|||/f/OpenSans.ttf|/f/OpenSans.woff||");
  generator.m_fontFaceFonts.Add("Lato|/f/lato.eot||||/f/lato.woff2|");
  auto frames = std::make_unique<CAnimationKeyFrames>();
  frames->m_name = "grow";
  frames->m_frames.emplace_back(0, "width", "10");
  frames->m_frames.emplace_back(100, "width", "200");
  generator.m_animations.push_back(std::move(frames));
  auto link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "menu";
  link->m_transition = kLinkEffectSlideFromCenter;
  generator.m_linkStyles.push_back(std::move(link));
  generator.AddStyle(new CStyle());
  generator.m_styles.back()->name = "intro";
  generator.m_styles.back()->textColour = wxColour(1, 2, 3);

  const wxString block = generator.GetStyleBlock(nullptr);
  ExpectGolden("base-style-full.html", block, {{"@NAMED_STYLES@", generator.GetNamedStylesCss(nullptr)}});

  CCssParser parser;
  parser.Parse(block.Mid(kOpen.length(), block.length() - kOpen.length() - kClose.length()));
  EXPECT_EQ(parser.GetValue("a.menu", "position"), "relative");
  EXPECT_TRUE(parser.HasSelector("a.menu:hover::after"));
}

}  // namespace
