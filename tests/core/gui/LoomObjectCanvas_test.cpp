// Canvas drawing support, painted into real bitmaps: name tags, built-in
// pictures, the memo of an image that failed to load, gradient stops,
// background caches and the drawing of image files (web addresses fetched
// from a server on 127.0.0.1, never waited for). Also the storing of a new
// rectangle through a view that has a window.
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"
#include "util/GradientColor.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <atomic>
#include <chrono>
#include <thread>

using loomtest::TempDir;

namespace {

// A canvas of the size, filled with the colour.
wxBitmap Canvas(int width, int height, const wxColour& fill) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), fill.Red(), fill.Green(), fill.Blue());
  return wxBitmap(image);
}

wxColour PixelAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A 30 x 20 picture whose every pixel is distinct: red = 8 x, green = 12 y.
wxImage TestPicture() {
  wxImage image(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      image.SetRGB(x, y, static_cast<unsigned char>(8 * x), static_cast<unsigned char>(12 * y), 77);
  return image;
}

std::atomic<int> g_arrivals{0};
void CountArrival() { ++g_arrivals; }

// Runs the event loop until the image address is no longer being fetched.
wxString WaitForFetch(const wxString& url) {
  for (int i = 0; i < 800; ++i) {
    bool pending = false;
    const wxString path = CLoomObject::GetPaintImagePath(url, &pending);
    if (!pending) return path;
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return "still pending";
}

}  // namespace

TEST(ObjectCanvas, NameTagsNeverExceedTheRectangle) {
  CLoomObject o;
  o.SetName("Text1");
  wxBitmap bitmap = Canvas(300, 100, *wxBLACK);
  wxMemoryDC dc(bitmap);
  o.DrawNameTag(dc, wxRect(10, 10, 200, 3), wxColour(255, 0, 0));
  // The text colour and transparent background stay selected.
  EXPECT_EQ(dc.GetTextForeground(), wxColour(255, 255, 255));
  EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
  const wxSize text = dc.GetTextExtent("Text1");
  o.DrawNameTag(dc, wxRect(10, 50, 200, 40), wxColour(255, 0, 0));
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  // Red pixels only inside the boxes: 3 rows high for the first tag, text
  // height + 2 for the second; both text width + 2 wide.
  int redFirst = 0, redSecond = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      if (PixelAt(image, x, y) != wxColour(255, 0, 0)) continue;
      const bool inFirst = x >= 11 && x < 11 + text.x + 2 && y >= 11 && y < 14;
      const bool inSecond = x >= 11 && x < 11 + text.x + 2 && y >= 51 && y < 51 + text.y + 2;
      EXPECT_TRUE(inFirst || inSecond) << x << "," << y;
      redFirst += inFirst;
      redSecond += inSecond;
    }
  EXPECT_GT(redFirst, 0);
  EXPECT_GT(redSecond, (text.x + 2) * (text.y + 2) / 2);
  // The box's own corners are red; the first row below it is not.
  EXPECT_EQ(PixelAt(image, 11, 51), wxColour(255, 0, 0));
  EXPECT_EQ(PixelAt(image, 11 + text.x + 1, 51 + text.y + 1), wxColour(255, 0, 0));
  EXPECT_NE(PixelAt(image, 11, 51 + text.y + 2), wxColour(255, 0, 0));
}

TEST(ObjectCanvas, BuiltInPicturesAndTheirMask) {
  static const char* const kPicture[] = {"4 3 2 1", ". c #FF00FF", "# c #102030", ".##.", "####", ".##."};
  CLoomObject o;
  o.SetBitmap(kPicture, wxColour(255, 0, 255));
  ASSERT_NE(o.m_cacheBitmap, nullptr);
  EXPECT_EQ(o.m_bitmapWidth, 4);
  EXPECT_EQ(o.m_bitmapHeight, 3);
  EXPECT_NE(o.m_cacheBitmap->GetMask(), nullptr);
  o.SetBitmap(kPicture, wxColour(255, 255, 255));
  EXPECT_EQ(o.m_cacheBitmap->GetMask(), nullptr);

  o.m_cachedBitmap = std::make_unique<wxBitmap>(4, 4);
  o.ClearCachedBitmap();
  EXPECT_EQ(o.m_cachedBitmap, nullptr);
}

TEST(ObjectCanvas, AFailedImageIsNotTriedAgainUntilAnotherLoads) {
  TempDir dir;
  CLoomObject o;
  wxBitmap bitmap;
  EXPECT_FALSE(o.UpdateCachedImage(bitmap, ""));
  EXPECT_FALSE(o.UpdateCachedImage(bitmap, dir.File("photo.WEBP")));
  EXPECT_TRUE(o.m_failedImageFile.empty());  // unsupported types are not remembered

  const wxString a = dir.File("a.png");
  EXPECT_FALSE(o.UpdateCachedImage(bitmap, a));
  EXPECT_EQ(o.m_failedImageFile, a);
  // The file appears, but the memo keeps it from being tried.
  ASSERT_TRUE(TestPicture().SaveFile(a, wxBITMAP_TYPE_PNG));
  EXPECT_FALSE(o.UpdateCachedImage(bitmap, a));
  EXPECT_FALSE(bitmap.IsOk());

  const wxString b = dir.File("b.PNG");
  ASSERT_TRUE(TestPicture().SaveFile(b, wxBITMAP_TYPE_PNG));
  EXPECT_TRUE(o.UpdateCachedImage(bitmap, b));
  EXPECT_TRUE(o.m_failedImageFile.empty());
  EXPECT_TRUE(o.UpdateCachedImage(bitmap, a));
  EXPECT_EQ(bitmap.GetWidth(), 30);
}

TEST(ObjectCanvas, AlignmentFlagsColoursAndGradientStops) {
  EXPECT_EQ(CLoomObject::ToWxAlignment(1), 256);
  EXPECT_EQ(CLoomObject::ToWxAlignment(2), 512);
  EXPECT_EQ(CLoomObject::ToWxAlignment(3), 0);
  EXPECT_EQ(CLoomObject::ToWxAlignment(0), 0);
  EXPECT_EQ(CLoomObject::ToWxAlignment(-1), 0);

  const wxColour half(10, 20, 30, 128);
  EXPECT_EQ(CLoomObject::ColourWithAlpha(half, 255).Alpha(), 128);
  EXPECT_EQ(CLoomObject::ColourWithAlpha(half, 40), wxColour(10, 20, 30, 40));

  CGradientColor two;
  two.AddColor(wxColour(255, 0, 0, 100), 255, 0, 0.0, 0.0);
  two.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
  wxGraphicsGradientStops stops;
  CLoomObject::FillGradientStops(stops, two, false, 255);
  ASSERT_EQ(stops.GetCount(), 2u);  // start and end only
  EXPECT_EQ(stops.GetStartColour(), wxColour(255, 0, 0, 100));
  EXPECT_EQ(stops.GetEndColour(), wxColour(0, 0, 255));

  CGradientColor three;
  three.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
  three.AddColor(wxColour(0, 255, 0), 255, 0, 0.25, 0.0);
  three.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
  wxGraphicsGradientStops forward, backward;
  CLoomObject::FillGradientStops(forward, three, false, 50);
  CLoomObject::FillGradientStops(backward, three, true, 50);
  ASSERT_EQ(forward.GetCount(), 3u);
  ASSERT_EQ(backward.GetCount(), 3u);
  EXPECT_EQ(forward.GetStartColour(), wxColour(255, 0, 0, 50));
  EXPECT_EQ(forward.Item(1).GetColour(), wxColour(0, 255, 0, 50));
  EXPECT_FLOAT_EQ(forward.Item(1).GetPosition(), 0.25f);
  EXPECT_EQ(backward.GetStartColour(), wxColour(0, 0, 255, 50));
  EXPECT_EQ(backward.GetEndColour(), wxColour(255, 0, 0, 50));
  EXPECT_FLOAT_EQ(backward.Item(1).GetPosition(), 0.75f);
}

TEST(ObjectCanvas, BackgroundCachesStartTransparent) {
  CLoomObject::BackgroundCache cache;
  CLoomObject::ResetBackgroundCache(cache, wxRect(5, 6, 20, 10), "bg.png", 1, 2, 3, "cover");
  ASSERT_NE(cache.bitmap, nullptr);
  const double scale = cache.bitmap->GetScaleFactor();
  EXPECT_EQ(cache.bitmap->GetWidth(), int(20 * scale));
  const wxImage image = cache.bitmap->ConvertToImage();
  ASSERT_TRUE(image.HasAlpha());
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) ASSERT_EQ(image.GetAlpha(x, y), 0) << x << "," << y;
  EXPECT_EQ(cache.rect, wxRect(5, 6, 20, 10));
  EXPECT_EQ(cache.fileName, "bg.png");
  EXPECT_EQ(cache.values[2], 3);
  EXPECT_EQ(cache.text, "cover");
  // An empty rectangle keeps the key but makes no bitmap.
  CLoomObject::ResetBackgroundCache(cache, wxRect(0, 0, 0, 10), "", 0, 0, 0, "");
  EXPECT_EQ(cache.bitmap, nullptr);
}

TEST(ObjectCanvas, DrawImageFileCopiesFromTheBitmapOrigin) {
  TempDir dir;
  const wxString file = dir.File("pic.png");
  ASSERT_TRUE(TestPicture().SaveFile(file, wxBITMAP_TYPE_PNG));
  CLoomObject o;
  wxImage image;
  wxBitmap* bitmap = nullptr;
  const wxColour blue(0, 0, 255);
  wxBitmap canvas = Canvas(100, 100, blue);
  {
    wxMemoryDC dc(canvas);
    o.DrawImageFile(dc, wxRect(10, 10, 20, 15), image, bitmap, file);
  }
  ASSERT_TRUE(image.IsOk());
  ASSERT_NE(bitmap, nullptr);
  wxImage drawn = canvas.ConvertToImage();
  EXPECT_EQ(PixelAt(drawn, 10, 10), wxColour(0, 0, 77));
  EXPECT_EQ(PixelAt(drawn, 29, 24), wxColour(8 * 19, 12 * 14, 77));
  EXPECT_EQ(PixelAt(drawn, 30, 10), blue);
  EXPECT_EQ(PixelAt(drawn, 10, 25), blue);

  // A rectangle larger than the picture: only the picture is copied.
  canvas = Canvas(100, 100, blue);
  {
    wxMemoryDC dc(canvas);
    o.DrawImageFile(dc, wxRect(50, 50, 45, 45), image, bitmap, file);
  }
  drawn = canvas.ConvertToImage();
  EXPECT_EQ(PixelAt(drawn, 79, 69), wxColour(8 * 29, 12 * 19, 77));
  EXPECT_EQ(PixelAt(drawn, 80, 60), blue);
  EXPECT_EQ(PixelAt(drawn, 60, 70), blue);
  delete bitmap;
  bitmap = nullptr;

  // A missing or broken file draws nothing and leaves the cache empty.
  wxImage none;
  ASSERT_TRUE(loomtest::WriteText(dir.File("broken.png"), "not a picture"));
  for (const wxString& bad : {dir.File("missing.png"), dir.File("broken.png")}) {
    canvas = Canvas(40, 40, blue);
    {
      wxMemoryDC dc(canvas);
      o.DrawImageFile(dc, wxRect(0, 0, 40, 40), none, bitmap, bad);
    }
    EXPECT_FALSE(none.IsOk());
    EXPECT_EQ(bitmap, nullptr);
    EXPECT_EQ(PixelAt(canvas.ConvertToImage(), 5, 5), blue);
  }

  // A picture with a mask but no alpha channel gets one.
  const wxString masked = dir.File("masked.xpm");
  ASSERT_TRUE(
      loomtest::WriteText(masked,
                          "/* XPM */\nstatic const char* m[] = {\"2 1 2 1\", \". c None\", \"# c #FF0000\", "
                          "\".#\"};\n"));
  wxImage maskImage;
  canvas = Canvas(10, 10, blue);
  {
    wxMemoryDC dc(canvas);
    o.DrawImageFile(dc, wxRect(0, 0, 2, 1), maskImage, bitmap, masked);
  }
  ASSERT_TRUE(maskImage.IsOk());
  EXPECT_TRUE(maskImage.HasAlpha());
  delete bitmap;
}

TEST(ObjectCanvas, WebImagesAreFetchedOnceWithoutWaiting) {
  for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
    unsetenv(v);
  LOOM_REQUIRE_TOOL("python3");
  TempDir dir;
  ASSERT_TRUE(wxMkdir(dir.File("root")));
  ASSERT_TRUE(TestPicture().SaveFile(dir.File("root") + "/pic.png", wxBITMAP_TYPE_PNG));
  loomtest::ServerProcess server;
  const std::string script = std::string(LOOM_SOURCE_DIR) + "/tests/support/servers/web_server.py";
  const std::string portFile = std::string(dir.File("port").fn_str());
  ASSERT_TRUE(server.Start(
      {"python3", script, "--root", std::string(dir.File("root").fn_str()), "--port-file", portFile},
      std::string(dir.File("log").fn_str())));
  int port = -1;
  for (int i = 0; i < 400 && port < 0; ++i) {
    const std::string text = loomtest::ReadText(wxString::FromUTF8(portFile));
    if (!text.empty())
      port = std::stoi(text);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_GT(port, 0);
  ASSERT_TRUE(server.WaitForPort(port));
  const wxString base = wxString::Format("http://127.0.0.1:%d", port);

  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomObject* o = item->GetPage()->AddObject(std::make_unique<CLoomObject>(wxRect(0, 0, 40, 40)));
  CoreHooks().imageArrivedHandler = &CountArrival;
  g_arrivals = 0;

  // The first paint starts the fetch and draws the placeholder at once.
  const wxString url = base + "/files/pic.png";
  wxImage image;
  wxBitmap* bitmap = nullptr;
  wxBitmap canvas = Canvas(60, 60, *wxBLUE);
  {
    wxMemoryDC dc(canvas);
    o->DrawImageFile(dc, wxRect(5, 5, 30, 20), image, bitmap, url);
  }
  EXPECT_FALSE(image.IsOk());
  EXPECT_EQ(PixelAt(canvas.ConvertToImage(), 8, 20), wxColour(224, 224, 224));
  const wxString local = WaitForFetch(url);
  ASSERT_FALSE(local.empty());
  EXPECT_EQ(loomtest::ReadBytes(local), loomtest::ReadBytes(dir.File("root") + "/pic.png"));
  for (int i = 0; i < 100 && g_arrivals == 0; ++i) {
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(g_arrivals.load(), 1);
  {
    wxMemoryDC dc(canvas);
    o->DrawImageFile(dc, wxRect(5, 5, 30, 20), image, bitmap, url);
  }
  EXPECT_TRUE(image.IsOk());
  EXPECT_EQ(PixelAt(canvas.ConvertToImage(), 5 + 3, 5 + 2), wxColour(24, 24, 77));
  delete bitmap;
  bitmap = nullptr;

  // An address that cannot be fetched is tried once a session: the server
  // counts the requests of the endless redirect.
  const wxString loop = base + "/loop/0";
  wxImage none;
  {
    wxMemoryDC dc(canvas);
    o->DrawImageFile(dc, wxRect(0, 0, 10, 10), none, bitmap, loop);
  }
  EXPECT_EQ(WaitForFetch(loop), "");
  const std::string fetchHits =
      "python3 -c \"import urllib.request,sys;sys.stdout.write(urllib.request.urlopen('" +
      std::string((base + "/hits").mb_str()) + "').read().decode())\"";
  std::string before, after;
  ASSERT_EQ(loomtest::RunCommand(fetchHits, &before), 0);
  EXPECT_GE(std::stoi(before), 1);
  for (int i = 0; i < 3; ++i) {
    wxMemoryDC dc(canvas);
    o->DrawImageFile(dc, wxRect(0, 0, 10, 10), none, bitmap, loop);
  }
  EXPECT_FALSE(none.IsOk());
  EXPECT_EQ(WaitForFetch(loop), "");
  ASSERT_EQ(loomtest::RunCommand(fetchHits, &after), 0);
  EXPECT_EQ(after, before);

  // Painting never touched the document.
  EXPECT_FALSE(doc.IsModified());
  CoreHooks().imageArrivedHandler = nullptr;
}

namespace {
class CountingView : public CLoomView {
 public:
  int refreshes = 0, rectChanges = 0;
  void RefreshObject(CLoomObject*) override { ++refreshes; }
  void ObjectRectChanged() override { ++rectChanges; }
};
}  // namespace

TEST(ObjectCanvas, StoringARectangleThroughAViewWithAWindow) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomObject* o = item->GetPage()->AddObject(std::make_unique<CLoomObject>(wxRect(10, 10, 50, 50)));
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "canvas");
  CountingView view;
  view.SetFrame(frame);

  const wxRect rejected[] = {wxRect(10, 10, 1, 50), wxRect(10, 10, 50, 1), wxRect(10, 10, 50, 50),
                             wxRect(-1, 10, 50, 50), wxRect(10, -1, 50, 50)};
  for (const wxRect& r : rejected) {
    o->SetRect(r, &view);
    EXPECT_EQ(o->GetRect(), wxRect(10, 10, 50, 50));
  }
  EXPECT_EQ(view.refreshes, 0);
  EXPECT_FALSE(doc.IsModified());

  o->SetRect(wxRect(20, 30, 40, 45), &view);
  EXPECT_EQ(o->GetRect(), wxRect(20, 30, 40, 45));
  EXPECT_EQ(view.refreshes, 2);
  EXPECT_EQ(view.rectChanges, 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.m_layoutChanged);

  // A turned object may reach past the page's top-left corner.
  o->m_rotation = 30;
  o->SetRect(wxRect(-5, -5, 40, 45), &view);
  EXPECT_EQ(o->GetRect(), wxRect(-5, -5, 40, 45));

  // While refreshing is suppressed the rectangle is only stored.
  view.SuppressRefresh(true);
  o->SetRect(wxRect(1, 2, 30, 30), &view);
  EXPECT_EQ(o->GetRect(), wxRect(1, 2, 30, 30));
  EXPECT_EQ(view.refreshes, 4);
  EXPECT_EQ(o->GetHandleCursor(1).IsOk(), true);
  EXPECT_FALSE(o->GetHandleCursor(0).IsOk());
  view.SetFrame(nullptr);
  frame->Destroy();
}
