// The theme record: defaults and palettes, copying, and the copy of its parts
// into a page object's five-state style.
#include "records/Theme.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

wxColour Hex(unsigned rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The fields of the page objects' five-state style that a theme writes, under
// the style record's own names; extra fields prove nothing else is touched.
struct FakeStyle {
  std::array<wxColour, 5> textColour, backgroundColour, gradientColour, borderColour;
  std::array<wxString, 5> backgroundImage, backgroundSize, backgroundText, gradientName;
  std::array<int, 5> backgroundMode{}, backgroundRepeat{}, backgroundHAlign{}, backgroundVAlign{},
      gradientStyle{}, patternStyle{};
  std::array<int, 5> backgroundAlpha{255, 255, 255, 255, 255};
  int themeBorderCode = 0;
  int cornerRadius = 0;
  int opacity = 100;
};

TEST(Theme, DefaultValues) {
  CTheme t;
  EXPECT_EQ(t.GetName(), "");
  EXPECT_EQ(t.GetRadius(), 0);
  EXPECT_EQ(t.GetPart(kThemeContent).m_iconColour, Hex(0x0D6EFD));
  EXPECT_EQ(t.GetPart(kThemeHeader).m_textColour, Hex(0x212529));
  for (int i = 0; i < kThemePartSlots; ++i) {
    SCOPED_TRACE(i);
    const CThemePart& p = t.GetPart(i);
    EXPECT_EQ(p.m_backgroundMode, 1);
    EXPECT_EQ(p.m_borderWidth, 1);
    EXPECT_EQ(p.m_borderStyle, 3);
    EXPECT_EQ(p.m_gradientName, "Aqua");
    EXPECT_EQ(p.m_backgroundOpacity, 255);
    EXPECT_EQ(p.m_gradientOpacity, 255);
    EXPECT_EQ(p.m_gradientStyle, 0);
    EXPECT_EQ(p.m_patternStyle, 0);
    EXPECT_EQ(p.m_backgroundRepeat, 0);
    EXPECT_EQ(p.m_horizontalPosition, 0);
    EXPECT_EQ(p.m_verticalPosition, 0);
    EXPECT_TRUE(p.m_backgroundImage.empty());
    EXPECT_TRUE(p.m_backgroundSize.empty());
    EXPECT_TRUE(p.m_texture.empty());
  }
  // The sixth slot keeps the constructor's colours: no palette reaches it.
  const CThemePart& sixth = t.GetPart(5);
  EXPECT_EQ(sixth.m_backgroundColour, Hex(0xFFFFFF));
  EXPECT_EQ(sixth.m_gradientColour, Hex(0x000000));
  EXPECT_EQ(sixth.m_borderColour, Hex(0x000000));
  EXPECT_EQ(sixth.m_textColour, Hex(0x000000));
  EXPECT_EQ(sixth.m_iconColour, Hex(0x000000));
}

TEST(Theme, Palettes) {
  struct Row {
    unsigned background, border, text, icon;
  };
  const Row light[5] = {{0xF8F8F8, 0xD2D2D2, 0x212529, 0x212529},
                        {0xFFFFFF, 0xDEE2E6, 0x212529, 0x0D6EFD},
                        {0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF},
                        {0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
                        {0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF}};
  const Row dark[5] = {{0x272B2F, 0x424549, 0xDEE2E6, 0xDEE2E6},
                       {0x212529, 0x495057, 0xDEE2E6, 0x0D6EFD},
                       {0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF},
                       {0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
                       {0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF}};
  CTheme t;
  for (bool isDark : {true, false}) {
    t.SetDefaultColors(isDark);
    const Row* rows = isDark ? dark : light;
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << (isDark ? "dark " : "light ") << i);
      const CThemePart& p = t.GetPart(i);
      EXPECT_EQ(p.m_backgroundColour, Hex(rows[i].background));
      EXPECT_EQ(p.m_gradientColour, Hex(rows[i].background));
      EXPECT_EQ(p.m_borderColour, Hex(rows[i].border));
      EXPECT_EQ(p.m_textColour, Hex(rows[i].text));
      EXPECT_EQ(p.m_iconColour, Hex(rows[i].icon));
      EXPECT_EQ(p.m_backgroundColour.Alpha(), 255);
    }
  }
}

CTheme Decorated() {
  CTheme t;
  t.SetName("Ocean");
  t.SetRadius(500);
  for (int i = 0; i < kThemePartSlots; ++i) {
    CThemePart& p = t.GetPart(i);
    p.m_backgroundMode = i;
    p.m_backgroundImage = wxString::Format("img%d.png", i);
    p.m_gradientName = "Sunset";
    p.m_gradientStyle = 10 + i;
    p.m_patternStyle = 20 + i;
    p.m_backgroundOpacity = 100 + i;
    p.m_gradientOpacity = 50 + i;
    p.m_backgroundRepeat = i % 6;
    p.m_horizontalPosition = i % 3;
    p.m_verticalPosition = (i + 1) % 3;
    p.m_backgroundSize = "cover";
    p.m_texture = "texture3.bmp";
    p.m_borderWidth = 2 + i;
    p.m_borderStyle = i % 4;
  }
  t.GetPart(5).m_iconColour = wxColour(1, 2, 3, 4);
  t.GetPart(5).m_textColour = wxColour();  // unset
  return t;
}

TEST(Theme, CopyAndAssignCarryEverySlot) {
  const CTheme source = Decorated();
  CTheme copy(source);
  EXPECT_EQ(copy, source);
  EXPECT_EQ(copy.GetPart(5).m_backgroundOpacity, 105);
  EXPECT_EQ(copy.GetPart(5).m_gradientOpacity, 55);
  EXPECT_EQ(copy.GetPart(5).m_iconColour, wxColour(1, 2, 3, 4));
  EXPECT_FALSE(copy.GetPart(5).m_textColour.IsOk());

  CTheme assigned;
  assigned = source;
  EXPECT_EQ(assigned, source);

  // A copy is independent of its source.
  assigned.GetPart(2).m_texture = "other.bmp";
  EXPECT_EQ(source.GetPart(2).m_texture, "texture3.bmp");

  CTheme& self = assigned;
  assigned = self;
  EXPECT_EQ(assigned.GetPart(2).m_texture, "other.bmp");
  EXPECT_EQ(assigned.GetName(), "Ocean");

  // Polymorphic deletion works through the virtual destructor.
  std::unique_ptr<CTheme> heap = std::make_unique<CTheme>(source);
  EXPECT_EQ(*heap, source);
}

TEST(Theme, DarkPaletteChangesOnlyTheFiveColours) {
  const CTheme source = Decorated();
  CTheme dark(source);
  dark.SetDefaultColors(true);
  EXPECT_EQ(dark.GetName(), "Ocean");
  EXPECT_EQ(dark.GetRadius(), 500);
  EXPECT_EQ(dark.GetPart(5), source.GetPart(5));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Put the source's colours back: then nothing else may differ.
    CThemePart p = dark.GetPart(i);
    // The two palettes differ in the header and content parts only.
    if (i < 2) {
      EXPECT_NE(p, source.GetPart(i));
    }
    const CThemePart& s = source.GetPart(i);
    p.m_backgroundColour = s.m_backgroundColour;
    p.m_gradientColour = s.m_gradientColour;
    p.m_borderColour = s.m_borderColour;
    p.m_textColour = s.m_textColour;
    p.m_iconColour = s.m_iconColour;
    EXPECT_EQ(p, s);
  }
  EXPECT_EQ(dark.GetPart(kThemeHeader).m_backgroundColour, Hex(0x272B2F));
}

TEST(Theme, BorderStyleCodes) {
  const struct {
    int stored, css, style;
  } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {7, 3, 4}, {-1, 3, 4}};
  CTheme t;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    t.GetPart(kThemeHoverState).m_borderStyle = c.stored;
    EXPECT_EQ(t.GetBorderStyleCode(kThemeHoverState), c.css);
    EXPECT_EQ(CTheme::StyleBorderCode(c.stored), c.style);
  }
}

TEST(Theme, BackgroundModeCodes) {
  const int expected[] = {2, 0, 1, 3, 4, 6};
  for (int mode = 0; mode < 6; ++mode) EXPECT_EQ(CTheme::ObjectBackgroundMode(mode), expected[mode]);
  EXPECT_EQ(CTheme::ObjectBackgroundMode(6), -1);
  EXPECT_EQ(CTheme::ObjectBackgroundMode(-1), -1);
}

TEST(Theme, CopyPartToStyle) {
  CTheme t = Decorated();
  CThemePart& p = t.GetPart(kThemeDefaultState);
  p.m_backgroundMode = 2;
  p.m_backgroundColour = wxColour(10, 20, 30, 128);
  p.m_gradientColour = wxColour();  // unset colours are copied like any other
  p.m_borderColour = Hex(0x112233);
  p.m_textColour = Hex(0x445566);
  p.m_iconColour = Hex(0x778899);

  FakeStyle s;
  s.backgroundAlpha[3] = 77;
  t.CopyPartToStyle(kThemeDefaultState, s, 3);
  EXPECT_EQ(s.themeBorderCode, CTheme::StyleBorderCode(p.m_borderStyle));
  EXPECT_EQ(s.backgroundMode[3], 1);
  EXPECT_EQ(s.backgroundColour[3], wxColour(10, 20, 30, 128));
  EXPECT_FALSE(s.gradientColour[3].IsOk());
  EXPECT_EQ(s.borderColour[3], Hex(0x112233));
  EXPECT_EQ(s.textColour[3], Hex(0x445566));
  EXPECT_EQ(s.gradientStyle[3], 12);
  EXPECT_EQ(s.gradientName[3], "Sunset");
  EXPECT_EQ(s.patternStyle[3], 22);
  EXPECT_EQ(s.backgroundText[3], "texture3.bmp");
  EXPECT_EQ(s.backgroundImage[3], "img2.png");
  EXPECT_EQ(s.backgroundHAlign[3], 2);
  EXPECT_EQ(s.backgroundVAlign[3], 0);
  EXPECT_EQ(s.backgroundRepeat[3], 2);
  EXPECT_EQ(s.backgroundSize[3], "cover");
  // Not copied: radius, opacities, the other states.
  EXPECT_EQ(s.cornerRadius, 0);
  EXPECT_EQ(s.backgroundAlpha[3], 77);
  EXPECT_EQ(s.opacity, 100);
  EXPECT_TRUE(s.gradientName[2].empty());
  EXPECT_FALSE(s.textColour[2].IsOk());
}

TEST(Theme, UnknownModeKeepsTheStateModeButCopiesColours) {
  CTheme t;
  t.GetPart(kThemeHoverState).m_backgroundMode = 9;
  FakeStyle s;
  s.backgroundMode[1] = 5;
  t.CopyPartToStyle(kThemeHoverState, s, 1);
  EXPECT_EQ(s.backgroundMode[1], 5);
  EXPECT_EQ(s.backgroundColour[1], Hex(0x0B5ED7));
  EXPECT_EQ(s.borderColour[1], Hex(0x0A58CA));
}

TEST(Theme, ApplyToStyle) {
  CTheme t = Decorated();
  t.GetPart(kThemeHeader).m_borderStyle = 0;
  t.GetPart(kThemeActiveState).m_borderStyle = 1;
  FakeStyle s;
  t.ApplyToStyle(s);
  EXPECT_EQ(s.cornerRadius, 500);
  // The shared code ends with the active part's value.
  EXPECT_EQ(s.themeBorderCode, 2);
  const int partOfState[5] = {kThemeContent, kThemeHeader, kThemeDefaultState, kThemeHoverState,
                              kThemeActiveState};
  for (int state = 0; state < 5; ++state) {
    SCOPED_TRACE(state);
    const CThemePart& p = t.GetPart(partOfState[state]);
    EXPECT_EQ(s.backgroundImage[state], p.m_backgroundImage);
    EXPECT_EQ(s.backgroundColour[state], p.m_backgroundColour);
    EXPECT_EQ(s.textColour[state], p.m_textColour);
    EXPECT_EQ(s.backgroundMode[state], CTheme::ObjectBackgroundMode(p.m_backgroundMode));
  }
}

TEST(Theme, PartNames) {
  const char* names[] = {"header", "content", "default-state", "hover-state", "active-state"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CTheme::GetPartName(i), names[i]);
    EXPECT_EQ(CTheme::FindPartByName(names[i]), i);
  }
  EXPECT_EQ(CTheme::GetPartName(5), "");
  EXPECT_EQ(CTheme::FindPartByName("Header"), -1);
  EXPECT_EQ(CTheme::FindPartByName(""), -1);
}

}  // namespace
