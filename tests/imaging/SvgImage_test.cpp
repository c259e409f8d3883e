// The SVG image: what is read from a document, and what it paints into a
// real image through a graphics context (checked pixel by pixel, without
// antialiasing so edges fall on whole pixels).
#include "imaging/SvgImage.h"
#include "imaging/ImagingHooks.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <clocale>
#include <cmath>
#include <memory>

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/GradientColor.h"

namespace {

struct Pixel {
  int r, g, b, a;
  bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

const Pixel kClear{0, 0, 0, 0};
const Pixel kRed{255, 0, 0, 255};

// A transparent image and a graphics context on it; the image receives the
// drawing when the context goes.
class Canvas {
 public:
  Canvas(int width, int height) : m_image(width, height) {
    m_image.SetRGB(wxRect(0, 0, width, height), 0, 0, 0);
    m_image.InitAlpha();
    memset(m_image.GetAlpha(), 0, static_cast<size_t>(width) * height);
  }

  template <typename F>
  void Paint(F paint) {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(m_image));
    ASSERT_TRUE(gc);
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    paint(*gc);
  }

  Pixel At(int x, int y) const {
    return {m_image.GetRed(x, y), m_image.GetGreen(x, y), m_image.GetBlue(x, y), m_image.GetAlpha(x, y)};
  }

  // Number of pixels with any alpha.
  int Covered() const {
    int n = 0;
    for (int y = 0; y < m_image.GetHeight(); ++y)
      for (int x = 0; x < m_image.GetWidth(); ++x) n += m_image.GetAlpha(x, y) != 0;
    return n;
  }

  // Bounds of the covered pixels (empty rectangle when nothing is covered).
  wxRect CoveredBounds() const {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < m_image.GetHeight(); ++y)
      for (int x = 0; x < m_image.GetWidth(); ++x)
        if (m_image.GetAlpha(x, y)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return x1 < 0 ? wxRect() : wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  }

 private:
  wxImage m_image;
};

// Collects the reports of the path reader instead of logging them.
struct ReportCatcher {
  ReportCatcher() {
    ImagingHooks().svgPathErrorReporter = [this](const wxString& message, const wxString&) {
      messages.push_back(message);
    };
  }
  ~ReportCatcher() { ImagingHooks().svgPathErrorReporter = nullptr; }
  std::vector<wxString> messages;
};

std::unique_ptr<CSvgImage> LoadText(const wxString& text) {
  auto image = std::make_unique<CSvgImage>();
  EXPECT_TRUE(image->Load(text, true)) << image->GetLastError();
  return image;
}

void ExpectViewBox(const CSvgPath& path, double x, double y, double w, double h) {
  EXPECT_DOUBLE_EQ(path.m_viewX, x);
  EXPECT_DOUBLE_EQ(path.m_viewY, y);
  EXPECT_DOUBLE_EQ(path.m_viewWidth, w);
  EXPECT_DOUBLE_EQ(path.m_viewHeight, h);
}

}  // namespace

// --- Reading ---------------------------------------------------------------

TEST(SvgImageLoad, ClassIsCreatableByName) {
  std::unique_ptr<wxObject> object(wxCreateDynamicObject("CSvgImage"));
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(CSvgImage)));
  EXPECT_TRUE(static_cast<CSvgImage*>(object.get())->IsEmpty());
}

TEST(SvgImageLoad, ViewBoxIsSharedByEveryOutline) {
  auto image = LoadText(R"(<svg viewBox="0 0 24 24"><path d="M0 0 L1 1"/><path d="M2 2 L3 3"/></svg>)");
  ASSERT_EQ(image->GetCount(), 2u);
  for (auto& path : image->m_paths) ExpectViewBox(*path, 0, 0, 24, 24);
  EXPECT_EQ(image->m_paths[1]->m_values, (std::vector<double>{2, 2, 3, 3}));
}

TEST(SvgImageLoad, ViewBoxFieldsAreSplitAtSingleSpaces) {
  struct Case {
    const char* viewBox;
    double x, y, w, h;
  } cases[] = {
      {"0,0,24,24", 0, 0, 0, 0},    // commas do not separate
      {"0  0 24 24", 0, 0, 0, 24},  // an empty field reads as 0 and shifts the rest
      {"-5 2.5 10 20", -5, 2.5, 10, 20}, {"1 2 3", 1, 2, 3, 0}, {"", 0, 0, 0, 0},
      {"x y 10px 1e1", 0, 0, 10, 10},  // leading numbers only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewBox);
    auto image = LoadText(wxString::Format(R"(<svg viewBox="%s"><path d="M0 0 L1 1"/></svg>)", c.viewBox));
    ASSERT_EQ(image->GetCount(), 1u);
    ExpectViewBox(*image->m_paths[0], c.x, c.y, c.w, c.h);
  }
}

TEST(SvgImageLoad, OnlyDirectPathPolygonAndRectChildrenAreRead) {
  auto image = std::make_unique<CSvgImage>();
  ASSERT_TRUE(image->Load(loomtest::DataPath("imaging/svgimage/group.svg"), false));
  // The group's path is not read; the upper-case PATH with D is.
  ASSERT_EQ(image->GetCount(), 1u);
  EXPECT_EQ(image->m_paths[0]->m_values.size(), 5u);  // M 0 0, H 5, V 5, H 0
  EXPECT_DOUBLE_EQ(image->m_paths[0]->m_values[2], 5);

  ASSERT_TRUE(image->Load(loomtest::DataPath("imaging/svgimage/shapes.svg"), false));
  // Appended: rect, polygon and path (not the circle).
  ASSERT_EQ(image->GetCount(), 4u);
  EXPECT_DOUBLE_EQ(image->m_paths[3]->m_opacity, 0.5);
  ExpectViewBox(*image->m_paths[3], 0, 0, 24, 12);
}

TEST(SvgImageLoad, PolygonAndRectBecomePathData) {
  EXPECT_EQ(SvgPolygonPathData("0,0 10,0 10,10"), "M 0,0 10,0 10,10Z");
  EXPECT_EQ(SvgRectPathData("10", "20", "30", "40"), "M 10,20 40,20 40,60 10,60 Z");
  EXPECT_EQ(SvgRectPathData("1.5", "2", "3.25", "4"), "M 1.5,2 4.75,2 4.75,6 1.5,6 Z");
  // x and y stay as written; computed corners have at most two decimals.
  EXPECT_EQ(SvgRectPathData("1.000", " 2", "0.333", "1"), "M 1.000, 2 1.33, 2 1.33,3 1.000,3 Z");

  auto image = LoadText(
      R"(<svg><polygon points="0,0 10,0 10,10"/><rect x="1.5" y="2" width="3.25" height="4"/></svg>)");
  ASSERT_EQ(image->GetCount(), 2u);
  EXPECT_EQ(image->m_paths[0]->m_values, (std::vector<double>{0, 0, 10, 0, 10, 10}));
  EXPECT_EQ(image->m_paths[0]->m_commands.back(), kSvgClose);
  EXPECT_EQ(image->m_paths[1]->m_values, (std::vector<double>{1.5, 2, 4.75, 2, 4.75, 6, 1.5, 6}));
}

TEST(SvgImageLoad, ElementOpacity) {
  struct Case {
    const char* style;
    const char* opacity;
    double expected;
  } cases[] = {
      {"opacity:0.5", "", 0.5},
      {"opacity:0.5;", "", 0.5},
      {"fill:red;opacity:0.5", "", 0},  // the style text left over does not start with a number
      {"fill:red", "0.3", 0.3},
      {"", "", 1},
      {"", "abc", 0},
      {"Opacity:0.2", "0.7", 0.7},  // the search in the style respects case
      {"opacity:0.25", "0.9", 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("style '%s' opacity '%s'", c.style, c.opacity));
    EXPECT_DOUBLE_EQ(SvgElementOpacity(c.style, c.opacity), c.expected);
  }
  auto image =
      LoadText(R"(<svg><path d="M0 0 L1 1" style="opacity:0.5"/><path d="M0 0 L1 1" OPACITY="0.3"/></svg>)");
  ASSERT_EQ(image->GetCount(), 2u);
  EXPECT_DOUBLE_EQ(image->m_paths[0]->m_opacity, 0.5);
  EXPECT_DOUBLE_EQ(image->m_paths[1]->m_opacity, 0.3);
}

TEST(SvgImageLoad, NumbersIgnoreTheLocale) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {{" 12.5px", 12.5}, {"abc", 0}, {"", 0}, {"+3", 3}, {"-.5", -0.5}, {"1e2", 100}, {"2,5", 2}};
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  const std::string savedName = saved ? saved : "C";
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    if (!std::setlocale(LC_NUMERIC, locale)) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(wxString::Format("%s in %s", c.text, locale));
      EXPECT_DOUBLE_EQ(SvgLeadingNumber(c.text), c.expected);
    }
  }
  std::setlocale(LC_NUMERIC, savedName.c_str());
}

TEST(SvgImageLoad, DamagedDocumentsFailCleanly) {
  for (const char* name : {"truncated.svg", "binary.svg", "missing.svg"}) {
    SCOPED_TRACE(name);
    CSvgImage image;
    EXPECT_FALSE(image.Load(loomtest::DataPath(wxString("imaging/svgimage/") + name), false));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_FALSE(image.GetLastError().empty());
  }
  for (const char* text : {"", "not xml at all", "<svg><path d=\"M0 0 L1 1\"/>", "<svg><g></svg>"}) {
    SCOPED_TRACE(text);
    CSvgImage image;
    EXPECT_FALSE(image.Load(text, true));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_FALSE(image.GetLastError().empty());
  }
  // A failed load keeps what an earlier one brought.
  CSvgImage image;
  ASSERT_TRUE(image.Load(R"(<svg><path d="M0 0 L1 1"/></svg>)", true));
  EXPECT_FALSE(image.Load("<svg><path", true));
  EXPECT_EQ(image.GetCount(), 1u);
}

TEST(SvgImageLoad, PathDataErrorsKeepTheReadSegmentsAndLoadingGoesOn) {
  ReportCatcher reports;
  CSvgImage image;
  ASSERT_TRUE(image.Load(loomtest::DataPath("imaging/svgimage/badpath.svg"), false));
  ASSERT_EQ(image.GetCount(), 4u);
  ASSERT_EQ(reports.messages.size(), 2u);  // the bad path and the rect without x
  EXPECT_EQ(image.m_paths[1]->m_values, (std::vector<double>{1, 1, 2, 2}));
  EXPECT_TRUE(reports.messages[1].Contains("expected x coordinate")) << reports.messages[1];
  EXPECT_TRUE(image.m_paths[2]->m_commands.empty());
  EXPECT_EQ(image.m_paths[3]->m_values.size(), 5u);
}

// --- Painting --------------------------------------------------------------

namespace {
// A square over the top-left quarter of a 24 x 24 view box.
const char* kQuarter = R"(<svg viewBox="0 0 24 24"><path d="M0 0 H12 V12 H0 Z"/></svg>)";
}  // namespace

TEST(SvgImageDraw, ViewBoxIsStretchedToTheRectangle) {
  auto image = LoadText(kQuarter);
  Canvas canvas(140, 90);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 10, 20, 100, 50, *wxRED, false, false, 0, false, 0, wxColour(), "", 0);
  });
  // translate (10, 20), scale (100/24, 50/24): the square covers x 10..59, y 20..44.
  EXPECT_EQ(canvas.CoveredBounds(), wxRect(10, 20, 50, 25));
  EXPECT_EQ(canvas.At(10, 20), kRed);
  EXPECT_EQ(canvas.At(59, 44), kRed);
  EXPECT_EQ(canvas.At(60, 30), kClear);
  EXPECT_EQ(canvas.At(30, 45), kClear);
}

TEST(SvgImageDraw, MirrorFlags) {
  struct Case {
    bool h, v;
    wxRect expected;
  } cases[] = {
      {true, false, wxRect(60, 20, 50, 25)},  // translate (100, 0), scale (-1, 1)
      {false, true, wxRect(10, 45, 50, 25)},
      {true, true, wxRect(60, 45, 50, 25)},
  };
  auto image = LoadText(kQuarter);
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("h %d v %d", c.h, c.v));
    Canvas canvas(140, 90);
    canvas.Paint([&](wxGraphicsContext& gc) {
      image->Draw(gc, 10, 20, 100, 50, *wxRED, c.h, c.v, 0, false, 0, wxColour(), "", 0);
    });
    EXPECT_EQ(canvas.CoveredBounds(), c.expected);
  }
}

TEST(SvgImageDraw, RotationTurnsTheOutlineAboutItsOrigin) {
  // With angle 90 the scale is (50/24, 100/24) and the outline turns to the
  // left of the rectangle's x; callers place the rectangle accordingly.
  auto image = LoadText(kQuarter);
  struct Case {
    int angle;
    bool h, v;
    wxRect expected;
  } cases[] = {
      {90, false, false, wxRect(75, 120, 25, 50)},  // x 100 - 12*50/24 .. 100, y 120 .. 120 + 12*100/24
      {-90, false, false, wxRect(100, 70, 25, 50)}, {90, true, false, wxRect(75, 170, 25, 50)},
      {90, false, true, wxRect(50, 120, 25, 50)},   {-90, true, true, wxRect(125, 20, 25, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("angle %d h %d v %d", c.angle, c.h, c.v));
    Canvas canvas(300, 300);
    canvas.Paint([&](wxGraphicsContext& gc) {
      image->Draw(gc, 100, 120, 100, 50, *wxRED, c.h, c.v, c.angle, false, 0, wxColour(), "", 0);
    });
    EXPECT_EQ(canvas.CoveredBounds(), c.expected);
  }
}

TEST(SvgImageDraw, OpacityBecomesTheAlphaOfTheColour) {
  EXPECT_EQ(SvgOpacityColour(wxColour(255, 0, 0, 255), 0.5).Alpha(), 127);
  EXPECT_EQ(SvgOpacityColour(wxColour(1, 2, 3, 40), 1.0), wxColour(1, 2, 3, 40));
  EXPECT_EQ(SvgOpacityColour(wxColour(1, 2, 3, 40), 2.0).Alpha(), 254);  // 510 & 0xFF
  EXPECT_EQ(SvgOpacityColour(wxColour(1, 2, 3), -0.01).Alpha(), 254);    // -2 as a byte
  EXPECT_EQ(SvgOpacityColour(wxColour(1, 2, 3), 1e300).Alpha(), 0);
  EXPECT_EQ(SvgOpacityColour(wxColour(1, 2, 3), NAN).Alpha(), 0);

  auto image =
      LoadText(R"(<svg viewBox="0 0 4 4"><rect x="0" y="0" width="4" height="4" opacity="0.5"/></svg>)");
  Canvas canvas(8, 8);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 0, 0, 4, 4, wxColour(255, 0, 0, 255), false, false, 0, false, 0, wxColour(), "", 0);
  });
  const Pixel p = canvas.At(1, 1);
  EXPECT_EQ(p.a, 127);
  EXPECT_EQ(p.r, 255);  // unpremultiplied again
  EXPECT_EQ(canvas.At(5, 5), kClear);
}

TEST(SvgImageDraw, EmptyViewBoxStretchesEachOutlineOnItsOwn) {
  // No usable view box: each outline's bounding box becomes its view box at
  // the first drawing, so both small squares fill the whole rectangle.
  auto image = LoadText(
      R"(<svg viewBox="0,0,24,24"><path d="M2 2 H4 V4 H2 Z"/><path d="M10 10 H20 V30 H10 Z"/></svg>)");
  Canvas canvas(60, 60);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 10, 10, 40, 20, *wxRED, false, false, 0, false, 0, wxColour(), "", 0);
  });
  EXPECT_EQ(canvas.CoveredBounds(), wxRect(10, 10, 40, 20));
  ExpectViewBox(*image->m_paths[0], 2, 2, 2, 2);
  ExpectViewBox(*image->m_paths[1], 10, 10, 10, 20);
}

TEST(SvgImageDraw, OutlineOnlyStrokesWithoutFilling) {
  auto image = LoadText(R"(<svg viewBox="0 0 20 20"><rect x="2.5" y="2.5" width="15" height="15"/></svg>)");
  Canvas canvas(20, 20);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 0, 0, 20, 20, *wxBLUE, false, false, 0, true, 0, wxColour(), "", 0);
  });
  EXPECT_EQ(canvas.At(10, 10), kClear);
  EXPECT_EQ(canvas.At(2, 10).b, 255);
  EXPECT_EQ(canvas.At(2, 10).a, 255);
  EXPECT_EQ(canvas.At(0, 0), kClear);
}

TEST(SvgImageDraw, TwoDocumentsInOneImageDrawBoth) {
  CSvgImage image;
  ASSERT_TRUE(image.Load(R"(<svg viewBox="0 0 10 10"><rect x="0" y="0" width="5" height="5"/></svg>)", true));
  EXPECT_FALSE(image.Load(loomtest::DataPath("imaging/svgimage/missing.svg"), false));
  ASSERT_TRUE(image.Load(R"(<svg viewBox="0 0 10 10"><rect x="5" y="5" width="5" height="5"/></svg>)", true));
  Canvas canvas(10, 10);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image.Draw(gc, 0, 0, 10, 10, *wxRED, false, false, 0, false, 7, wxColour(), "", 0);
  });
  EXPECT_EQ(canvas.At(1, 1), kRed);
  EXPECT_EQ(canvas.At(8, 8), kRed);
  EXPECT_EQ(canvas.At(8, 1), kClear);
  EXPECT_EQ(canvas.Covered(), 50);
}

TEST(SvgImageDraw, EmptyRectangleDrawsNothingAndLeavesTheContextUsable) {
  auto image = LoadText(kQuarter);
  Canvas canvas(20, 20);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 0, 0, 0, 10, *wxRED, false, false, 0, false, 0, wxColour(), "", 0);
    image->Draw(gc, 0, 0, 10, 0, *wxRED, true, true, 90, false, 1, *wxBLUE, "", 0);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxGREEN_BRUSH);
    gc.DrawRectangle(15, 15, 2, 2);
  });
  EXPECT_EQ(canvas.Covered(), 4);
  EXPECT_EQ(canvas.At(15, 15).g, 255);
}

TEST(SvgImageDraw, BuiltInLinearGradients) {
  // The gradient box is given in the units of the view box (scale 1 here).
  auto image = LoadText(R"(<svg viewBox="0 0 100 100"><rect x="0" y="0" width="100" height="100"/></svg>)");
  const Pixel kBlue{0, 0, 255, 255};
  struct Case {
    int style;
    Pixel topLeft, bottomRight;  // the colour each corner comes near
  } cases[] = {
      {4, kRed, kBlue},  // top to bottom, first to second
      {0, kBlue, kRed},  // top to bottom, second to first
      {6, kRed, kBlue}, {2, kBlue, kRed}, {1, kRed, kBlue}, {5, kBlue, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Canvas canvas(100, 100);
    canvas.Paint([&](wxGraphicsContext& gc) {
      image->Draw(gc, 0, 0, 100, 100, *wxRED, false, false, 0, false, 1, *wxBLUE, "", c.style);
    });
    const Pixel a = canvas.At(1, 1), b = canvas.At(98, 98);
    EXPECT_GT(c.topLeft.r ? a.r : a.b, 240) << a;
    EXPECT_GT(c.bottomRight.r ? b.r : b.b, 240) << b;
    EXPECT_EQ(a.a, 255);
  }
  // Diagonal 3 runs from the bottom-left (second colour) to the top-right.
  Canvas canvas(100, 100);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 0, 0, 100, 100, *wxRED, false, false, 0, false, 1, *wxBLUE, "", 3);
  });
  EXPECT_GT(canvas.At(1, 98).b, 240);
  EXPECT_GT(canvas.At(98, 1).r, 240);
}

namespace {
struct BrushCall {
  int calls = 0;
  int style = -1;
  wxRect box;
  wxColour first, second;
  const CGradientColor* gradient = nullptr;
  int mode = -1;
} g_brushCall;

wxGraphicsBrush RecordingMaker(wxGraphicsContext& gc, const wxColour& c1, const wxColour& c2, int style,
                               const CGradientColor* gradient, const wxRect& box, const wxGraphicsPath&,
                               int mode) {
  g_brushCall.calls++;
  g_brushCall.style = style;
  g_brushCall.box = box;
  g_brushCall.first = c1;
  g_brushCall.second = c2;
  g_brushCall.gradient = gradient;
  g_brushCall.mode = mode;
  if (style == 99) return wxGraphicsBrush();  // "cannot be made"
  return gc.CreateBrush(*wxGREEN_BRUSH);
}
}  // namespace

TEST(SvgImageDraw, SavedGradientTurnsWithTheDrawing) {
  CGradientColor saved;
  saved.m_name = "Sunset";
  saved.AddColor(wxColour(10, 20, 30), 255, 0, 0, 0);
  saved.AddColor(wxColour(1, 1, 1), 255, 0, 0.5, 0);
  saved.AddColor(wxColour(40, 50, 60), 255, 0, 1, 0);
  auto& gradients = LoomApp().Gradients();
  const auto savedList = gradients;
  gradients = {saved};
  ImagingHooks().gradientBrushMaker = &RecordingMaker;

  auto image =
      LoadText(R"(<svg viewBox="0 0 10 10"><rect x="0" y="0" width="10" height="10" opacity="0.5"/></svg>)");
  struct Case {
    int angle, style, expectedStyle;
    wxRect box;
  } cases[] = {
      {90, 0, 6, wxRect(0, 0, 30, 80)},  {90, 4, 2, wxRect(0, 0, 30, 80)}, {-90, 0, 2, wxRect(0, 0, 30, 80)},
      {-90, 6, 0, wxRect(0, 0, 30, 80)}, {90, 1, 1, wxRect(0, 0, 30, 80)}, {0, 0, 0, wxRect(0, 0, 80, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("angle %d style %d", c.angle, c.style));
    g_brushCall = {};
    Canvas canvas(200, 200);
    canvas.Paint([&](wxGraphicsContext& gc) {
      image->Draw(gc, 100, 100, 80, 30, *wxRED, false, false, c.angle, false, 2, *wxBLUE, "Sunset", c.style);
    });
    EXPECT_EQ(g_brushCall.calls, 1);
    EXPECT_EQ(g_brushCall.style, c.expectedStyle);
    EXPECT_EQ(g_brushCall.box, c.box);
    EXPECT_EQ(g_brushCall.mode, 0);
    ASSERT_EQ(g_brushCall.gradient, &gradients[0]);
    // First and last stop, with the element's opacity.
    EXPECT_EQ(g_brushCall.first, wxColour(10, 20, 30, 127));
    EXPECT_EQ(g_brushCall.second, wxColour(40, 50, 60, 127));
    EXPECT_GT(canvas.Covered(), 0);
  }

  // A two-colour gradient passes the given colours; a brush that cannot be
  // made paints nothing.
  g_brushCall = {};
  Canvas canvas(200, 200);
  canvas.Paint([&](wxGraphicsContext& gc) {
    image->Draw(gc, 0, 0, 80, 30, *wxRED, false, false, 0, false, 1, *wxBLUE, "", 99);
  });
  EXPECT_EQ(g_brushCall.gradient, nullptr);
  EXPECT_EQ(g_brushCall.first, wxColour(255, 0, 0, 127));
  EXPECT_EQ(g_brushCall.second, wxColour(0, 0, 255, 127));
  EXPECT_EQ(canvas.Covered(), 0);

  ImagingHooks().gradientBrushMaker = nullptr;
  gradients = savedList;
}

TEST(SvgImageDraw, HostileNumbersPaintNothingHarmful) {
  // Degenerate and enormous view boxes and coordinates must neither crash nor
  // spoil the context for the drawing that follows.
  const char* texts[] = {
      R"(<svg viewBox="0 0 inf 10"><path d="M0 0 H1 V1 Z"/></svg>)",
      R"(<svg viewBox="nan 0 10 10"><path d="M0 0 H1 V1 Z"/></svg>)",
      R"(<svg viewBox="0 0 1e-320 1e308"><path d="M0 0 H1 V1 Z"/></svg>)",
      R"(<svg viewBox="0 0 1e308 1e308"><path d="M0 0 H1 V1 Z"/></svg>)",
      R"(<svg viewBox="1e308 -1e308 1e-300 1e-300"><path d="M0 0 H1 V1 Z"/></svg>)",
      R"(<svg viewBox="0 0 10 10"><path d="M0 0 H1.0e300 V1.0e300 Z" opacity="1e400"/></svg>)",
      R"(<svg viewBox="0 0 -10 -10"><path d="M0 0 H-5 V-5 Z"/></svg>)",
      R"(<svg><path d="M5 5 L5 5"/><path d=""/></svg>)",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ReportCatcher quiet;
    CSvgImage image;
    ASSERT_TRUE(image.Load(text, true));
    Canvas canvas(20, 20);
    canvas.Paint([&](wxGraphicsContext& gc) {
      for (int angle : {0, 90, -90})
        for (int kind : {0, 1, 2})
          image.Draw(gc, 0, 0, 10, 10, *wxRED, angle != 0, true, angle, kind == 0, kind, *wxBLUE, "none", 3);
      gc.SetPen(*wxTRANSPARENT_PEN);  // the drawing leaves its own pen set
      gc.SetBrush(*wxGREEN_BRUSH);
      gc.DrawRectangle(15, 15, 2, 2);
    });
    EXPECT_EQ(canvas.At(16, 16).g, 255);
  }
}
