#pragma once
// Style values shared by the record tests of styles and breakpoints: the same
// values the python fixture scripts (tests/data/core/styles) write.

#include "core/LoomStyle.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>

namespace stylefixtures {

inline CLoomStyle FullStyle() {
  CLoomStyle s;
  for (int i = 0; i < 5; ++i) {
    s.textColour[i] = wxColour(10 + i, 20 + i, 30 + i, 255);
    s.backgroundColour[i] = wxColour(40 + i, 50 + i, 60 + i, 100 + i);
    s.backgroundImage[i] = wxString::Format("images/bg%d.png", i);
    s.backgroundMode[i] = i + 1;
    s.backgroundRepeat[i] = 5 - i;
    s.backgroundHAlign[i] = i % 3;
    s.backgroundVAlign[i] = (i + 1) % 3;
    s.backgroundAlpha[i] = 100 + i;
    s.backgroundSize[i] = wxString::Format("%dpx 50%%", 10 + i);
    s.gradientColour[i] = wxColour(70 + i, 80 + i, 90 + i, 255);
    s.backgroundLevel[i] = 200 + i;
    s.gradientStyle[i] = 7 + i;
    s.backgroundText[i] = wxString::Format("text%d", i);
    s.gradientName[i] = wxString::Format("grad%d", i);
    s.patternStyle[i] = 11 + i;
    s.borderColour[i] = wxColour(100 + i, 110 + i, 120 + i, 255);
    s.borderAlpha[i] = 130 + i;
    s.sideBorderColour[i] = wxColour(140 + i, 150 + i, 160 + i, 255);
    s.sideBorderAlpha[i] = 170 + i;
    s.sideBorderStyle[i] = i + 5;
    s.cornerRadii[i] = i + 1;
  }
  s.fontName = wxString::FromUTF8("Verdana, \"Sans\" | \xC3\xBC \xF0\x9D\x84\x9E");
  s.fontSize = 14;
  s.bold = true;
  s.italic = false;
  s.underline = true;
  s.opacity = 55;
  s.textAlign = 3;
  s.extraValue = -7;
  s.themeBorderCode = 2;
  s.cornerRadius = 6;
  s.shadowBlur = 4;
  s.shadowOffsetX = -3;
  s.shadowOffsetY = 2;
  s.shadowColour = wxColour(1, 2, 3, 77);
  s.shadowType = 2;
  s.shadowSpread = 9;
  s.shadowGradientColour = wxColour(4, 5, 6, 255);
  s.shadowGradientValue = 128;
  s.shadowGradientStyle = 3;
  s.shadowGradientName = "sg";
  s.extraPair = {12, 999};
  s.padding = {1, 2, 3, 4};
  s.margin = {5, 6, 7, -8};
  s.flexGrow = 2;
  s.flexShrink = 3;
  s.flexBasis = "30%";
  s.flexOrder = "-1";
  s.flexAlignSelf = 2;
  s.flexMinWidth = "100px";
  s.flexMinHeight = "2em";
  s.dividerHeight = {60, 70};
  s.dividerOffset = {wxString("10"), wxString("-5")};
  s.layoutValues = {28, 1, 2, 3};
  s.secondFontSize = 12;
  s.secondFontName = "Georgia";
  s.secondBold = false;
  s.secondItalic = true;
  s.secondUnderline = true;
  return s;
}

// Every value that can say "not set" says it. Filled in place: a copy of a
// style whose padding or margin is not set starts from the default spacing.
inline void FillNotSet(CLoomStyle& s) {
  s.fontSize = -1;
  s.secondFontSize = -1;
  s.backgroundMode[0] = -1;
  s.padding.fill(-1);
  s.margin.fill(-1);
  s.shadowColour = wxNullColour;
  s.shadowGradientColour = wxNullColour;
  s.sideBorderColour.fill(wxNullColour);
}

// A colour as "r,g,b,a" for test messages; "null" when it is not set.
inline std::string Describe(const wxColour& c) {
  if (!c.IsOk()) return "null";
  return std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," + std::to_string(c.Blue()) + "," +
         std::to_string(c.Alpha());
}

}  // namespace stylefixtures
