// Background CSS: every kind of page background and every mode of an object
// background against expected files, and the files they bring into the
// output folder (a copied image, gradient strips and generated pictures,
// checked pixel by pixel).
#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomStyle.h"
#include "support/TestHelpers.h"
#include "util/GradientColor.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <functional>
#include <memory>

namespace {

// A catalogue gradient for the test's duration.
class WithGradient {
 public:
  WithGradient() : m_saved(LoomApp().Gradients()) {
    CGradientColor g;
    g.m_name = "Sunset";
    g.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
    g.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
    LoomApp().Gradients() = {g};
  }
  ~WithGradient() { LoomApp().Gradients() = m_saved; }

 private:
  std::vector<CGradientColor> m_saved;
};

wxImage LoadPng(const wxString& path) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  image.LoadFile(path, wxBITMAP_TYPE_PNG);
  return image;
}

wxString Rgb(const wxImage& image, int x, int y) {
  return wxString::Format("%d,%d,%d", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

CLoomStyle PageStyle(int kind, const wxColour& colour) {
  CLoomStyle s;
  s.backgroundMode[0] = kind;
  s.backgroundColour[0] = colour;
  return s;
}

TEST(BackgroundCss, PageBackgroundsOfEveryKind) {
  WithGradient gradient;
  loomtest::TempDir out;
  loomtest::TempDir source;
  const wxString photo = source.File("sky.jpg");
  ASSERT_TRUE(loomtest::WriteText(photo, "not really a picture"));

  struct Case {
    const char* name;
    int width, height;  // the layout written (the page is 1000 x 800)
    std::function<void(CLoomStyle&)> set;
  };
  const wxColour blue(0x33, 0x66, 0x99), white(255, 255, 255);
  const std::vector<Case> cases = {
      {"colour at the page width", 1000, 800, [&](CLoomStyle& s) { s = PageStyle(0, blue); }},
      {"colour at a breakpoint", 768, 600, [&](CLoomStyle& s) { s = PageStyle(0, blue); }},
      {"transparent", 1000, 800, [&](CLoomStyle& s) { s = PageStyle(3, blue); }},
      {"transparent at a breakpoint", 768, 600, [&](CLoomStyle& s) { s = PageStyle(3, blue); }},
      {"image, bottom, no-repeat, cover", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(1, white);
         s.backgroundImage[0] = photo;
         s.backgroundHAlign[0] = 1;
         s.backgroundVAlign[0] = 2;
         s.backgroundRepeat[0] = 3;
         s.backgroundSize[0] = "cover";
       }},
      {"image by address, fixed", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(1, white);
         s.backgroundImage[0] = "HTTPS://example.com/a.png";
         s.backgroundSize[0] = "fixed";
         s.backgroundRepeat[0] = 5;
       }},
      {"image, size in percent", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(1, white);
         s.backgroundImage[0] = photo;
         s.backgroundHAlign[0] = 2;
         s.backgroundSize[0] = "50% auto";
         s.backgroundRepeat[0] = 1;
       }},
      {"image, cover at the top", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(1, white);
         s.backgroundImage[0] = photo;
         s.backgroundSize[0] = "cover";
       }},
      {"gradient of equal colours", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(2, blue);
         s.gradientColour[0] = blue;
       }},
      {"gradient across, page width", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(2, blue);
         s.gradientColour[0] = white;
       }},
      {"gradient across at 768", 768, 600,
       [&](CLoomStyle& s) {
         s = PageStyle(2, blue);
         s.gradientColour[0] = white;
       }},
      {"gradient down", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(2, blue);
         s.gradientColour[0] = white;
         s.gradientStyle[0] = 1;
       }},
      {"named gradient at 480", 480, 400,
       [&](CLoomStyle& s) {
         s = PageStyle(4, blue);
         s.gradientName[0] = "sunset";
         s.gradientColour[0] = white;
       }},
      {"named gradient, CSS direction", 1000, 800,
       [&](CLoomStyle& s) {
         s = PageStyle(4, blue);
         s.gradientName[0] = "Sunset";
         s.gradientStyle[0] = 2;
       }},
      {"generated picture", 1000, 800, [&](CLoomStyle& s) { s = PageStyle(5, blue); }},
      {"other kind", 1000, 800, [&](CLoomStyle& s) { s = PageStyle(9, blue); }},
  };
  wxString all, withoutFolder;
  for (const Case& c : cases) {
    CLoomStyle style;
    c.set(style);
    for (bool write : {true, false}) {
      CHtmlGenerator generator;
      generator.m_pageFileName = "index";
      generator.m_pageSize = wxSize(1000, 800);
      const wxString css =
          generator.GetBackgroundCss(style, write ? out.Path() : wxString(), nullptr, c.width, c.height);
      (write ? all : withoutFolder) << "/* " << c.name << " */\r\n" << css;
    }
  }
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(all, "css/page-backgrounds.css"));
  EXPECT_EQ(withoutFolder, all) << "the CSS does not depend on writing the files";

  // The files: the copied image, and the strips in the folder of PNG files.
  EXPECT_EQ(loomtest::ReadText(out.File("images/sky.jpg")), "not really a picture");
  // The downward strip is the page's own: 1 x 800.
  const wxImage down = LoadPng(out.File("images/index_bkgrnd.png"));
  ASSERT_TRUE(down.IsOk());
  EXPECT_EQ(down.GetSize(), wxSize(1, 800));
  EXPECT_EQ(Rgb(down, 0, 0), "255,255,255");
  EXPECT_EQ(Rgb(down, 0, 799), "51,102,153");
  const wxImage across = LoadPng(out.File("images/index_bkgrnd768.png"));
  ASSERT_TRUE(across.IsOk());
  EXPECT_EQ(across.GetSize(), wxSize(768, 1));
  EXPECT_EQ(Rgb(across, 0, 0), "255,255,255");
  // The gradient spans the page's 1000 pixels: at 767 it is not yet blue.
  EXPECT_NE(Rgb(across, 767, 0), "51,102,153");
  EXPECT_EQ(LoadPng(out.File("images/index_bkgrnd480.png")).GetSize(), wxSize(480, 1));
  // Nothing but the copied image and the strips was written.
  wxArrayString files;
  wxDir::GetAllFiles(out.Path(), &files);
  EXPECT_EQ(files.size(), 4u);
}

// An object on page "home" named "Box1", 200 x 100.
struct ObjectOnPage {
  CLoomPage page;
  CLoomObject* object = nullptr;
  ObjectOnPage() {
    page.m_name = "home";
    auto o = std::make_unique<CLoomObject>();
    o->SetName("Box1");
    o->m_rect = wxRect(10, 10, 200, 100);
    object = page.AddObject(std::move(o));
  }
};

TEST(BackgroundCss, ObjectBackgroundsOfEveryMode) {
  WithGradient gradient;
  CLoomDoc pictures;  // a site that writes gradients as pictures
  pictures.m_css3Gradients = false;
  struct Case {
    const char* name;
    bool picturesSite;
    std::function<void(CLoomStyle&)> set;
  };
  const wxColour blue(0x33, 0x66, 0x99), white(255, 255, 255);
  const std::vector<Case> cases = {
      {"colour", false, [&](CLoomStyle& s) { s.backgroundColour[0] = blue; }},
      {"colour at alpha 128", false, [&](CLoomStyle& s) { s.backgroundColour[0] = wxColour(1, 2, 3, 128); }},
      {"colour not set", false, [&](CLoomStyle&) {}},
      {"transparent", false, [&](CLoomStyle& s) { s.backgroundMode[0] = 2, s.backgroundColour[0] = blue; }},
      {"image", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 1;
         s.backgroundImage[0] = "/pictures/photo one.jpg";
         s.backgroundRepeat[0] = 3;
         s.backgroundHAlign[0] = 1;
         s.backgroundVAlign[0] = 2;
         s.backgroundSize[0] = "cover";
       }},
      {"image by address, fixed", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 1;
         s.backgroundImage[0] = "https://example.com/b.png";
         s.backgroundSize[0] = "fixed";
       }},
      {"image, parallax", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 1;
         s.backgroundImage[0] = "/pictures/p.png";
         s.backgroundSize[0] = "parallax";
       }},
      {"image, universal parallax", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 1;
         s.backgroundImage[0] = "/pictures/p.png";
         s.backgroundSize[0] = "universal-parallax";
       }},
      {"image after a fixed wider layout", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 1;
         s.backgroundImage[0] = "/pictures/p.png";
         s.backgroundSize[0] = "auto";
         s.layoutValues[3] = 28;
       }},
      {"image without file", false, [&](CLoomStyle& s) { s.backgroundMode[0] = 1; }},
      {"video still", false,
       [&](CLoomStyle& s) { s.backgroundMode[0] = 5, s.backgroundImage[0] = "/pictures/still.png"; }},
      {"gradient as CSS", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 3;
         s.backgroundColour[0] = blue;
         s.gradientColour[0] = white;
         s.backgroundLevel[0] = 128;
         s.gradientStyle[0] = 4;
       }},
      {"gradient as picture, down", true,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 3;
         s.backgroundColour[0] = blue;
         s.gradientColour[0] = white;
         s.gradientStyle[0] = 4;
       }},
      {"gradient as picture, ellipse", true,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 3;
         s.backgroundColour[0] = blue;
         s.gradientColour[0] = white;
         s.gradientStyle[0] = 12;
       }},
      {"catalogue gradient as CSS", false,
       [&](CLoomStyle& s) {
         s.backgroundMode[0] = 4;
         s.gradientName[0] = "Sunset";
         s.gradientStyle[0] = 6;
       }},
      {"pattern", false, [&](CLoomStyle& s) { s.backgroundMode[0] = 6, s.backgroundColour[0] = blue; }},
  };
  wxString all;
  for (const Case& c : cases) {
    ObjectOnPage o;
    if (c.picturesSite) o.object->SetDocument(&pictures);
    c.set(o.object->GetStyle());
    all << "/* " << c.name << " */\r\n" << o.object->GetFixedBackgroundCss(wxString());
  }
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(all, "css/object-backgrounds.css"));

  // An object on no page has no generated picture to refer to.
  CLoomObject loose;
  loose.GetStyle().backgroundMode[0] = 6;
  EXPECT_EQ(loose.GetFixedBackgroundCss(wxString()), "   background-color: transparent;\r\n");
  // The suffix goes before ".png".
  ObjectOnPage o;
  o.object->GetStyle().backgroundMode[0] = 6;
  EXPECT_TRUE(o.object->GetFixedBackgroundCss("768").Contains("url('images/home_Box1_bkgrnd768.png')"));
}

TEST(BackgroundCss, ObjectPicturesAreDrawnWhereTheCssLooks) {
  WithGradient gradient;
  CLoomDoc pictures;
  pictures.m_css3Gradients = false;
  struct Case {
    const char* what;
    int mode, gradientStyle;
    bool picturesSite;
    const char* suffix;
    wxSize size;  // empty: no picture
    const char* first;
    const char* last;
  } cases[] = {
      {"down", 3, 4, true, "", wxSize(1, 100), "51,102,153", "255,255,255"},
      {"up", 3, 0, true, "", wxSize(1, 100), "255,255,255", "51,102,153"},
      {"right, at a breakpoint", 3, 6, true, "480", wxSize(200, 1), "51,102,153", "255,255,255"},
      {"catalogue, ellipse", 4, 12, true, "", wxSize(200, 100), "255,0,0", "0,0,255"},
      {"pattern", 6, 0, false, "", wxSize(40, 40), nullptr, nullptr},
      {"gradient as CSS", 3, 4, false, "", wxSize(), nullptr, nullptr},
      {"colour", 0, 0, true, "", wxSize(), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loomtest::TempDir out;
    ObjectOnPage o;
    if (c.picturesSite) o.object->SetDocument(&pictures);
    CLoomStyle& s = o.object->GetStyle();
    s.backgroundMode[0] = c.mode;
    s.backgroundColour[0] = wxColour(0x33, 0x66, 0x99);
    s.gradientColour[0] = wxColour(255, 255, 255);
    s.gradientStyle[0] = c.gradientStyle;
    s.gradientName[0] = "Sunset";
    EXPECT_TRUE(o.object->PublishBackgroundImage(out.Path(), c.suffix));
    const wxString name = wxString("images/home_Box1_bkgrnd") + c.suffix + ".png";
    wxArrayString files;
    wxDir::GetAllFiles(out.Path(), &files);
    if (c.size == wxSize()) {
      EXPECT_TRUE(files.empty());
      continue;
    }
    ASSERT_EQ(files.size(), 1u);
    // The CSS names the picture that was drawn.
    wxString css = o.object->GetFixedBackgroundCss(c.suffix);
    EXPECT_TRUE(css.Contains("url('" + name + "')")) << css;
    const wxImage image = LoadPng(out.File(name));
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), c.size);
    if (c.first) {
      EXPECT_EQ(Rgb(image, 0, 0), c.first);
      EXPECT_EQ(Rgb(image, c.size.x - 1, c.size.y - 1), c.last);
    }
  }
  // A size from a damaged file does not make a picture of gigabytes.
  {
    loomtest::TempDir out;
    ObjectOnPage huge;
    huge.object->SetDocument(&pictures);
    huge.object->m_rect = wxRect(0, 0, 2000000000, 50);
    CLoomStyle& s = huge.object->GetStyle();
    s.backgroundMode[0] = 3;
    s.gradientColour[0] = wxColour(255, 255, 255);
    s.gradientStyle[0] = 6;
    EXPECT_TRUE(huge.object->PublishBackgroundImage(out.Path(), wxString()));
    EXPECT_EQ(LoadPng(out.File("images/home_Box1_bkgrnd.png")).GetSize(), wxSize(16384, 1));
    CHtmlGenerator g;
    g.m_pageFileName = "big";
    g.m_pageSize = wxSize(2000000000, 800);
    CLoomStyle page = PageStyle(2, wxColour(0, 0, 0));
    page.gradientColour[0] = wxColour(255, 255, 255);
    g.GetBackgroundCss(page, out.Path(), nullptr, 2000000000, 800);
    EXPECT_EQ(LoadPng(out.File("images/big_bkgrnd.png")).GetSize(), wxSize(16384, 1));
  }
  // Nothing is written without an output folder.
  ObjectOnPage o;
  o.object->GetStyle().backgroundMode[0] = 6;
  EXPECT_TRUE(o.object->PublishBackgroundImage(wxString(), wxString()));
  EXPECT_FALSE(wxFileName::DirExists("images"));
}

}  // namespace
