// Section dividers, their reveal script and the video markup of objects.
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

namespace {

class DividerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appFolder = LoomApp().GetAppFolder();
    LoomApp().SetAppFolder(loomtest::DataPath("core/files/app"));
    LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
    CLoomObject::ResetPublishedNames();
    object.SetName("Box1");
  }
  void TearDown() override {
    LoomApp().SetAppFolder(appFolder);
    LoomApp().SetFileTypes(CLoomAppServices::DefaultFileTypes());
  }
  wxString appFolder;
  CLoomObject object;
};

TEST_F(DividerTest, BuiltInWaves) {
  const wxString flat = CLoomObject::GetDividerSvg("wave-animated");
  const wxString layered = CLoomObject::GetDividerSvg("wave-animated 3d");
  EXPECT_TRUE(flat.StartsWith(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "viewBox=\"0 24 150 24\" preserveAspectRatio=\"none\">\r\n<defs>\r\n"));
  EXPECT_TRUE(flat.EndsWith("</g>\r\n</svg>\r\n"));
  for (const char* opacity : {"opacity:0.7", "opacity:0.5", "opacity:0.3"}) {
    EXPECT_EQ(flat.Find(opacity), wxNOT_FOUND) << opacity;
    EXPECT_NE(layered.Find(opacity), wxNOT_FOUND) << opacity;
  }
  EXPECT_EQ(flat.Freq('\n'), 11u);
  wxString rest = flat;
  EXPECT_EQ(rest.Replace("style=\"opacity:0.0\"", ""), 3u);
  const wxString front =
      "   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"7\" class=\"divider-fill\"  />\r\n";
  EXPECT_NE(flat.Find(front), wxNOT_FOUND);
  EXPECT_NE(layered.Find(front), wxNOT_FOUND);
}

TEST_F(DividerTest, DividerFilesAreReadFromTheDividersFolderOnly) {
  const std::string file = loomtest::ReadText(loomtest::DataPath("core/files/app/dividers/slope.svg"));
  EXPECT_EQ(std::string(CLoomObject::GetDividerSvg("slope").utf8_str()), file);
  for (const char* name : {"", "missing", "../secret", "../dividers/slope", "/etc/passwd", ".", "..", "a/b"})
    EXPECT_EQ(CLoomObject::GetDividerSvg(name), "") << name;
}

TEST_F(DividerTest, DividerMarkup) {
  object.m_dividerName[0] = "slope";
  object.m_dividerFill[0].mode = 0;
  const wxString plain = object.GetDividerHtml(0);
  EXPECT_TRUE(plain.StartsWith("<div id=\"Box1-divider-top\">\r\n<?xml"));
  EXPECT_TRUE(plain.EndsWith("</svg>\n</div>\r\n"));
  EXPECT_EQ(plain.Find("<defs>"), wxNOT_FOUND);

  object.m_dividerName[1] = "wave-animated";
  object.m_dividerFill[1].mode = 1;
  object.m_dividerFill[1].colour = wxColour(255, 0, 0);
  object.m_dividerFill[1].gradientColour = wxColour(0, 0, 255);
  const wxString filled = object.GetDividerHtml(1);
  const wxString head =
      "<div id=\"Box1-divider-bottom\">\r\n"
      "<svg style =\"position:absolute;left:0;top:0;width:0;height:0\" aria-hidden=\"true\">\r\n<defs>\r\n";
  EXPECT_TRUE(filled.StartsWith(head)) << filled;
  EXPECT_NE(filled.Find("id=\"Box1-divider-bottom-fill\""), wxNOT_FOUND) << filled;
  EXPECT_NE(filled.Find("Gradient"), wxNOT_FOUND) << filled;
  EXPECT_NE(filled.Find("</defs>\r\n</svg>\r\n<svg xmlns"), wxNOT_FOUND);
  // Writing the fill leaves the object's colours alone.
  EXPECT_EQ(object.m_dividerFill[1].colour, wxColour(255, 0, 0));

  object.m_dividerName[0] = "missing";
  EXPECT_EQ(object.GetDividerHtml(0), "<div id=\"Box1-divider-top\">\r\n</div>\r\n");
  EXPECT_EQ(object.m_dividerName[0], "missing");
  EXPECT_EQ(object.GetDividerHtml(2), "");
}

TEST_F(DividerTest, ScrollScriptOnlyForRevealedDividers) {
  EXPECT_EQ(object.GetDividerScrollScript(), "");
  object.SetName("my-box 2");
  object.m_dividerName[0] = "slope";  // set, but not revealed on scroll
  object.m_dividerName[1] = "wave-animated";
  object.m_dividerShowOnScroll[1] = true;
  object.m_dividerShowOnScroll[0] = false;
  const wxString expected =
      "   function onScrollmy_box_2DividerBottom()\r\n"
      "   {\r\n"
      "      var $obj = $('#my-box 2-divider-bottom');\r\n"
      "      if (!$obj.hasClass('show') && $obj.inViewPort(false))\r\n"
      "      {\r\n"
      "         $obj.addClass('show');\r\n"
      "      }\r\n"
      "   }\r\n"
      "   onScrollmy_box_2DividerBottom();\r\n"
      "   $(window).scroll(function(event)\r\n"
      "   {\r\n"
      "      onScrollmy_box_2DividerBottom();\r\n"
      "   });\r\n";
  EXPECT_EQ(object.GetDividerScrollScript(), expected);

  CLoomPage page;
  page.m_disableScrollOnSmallScreens = true;
  page.m_scrollDisableWidth = "768";
  page.m_scrollDisableBrowsers = "msie|trident";
  object.SetPage(&page);
  object.m_dividerShowOnScroll[0] = true;
  const wxString both = object.GetDividerScrollScript();
  EXPECT_TRUE(
      both.StartsWith("   function onScrollmy_box_2DividerTop()\r\n   {\r\n"
                      "      if ($(window).width() < 768)\r\n         return;\r\n"
                      "      if ((/msie|trident/i).test(navigator.userAgent || navigator.vendor))\r\n"
                      "         return;\r\n"
                      "      var $obj = $('#my-box 2-divider-top');\r\n"))
      << both;
  EXPECT_TRUE(both.EndsWith(
      "      onScrollmy_box_2DividerTop();\r\n      onScrollmy_box_2DividerBottom();\r\n   });\r\n"));
  object.SetPage(nullptr);
}

TEST_F(DividerTest, BackgroundVideo) {
  EXPECT_EQ(object.GetBackgroundVideoHtml(), "");
  object.m_style.backgroundMode[0] = 5;
  struct {
    const char* video;
    const char* poster;
    const char* loop;
    const char* expected;
  } cases[] = {
      {"https://www.youtube.com/watch?v=abc123", "", "1",
       "<div id=\"Box1-video\"><iframe "
       "src=\"https://www.youtube.com/watch?v=abc123&controls=0&showinfo=0&rel=0"
       "&autoplay=1&mute=1&loop=1&playlist=abc123\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
      {"https://youtu.be/xyz", "", "0",
       "<div id=\"Box1-video\"><iframe "
       "src=\"https://youtu.be/xyz?controls=0&showinfo=0&rel=0&autoplay=1&mute=1"
       "&loop=0\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
      {"https://vimeo.com/123", "", "1",
       "<div id=\"Box1-video\"><iframe "
       "src=\"https://vimeo.com/123?&background=1&autopause=0&autoplay=1&byline=0"
       "&loop=1&muted=1&portrait=0&title=0\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
      {"/home/me/clip.mp4", "/home/me/poster.jpg", "0",
       "<div id=\"Box1-video\"><video src=\"clip.mp4\" poster=\"images/poster.jpg\" autoplay muted "
       "playsinline>"
       "</video>\r\n</div>\r\n"},
      {"https://cdn.example.com/a b.mp4", "", "1",
       "<div id=\"Box1-video\"><video src=\"https://cdn.example.com/a b.mp4\" autoplay loop muted "
       "playsinline>"
       "</video>\r\n</div>\r\n"},
      // Addresses and names cannot leave their attribute.
      {"https://cdn.example.com/a.mp4\" onerror=\"alert(1)", "", "1",
       "<div id=\"Box1-video\"><video src=\"https://cdn.example.com/a.mp4&quot; onerror=&quot;alert(1)\" "
       "autoplay loop muted playsinline></video>\r\n</div>\r\n"},
      {"https://youtu.be/x\"y", "", "0",
       "<div id=\"Box1-video\"><iframe src=\"https://youtu.be/x&quot;y?controls=0&showinfo=0&rel=0&autoplay=1"
       "&mute=1&loop=0\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
      {"/home/me/my\"clip.mp4", "", "1",
       "<div id=\"Box1-video\"><video src=\"my%22clip.mp4\" autoplay loop muted playsinline></video>\r\n"
       "</div>\r\n"},
  };
  for (const auto& c : cases) {
    object.m_style.backgroundImage[0] = c.video;
    object.m_style.backgroundImage[1] = c.poster;
    object.m_style.backgroundImage[2] = c.loop;
    EXPECT_EQ(std::string(object.GetBackgroundVideoHtml().utf8_str()), c.expected) << c.video;
  }
  auto types = CLoomAppServices::DefaultFileTypes();
  types["mp4"] = "media";
  LoomApp().SetFileTypes(types);
  object.m_style.backgroundImage[0] = "/home/me/clip.mp4";
  object.m_style.backgroundImage[1] = "";
  EXPECT_NE(object.GetBackgroundVideoHtml().Find("<video src=\"media/clip.mp4\""), wxNOT_FOUND);
  object.m_style.backgroundMode[0] = 1;
  EXPECT_EQ(object.GetBackgroundVideoHtml(), "");
}

TEST_F(DividerTest, VideoTag) {
  EXPECT_EQ(object.GetVideoTag("movie.mp4", "", "Box1-front", ""),
            "<video id=\"Box1-front\" autoplay loop muted><source src=\"movie.mp4\" "
            "type=\"video/mp4\"></video>\r\n");
  object.m_useTheme = true;
  EXPECT_EQ(object.GetVideoTag("a\"b.mp4", "/pics/my poster.png", "Box1-back", "Tom & \"Jerry\""),
            "<video id=\"Box1-back\" class=\"lw-theme-content\" poster=\"images/my%20poster.png\" "
            "title=\"Tom &amp; &quot;Jerry&quot;\" autoplay loop muted><source src=\"a&quot;b.mp4\" "
            "type=\"video/mp4\"></video>\r\n");
}

}  // namespace
