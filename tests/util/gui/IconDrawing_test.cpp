// Drawing icon glyphs into bitmaps with the shipped icon fonts registered.
#include "util/gui/IconDrawing.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/FontAwesomeIcons.h"
#include "util/IconFonts.h"
#include "util/MaterialIcons.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

namespace {

wxString BuildDataFolder() {
  wxFileName dir(wxStandardPaths::Get().GetExecutablePath());
  for (int up = 0; up < 6 && dir.GetDirCount() > 0; ++up) {
    const wxString candidate = dir.GetPath() + "/data";
    if (wxDirExists(candidate + "/fontawesome7")) return candidate;
    dir.RemoveLastDir();
  }
  return wxString();
}

// Registers the shipped icon fonts once for the whole test program.
class IconDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data = BuildDataFolder();
    for (const char* file : {"fontawesome/fontawesome-webfont.ttf", "fontawesome7/fa-solid-900.ttf",
                             "fontawesome7/fa-regular-400.ttf", "fontawesome7/fa-brands-400.ttf",
                             "materialicons/MaterialIcons-Regular.ttf"})
      registered = RegisterIconFontFile(data + "/" + file) && registered;
  }
  void SetUp() override {
    ASSERT_FALSE(data.empty()) << "no data/fontawesome7 above the test program";
    ASSERT_TRUE(registered);
    m_appFolder = LoomApp().GetAppFolder();
    LoomApp().SetAppFolder(data);
  }
  void TearDown() override { LoomApp().SetAppFolder(m_appFolder); }

  static wxString data;
  static bool registered;

 private:
  wxString m_appFolder;
};
wxString IconDrawing::data;
bool IconDrawing::registered = true;

// A white 64 x 64 picture with something drawn on it in black.
template <typename Draw>
wxImage Paint(Draw draw, int size = 64) {
  wxBitmap bitmap(size, size, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    draw(dc);
  }
  return bitmap.ConvertToImage();
}

int InkPixels(const wxImage& image) {
  int count = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 128) ++count;
  return count;
}

// Height of the inked rows.
int InkHeight(const wxImage& image) {
  int top = -1, bottom = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 128) {
        if (top < 0) top = y;
        bottom = y;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

bool SamePixels(const wxImage& a, const wxImage& b) {
  return a.GetSize() == b.GetSize() &&
         memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

const wxRect kBox(0, 0, 64, 64);

}  // namespace

TEST_F(IconDrawing, DrawsGlyphsOfEachBuiltInFont) {
  struct Case {
    const char* library;
    const char* icon;
    int version;
  };
  const Case cases[] = {{"Font Awesome", "home", 0},
                        {"Font Awesome", "home", 1},
                        {"Font Awesome", "address-book-o", 1},
                        {"Font Awesome", "github", 1},
                        {"Material Icons", "home", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("%s %s %d", c.library, c.icon, c.version).ToStdString());
    const wxImage icon =
        Paint([&](wxDC& dc) { DrawIcon(dc, c.library, c.icon, -40, *wxBLACK, kBox, c.version); });
    EXPECT_GT(InkPixels(icon), 100);
  }
  // Two icons of one font differ.
  const wxImage home =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "home", -40, *wxBLACK, kBox, 0); });
  const wxImage star =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "star", -40, *wxBLACK, kBox, 0); });
  EXPECT_FALSE(SamePixels(home, star));
  // One code point, three fonts: the older font, and the solid and regular
  // faces of the newer set. Each picks its own glyph, so the faces were used.
  ASSERT_EQ(GetFontAwesomeCodePoint("address-book", 1), GetFontAwesomeCodePoint("address-book-o", 1));
  const wxImage solid =
      Paint([](wxDC& dc) { DrawIcon(dc, "Font Awesome", "address-book", -40, *wxBLACK, kBox, 1); });
  const wxImage regular =
      Paint([](wxDC& dc) { DrawIcon(dc, "Font Awesome", "address-book-o", -40, *wxBLACK, kBox, 1); });
  EXPECT_FALSE(SamePixels(solid, regular));
  const wxImage older = Paint([](wxDC& dc) { DrawIcon(dc, "Font Awesome", "home", -40, *wxBLACK, kBox, 0); });
  const wxImage newer = Paint([](wxDC& dc) { DrawIcon(dc, "Font Awesome", "home", -40, *wxBLACK, kBox, 1); });
  EXPECT_FALSE(SamePixels(older, newer));
  // The solid face is heavier than the regular one.
  EXPECT_GT(InkPixels(solid), InkPixels(regular));
}

TEST_F(IconDrawing, UnknownIconDrawsNothingButSetsTheColour) {
  wxColour after;
  const wxImage image = Paint([&](wxDC& dc) {
    DrawIcon(dc, "Font Awesome", "no-such-icon", -40, *wxRED, kBox, 1);
    DrawIcon(dc, "Material Icons", "Home", -40, *wxRED, kBox, 0);
    DrawIcon(dc, "No Such Library", "home", -40, *wxRED, kBox, 0);
    after = dc.GetTextForeground();
  });
  EXPECT_EQ(InkPixels(image), 0);
  EXPECT_EQ(after, *wxRED);
}

TEST_F(IconDrawing, EmptyRectangleDoesNothing) {
  wxColour after;
  const wxImage image = Paint([&](wxDC& dc) {
    DrawIcon(dc, "Font Awesome", "home", -40, *wxRED, wxRect(0, 0, 0, 64), 0);
    DrawIcon(dc, "Font Awesome", "home", -40, *wxRED, wxRect(0, 0, 64, -1), 0);
    after = dc.GetTextForeground();
  });
  EXPECT_EQ(InkPixels(image), 0);
  EXPECT_EQ(after, *wxBLACK);
}

TEST_F(IconDrawing, RestoresThePreviousFont) {
  wxFont previous(wxFontInfo(13).FaceName("DejaVu Sans"));
  wxFont after;
  Paint([&](wxDC& dc) {
    dc.SetFont(previous);
    DrawIcon(dc, "Font Awesome", "home", 20, *wxBLACK, kBox, 1);
    DrawIconGlyph(dc, 0xF015, 20, kBox, false, 0);
    after = dc.GetFont();
  });
  EXPECT_EQ(after.GetFaceName(), previous.GetFaceName());
  EXPECT_EQ(after.GetPointSize(), 13);
}

TEST_F(IconDrawing, SizeSignsOfTheTwoFunctions) {
  const int code = GetMaterialIconCodePoint("home");
  // DrawIcon with -20 and DrawIconGlyph with 20 both ask for 20 pixels.
  const wxImage byName =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "home", -20, *wxBLACK, kBox, 0); });
  const wxImage byCode = Paint([&](wxDC& dc) { DrawIconGlyph(dc, code, 20, kBox, true, 0); });
  EXPECT_GT(InkPixels(byName), 20);
  EXPECT_TRUE(SamePixels(byName, byCode));
  // Pixel sizes scale the glyph.
  const wxImage twice =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "home", -40, *wxBLACK, kBox, 0); });
  EXPECT_NEAR(InkHeight(twice), 2 * InkHeight(byName), 3);
  // Points follow the screen resolution: at 192 dpi, 40 points become 20.
  const int dpi = LoomApp().GetScreenDpi();
  LoomApp().SetScreenDpi(192);
  const wxImage scaled =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "home", 40, *wxBLACK, kBox, 0); });
  const wxImage scaledGlyph = Paint([&](wxDC& dc) { DrawIconGlyph(dc, code, -40, kBox, true, 0); });
  LoomApp().SetScreenDpi(96);
  const wxImage unscaled =
      Paint([](wxDC& dc) { DrawIcon(dc, "Material Icons", "home", 20, *wxBLACK, kBox, 0); });
  LoomApp().SetScreenDpi(dpi);
  EXPECT_GT(InkPixels(scaled), 20);
  EXPECT_TRUE(SamePixels(scaled, unscaled));
  EXPECT_TRUE(SamePixels(scaledGlyph, unscaled));
}

TEST_F(IconDrawing, MapFileCodesOfAFolderLibrary) {
  const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!wxFileName::FileExists(dejavu)) GTEST_SKIP() << "needs fonts-dejavu-core";
  loomtest::TempDir user;
  const wxString userFolder = LoomApp().GetUserFolder();
  LoomApp().SetUserFolder(user.Path());
  wxFileName::Mkdir(user.File("iconlibraries/Letters"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  ASSERT_TRUE(wxCopyFile(dejavu, user.File("iconlibraries/Letters/letters.ttf")));
  ASSERT_TRUE(loomtest::WriteText(user.File("iconlibraries/Letters/letters.json"),
                                  R"({"icons": {"A": {"name": "plain"}, "41": {"name": "hex"},
                                      "42": {"name": "bee"}}})"));
  const wxImage plain = Paint([](wxDC& dc) { DrawIcon(dc, "Letters", "plain", -40, *wxBLACK, kBox, 0); });
  const wxImage hex = Paint([](wxDC& dc) { DrawIcon(dc, "Letters", "hex", -40, *wxBLACK, kBox, 0); });
  const wxImage bee = Paint([](wxDC& dc) { DrawIcon(dc, "Letters", "bee", -40, *wxBLACK, kBox, 0); });
  LoomApp().SetUserFolder(userFolder);
  EXPECT_GT(InkPixels(plain), 50);
  EXPECT_TRUE(SamePixels(plain, hex));  // "A" itself and code 41 are the same letter
  EXPECT_FALSE(SamePixels(plain, bee));
  wxString glyph;
  EXPECT_TRUE(LookupIconCode("Letters", "hex", glyph));
  EXPECT_EQ(glyph, wxString("A"));
}
