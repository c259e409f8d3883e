// Page previews and object backdrops drawn into real bitmaps, read back
// pixel by pixel.
#include "core/PagePreview.h"

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>

namespace {

// An object that paints its rectangle in one colour and counts its draws.
class CSolidObject : public CLoomObject {
 public:
  CSolidObject(const wxRect& rect, const wxColour& colour) : CLoomObject(rect), m_colour(colour) {}
  void Draw(wxDC& dc) override {
    ++draws;
    seenView = GetView();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_colour));
    dc.DrawRectangle(GetDrawRect());
  }
  int draws = 0;
  CLoomView* seenView = nullptr;

 private:
  wxColour m_colour;
};

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
  wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool Near(const wxColour& a, const wxColour& b) {
  return std::abs(a.Red() - b.Red()) < 8 && std::abs(a.Green() - b.Green()) < 8 &&
         std::abs(a.Blue() - b.Blue()) < 8;
}

struct Site {
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  CLoomPage* page = nullptr;
  Site(int w, int h) {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    page = item->GetPage();
    page->m_width = w;
    page->m_height = h;
    page->m_autoSize = false;
    page->m_backgroundColour = wxColour(0, 128, 0);
  }
  CSolidObject* Add(const wxRect& r, const wxColour& c) {
    return static_cast<CSolidObject*>(page->AddObject(std::make_unique<CSolidObject>(r, c)));
  }
};

}  // namespace

TEST(PagePreviewTest, NoPagesLeavesTheBitmapAlone) {
  CLoomDoc doc;
  wxBitmap out(3, 3);
  EXPECT_FALSE(DrawPagePreview(doc, out, 100, 100, nullptr, *wxBLUE));
  EXPECT_EQ(out.GetWidth(), 3);
}

TEST(PagePreviewTest, ScalesDownToFitAndNeverEnlarges) {
  Site site(1000, 2000);
  site.Add(wxRect(0, 0, 500, 2000), *wxRED);
  wxBitmap out;
  ASSERT_TRUE(DrawPagePreview(site.doc, out, 200, 200, nullptr, *wxBLUE));
  EXPECT_EQ(out.GetWidth(), 100);
  EXPECT_EQ(out.GetHeight(), 200);
  EXPECT_TRUE(Near(PixelAt(out, 20, 100), *wxRED));
  EXPECT_TRUE(Near(PixelAt(out, 80, 100), wxColour(0, 128, 0))) << "the page's background";

  Site small(50, 40);
  small.Add(wxRect(10, 10, 5, 5), *wxRED);
  ASSERT_TRUE(DrawPagePreview(small.doc, out, 200, 200, small.item, wxNullColour));
  EXPECT_EQ(out.GetWidth(), 50);
  EXPECT_EQ(out.GetHeight(), 40);
  EXPECT_EQ(PixelAt(out, 12, 12), *wxRED);
  EXPECT_EQ(PixelAt(out, 30, 30), *wxWHITE) << "null fill: objects on white";
}

TEST(PagePreviewTest, ObjectsDrawForATemporaryViewAndGetTheirOwnBack) {
  Site site(100, 100);
  CSolidObject* a = site.Add(wxRect(0, 0, 10, 10), *wxRED);
  wxBitmap out;
  ASSERT_TRUE(DrawPagePreview(site.doc, out, 100, 100, nullptr, wxNullColour));
  EXPECT_EQ(a->draws, 1);
  EXPECT_NE(a->seenView, nullptr);
  EXPECT_EQ(a->GetView(), nullptr);
}

TEST(PagePreviewTest, BackdropHoldsWhatLiesBelow) {
  Site site(200, 200);
  CSolidObject* below = site.Add(wxRect(0, 0, 60, 200), *wxRED);
  CSolidObject* self = site.Add(wxRect(20, 20, 80, 40), *wxBLACK);
  CSolidObject* above = site.Add(wxRect(60, 0, 140, 200), *wxBLUE);
  CSolidObject* hidden = site.Add(wxRect(0, 0, 200, 200), *wxCYAN);
  hidden->SetVisible(false);

  auto backdrop = [&](bool stop) {
    wxBitmap target(80, 40, 24);
    wxMemoryDC dc(target);
    DrawObjectBackdrop(dc, site.item, self, 80, 40, stop);
    dc.SelectObject(wxNullBitmap);
    return target;
  };
  wxBitmap stopped = backdrop(true);
  EXPECT_EQ(PixelAt(stopped, 10, 20), *wxRED);                       // page x 30
  EXPECT_TRUE(Near(PixelAt(stopped, 60, 20), wxColour(0, 128, 0)));  // page x 80: background
  EXPECT_EQ(self->draws, 0);
  EXPECT_EQ(above->draws, 0);

  wxBitmap all = backdrop(false);
  EXPECT_EQ(PixelAt(all, 10, 20), *wxRED);
  EXPECT_EQ(PixelAt(all, 60, 20), *wxBLUE);
  EXPECT_EQ(self->draws, 0) << "the object itself is never drawn";
  EXPECT_EQ(hidden->draws, 0);
  EXPECT_EQ(below->draws, 2);
}
