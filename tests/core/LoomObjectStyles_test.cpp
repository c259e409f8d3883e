// Where an object takes its border, colours and font from: its named style
// (with the ":hover" fallback), the page theme, the dark scheme, or its own
// fields; and the shadow tests.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <map>

namespace {

// A document whose named styles and theme style the test sets.
class CTestDoc : public CLoomDoc {
 public:
  CStyle* GetTheme(const wxString& className, CLoomPage* page, int stateIndex, bool useTheme) override {
    lastState = stateIndex;
    if (useTheme && page != nullptr) return &theme;
    auto it = styles.find(className);
    return it == styles.end() ? nullptr : &it->second;
  }
  std::map<wxString, CStyle> styles;
  CStyle theme;
  int lastState = -99;
};

struct Site {
  CTestDoc doc;
  CLoomPage* page = nullptr;
  CLoomObject* object = nullptr;
  Site() {
    page = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1))->GetPage();
    object = page->AddObject(std::make_unique<CLoomObject>());
    object->SetName("Box");
    object->SetId(1);
  }
};

// Switches the dark scheme on for one scope.
struct DarkScheme {
  DarkScheme() { LoomApp().SetDarkScheme(true); }
  ~DarkScheme() { LoomApp().SetDarkScheme(false); }
};

}  // namespace

TEST(ThemeStyles, HoverNameFallsBackToItsBase) {
  Site s;
  s.doc.styles["btn"].borderRadius = 7;
  s.object->m_className = "btn:hover";
  CStyle* found = s.object->FindThemeStyle("btn:hover", 0, false);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, &s.doc.styles["btn"]);
  EXPECT_EQ(s.object->GetBorderRadius(0), 7);
  EXPECT_EQ(s.object->FindThemeStyle("nothing:hover", 0, false), nullptr);

  CLoomObject detached;
  detached.m_className = "btn";
  EXPECT_EQ(detached.FindThemeStyle("btn", 0, false), nullptr);  // no document
}

TEST(ThemeStyles, BorderGettersPreferTheStyle) {
  Site s;
  CLoomObject& o = *s.object;
  o.m_borderStyle = 5;
  o.m_borderWidth = 9;
  o.m_borderRadius = 4;
  // Without a class name: the own fields.
  EXPECT_EQ(o.GetBorderStyle(0), 5);
  EXPECT_EQ(o.GetBorderWidth(0), 9);
  EXPECT_EQ(o.GetBorderRadius(0), 4);

  CStyle& style = s.doc.styles["frame"];
  style.borderStyle = 4;  // "solid" (one more than the painter's 3)
  style.borderWidth = "3";
  style.borderRadius = 12;
  o.m_className = "frame";
  EXPECT_EQ(o.GetBorderStyle(2), 3);
  EXPECT_EQ(s.doc.lastState, 2);
  for (int w : {o.GetBorderWidth(0), o.GetBorderWidthRight(0), o.GetBorderWidthBottom(0),
                o.GetBorderWidthLeft(0), o.GetBorderWidthFifth(0)})
    EXPECT_EQ(w, 3);
  EXPECT_EQ(o.GetBorderRadius(0), 12);

  style.borderStyle = 0;  // not set: 0, never -1
  style.borderWidth = "";
  EXPECT_EQ(o.GetBorderStyle(0), 0);
  EXPECT_EQ(o.GetBorderWidth(0), 0);

  // A class name whose style is missing: own fields again.
  o.m_className = "missing";
  EXPECT_EQ(o.GetBorderStyle(0), 5);
  EXPECT_EQ(o.GetBorderWidth(0), 9);
}

TEST(ThemeStyles, ColoursWithStyleThemeAndDarkScheme) {
  Site s;
  CLoomObject& o = *s.object;
  // Own colours; a null text colour reads as black.
  o.m_style.textColour[0] = wxColour();
  EXPECT_EQ(o.GetThemeTextColor(0), *wxBLACK);
  o.m_style.textColour[0] = wxColour(1, 2, 3);
  o.m_style.borderColour[0] = wxColour(4, 5, 6);
  o.m_style.backgroundColour[0] = wxColour(7, 8, 9);
  EXPECT_EQ(o.GetThemeTextColor(0), wxColour(1, 2, 3));
  EXPECT_EQ(o.GetThemeBorderColor(0), wxColour(4, 5, 6));
  EXPECT_EQ(o.GetThemeBackgroundColor(0), wxColour(7, 8, 9));

  CStyle& style = s.doc.styles["c"];
  o.m_className = "c";
  // Style colours not set: black text and border, the colour behind the
  // object for the background.
  EXPECT_EQ(o.GetThemeTextColor(0), *wxBLACK);
  EXPECT_EQ(o.GetThemeBorderColor(0), *wxBLACK);
  EXPECT_EQ(o.GetThemeBackgroundColor(0), o.GetInheritedBackgroundColor());

  style.textColour = wxColour(10, 10, 10);
  style.borderColour = wxColour(20, 20, 20);
  style.backgroundColour = wxColour(30, 30, 30);
  style.darkTextColour = wxColour(200, 200, 200);
  style.darkBackgroundColour = wxColour(40, 40, 40);
  EXPECT_EQ(o.GetThemeTextColor(0), wxColour(10, 10, 10));
  EXPECT_EQ(o.GetThemeBackgroundColor(0), wxColour(30, 30, 30));
  {
    DarkScheme dark;
    EXPECT_EQ(o.GetThemeTextColor(0), wxColour(200, 200, 200));
    EXPECT_EQ(o.GetThemeBackgroundColor(0), wxColour(40, 40, 40));
    EXPECT_EQ(o.GetThemeBorderColor(0), wxColour(20, 20, 20));  // no dark border: the normal one
  }

  // The use-theme flag takes the page theme's style for the state.
  o.m_className.clear();
  o.m_useTheme = true;
  s.doc.theme.textColour = wxColour(99, 0, 0);
  EXPECT_EQ(o.GetThemeTextColor(3), wxColour(99, 0, 0));
  EXPECT_EQ(s.doc.lastState, 3);
}

TEST(ThemeStyles, FontsComeFromTheNamedStyleOnly) {
  Site s;
  CLoomObject& o = *s.object;
  o.m_style.fontName = "Verdana";
  o.m_style.fontSize = 11;
  o.m_useTheme = true;  // the font getters ignore the theme
  s.doc.theme.fontFamily = "Theme";
  EXPECT_EQ(o.GetThemeFontName(), "Verdana");
  EXPECT_EQ(o.GetThemeFontSize(), 11);

  CStyle& style = s.doc.styles["t"];
  o.m_className = "t";
  EXPECT_EQ(o.GetThemeFontName(), "Verdana");  // empty family: own
  style.fontFamily = "Georgia";
  style.fontSize = "18";
  EXPECT_EQ(o.GetThemeFontName(), "Georgia");
  EXPECT_EQ(o.GetThemeFontSize(), 18);
  EXPECT_EQ(s.doc.lastState, 1);
}

TEST(ThemeStyles, ApplyClassFontScalesTheSizeAndSetsPresentFlags) {
  Site s;
  CLoomObject& o = *s.object;
  wxFont font(wxFontInfo(9).Italic());
  o.ApplyClassFont(font);  // no class name: unchanged
  EXPECT_EQ(font.GetPointSize(), 9);

  CStyle& style = s.doc.styles["f"];
  o.m_className = "f";
  style.fontSize = "16";
  style.bold = "true";
  style.italic = "false";
  style.underline = "true";
  LoomApp().SetScreenDpi(120);
  o.ApplyClassFont(font);
  LoomApp().SetScreenDpi(96);
  EXPECT_EQ(font.GetPointSize(), 13);  // 16 * 96 / 120 = 12.8
  EXPECT_EQ(font.GetNumericWeight(), 700);
  EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_TRUE(font.GetUnderlined());
  EXPECT_FALSE(font.GetStrikethrough());  // strikethrough not present: unchanged

  EXPECT_NE(o.GetStyleFont(), nullptr);
  o.m_className.clear();
  EXPECT_EQ(o.GetStyleFont(), nullptr);
}

TEST(ThemeStyles, StyleReadOutReportsTheLastBackgroundKind) {
  Site s;
  CLoomObject& o = *s.object;
  CLoomObject::ThemeStyleValues v;
  EXPECT_FALSE(o.GetThemeStyleValues("", v, 0, false));
  EXPECT_FALSE(o.GetThemeStyleValues("none", v, 0, false));

  CStyle& style = s.doc.styles["w"];
  v.borderStyle = 3;
  v.borderWidth = 2;
  v.fontSize = 10;
  v.fontFamily = "Mine";
  ASSERT_TRUE(o.GetThemeStyleValues("w", v, 0, false));
  EXPECT_EQ(v.backgroundKind, 2);
  EXPECT_EQ(v.borderWidth, 2);  // empty text: the caller's value
  EXPECT_EQ(v.borderStyle, 0);  // code 0 is reported
  EXPECT_EQ(v.fontSize, 10);
  EXPECT_EQ(v.fontFamily, "Mine");

  style.backgroundColour = wxColour(1, 1, 1);
  style.gradientColour = wxColour(2, 2, 2);
  style.gradientStyle = 5;
  style.borderStyle = 4;
  style.borderWidth = "6";
  style.bold = "false";
  v = CLoomObject::ThemeStyleValues();
  v.borderStyle = 3;
  v.bold = true;
  ASSERT_TRUE(o.GetThemeStyleValues("w", v, 0, false));
  EXPECT_EQ(v.backgroundKind, 3);
  EXPECT_EQ(v.backgroundColour, wxColour(1, 1, 1));
  EXPECT_EQ(v.gradientColour, wxColour(2, 2, 2));
  EXPECT_EQ(v.gradientValue, 5);
  EXPECT_EQ(v.borderWidth, 6);
  EXPECT_EQ(v.borderStyle, 3);  // a set code leaves the caller's value
  EXPECT_FALSE(v.bold);

  style.patternStyle = 12;
  style.backgroundText = "dots";
  v = CLoomObject::ThemeStyleValues();
  o.GetThemeStyleValues("w", v, 0, false);
  EXPECT_EQ(v.backgroundKind, 7);
  EXPECT_EQ(v.patternValue, 12);
  EXPECT_EQ(v.patternText, "dots");

  style.backgroundImage = "a.png";
  style.backgroundRepeat = 3;
  style.backgroundSize = "cover";
  v = CLoomObject::ThemeStyleValues();
  o.GetThemeStyleValues("w", v, 0, false);
  EXPECT_EQ(v.backgroundKind, 1);
  EXPECT_EQ(v.imageText, "a.png");
  EXPECT_EQ(v.imageRepeat, 3);
  EXPECT_EQ(v.imageSize, "cover");

  // With the theme flag an empty name is enough.
  v = CLoomObject::ThemeStyleValues();
  EXPECT_TRUE(o.GetThemeStyleValues("", v, 1, true));
}

TEST(ThemeStyles, ShadowTests) {
  struct Case {
    int type, x, y, blur, spread;
    bool shadow, gradient;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, false, false}, {0, 2, 0, 0, 0, true, false}, {1, 0, 0, 4, 0, true, false},
      {0, 0, 0, 0, 3, true, false},  {2, 5, 5, 5, 0, false, true}, {3, 0, 0, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    CLoomObject o;
    o.m_style.shadowType = c.type;
    o.m_style.shadowOffsetX = c.x;
    o.m_style.shadowOffsetY = c.y;
    o.m_style.shadowBlur = c.blur;
    o.m_style.shadowSpread = c.spread;
    EXPECT_EQ(o.HasShadow(), c.shadow) << c.type << c.x << c.blur << c.spread;
    EXPECT_EQ(o.HasGradientShadow(), c.gradient) << c.type;
  }
}
