// The colour commands of the editor (grayscale, brightness/contrast, hue,
// sepia, replace, temperature, palette matching) on one colour and on every
// colour field of an object, and colour replacement by kind.
#include "core/LoomObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using O = CLoomObject;

struct Case {
  const char* what;
  int command;
  std::vector<double> parameters;
  wxColour in;
  wxColour out;
};

std::string Text(const wxColour& c) {
  return "(" + std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," + std::to_string(c.Blue()) +
         "," + std::to_string(c.Alpha()) + ")";
}

}  // namespace

TEST(ColourCommands, WorkedCases) {
  const std::vector<Case> cases = {
      {"grayscale red", O::kColourGrayscale, {}, wxColour(255, 0, 0), wxColour(53, 53, 53)},
      {"grayscale blue", O::kColourGrayscale, {}, wxColour(0, 0, 255), wxColour(17, 17, 17)},
      {"brightness/contrast 0,0",
       O::kColourBrightnessContrast,
       {0, 0},
       wxColour(12, 200, 77),
       wxColour(12, 200, 77)},
      {"brightness 100 on black",
       O::kColourBrightnessContrast,
       {100, 0},
       wxColour(0, 0, 0),
       wxColour(255, 255, 255)},
      {"contrast -100",
       O::kColourBrightnessContrast,
       {0, -100},
       wxColour(3, 250, 90),
       wxColour(128, 128, 128)},
      {"brightness clamps at 100",
       O::kColourBrightnessContrast,
       {400, 0},
       wxColour(0, 0, 0),
       wxColour(255, 255, 255)},
      {"hue +120 on red", O::kColourHueSaturation, {120, 100}, wxColour(255, 0, 0), wxColour(0, 255, 0)},
      {"saturation 0", O::kColourHueSaturation, {0, 0}, wxColour(0, 128, 255), wxColour(127, 127, 127)},
      {"hue 180 truncates", O::kColourHueSaturation, {180, 100}, wxColour(255, 0, 0), wxColour(0, 254, 255)},
      {"invert", O::kColourInvert, {}, wxColour(10, 20, 30), wxColour(245, 235, 225)},
      {"sepia white", O::kColourSepia, {100}, wxColour(255, 255, 255), wxColour(255, 221, 186)},
      {"sepia black", O::kColourSepia, {100}, wxColour(0, 0, 0), wxColour(127, 93, 58)},
      {"sepia 0", O::kColourSepia, {0}, wxColour(90, 90, 90), wxColour(90, 90, 90)},
      {"temperature", O::kColourTemperatureTint, {100, 0}, wxColour(100, 100, 100), wxColour(200, 100, 0)},
      {"tint", O::kColourTemperatureTint, {0, 100}, wxColour(100, 100, 100), wxColour(75, 150, 75)},
      {"replace match", O::kColourReplace, {1, 2, 3, 40, 50, 60}, wxColour(1, 2, 3), wxColour(40, 50, 60)},
      {"replace other", O::kColourReplace, {1, 2, 3, 40, 50, 60}, wxColour(1, 2, 4), wxColour(1, 2, 4)},
      {"replace skips translucent",
       O::kColourReplace,
       {1, 2, 3, 40, 50, 60},
       wxColour(1, 2, 3, 200),
       wxColour(1, 2, 3, 200)},
      {"palette empty, black", O::kColourFromImage, {}, wxColour(0, 0, 0), wxColour(40, 40, 40)},
      {"palette empty, white", O::kColourFromImage, {}, wxColour(255, 255, 255), wxColour(225, 225, 225)},
      {"palette empty, other", O::kColourFromImage, {}, wxColour(9, 8, 7), wxColour(9, 8, 7)},
      {"palette nearest",
       O::kColourFromImage,
       {250, 0, 0, 0, 0, 250, 7},
       wxColour(200, 10, 60),
       wxColour(250, 0, 0)},
      {"palette keeps alpha",
       O::kColourFromImage,
       {0, 0, 250},
       wxColour(20, 10, 200, 99),
       wxColour(0, 0, 250, 99)},
      {"unknown command", 12345, {}, wxColour(1, 2, 3), wxColour(1, 2, 3)},
      {"invert luminance black", O::kColourInvertLuminance, {}, wxColour(0, 0, 0), wxColour(255, 255, 255)},
      {"invert luminance white", O::kColourInvertLuminance, {}, wxColour(255, 255, 255), wxColour(0, 0, 0)},
  };
  for (const Case& c : cases) {
    wxColour colour = c.in;
    O::AdjustColor(colour, c.command, 0, c.parameters);
    EXPECT_EQ(Text(colour), Text(c.out)) << c.what;
  }
}

TEST(ColourCommands, EveryCommandKeepsTheAlpha) {
  for (int command = O::kColourGrayscale; command <= O::kColourFromImage; ++command) {
    wxColour colour(90, 140, 200, 77);
    O::AdjustColor(colour, command, 0, {30, 40, 1, 2, 3, 4});
    EXPECT_EQ(colour.Alpha(), 77) << command;
  }
  wxColour unset;
  O::AdjustColor(unset, O::kColourInvert, 0, {});
  EXPECT_FALSE(unset.IsOk());  // "not set" stays not set
}

TEST(ColourCommands, ShortParameterListsReadAsZero) {
  wxColour colour(10, 20, 30);
  O::AdjustColor(colour, O::kColourBrightnessContrast, 0, {});
  EXPECT_EQ(Text(colour), Text(wxColour(10, 20, 30)));
  O::AdjustColor(colour, O::kColourReplace, 0, {10, 20, 30});  // incomplete: nothing
  EXPECT_EQ(Text(colour), Text(wxColour(10, 20, 30)));
}

TEST(ColourHelpers, Arithmetic) {
  EXPECT_DOUBLE_EQ(O::ColourDistance(wxColour(0, 0, 0), wxColour(3, 4, 0)), 5.0);
  EXPECT_EQ(Text(O::ScaleColour(wxColour(100, 200, 10, 5), 1.5)), Text(wxColour(150, 255, 15)));
  EXPECT_EQ(Text(O::AddToChannels(wxColour(250, 5, 100), 10)), Text(wxColour(255, 15, 110)));
  EXPECT_EQ(Text(O::AddToChannels(wxColour(250, 5, 100), -10)), Text(wxColour(240, 0, 90)));
  EXPECT_EQ(O::MixChannel(200, 100, 0.5), 150);
  EXPECT_EQ(O::MixChannel(0, 255, 2.0), 0);
  int r = 0, g = 100, b = 255;
  O::LightenColour(r, g, b, 0.5);
  EXPECT_EQ(r, 127);
  EXPECT_EQ(g, 177);
  EXPECT_EQ(b, 255);
  EXPECT_EQ(O::Clamp(300, 0, 255), 255);
  EXPECT_DOUBLE_EQ(O::Clamp(-0.5, 0.0, 1.0), 0.0);
  EXPECT_EQ(O::BrightenChannel(100, 50), 227);
  EXPECT_EQ(O::BrightenChannel(100, -50), 0);
  EXPECT_EQ(O::ContrastChannel(200, 0), 200);
  EXPECT_EQ(O::ContrastChannel(200, 100), 255);
  EXPECT_EQ(O::ContrastChannel(64, -50), 96);
}

TEST(ColourHelpers, HslRoundTripAndShades) {
  double h, s, l;
  O::RgbToHsl(wxColour(0, 128, 255), h, s, l);
  EXPECT_NEAR(h, 209.88 / 360.0, 1e-3);
  EXPECT_DOUBLE_EQ(s, 1.0);
  EXPECT_NEAR(l, 0.5, 1e-9);
  EXPECT_EQ(Text(O::HslToRgb(h, s, l)), Text(wxColour(0, 127, 255)));
  EXPECT_EQ(Text(O::HslToRgb(0.3, 0.0, 0.2)), Text(wxColour(51, 51, 51)));
  // Darker by half: lightness and saturation halved.
  EXPECT_EQ(Text(O::ShadeColour(wxColour(255, 0, 0), 0.5)), Text(wxColour(95, 31, 31)));
  // Lighter: toward white, alpha kept.
  EXPECT_EQ(Text(O::ShadeColour(wxColour(0, 0, 0, 40), -0.5)), Text(wxColour(127, 127, 127, 40)));
  EXPECT_EQ(Text(O::NearestColour(wxColour(5, 5, 5, 9), {})), Text(wxColour(5, 5, 5, 9)));
  // The first of equally near colours wins.
  EXPECT_EQ(Text(O::NearestColour(wxColour(10, 10, 10), {wxColour(0, 10, 10), wxColour(20, 10, 10)})),
            Text(wxColour(0, 10, 10)));
}

TEST(ColourCommands, AdjustColorsReachesEveryField) {
  CLoomObject object;
  for (int i = 0; i < CLoomStyle::kStates; ++i) {
    object.m_style.backgroundColour[i] = wxColour(0, 0, 0);
    object.m_style.gradientColour[i] = wxColour(0, 0, 0);
    object.m_style.textColour[i] = wxColour(0, 0, 0);
    object.m_style.borderColour[i] = wxColour(0, 0, 0);
  }
  object.m_graphicShadowColour = wxColour(0, 0, 0);
  object.m_style.shadowColour = wxColour(0, 0, 0, 128);
  object.m_dividerFill[0].colour = wxColour(0, 0, 0);
  object.m_dividerFill[1].colour = wxColour(0, 0, 0);
  for (int i = 0; i < CLoomStyle::kSides; ++i) object.m_style.sideBorderColour[i] = wxColour(0, 0, 0);

  object.AdjustColors(O::kColourInvert, {});
  const wxColour white(255, 255, 255);
  for (int i = 0; i < CLoomStyle::kStates; ++i) {
    EXPECT_EQ(object.m_style.backgroundColour[i], white) << i;
    EXPECT_EQ(object.m_style.gradientColour[i], white) << i;
    EXPECT_EQ(object.m_style.textColour[i], white) << i;
    EXPECT_EQ(object.m_style.borderColour[i], white) << i;
  }
  EXPECT_EQ(object.m_graphicShadowColour, white);
  EXPECT_EQ(object.m_style.shadowColour, wxColour(255, 255, 255, 128));
  EXPECT_EQ(object.m_dividerFill[0].colour, white);
  EXPECT_EQ(object.m_dividerFill[1].colour, white);
  for (int i = 0; i < CLoomStyle::kSides; ++i) EXPECT_EQ(object.m_style.sideBorderColour[i], white) << i;
}

TEST(ColourCommands, ReplaceColorByKindNormalStateOnly) {
  const wxColour red(255, 0, 0), blue(0, 0, 255);
  auto make = [&](CLoomObject& o) {
    for (int i = 0; i < CLoomStyle::kStates; ++i) {
      o.m_style.textColour[i] = red;
      o.m_style.backgroundColour[i] = red;
      o.m_style.gradientColour[i] = red;
      o.m_style.borderColour[i] = red;
    }
    o.m_graphicShadowColour = red;
    o.m_style.shadowColour = red;
    o.m_dividerFill[0].colour = red;
    o.m_dividerFill[1].colour = red;
  };
  {
    CLoomObject o;
    make(o);
    o.ReplaceColor(red, blue, O::kColourKindBorder);
    EXPECT_EQ(o.m_style.borderColour[0], blue);
    EXPECT_EQ(o.m_style.borderColour[1], red);  // hover keeps its colour
    EXPECT_EQ(o.m_style.textColour[0], red);
    EXPECT_EQ(o.m_style.backgroundColour[0], red);
    EXPECT_EQ(o.m_style.shadowColour, red);
    EXPECT_EQ(o.m_dividerFill[0].colour, red);
  }
  {
    CLoomObject o;
    make(o);
    o.ReplaceColor(red, blue, O::kColourKindBackground);
    EXPECT_EQ(o.m_style.backgroundColour[0], blue);
    EXPECT_EQ(o.m_style.gradientColour[0], blue);
    EXPECT_EQ(o.m_dividerFill[0].colour, blue);
    EXPECT_EQ(o.m_dividerFill[1].colour, blue);
    EXPECT_EQ(o.m_style.textColour[0], red);
    EXPECT_EQ(o.m_graphicShadowColour, red);
  }
  {
    CLoomObject o;
    make(o);
    o.ReplaceColor(red, blue, O::kColourKindAny);
    EXPECT_EQ(o.m_style.textColour[0], blue);
    EXPECT_EQ(o.m_style.borderColour[0], blue);
    EXPECT_EQ(o.m_graphicShadowColour, blue);
    EXPECT_EQ(o.m_style.shadowColour, blue);
    EXPECT_EQ(o.m_style.textColour[2], red);
  }
  {
    // The comparison includes the alpha.
    CLoomObject o;
    o.m_style.textColour[0] = wxColour(255, 0, 0, 100);
    o.ReplaceColor(red, blue, O::kColourKindAny);
    EXPECT_EQ(o.m_style.textColour[0], wxColour(255, 0, 0, 100));
  }
  wxColour field = red;
  EXPECT_TRUE(O::ReplaceColorIfEqual(field, red, blue, O::kColourKindText, O::kColourKindBorder));
  EXPECT_EQ(field, red);  // equal, but the kind does not pass
  EXPECT_TRUE(O::ReplaceColorIfEqual(field, red, blue, O::kColourKindBorder, O::kColourKindBorder));
  EXPECT_EQ(field, blue);
  EXPECT_FALSE(O::ReplaceColorIfEqual(field, red, blue, O::kColourKindAny, O::kColourKindBorder));
}

TEST(ColourCommands, CollectClassNamesFromClassAndEvents) {
  CLoomObject o;
  o.m_className = "card";
  CEventEx setClass;
  setClass.m_action = kEventSetClass;
  setClass.m_angle = "active";
  CEventEx toggle;
  toggle.m_action = kEventToggleClass;
  toggle.m_angle = "card";  // already there
  CEventEx other;
  other.m_action = kEventShow;
  other.m_angle = "ignored";
  o.m_events = {setClass, toggle, other};
  wxArrayString names;
  names.Add("existing");
  o.CollectClassNames(names);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "existing");
  EXPECT_EQ(names[1], "card");
  EXPECT_EQ(names[2], "active");
}
