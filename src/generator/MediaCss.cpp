#include "generator/HtmlGenerator.h"

#include "core/BreakPoint.h"
#include "core/LoomStyle.h"
#include "core/ResponsiveCss.h"
#include "core/Style.h"

#include <algorithm>
#include <functional>

namespace {

// The background values of a page style that a breakpoint may change.
bool SamePageBackground(const CLoomStyle& a, const CLoomStyle& b) {
  return a.backgroundColour[0] == b.backgroundColour[0] && a.backgroundImage[0] == b.backgroundImage[0] &&
         a.backgroundMode[0] == b.backgroundMode[0] && a.backgroundRepeat[0] == b.backgroundRepeat[0] &&
         a.backgroundHAlign[0] == b.backgroundHAlign[0] && a.backgroundVAlign[0] == b.backgroundVAlign[0] &&
         a.backgroundSize[0] == b.backgroundSize[0] && a.gradientColour[0] == b.gradientColour[0] &&
         a.gradientStyle[0] == b.gradientStyle[0] && a.gradientName[0] == b.gradientName[0] &&
         a.backgroundText[0] == b.backgroundText[0] && a.patternStyle[0] == b.patternStyle[0];
}

}  // namespace

wxString CHtmlGenerator::GetMediaCss(CLoomPage* page, const CLoomObjectList& objects,
                                     const wxString& outputFolder) {
  return GetMediaCss(false, page, objects, outputFolder);
}

wxString CHtmlGenerator::GetMediaCss(bool styleMode, CLoomPage* /*page*/, const CLoomObjectList& objects,
                                     const wxString& outputFolder) {
  // Keys "WWWW.O", widest first; for equal widths portrait, landscape, any.
  std::vector<wxString> keys;
  for (const auto& bp : m_breakpoints)
    if (bp) keys.push_back(loom::BreakpointSortKey(*bp));
  std::sort(keys.begin(), keys.end(), std::greater<wxString>());

  auto find = [&](int width, const int* orientation) -> const CBreakPoint* {
    for (const auto& bp : m_breakpoints)
      if (bp && bp->width == width && (!orientation || bp->orientation == *orientation)) return bp.get();
    return nullptr;
  };
  auto keyWidth = [](const wxString& key) {
    long value = 0;
    key.BeforeFirst('.').ToLong(&value);
    return int(value);
  };

  wxString css;
  CBreakPoint previous;
  previous.width = -1;  // no wider breakpoint processed yet
  CLoomStyle previousPageStyle = m_pageStyle;
  for (size_t j = 0; j < keys.size(); ++j) {
    const int width = keyWidth(keys[j]);
    long orientationValue = 0;
    keys[j].AfterFirst('.').ToLong(&orientationValue);
    const int orientation = int(orientationValue);
    const CBreakPoint* bp = find(width, &orientation);
    if (!bp) continue;
    int nextWider = -1;
    if (j > 0)
      if (const CBreakPoint* l = find(keyWidth(keys[j - 1]), nullptr)) nextWider = l->width;
    css += loom::MediaBlockOpening(*bp, m_minWidthQueries, nextWider, j + 1 == keys.size(), m_pageSize.x);

    if (styleMode) {
      for (const auto& style : m_styles)
        for (const auto& variant : style->responsiveStyles)
          if (variant->breakpointWidth == bp->width && variant->breakpointOrientation == bp->orientation)
            GetStyleCss(*variant, css, nullptr, wxString());
    } else {
      const bool container = (!m_centerVertical && (m_centerHorizontal || m_fullPageSize)) ||
                             (m_centerVertical && !(m_centerHorizontal && m_fullPageSize));
      if (container) {
        css += "div#container\r\n{\r\n   width: " + wxString::Format("%d", bp->pageWidth) + "px;\r\n";
        if (m_centerVertical || m_fullPageSize)
          css += "   height: " + wxString::Format("%d", bp->pageHeight) + "px;\r\n";
        css += "}\r\n";
      }
      if (bp->pageStyle.backgroundColour[0].IsOk() && !SamePageBackground(bp->pageStyle, previousPageStyle)) {
        css += "body\r\n{\r\n";
        css += GetBackgroundCss(bp->pageStyle, outputFolder, nullptr, bp->pageWidth, bp->pageHeight);
        css += "}\r\n";
      }
      previousPageStyle = bp->pageStyle;
      for (CLoomObject* object : objects)
        if (object) loom::WriteBreakpointCss(*object, *bp, previous, css, outputFolder);
    }
    previous.Assign(*bp);
    css += "}\r\n";
  }
  return css;
}
