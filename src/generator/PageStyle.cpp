// The page style block: the first style element of the head, with the rules
// of the page itself (layout container, background, body defaults,
// scrollbar, link colours, the classes and key frames that scripts and
// animated shadows use, the preloader, the Safari background fix and the
// site theme).
//
// The page's background kind is the background mode of slot 0 of the page
// style: 0 a plain colour, 1 an image, 2 a two-colour gradient, 3
// transparent, 4 a gradient of the catalogue; the gradient direction is the
// gradient style (2 and more are CSS gradients), the background mode text
// ("fixed", "cover", ...) the background size.

#include "generator/HtmlGenerator.h"

#include "core/LoomPage.h"
#include "core/ThemeCss.h"
#include "util/CssWriters.h"
#include "util/GradientColor.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

namespace {

void Rule(wxString& out, const wxString& selector, const wxString& declarations) {
  out << selector << "\r\n{\r\n" << declarations << "}\r\n";
}

wxString Line(const wxString& text) { return CssDeclaration(text); }

bool SameRgb(const wxColour& a, const wxColour& b) {
  return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

// A link colour that is not set counts as the browser's default of its state.
wxColour LinkColour(const wxColour& colour, const wxColour& browserDefault) {
  return colour.IsOk() ? colour : browserDefault;
}

// The colour with its own alpha as "rgba(...)"; "transparent" when not set.
wxString Rgba(const wxColour& colour) {
  return colour.IsOk() ? ColourToRgba(colour, colour.Alpha()) : wxString("transparent");
}

bool IsSetAndDiffers(const wxColour& colour, const wxColour& normal) {
  return colour.IsOk() && (!normal.IsOk() || colour != normal);
}

const wxString kOverflowWords[] = {"", "visible", "hidden", "scroll", "auto"};

// The "@property" rule of an animated number.
wxString NumberProperty(const wxString& name) {
  return "@property " + name +
         "\r\n{\r\n   syntax: \"<number>\";\r\n   inherits: false;\r\n   initial-value: 1;\r\n}\r\n";
}

wxString ShadowAnimations(const CPageWriteState& state) {
  wxString out;
  if (state.shadowRotate) {
    out << "@property --angle\r\n{\r\n   syntax: \"<angle>\";\r\n   inherits: false;\r\n   initial-value: "
           "0deg;\r\n}\r\n";
    out << "@keyframes gradient-rotate\r\n{\r\n   to\r\n   {\r\n      --angle: 360deg;\r\n   }\r\n}\r\n";
  }
  if (state.shadowPulse) {
    out << NumberProperty("--pulse");
    out << "@keyframes gradient-pulse\r\n{\r\n   0% { --pulse: 1; }\r\n   50% { --pulse: 1.1; }\r\n"
           "   100% { --pulse: 1; }\r\n}\r\n";
  }
  if (state.shadowHeartbeat) {
    out << NumberProperty("--heartbeat");
    out << "@keyframes gradient-heartbeat\r\n{\r\n   0% { --heartbeat: 1; }\r\n   15% { --heartbeat: 1.2; "
           "}\r\n"
           "   25% { --heartbeat: 1.1; }\r\n   35% { --heartbeat: 1.2; }\r\n   100% { --heartbeat: 1; "
           "}\r\n}\r\n";
  }
  if (state.shadowFlash) {
    out << "@keyframes gradient-flash\r\n{\r\n   0% { opacity: 1; }\r\n   25% { opacity: 0; }\r\n"
           "   50% { opacity: 1; }\r\n   75% { opacity: 0; }\r\n 100% { opacity: 1; }\r\n}\r\n";
  }
  if (state.shadowVanish) {
    out << NumberProperty("--scale");
    out << "@keyframes gradient-vanish\r\n{\r\n   0% { --scale: 1; opacity: 1; }\r\n"
           "   100% { --scale: 2; opacity: 0; }\r\n}\r\n";
  }
  return out;
}

// The selectors the collection pass gathered, separated by commas, written
// again joined by ", ".
wxString JoinSelectors(const wxString& list) {
  wxString joined;
  wxArrayString parts;
  SplitTrimmed(list, ",", parts);
  for (const wxString& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined << ", ";
    joined << part;
  }
  return joined;
}

}  // namespace

void CHtmlGenerator::WritePageStyle(CPageWriteState& state, wxString& out) {
  const CLoomPage* page = state.page;
  const int kind = m_pageStyle.backgroundMode[0];
  const wxString& backgroundMode = m_pageStyle.backgroundSize[0];
  const bool safariFix = page && page->m_safariBackgroundFix;
  const bool fixedBackground = backgroundMode == "fixed" || backgroundMode == "cover";
  const wxString width = IntToString(m_pageSize.GetWidth());
  const wxString height = IntToString(m_pageSize.GetHeight());

  out << "<style type=\"text/css\">\r\n";

  // The layout container.
  if (m_centerVertical && m_centerHorizontal && m_fullPageSize) {
    Rule(out, "html, body, #container", Line("width: 100%") + Line("height: 100%"));
  } else if (m_centerVertical) {
    Rule(out, "html, body", Line("height: 100%"));
    Rule(out, "div#space",
         Line("width: 1px") + Line("height: 50%") +
             Line("margin-bottom: -" + IntToString(m_pageSize.GetHeight() / 2) + "px") + "   float:left\r\n");
    Rule(out, "div#container",
         Line("width: " + width + "px") + Line("height: " + height + "px") + Line("margin: 0 auto") +
             Line("position: relative") + Line("clear: left"));
  } else if (m_centerHorizontal) {
    Rule(out, "div#container",
         Line("width: " + width + "px") + Line("position: relative") + Line("margin: 0 auto 0 auto") +
             Line("text-align: left"));
  } else if (m_fullPageSize) {
    Rule(out, "div#container",
         Line("width: " + width + "px") + Line("height: " + height + "px") + Line("margin-top: 0") +
             Line("margin-left: 0") + Line("text-align: left"));
  }

  // A CSS gradient of the page lives on a fixed layer behind the body.
  const int direction = m_pageStyle.gradientStyle[0];
  const wxColour& first = m_pageStyle.backgroundColour[0];
  const wxColour& second = m_pageStyle.gradientColour[0];
  if (direction >= 2 &&
      ((kind == 2 && first.IsOk() && second.IsOk() && !SameRgb(first, second)) || kind == 4)) {
    wxString gradientCss;
    if (kind == 2) {
      CGradientColor gradient;
      gradient.AddColor(wxColour(first.Red(), first.Green(), first.Blue()), 255, 0, 0.0, 0.0);
      gradient.AddColor(wxColour(second.Red(), second.Green(), second.Blue()), 255, 0, 1.0, 0.0);
      gradientCss = gradient.GetCss(direction - 2);
    } else if (const CGradientColor* named = LoomApp().FindGradient(m_pageStyle.gradientName[0])) {
      gradientCss = named->GetCss(direction - 2);
    }
    Rule(out, "body:before",
         Line("content: \"\"") + Line("position: fixed") + Line("left: 0") + Line("top: 0") +
             Line("right: 0") + Line("bottom: 0") + Line("z-index: -1") + gradientCss);
  }

  // The body.
  wxString body;
  if (m_bodyClass.empty()) {
    if (!(safariFix && fixedBackground))
      body << GetBackgroundCss(m_pageStyle, state.outputFolder, m_pageFileName);
    if (m_textColor.IsOk()) body << Line("color: " + ColourToHtml(m_textColor));
    body << CssFontFamily(m_defaultFontName);
  }
  if (m_bodyClass == "lw-theme-content") body << Line("border-width: 0 !important");
  body << Line("font-weight: normal") << CssFontSize(m_defaultFontSize);
  if (!m_lineHeight.empty()) body << Line("line-height: " + m_lineHeight);
  if (!m_centerVertical && m_centerHorizontal)
    body << Line("margin: 0") << Line("text-align: center");
  else
    body << Line("margin: 0") << Line("padding: 0");
  if (m_overflow[0] >= 1 && m_overflow[0] <= 4) body << Line("overflow-x: " + kOverflowWords[m_overflow[0]]);
  if (m_overflow[1] >= 1 && m_overflow[1] <= 4) body << Line("overflow-y: " + kOverflowWords[m_overflow[1]]);
  Rule(out, "body", body);

  // With the Safari fix, a fixed or covering background moves to a fixed
  // layer of the viewport's height.
  if (page && m_bodyClass.empty() && safariFix && fixedBackground) {
    wxString background = GetBackgroundCss(m_pageStyle, state.outputFolder, m_pageFileName);
    background.Replace("   background-attachment: fixed;\r\n", "");
    background.Replace("   background-attachment: scroll;\r\n", "");
    Rule(out, "body:after",
         background + Line("content: \"\"") + Line("height: 100vh") + Line("left: 0") +
             Line("position: fixed") + Line("right: 0") + Line("top: 0") + Line("z-index: -1"));
  }

  // The scrollbar.
  if (page && page->m_thumbColour.IsOk() && page->m_trackColour.IsOk()) {
    const wxString thumb = Rgba(page->m_thumbColour);
    const wxString track = Rgba(page->m_trackColour);
    wxString all = Line("scrollbar-color: " + thumb + " " + track);
    if (page->m_scrollbarWidth >= 1 && page->m_scrollbarWidth <= 15) all << Line("scrollbar-width: thin");
    Rule(out, "*", all);
    Rule(out, "*::-webkit-scrollbar", Line("width: " + IntToString(page->m_scrollbarWidth) + "px"));
    Rule(out, "*::-webkit-scrollbar-track", Line("background: " + track));
    wxString thumbRule = Line("background-color: " + thumb);
    if (page->m_scrollbarRadius != 0)
      thumbRule << Line("border-radius: " + IntToString(page->m_scrollbarRadius) + "px");
    if (page->m_scrollbarBorderWidth != 0)
      thumbRule << Line("border: " + IntToString(page->m_scrollbarBorderWidth) + "px solid " +
                        Rgba(page->m_thumbBorderColour));
    Rule(out, "*::-webkit-scrollbar-thumb", thumbRule);
    Rule(out, "*::-webkit-scrollbar-corner", Line("background: " + track));
    wxString hover;
    if (IsSetAndDiffers(page->m_thumbHoverColour, page->m_thumbColour))
      hover << Line("background-color: " + Rgba(page->m_thumbHoverColour));
    if (IsSetAndDiffers(page->m_thumbBorderHoverColour, page->m_thumbBorderColour))
      hover << Line("border-color: " + Rgba(page->m_thumbBorderHoverColour));
    if (!hover.empty()) Rule(out, "*::-webkit-scrollbar-thumb:hover", hover);
  }

  // Link colours, unless they are all the browser's own.
  const wxColour link = LinkColour(m_linkColor, wxColour(0, 0, 255));
  const wxColour visited = LinkColour(m_linkColorVisited, wxColour(128, 0, 128));
  const wxColour active = LinkColour(m_linkColorActive, wxColour(255, 0, 0));
  const wxColour hoverLink = LinkColour(m_linkColorHover, wxColour(0, 0, 255));
  const bool browserDefaults = ColourToHtml(link) == "#0000FF" && ColourToHtml(visited) == "#800080" &&
                               ColourToHtml(active) == "#FF0000" && ColourToHtml(hoverLink) == "#0000FF";
  if (!(browserDefaults && m_underlineMode == 1)) {
    Rule(out, "a",
         Line("color: " + ColourToHtml(link)) +
             Line(m_underlineMode == 1 ? "text-decoration: underline" : "text-decoration: none"));
    if (ColourToHtml(visited) != ColourToHtml(link))
      Rule(out, "a:visited", Line("color: " + ColourToHtml(visited)));
    if (ColourToHtml(active) != ColourToHtml(link))
      Rule(out, "a:active", Line("color: " + ColourToHtml(active)));
    const wxString decoration = m_underlineMode == 3   ? "line-through"
                                : m_underlineMode == 0 ? "none"
                                                       : "underline";
    Rule(out, "a:hover", Line("color: " + ColourToHtml(hoverLink)) + Line("text-decoration: " + decoration));
  }

  // The class the ready script gives elements that reveal on scrolling.
  if (!m_scrollRevealIds.empty()) Rule(out, ".visibility-hidden", Line("visibility: hidden"));
  // The element that wraps the content when the page hides horizontal overflow.
  if (m_overflow[0] == 5) Rule(out, "#no-overflow", Line("overflow-x: hidden"));

  out << ShadowAnimations(state);

  // The preloader covers the page until it is loaded.
  if (!m_preloaderImage.empty()) {
    wxString path;
    if (m_externalPageCss && !LoomApp().GetTargetFolder("x.css").empty()) path << "../";
    const wxString gifFolder = LoomApp().GetTargetFolder("x.gif");
    if (!gifFolder.empty()) path << gifFolder << "/";
    path << m_preloaderImage;
    const wxString overlay =
        m_preloaderOverlayColor.IsOk() ? ColourToHtml(m_preloaderOverlayColor) : wxString("transparent");
    wxString rule = Line("background: " + overlay + " url(\"" + path + ".gif\") no-repeat center center") +
                    Line("bottom: 0");
    if (m_preloaderAlpha != 255)
      rule << Line("opacity: " + FloatToString(2, static_cast<float>(m_preloaderAlpha) / 255.0f));
    rule << Line("position: fixed") << Line("top: 0") << Line("width: 100%") << Line("z-index: 99999");
    Rule(out, "#preloader", rule);
  }

  // Mobile Safari does not draw fixed backgrounds: such objects scroll there.
  const wxString selectors = JoinSelectors(state.safariSelectors);
  if (safariFix && !selectors.empty()) {
    const wxString nested = "{\r\n   " + selectors +
                            "\r\n   {\r\n      background-attachment: scroll !important;\r\n   }\r\n}\r\n";
    out << "@media only screen and (min-device-width : 768px) and (max-device-width : 1024px) and "
           "(orientation : "
           "landscape)\r\n"
        << nested;
    out << "@media only screen and (min-device-width: 1024px) and (max-device-width: 1366px) and "
           "(-webkit-min-device-pixel-ratio: 1.5)\r\n"
        << nested;
  }

  if (m_theme) {
    out << GetThemeCss(*m_theme);
    if (!m_jqueryUiTheme.empty()) out << GetThemeJQueryUiCss(*m_theme);
  }

  out << "</style>\r\n";
}
