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
  out << selector << L"\r\n{\r\n" << declarations << L"}\r\n";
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
  return colour.IsOk() ? ColourToRgba(colour, colour.Alpha()) : wxString(L"transparent");
}

bool IsSetAndDiffers(const wxColour& colour, const wxColour& normal) {
  return colour.IsOk() && (!normal.IsOk() || colour != normal);
}

const wxString kOverflowWords[] = {L"", L"visible", L"hidden", L"scroll", L"auto"};

// The "@property" rule of an animated number.
wxString NumberProperty(const wxString& name) {
  return L"@property " + name +
         L"\r\n{\r\n   syntax: \"<number>\";\r\n   inherits: false;\r\n   initial-value: 1;\r\n}\r\n";
}

wxString ShadowAnimations(const CPageWriteState& state) {
  wxString out;
  if (state.shadowRotate) {
    out << L"@property --angle\r\n{\r\n   syntax: \"<angle>\";\r\n   inherits: false;\r\n   initial-value: "
           L"0deg;\r\n}\r\n";
    out << L"@keyframes gradient-rotate\r\n{\r\n   to\r\n   {\r\n      --angle: 360deg;\r\n   }\r\n}\r\n";
  }
  if (state.shadowPulse) {
    out << NumberProperty(L"--pulse");
    out << L"@keyframes gradient-pulse\r\n{\r\n   0% { --pulse: 1; }\r\n   50% { --pulse: 1.1; }\r\n"
           L"   100% { --pulse: 1; }\r\n}\r\n";
  }
  if (state.shadowHeartbeat) {
    out << NumberProperty(L"--heartbeat");
    out << L"@keyframes gradient-heartbeat\r\n{\r\n   0% { --heartbeat: 1; }\r\n   15% { --heartbeat: 1.2; "
           L"}\r\n"
           L"   25% { --heartbeat: 1.1; }\r\n   35% { --heartbeat: 1.2; }\r\n   100% { --heartbeat: 1; "
           L"}\r\n}\r\n";
  }
  if (state.shadowFlash) {
    out << L"@keyframes gradient-flash\r\n{\r\n   0% { opacity: 1; }\r\n   25% { opacity: 0; }\r\n"
           L"   50% { opacity: 1; }\r\n   75% { opacity: 0; }\r\n 100% { opacity: 1; }\r\n}\r\n";
  }
  if (state.shadowVanish) {
    out << NumberProperty(L"--scale");
    out << L"@keyframes gradient-vanish\r\n{\r\n   0% { --scale: 1; opacity: 1; }\r\n"
           L"   100% { --scale: 2; opacity: 0; }\r\n}\r\n";
  }
  return out;
}

// The selectors the collection pass gathered, separated by commas, written
// again joined by ", ".
wxString JoinSelectors(const wxString& list) {
  wxString joined;
  wxArrayString parts;
  SplitTrimmed(list, L",", parts);
  for (const wxString& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined << L", ";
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
  const bool fixedBackground = backgroundMode == L"fixed" || backgroundMode == L"cover";
  const wxString width = IntToString(m_pageSize.GetWidth());
  const wxString height = IntToString(m_pageSize.GetHeight());

  out << L"<style type=\"text/css\">\r\n";

  // The layout container.
  if (m_centerVertical && m_centerHorizontal && m_fullPageSize) {
    Rule(out, L"html, body, #container", Line(L"width: 100%") + Line(L"height: 100%"));
  } else if (m_centerVertical) {
    Rule(out, L"html, body", Line(L"height: 100%"));
    Rule(out, L"div#space",
         Line(L"width: 1px") + Line(L"height: 50%") +
             Line(L"margin-bottom: -" + IntToString(m_pageSize.GetHeight() / 2) + L"px") + L"   float:left\r\n");
    Rule(out, L"div#container",
         Line(L"width: " + width + L"px") + Line(L"height: " + height + L"px") + Line(L"margin: 0 auto") +
             Line(L"position: relative") + Line(L"clear: left"));
  } else if (m_centerHorizontal) {
    Rule(out, L"div#container",
         Line(L"width: " + width + L"px") + Line(L"position: relative") + Line(L"margin: 0 auto 0 auto") +
             Line(L"text-align: left"));
  } else if (m_fullPageSize) {
    Rule(out, L"div#container",
         Line(L"width: " + width + L"px") + Line(L"height: " + height + L"px") + Line(L"margin-top: 0") +
             Line(L"margin-left: 0") + Line(L"text-align: left"));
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
    Rule(out, L"body:before",
         Line(L"content: \"\"") + Line(L"position: fixed") + Line(L"left: 0") + Line(L"top: 0") +
             Line(L"right: 0") + Line(L"bottom: 0") + Line(L"z-index: -1") + gradientCss);
  }

  // The body.
  wxString body;
  if (m_bodyClass.empty()) {
    if (!(safariFix && fixedBackground))
      body << GetBackgroundCss(m_pageStyle, state.outputFolder, m_pageFileName);
    if (m_textColor.IsOk()) body << Line(L"color: " + ColourToHtml(m_textColor));
    body << CssFontFamily(m_defaultFontName);
  }
  if (m_bodyClass == L"lw-theme-content") body << Line(L"border-width: 0 !important");
  body << Line(L"font-weight: normal") << CssFontSize(m_defaultFontSize);
  if (!m_lineHeight.empty()) body << Line(L"line-height: " + m_lineHeight);
  if (!m_centerVertical && m_centerHorizontal)
    body << Line(L"margin: 0") << Line(L"text-align: center");
  else
    body << Line(L"margin: 0") << Line(L"padding: 0");
  if (m_overflow[0] >= 1 && m_overflow[0] <= 4) body << Line(L"overflow-x: " + kOverflowWords[m_overflow[0]]);
  if (m_overflow[1] >= 1 && m_overflow[1] <= 4) body << Line(L"overflow-y: " + kOverflowWords[m_overflow[1]]);
  Rule(out, L"body", body);

  // With the Safari fix, a fixed or covering background moves to a fixed
  // layer of the viewport's height.
  if (page && m_bodyClass.empty() && safariFix && fixedBackground) {
    wxString background = GetBackgroundCss(m_pageStyle, state.outputFolder, m_pageFileName);
    background.Replace(L"   background-attachment: fixed;\r\n", L"");
    background.Replace(L"   background-attachment: scroll;\r\n", L"");
    Rule(out, L"body:after",
         background + Line(L"content: \"\"") + Line(L"height: 100vh") + Line(L"left: 0") +
             Line(L"position: fixed") + Line(L"right: 0") + Line(L"top: 0") + Line(L"z-index: -1"));
  }

  // The scrollbar.
  if (page && page->m_thumbColour.IsOk() && page->m_trackColour.IsOk()) {
    const wxString thumb = Rgba(page->m_thumbColour);
    const wxString track = Rgba(page->m_trackColour);
    wxString all = Line(L"scrollbar-color: " + thumb + L" " + track);
    if (page->m_scrollbarWidth >= 1 && page->m_scrollbarWidth <= 15) all << Line(L"scrollbar-width: thin");
    Rule(out, L"*", all);
    Rule(out, L"*::-webkit-scrollbar", Line(L"width: " + IntToString(page->m_scrollbarWidth) + L"px"));
    Rule(out, L"*::-webkit-scrollbar-track", Line(L"background: " + track));
    wxString thumbRule = Line(L"background-color: " + thumb);
    if (page->m_scrollbarRadius != 0)
      thumbRule << Line(L"border-radius: " + IntToString(page->m_scrollbarRadius) + L"px");
    if (page->m_scrollbarBorderWidth != 0)
      thumbRule << Line(L"border: " + IntToString(page->m_scrollbarBorderWidth) + L"px solid " +
                        Rgba(page->m_thumbBorderColour));
    Rule(out, L"*::-webkit-scrollbar-thumb", thumbRule);
    Rule(out, L"*::-webkit-scrollbar-corner", Line(L"background: " + track));
    wxString hover;
    if (IsSetAndDiffers(page->m_thumbHoverColour, page->m_thumbColour))
      hover << Line(L"background-color: " + Rgba(page->m_thumbHoverColour));
    if (IsSetAndDiffers(page->m_thumbBorderHoverColour, page->m_thumbBorderColour))
      hover << Line(L"border-color: " + Rgba(page->m_thumbBorderHoverColour));
    if (!hover.empty()) Rule(out, L"*::-webkit-scrollbar-thumb:hover", hover);
  }

  // Link colours, unless they are all the browser's own.
  const wxColour link = LinkColour(m_linkColor, wxColour(0, 0, 255));
  const wxColour visited = LinkColour(m_linkColorVisited, wxColour(128, 0, 128));
  const wxColour active = LinkColour(m_linkColorActive, wxColour(255, 0, 0));
  const wxColour hoverLink = LinkColour(m_linkColorHover, wxColour(0, 0, 255));
  const bool browserDefaults = ColourToHtml(link) == L"#0000FF" && ColourToHtml(visited) == L"#800080" &&
                               ColourToHtml(active) == L"#FF0000" && ColourToHtml(hoverLink) == L"#0000FF";
  if (!(browserDefaults && m_underlineMode == 1)) {
    Rule(out, L"a",
         Line(L"color: " + ColourToHtml(link)) +
             Line(m_underlineMode == 1 ? L"text-decoration: underline" : L"text-decoration: none"));
    if (ColourToHtml(visited) != ColourToHtml(link))
      Rule(out, L"a:visited", Line(L"color: " + ColourToHtml(visited)));
    if (ColourToHtml(active) != ColourToHtml(link))
      Rule(out, L"a:active", Line(L"color: " + ColourToHtml(active)));
    const wxString decoration = m_underlineMode == 3   ? L"line-through"
                                : m_underlineMode == 0 ? L"none"
                                                       : L"underline";
    Rule(out, L"a:hover", Line(L"color: " + ColourToHtml(hoverLink)) + Line(L"text-decoration: " + decoration));
  }

  // The class the ready script gives elements that reveal on scrolling.
  if (!m_scrollRevealIds.empty()) Rule(out, L".visibility-hidden", Line(L"visibility: hidden"));
  // The element that wraps the content when the page hides horizontal overflow.
  if (m_overflow[0] == 5) Rule(out, L"#no-overflow", Line(L"overflow-x: hidden"));

  out << ShadowAnimations(state);

  // The preloader covers the page until it is loaded.
  if (!m_preloaderImage.empty()) {
    wxString path;
    if (m_externalPageCss && !LoomApp().GetTargetFolder(L"x.css").empty()) path << L"../";
    const wxString gifFolder = LoomApp().GetTargetFolder(L"x.gif");
    if (!gifFolder.empty()) path << gifFolder << L"/";
    path << m_preloaderImage;
    const wxString overlay =
        m_preloaderOverlayColor.IsOk() ? ColourToHtml(m_preloaderOverlayColor) : wxString(L"transparent");
    wxString rule = Line(L"background: " + overlay + L" url(\"" + path + L".gif\") no-repeat center center") +
                    Line(L"bottom: 0");
    if (m_preloaderAlpha != 255)
      rule << Line(L"opacity: " + FloatToString(2, static_cast<float>(m_preloaderAlpha) / 255.0f));
    rule << Line(L"position: fixed") << Line(L"top: 0") << Line(L"width: 100%") << Line(L"z-index: 99999");
    Rule(out, L"#preloader", rule);
  }

  // Mobile Safari does not draw fixed backgrounds: such objects scroll there.
  const wxString selectors = JoinSelectors(state.safariSelectors);
  if (safariFix && !selectors.empty()) {
    const wxString nested = L"{\r\n   " + selectors +
                            L"\r\n   {\r\n      background-attachment: scroll !important;\r\n   }\r\n}\r\n";
    out << L"@media only screen and (min-device-width : 768px) and (max-device-width : 1024px) and "
           L"(orientation : "
           L"landscape)\r\n"
        << nested;
    out << L"@media only screen and (min-device-width: 1024px) and (max-device-width: 1366px) and "
           L"(-webkit-min-device-pixel-ratio: 1.5)\r\n"
        << nested;
  }

  if (m_theme) {
    out << GetThemeCss(*m_theme);
    if (!m_jqueryUiTheme.empty()) out << GetThemeJQueryUiCss(*m_theme);
  }

  out << L"</style>\r\n";
}
