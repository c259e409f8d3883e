// Section dividers (the decorative shapes along the top and bottom edge of a
// container), their reveal-on-scroll script and canvas drawing, and the
// markup of video backgrounds and looping videos.

#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "imaging/SvgImage.h"
#include "util/LoomAppServices.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/Gradients.h"
#include "util/Links.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>

#include <charconv>
#include <memory>
#include <string>

namespace {

const char* const kDividerSuffix[2] = {"-divider-top", "-divider-bottom"};

bool IsBuiltInWave(const wxString& name) { return name == "wave-animated" || name == "wave-animated 3d"; }

// The SVG file of a divider in the application's "dividers" folder; empty when
// the name is not a plain file name.
wxString DividerFilePath(const wxString& name) {
  if (name.empty()) return wxString();
  const wxString folder = AddTrailingSlash(LoomApp().GetAppFolder()) + "dividers";
  wxString path;
  if (!SafeJoinPath(folder, name + ".svg", path)) return wxString();
  return path;
}

// The number at the start of an offset text ("12", "-5.5px", " 10 %");
// 0 when there is none.
double ParseOffset(const wxString& text) {
  const std::string s(text.Strip(wxString::both).utf8_str());
  double value = 0;
  const char* begin = s.c_str();
  if (*begin == '+') ++begin;
  const auto result = std::from_chars(begin, s.c_str() + s.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

// The published address of a local file: its publish folder (when it has one)
// and its published name, percent-encoded.
wxString LocalSource(const CLoomObject& object, const wxString& file) {
  const wxString folder = object.GetTargetFolder(file);
  wxString source = folder.empty() ? wxString() : AddTrailingSlash(folder);
  return source + UrlEncode(object.GetPublishedName(file));
}

}  // namespace

wxString CLoomObject::GetDividerHtml(int position) {
  if (position != 0 && position != 1) return wxString();
  const wxString id = m_name + kDividerSuffix[position];
  wxString html = "<div id=\"" + id + "\">\r\n";
  const CBackgroundStyle& fill = m_dividerFill[position];
  const int kind = fill.mode;
  if (kind != 0) {
    html +=
        "<svg style =\"position:absolute;left:0;top:0;width:0;height:0\" aria-hidden=\"true\">\r\n<defs>\r\n";
    const int svgKind = kind == 1 ? kSvgFillGradient : kind == 2 ? kSvgFillNamedGradient : kind;
    // Copies: a catalogue gradient may replace the colours it is given.
    wxColour colour = fill.colour;
    wxColour second = fill.gradientColour;
    html += BuildSvgFill(m_assetFolder, svgKind, colour, second, fill.gradientStyle, fill.patternStyle,
                         wxString(), 0, fill.gradientName, id + "-fill", false, m_dividerFlipH[position],
                         m_dividerFlipV[position]);
    html += "</defs>\r\n</svg>\r\n";
  }
  html += GetDividerSvg(m_dividerName[position]);
  html += "</div>\r\n";
  return html;
}

wxString CLoomObject::GetDividerSvg(const wxString& name) {
  if (IsBuiltInWave(name)) {
    wxString svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "viewBox=\"0 24 150 24\" preserveAspectRatio=\"none\">\r\n"
        "<defs>\r\n"
        "   <path id=\"wave-animated\" d=\"M-160 44c30 0 58-18 88-18s 58 18 88 18 58-18 88-18 58 18 88 18 "
        "v44h-352z\" />\r\n"
        "</defs>\r\n"
        "<g class=\"wave-animated\">\r\n"
        "   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"0\" class=\"divider-fill\" style=\"opacity:0.7\" "
        "/>\r\n"
        "   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"3\" class=\"divider-fill\" style=\"opacity:0.5\" "
        "/>\r\n"
        "   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"5\" class=\"divider-fill\" style=\"opacity:0.3\" "
        "/>\r\n"
        "   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"7\" class=\"divider-fill\"  />\r\n"
        "</g>\r\n"
        "</svg>\r\n";
    if (name == "wave-animated") {
      // The flat wave shows only the front wave.
      svg.Replace("0.7", "0.0");
      svg.Replace("0.5", "0.0");
      svg.Replace("0.3", "0.0");
    }
    return svg;
  }
  const wxString path = DividerFilePath(name);
  if (path.empty() || !wxFileName::FileExists(path)) return wxString();
  wxLogNull quiet;
  wxXmlFile file(path);
  if (!file.Open(wxConvAuto())) return wxString();
  return file.GetText();
}

wxString CLoomObject::GetDividerScrollScript() const {
  static const char* const kSide[2] = {"Top", "Bottom"};
  const wxString identifier = MakeIdentifier(m_name);
  wxString script;
  bool made[2] = {false, false};
  for (int p = 0; p < 2; ++p) {
    if (m_dividerName[p].empty() || !m_dividerShowOnScroll[p]) continue;
    made[p] = true;
    const wxString function = "onScroll" + identifier + "Divider" + kSide[p];
    script += "   function " + function + "()\r\n";
    script += "   {\r\n";
    if (m_page && m_page->m_disableScrollOnSmallScreens) {
      if (!m_page->m_scrollDisableWidth.empty()) {
        script += "      if ($(window).width() < " + m_page->m_scrollDisableWidth + ")\r\n";
        script += "         return;\r\n";
      }
      if (!m_page->m_scrollDisableBrowsers.empty()) {
        script += "      if ((/" + m_page->m_scrollDisableBrowsers +
                  "/i).test(navigator.userAgent || navigator.vendor))\r\n";
        script += "         return;\r\n";
      }
    }
    script += "      var $obj = $('#" + m_name + kDividerSuffix[p] + "');\r\n";
    script += "      if (!$obj.hasClass('show') && $obj.inViewPort(false))\r\n";
    script += "      {\r\n";
    script += "         $obj.addClass('show');\r\n";
    script += "      }\r\n";
    script += "   }\r\n";
    script += "   " + function + "();\r\n";
  }
  if (script.empty()) return script;
  script += "   $(window).scroll(function(event)\r\n";
  script += "   {\r\n";
  for (int p = 0; p < 2; ++p)
    if (made[p]) script += "      onScroll" + identifier + "Divider" + kSide[p] + "();\r\n";
  script += "   });\r\n";
  return script;
}

void CLoomObject::DrawWaves(wxDC& dc, int position, const wxRect& rect) {
  if (position != 0 && position != 1) return;
  const wxString& name = m_dividerName[position];
  if (name.empty()) return;
  // Painting never changes the object: a divider whose file is missing or
  // unreadable is simply not drawn (the setting stays for the page, whose
  // markup has an empty divider then), and the built-in waves are never
  // drawn along a side.
  if (!m_dividerDrawing[position]) {
    const wxString path = DividerFilePath(name);
    if (path.empty() || !wxFileName::FileExists(path)) return;
    auto drawing = std::make_unique<CSvgImage>();
    wxLogNull quiet;
    if (!drawing->Load(path, false)) return;
    m_dividerDrawing[position] = std::move(drawing);  // a cache, rebuilt after ReleaseCache
  }
  const bool side = m_dividerSide[position] && !IsBuiltInWave(name);

  const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  const int dividerHeight = m_dividerHeight[position];
  int boxX, boxY, boxWidth, angle;
  if (side) {
    // Along the left edge turned by -90 degrees, or the right edge by 90.
    boxX = position == 0 ? x : x + w;
    boxY = position == 0 ? y + h : y;
    boxWidth = h;
    angle = position == 0 ? -90 : 90;
  } else {
    boxX = x;
    boxY = position == 0 ? y : y + h - dividerHeight;
    boxWidth = w;
    angle = 0;
    const int percent = m_dividerWidth[position];
    if (percent != 100) {
      boxWidth = percent * w / 100;
      boxX -= (boxWidth - w) / 2;
    }
  }

  const wxString& offsetText = m_dividerOffset[position];
  const double value = ParseOffset(offsetText.empty() ? wxString("0") : offsetText);
  if (value != 0) {
    const bool pixels = offsetText.Find("px") != wxNOT_FOUND;
    const int delta = pixels ? static_cast<int>(value) : static_cast<int>(value * (side ? w : h) / 100.0);
    const int signedDelta = position == 0 ? delta : -delta;
    if (side)
      boxX += signedDelta;
    else
      boxY += signedDelta;
  }

  const CBackgroundStyle& fill = m_dividerFill[position];
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!gc) return;
  gc->Clip(x, y, w, h);
  m_dividerDrawing[position]->Draw(*gc, boxX, boxY, boxWidth, dividerHeight, fill.colour,
                                   m_dividerFlipH[position], m_dividerFlipV[position], angle, false,
                                   fill.mode, fill.gradientColour, fill.gradientName, fill.gradientStyle);
}

wxString CLoomObject::GetBackgroundVideoHtml() const {
  if (m_style.backgroundMode[0] != CLoomStyle::kBackgroundVideo) return wxString();
  const wxString& video = m_style.backgroundImage[0];
  const wxString& poster = m_style.backgroundImage[1];
  const bool loop = m_style.backgroundImage[2] != "0";

  wxString html = "<div id=\"" + m_name + "-video\">";
  if (video.Find("youtube.") != wxNOT_FOUND || video.Find("youtu.be") != wxNOT_FOUND) {
    html += "<iframe src=\"" + HtmlEscape(video) + (video.Find('?') == wxNOT_FOUND ? "?" : "&");
    if (loop)
      html += "controls=0&showinfo=0&rel=0&autoplay=1&mute=1&loop=1&playlist=" +
              HtmlEscape(GetYouTubeVideoId(video));
    else
      html += "controls=0&showinfo=0&rel=0&autoplay=1&mute=1&loop=0";
    html += "\" frameborder=\"0\" allowfullscreen></iframe>";
  } else if (video.Find("vimeo.") != wxNOT_FOUND) {
    html += "<iframe src=\"" + HtmlEscape(video) + (video.Find('?') == wxNOT_FOUND ? "?" : "");
    html += "&background=1&autopause=0&autoplay=1&byline=0&loop=";
    html += loop ? "1" : "0";
    html += "&muted=1&portrait=0&title=0\" frameborder=\"0\" allowfullscreen></iframe>";
  } else {
    const wxString source = IsHttpUrl(video) ? video : LocalSource(*this, video);
    html += "<video src=\"" + HtmlEscape(source);
    if (!poster.empty()) html += "\" poster=\"" + HtmlEscape(LocalSource(*this, poster));
    html += "\" autoplay ";
    if (loop) html += "loop ";
    html += "muted playsinline></video>\r\n";
  }
  html += "</div>\r\n";
  return html;
}

wxString CLoomObject::GetVideoTag(const wxString& source, const wxString& posterFile, const wxString& id,
                                  const wxString& title) const {
  wxString html = "<video id=\"" + id + "\"";
  if (m_useTheme || !m_className.empty())
    html += " class=\"" + (m_useTheme ? wxString("lw-theme-content") : GetCssClassName()) + "\"";
  if (!posterFile.empty()) html += " poster=\"" + HtmlEscape(LocalSource(*this, posterFile)) + "\"";
  if (!title.empty()) html += " title=\"" + HtmlEscape(title) + "\"";
  html += " autoplay loop muted><source src=\"" + HtmlEscape(source) + "\" type=\"video/mp4\"></video>\r\n";
  return html;
}
