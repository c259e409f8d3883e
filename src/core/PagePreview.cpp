#include "core/PagePreview.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "util/Geometry.h"

namespace {

int RoundHalfAwayInt(double value) { return static_cast<int>(RoundHalfAway(value)); }

// Sizes beyond this are refused: a damaged page size must not ask for a
// bitmap of gigabytes.
constexpr int kMaxPreviewSide = 32768;

}  // namespace

bool DrawPagePreview(CLoomDoc& doc, wxBitmap& output, int maxWidth, int maxHeight, CLoomPageItem* item,
                     const wxColour& fill) {
  if (doc.GetItems().empty()) return false;
  if (!item) item = doc.GetItems().front().get();
  CLoomPage* page = item ? item->GetPage() : nullptr;
  if (!page) return false;

  wxSize size = page->GetPageSize();
  size.x = std::clamp(size.x, 1, kMaxPreviewSide);
  size.y = std::clamp(size.y, 1, kMaxPreviewSide);

  // A view of its own, so that objects draw for the preview and not for the
  // canvas the user sees; the bitmap keeps the page's size at 100 %.
  CLoomView view;
  view.SetPage(page);
  view.SuppressRefresh(true);

  wxBitmap bitmap(size.x, size.y, wxBITMAP_SCREEN_DEPTH);
  if (!bitmap.IsOk()) return false;
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fill.IsOk() ? page->GetEffectiveBackgroundColour() : *wxWHITE));
    dc.DrawRectangle(0, 0, size.x, size.y);
    for (size_t i = 0; i < page->GetObjectCount(); ++i) {
      CLoomObject* object = page->GetObject(i);
      CLoomView* previous = object->GetView();
      object->SetView(&view);
      object->Draw(dc);
      object->SetView(previous);
    }
    dc.SelectObject(wxNullBitmap);
  }

  const double fx = static_cast<double>(maxWidth) / bitmap.GetWidth();
  const double fy = static_cast<double>(maxHeight) / bitmap.GetHeight();
  if (fx < 1 || fy < 1) {
    const double f = std::min(fx, fy);
    const int w = std::max(1, RoundHalfAwayInt(bitmap.GetWidth() * f));
    const int h = std::max(1, RoundHalfAwayInt(bitmap.GetHeight() * f));
    output = ScaleBitmap(bitmap, w, h, fill.IsOk() ? fill : *wxWHITE);
  } else {
    output = bitmap;
  }
  return true;
}

void DrawObjectBackdrop(wxDC& target, CLoomPageItem* item, CLoomObject* object, int width, int height,
                        bool stopAtObject) {
  if (!item || !object || !item->GetPage()) return;
  CLoomPage* page = item->GetPage();
  const wxRect r = object->GetDrawRect();
  const long bw = static_cast<long>(r.x) + r.width + 1;
  const long bh = static_cast<long>(r.y) + r.height + 1;
  if (bw <= 0 || bh <= 0 || bw > kMaxPreviewSide || bh > kMaxPreviewSide) return;
  wxBitmap bitmap(static_cast<int>(bw), static_cast<int>(bh), 32);
  if (!bitmap.IsOk()) return;
  wxMemoryDC dc(bitmap);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(page->GetEffectiveBackgroundColour()));
  dc.DrawRectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());

  CLoomView* view = object->GetView();
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    CLoomObject* other = page->GetObject(i);
    if (other == object) {
      if (stopAtObject) break;
      continue;
    }
    if (!other->IsVisible() || other->GetParent()) continue;
    if (!other->GetView() && view) other->SetView(view);
    other->Draw(dc);
  }
  target.Blit(0, 0, width, height, &dc, r.x, r.y, wxCOPY);
  dc.SelectObject(wxNullBitmap);
}
