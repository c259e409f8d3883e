// CLoomObject geometry: the selection handles, the hit tests of the canvas and
// the page, resizing by a handle (turned objects included), storing a new
// rectangle, the turned bounds, the size modes, the room a box shadow needs
// and the colour seen behind an object.
//
// Rectangles have inclusive corners: the right edge is x + width - 1. A
// turned object turns about its centre, clockwise on screen for a positive
// angle, with the rounding of RotatePointAround; the handles, the body hit
// test, HitTest and DrawHandles all use that same outline so that what is
// drawn is what is hit.

#include "core/HitTestScope.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "util/LoomAppServices.h"
#include "util/Geometry.h"

#include <wx/brush.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Objects whose container question is being answered on this thread. A parent
// chain that runs in a circle (a damaged project) ends where it meets an
// object already on the walk instead of recursing without end.
class WalkGuard {
 public:
  explicit WalkGuard(std::vector<const CLoomObject*>& walk, const CLoomObject* object) : m_walk(walk) {
    m_walk.push_back(object);
  }
  ~WalkGuard() { m_walk.pop_back(); }
  WalkGuard(const WalkGuard&) = delete;
  WalkGuard& operator=(const WalkGuard&) = delete;
  static bool OnWalk(const std::vector<const CLoomObject*>& walk, const CLoomObject* object) {
    return std::find(walk.begin(), walk.end(), object) != walk.end();
  }

 private:
  std::vector<const CLoomObject*>& m_walk;
};

thread_local std::vector<const CLoomObject*> t_containerWalk;
// Counts the container walks cut short by a cycle of parents: an answer
// reached through such a cut depends on where the walk began.
thread_local unsigned t_containerWalkCuts = 0;
thread_local std::vector<const CLoomObject*> t_backgroundWalk;

// The rectangle spanned, inclusively, by two corner points in any order.
wxRect RectFromCorners(const wxPoint& a, const wxPoint& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return wxRect(x, y, std::abs(b.x - a.x) + 1, std::abs(b.y - a.y) + 1);
}

// The intersection rule of the hit tests: width at least 1 and height above 0.
bool Overlaps(const wxRect& a, const wxRect& b) {
  const wxRect both = a.Intersect(b);
  return both.width >= 1 && both.height > 0;
}

wxRect Normalized(wxRect rect) {
  NormalizeRect(rect);
  return rect;
}

// The bounding box of the points, inclusive.
wxRect BoxOf(const wxPoint* points, int count) {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (int i = 0; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxX = std::max(maxX, points[i].x);
    maxY = std::max(maxY, points[i].y);
  }
  return wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// True when the rectangle lies farther than `margin` pixels from every point
// of the object turned by any angle: a quick rejection before the exact tests
// (every point of the object, its handles 1 to 8 included, lies within half
// the diagonal, plus the rounding, of its centre).
bool FarFromObject(const CLoomObject& object, const wxRect& area, double margin) {
  const wxRect& r = object.GetRect();
  const wxPoint c = object.GetCentre();
  const double reach = 0.5 * std::hypot(double(r.width), double(r.height)) + 2.0 + margin;
  const double nx = std::clamp(double(c.x), double(area.x), double(area.x + area.width - 1));
  const double ny = std::clamp(double(c.y), double(area.y), double(area.y + area.height - 1));
  const double dx = nx - c.x, dy = ny - c.y;
  return dx * dx + dy * dy > reach * reach;
}

// Whether the turned outline (a convex quadrilateral) covers the centre of
// any pixel of the rectangle: the pixels a region made from the outline would
// hold. Separating axes: the two page axes and the outline's edge normals.
bool OutlineCoversPixels(const wxPoint outline[4], const wxRect& area) {
  const double left = area.x + 0.5, right = area.x + area.width - 0.5;
  const double top = area.y + 0.5, bottom = area.y + area.height - 0.5;
  double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, double(outline[i].x));
    maxX = std::max(maxX, double(outline[i].x));
    minY = std::min(minY, double(outline[i].y));
    maxY = std::max(maxY, double(outline[i].y));
  }
  if (maxX < left || minX > right || maxY < top || minY > bottom) return false;
  const double corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  for (int i = 0; i < 4; ++i) {
    const wxPoint& a = outline[i];
    const wxPoint& b = outline[(i + 1) % 4];
    const double nx = -(b.y - a.y), ny = b.x - a.x;
    if (nx == 0 && ny == 0) continue;
    double polyMin = 0, polyMax = 0;
    for (int k = 0; k < 4; ++k) {
      const double d = nx * (outline[k].x - a.x) + ny * (outline[k].y - a.y);
      polyMin = k == 0 ? d : std::min(polyMin, d);
      polyMax = k == 0 ? d : std::max(polyMax, d);
    }
    double areaMin = 0, areaMax = 0;
    for (int k = 0; k < 4; ++k) {
      const double d = nx * (corners[k][0] - a.x) + ny * (corners[k][1] - a.y);
      areaMin = k == 0 ? d : std::min(areaMin, d);
      areaMax = k == 0 ? d : std::max(areaMax, d);
    }
    if (areaMax < polyMin || areaMin > polyMax) return false;
  }
  return true;
}

bool HasImageButton(const CLoomObject& object) {
  return object.CanReplaceImage() && LoomApp().IsImageButtonOption();
}

// The parent on the object's page, as the document finds it.
CLoomObject* ParentOnPage(const CLoomObject& object) {
  CLoomPage* page = object.GetPage();
  if (page == nullptr || object.GetParentId() == -1) return nullptr;
  if (CHitTestScope* scope = CHitTestScope::For(page)) return scope->FirstWithId(object.GetParentId());
  if (object.GetDocument() != nullptr)
    return object.GetDocument()->FindObjectById(page, object.GetParentId());
  return page->FindObjectById(object.GetParentId());
}

bool ListHolds(const std::vector<int>& ids, size_t first, size_t end, int id) {
  end = std::min(end, ids.size());
  for (size_t i = first; i < end; ++i)
    if (ids[i] == id) return true;
  return false;
}

// Whether the container shows the child in its current layout, page or panel.
// A container class that gives no ContainerRelations restricts nothing.
bool ContainerShowsChild(const CLoomObject& parent, int childId) {
  using R = CLoomObject::ContainerRelations;
  const R* relations = CLoomObject::RelationsOf(&parent);
  if (relations == nullptr) return true;
  const CObjectKind& kind = KindOf(parent);
  if (kind.Is(KindRole::LayoutGrid) || kind.Is(KindRole::LayoutGridPro) || kind.Is(KindRole::FlexGrid)) {
    if (!relations->ShowsChild(childId)) return false;
  }
  if (kind.Is(KindRole::CardContainer)) {
    const int mode = relations->GetRelationSetting(R::kCardMode);
    if (mode == 2 || (mode >= 6 && mode <= 9)) {
      const int page = relations->GetRelationSetting(R::kCardPage);
      if (page < 0) return false;
      const int perPage = std::max(0, relations->GetRelationSetting(R::kCardsPerPage));
      const std::vector<int> ids = relations->GetRelationChildIds(-1);
      const std::int64_t first = std::int64_t(page) * perPage;
      if (first >= std::int64_t(ids.size())) return false;
      return ListHolds(ids, size_t(first), size_t(first + perPage), childId);
    }
  }
  const bool tabType = kind.Has(KindTrait::PanelContainer);
  // A dialog keeps its children in the plain child list; only the wizard among
  // dialogs shows one panel at a time.
  const bool plainDialog = kind.Is(KindRole::Dialog) && !kind.Is(KindRole::Wizard);
  if (tabType && !plainDialog) {
    const int panel = relations->GetRelationSetting(R::kActivePanel);
    if (panel < 0) return false;
    const std::vector<int> ids = relations->GetRelationChildIds(panel);
    return ListHolds(ids, 0, ids.size(), childId);
  }
  return true;
}

// IsVisibleInContainer below an object that has a parent and is not its own.
bool ShownInContainer(const CLoomObject& object) {
  const CLoomObject* parent = ParentOnPage(object);
  if (parent == nullptr || parent == &object) return true;
  if (!ContainerShowsChild(*parent, object.GetId())) return false;
  if (parent->GetParentId() == -1) return true;
  if (WalkGuard::OnWalk(t_containerWalk, parent)) {
    ++t_containerWalkCuts;
    return true;  // a cycle of parent ids ends here
  }
  WalkGuard guard(t_containerWalk, &object);
  return parent->IsVisibleInContainer();
}

}  // namespace

// ---- Simple geometry ---------------------------------------------------------

wxPoint CLoomObject::GetCentre() const {
  return wxPoint(m_rect.x + m_rect.width / 2, m_rect.y + m_rect.height / 2);
}

void CLoomObject::GetTurnedOutline(wxPoint outline[4], int degrees) const {
  const int right = m_rect.x + m_rect.width - 1;
  const int bottom = m_rect.y + m_rect.height - 1;
  outline[0] = wxPoint(m_rect.x, m_rect.y);
  outline[1] = wxPoint(right, m_rect.y);
  outline[2] = wxPoint(right, bottom);
  outline[3] = wxPoint(m_rect.x, bottom);
  if (degrees != 0) RotatePointsAround(outline, 4, GetCentre(), degrees);
}

bool CLoomObject::GetRotatedBounds(wxRect& bounds) const {
  if (m_rotation == 0) {
    bounds = m_rect;
    return true;
  }
  wxPoint outline[4];
  GetTurnedOutline(outline, -m_rotation);
  int minX = 32767, minY = 32767, maxX = 0, maxY = 0;
  for (const wxPoint& p : outline) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  bounds = RectFromCorners(wxPoint(minX, minY), wxPoint(maxX, maxY));
  return true;
}

void CLoomObject::PageToDevice(wxRect& rect) const {
  if (m_view != nullptr) rect = m_view->PageToDevice(rect);
}

// ---- Handles -----------------------------------------------------------------

int CLoomObject::GetHandleCount() const {
  if (IsInCardContainer()) return 9;
  return HasImageButton(*this) ? 9 : 8;
}

wxPoint CLoomObject::GetHandlePosition(int handle) const {
  const wxRect r = Normalized(m_rect);
  const wxPoint c = GetCentre();
  const int x0 = r.x, y0 = r.y, w = r.width, h = r.height;
  if (m_rotateHandles) {
    switch (handle) {
      case 1:
        return wxPoint(x0 - 6, y0 - 6);
      case 2:
        return wxPoint(c.x, y0 - 6);
      case 3:
        return wxPoint(x0 + w + 5, y0 - 6);
      case 4:
        return wxPoint(x0 + w + 5, c.y);
      case 5:
        return wxPoint(x0 + w + 5, y0 + h + 5);
      case 6:
        return wxPoint(c.x, y0 + h + 5);
      case 7:
        return wxPoint(x0 - 6, y0 + h + 5);
      case 8:
        return wxPoint(x0 - 6, c.y);
      default:
        return wxPoint(0, 0);
    }
  }
  switch (handle) {
    case 1:
      return wxPoint(x0, y0);
    case 2:
      return wxPoint(c.x, y0);
    case 3:
      return wxPoint(x0 + w - 2, y0);
    case 4:
      return wxPoint(x0 + w - 2, c.y);
    case 5:
      return wxPoint(x0 + w - 2, y0 + h - 2);
    case 6:
      return wxPoint(c.x, y0 + h - 2);
    case 7:
      return wxPoint(x0, y0 + h - 2);
    case 8:
      return wxPoint(x0, c.y);
    default:
      return wxPoint(0, 0);
  }
}

wxRect CLoomObject::GetHandleRect(int handle, CLoomView* /*view*/) const {
  if (handle == 9) {
    wxRect button(-3, -3, 6, 6);
    const bool card = IsInCardContainer();
    const bool image = HasImageButton(*this);
    if (card || image) {
      wxRect r = m_rect;
      DeflateRect(r, GetMarginForBreakpoint(), GetMarginForBreakpoint2(), GetMarginForBreakpoint3(),
                  GetMarginForBreakpoint4());
      if (card) button = wxRect(r.x + r.width - 13, r.y + (r.height - 24) / 2, 24, 24);
      // The image button wins over the card button.
      if (image) button = wxRect(r.x + r.width - 35, r.y + 10, 24, 24);
    }
    return button;
  }
  wxPoint p = GetHandlePosition(handle);
  if (m_rotation != 0) RotatePointAround(p, GetCentre(), m_rotation);
  return wxRect(p.x - 3, p.y - 3, 6, 6);
}

wxStockCursor CLoomObject::GetHandleStockCursor(int handle) const {
  int h = handle;
  if (m_rotation != 0 && handle >= 1 && handle <= 9) {
    const int a = m_rotation;
    int offset = 0;
    if (a < -164)
      offset = 4;
    else if (a < -119)
      offset = 5;
    else if (a < -74)
      offset = 6;
    else if (a < -29)
      offset = 7;
    else if (a > 164)
      offset = 4;
    else if (a >= 120)
      offset = 3;
    else if (a >= 75)
      offset = 2;
    else if (a >= 30)
      offset = 1;
    h += offset;
    while (h > 8) h -= 8;
  }
  switch (h) {
    case 1:
    case 5:
      return wxCURSOR_SIZENWSE;
    case 2:
    case 6:
      return wxCURSOR_SIZENS;
    case 3:
    case 7:
      return wxCURSOR_SIZENESW;
    case 4:
    case 8:
      return wxCURSOR_SIZEWE;
    case 9:
      if (IsInCardContainer() || HasImageButton(*this)) return wxCURSOR_HAND;
      return wxCURSOR_NONE;
    default:
      return wxCURSOR_NONE;
  }
}

wxCursor CLoomObject::GetHandleCursor(int handle) const {
  const wxStockCursor id = GetHandleStockCursor(handle);
  return id == wxCURSOR_NONE ? wxNullCursor : wxCursor(id);
}

void CLoomObject::DrawHandles(wxDC& dc, bool flag) {
  wxPoint outline[4];
  GetTurnedOutline(outline, m_rotation);
  dc.SetPen(wxPen(wxColour(0, 120, 215), 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawPolygon(4, outline);
  if (!flag) return;
  // The rotation tool's handles sit outside the corners and are green.
  const wxColour fill = m_rotateHandles ? wxColour(0, 200, 0) : wxColour(255, 255, 255);
  dc.SetPen(wxPen(wxColour(0, 0, 0), 1));
  dc.SetBrush(wxBrush(fill));
  const int count = GetHandleCount();
  for (int i = 1; i <= count; ++i) dc.DrawRectangle(GetHandleRect(i, m_view));
}

void CLoomObject::BeginInPlaceEdit(CLoomView* /*view*/) {}

// ---- Hit tests -----------------------------------------------------------------

// The geometric test comes first and the container walks only for a hit: the
// answer is the same, and a mouse move over a page of many nested objects
// asks the parent chains of the few objects under the mouse only.
int CLoomObject::HitTestHandles(const wxPoint& point, CLoomView* view, bool withHandles) {
  if (m_rotateHandles) return 0;
  int hit = 0;
  if (withHandles) {
    const int count = GetHandleCount();
    // Handle squares reach at most 3 pixels beyond their centres.
    const int first = FarFromObject(*this, wxRect(point, wxSize(1, 1)), 6.0) ? 9 : 1;
    for (int i = first; i <= count && hit == 0; ++i) {
      const wxRect s = GetHandleRect(i, view);
      // Only the first width - 1 columns and height - 1 rows of a square hit.
      if (s.x <= point.x && point.x < s.x + s.width - 1 && s.y <= point.y && point.y < s.y + s.height - 1)
        hit = i;
    }
  } else if (m_rotation != 0) {
    if (!FarFromObject(*this, wxRect(point, wxSize(1, 1)), 1.0)) {
      wxPoint outline[4];
      GetTurnedOutline(outline, m_rotation);
      // The quick rejection box must hold the whole turned outline: the
      // unturned rectangle alone would leave the turned corners unhittable.
      const wxRect bounds = BoxOf(outline, 4).Union(GetBoundingRect());
      hit = PointInPolygon(outline, 4, point, bounds) ? 1 : 0;
    }
  } else {
    const wxRect r = Normalized(m_rect);
    hit = (r.x <= point.x && point.x < r.x + r.width - 1 && r.y <= point.y && point.y < r.y + r.height - 1)
              ? 1
              : 0;
  }
  if (hit == 0 || !IsVisible() || !IsVisibleInContainer()) return 0;
  return hit;
}

bool CLoomObject::OutlineTouches(const wxRect& rect) const {
  const wxRect given = Normalized(rect);
  if (m_rotation == 0) return Overlaps(Normalized(m_rect), given);
  if (FarFromObject(*this, given, 1.0)) return false;
  wxPoint outline[4];
  GetTurnedOutline(outline, m_rotation);
  return OutlineCoversPixels(outline, given);
}

bool CLoomObject::HitTest(const wxRect& rect) {
  return OutlineTouches(rect) && IsVisible() && IsVisibleInContainer();
}

bool CLoomObject::HitTestBounds(const wxRect& rect) {
  wxRect bounds = Normalized(GetBoundingRect());
  if (bounds.width == 1) bounds.width = 2;
  if (bounds.height == 1) bounds.height = 2;
  return Overlaps(bounds, Normalized(rect)) && IsVisible() && IsVisibleInContainer();
}

// ---- Resizing and storing the rectangle -----------------------------------------

void CLoomObject::MoveHandle(int handle, const wxPoint& point, CLoomView* view) {
  if (handle < 1 || handle > 8) {
    SetRect(m_rect, view);
    return;
  }
  const int X = m_rect.x, Y = m_rect.y, W = m_rect.width, H = m_rect.height;
  const int R = X + W - 1, B = Y + H - 1;
  wxPoint p = point;
  if (m_rotation != 0) RotatePointAround(p, GetCentre(), -m_rotation);
  wxRect r;
  switch (handle) {
    case 1:
      r = RectFromCorners(p, wxPoint(R, B));
      break;
    case 2:
      r = RectFromCorners(wxPoint(X, p.y), wxPoint(R, B));
      break;
    case 3:
      r = RectFromCorners(wxPoint(X, p.y), wxPoint(p.x, B));
      break;
    case 4:
      r = RectFromCorners(wxPoint(X, Y), wxPoint(p.x, B));
      break;
    case 5:
      r = RectFromCorners(wxPoint(X, Y), p);
      break;
    case 6:
      r = RectFromCorners(wxPoint(X, Y), wxPoint(R, p.y));
      break;
    case 7:
      r = RectFromCorners(wxPoint(p.x, Y), wxPoint(R, p.y));
      break;
    case 8:
      r = RectFromCorners(wxPoint(p.x, Y), wxPoint(R, B));
      break;
  }
  if (m_rotation == 0) {
    SetRect(r, view);
    return;
  }
  // A turned object keeps its angle; its local change (dx, dy) of the dragged
  // edges moves the centre by half that change turned onto the page, and the
  // rectangle grows by the change about that centre, so the opposite side
  // stays where it is on the page.
  const int newRight = r.x + r.width - 1, newBottom = r.y + r.height - 1;
  int dx = 0, dy = 0;
  if (handle == 1 || handle == 7 || handle == 8) dx = r.x - X;
  if (handle == 3 || handle == 4 || handle == 5) dx = newRight - R;
  if (handle == 1 || handle == 2 || handle == 3) dy = r.y - Y;
  if (handle == 5 || handle == 6 || handle == 7) dy = newBottom - B;
  const int hx = int(RoundHalfAway(dx * 0.5));
  const int hy = int(RoundHalfAway(dy * 0.5));
  const wxPoint v = RotatePoint(wxPoint(dx, dy), -m_rotation);
  const int vx = int(RoundHalfAway(v.x * 0.5));
  const int vy = int(RoundHalfAway(v.y * 0.5));
  int left = X + vx, top = Y + vy, right = R + vx, bottom = B + vy;
  switch (handle) {
    case 1:
      left += hx, right -= hx, top += hy, bottom -= hy;
      break;
    case 2:
      top += hy, bottom -= hy;
      break;
    case 3:
      left -= hx, right += hx, top += hy, bottom -= hy;
      break;
    case 4:
      left -= hx, right += hx;
      break;
    case 5:
      left -= hx, right += hx, top -= hy, bottom += hy;
      break;
    case 6:
      top -= hy, bottom += hy;
      break;
    case 7:
      left += hx, right -= hx, top -= hy, bottom += hy;
      break;
    case 8:
      left += hx, right -= hx;
      break;
  }
  SetRect(RectFromCorners(wxPoint(left, top), wxPoint(right, bottom)), view);
}

void CLoomObject::SetRect(const wxRect& rect, CLoomView* view) {
  if (view == nullptr || view->GetFrame() == nullptr) {
    m_rect = rect;
    return;
  }
  if (m_rotation == 0 && (rect.x < 0 || rect.y < 0 || rect.y + rect.height <= 0 || rect.x + rect.width <= 0))
    return;
  if (rect.width <= 1 || rect.height <= 1 || rect == m_rect) return;
  if (view->IsRefreshSuppressed()) {
    m_rect = rect;
    return;
  }
  view->RefreshObject(this);
  m_rect = rect;
  view->RefreshObject(this);
  view->ObjectRectChanged();
  if (m_document != nullptr) {
    CLoomPageItem* item = m_page != nullptr ? m_page->GetPageItem() : nullptr;
    if (item == nullptr && m_page != nullptr) item = m_document->FindItemOfPage(m_page);
    m_document->SetPageModified(item);
    m_document->m_layoutChanged = true;
  }
}

void CLoomObject::ApplySizeMode(const wxRect& rect, CLoomView* view) {
  wxRect r = rect;
  r.height = std::max(r.height, GetMarginTop() + GetMarginBottom());
  switch (m_sizeMode) {
    case 0:
      r.width =
          std::max(r.width, GetMarginForBreakpoint() + GetMarginForBreakpoint3() + 2 * m_borderWidth + 10);
      break;
    case 1:
      r.width = GetParentInnerWidth();
      break;
    default:
      r.width = 10;
      break;
  }
  SetRect(r, view);
}

// ---- Containers, sizes and colours -------------------------------------------------

bool CLoomObject::IsVisibleInContainer() const {
  if (m_parentId == -1) return true;
  CHitTestScope* scope = CHitTestScope::For(m_page);
  if (m_parentId == m_id) {
    // A container cannot hold itself: repair the damaged id. Answers kept
    // for a hit test may have passed through the old parent id.
    const_cast<CLoomObject*>(this)->m_parentId = -1;
    if (scope != nullptr) scope->Forget();
    return true;
  }
  if (scope != nullptr) {
    const int known = scope->Known(CHitTestScope::kShownInContainer, this);
    if (known >= 0) return known == 1;
  }
  const unsigned cuts = t_containerWalkCuts;
  const bool shown = ShownInContainer(*this);
  if (scope != nullptr && cuts == t_containerWalkCuts)
    scope->Keep(CHitTestScope::kShownInContainer, this, shown);
  return shown;
}

int CLoomObject::GetShadowExtent() const {
  int blur = m_style.shadowBlur;
  int offsetX = m_style.shadowOffsetX;
  int offsetY = m_style.shadowOffsetY;
  int spread = m_style.shadowSpread;
  if (!m_className.empty() && m_document != nullptr) {
    if (const CStyle* named = m_document->GetTheme(m_className, m_page, 0, false)) {
      blur = named->boxShadowBlur;
      offsetX = named->boxShadowOffsetX;
      offsetY = named->boxShadowOffsetY;
      spread = 0;  // named styles have no spread
    }
  }
  spread = std::max(spread, 0);
  if (blur == 0 && offsetX == 0 && offsetY == 0 && spread == 0) return 0;
  return int(RoundHalfAway(blur * 1.5)) + spread + std::max(offsetX, offsetY);
}

int CLoomObject::GetParentInnerWidth() const {
  if (m_document == nullptr || m_page == nullptr) return 0;
  const CLoomObject* parent = GetParent();
  if (parent != nullptr && parent != this) return parent->GetInnerWidth();
  if (m_document->m_defaultPageWidth != -1) return m_document->m_defaultPageWidth;
  const CLoomPageItem* item = m_page->GetPageItem();
  if (item == nullptr) item = m_document->FindItemOfPage(m_page);
  return item != nullptr ? item->GetPageWidth() : m_page->m_width;
}

wxColour CLoomObject::GetVisibleBackgroundColor() const {
  if (m_style.backgroundMode[0] == CLoomStyle::kBackgroundTransparent) return GetInheritedBackgroundColor();
  return m_style.backgroundColour[0];
}

wxColour CLoomObject::GetInheritedBackgroundColor() const {
  const CLoomObject* parent = GetParent();
  if (parent != nullptr && parent != this && !WalkGuard::OnWalk(t_backgroundWalk, parent)) {
    WalkGuard guard(t_backgroundWalk, this);
    return parent->GetVisibleBackgroundColor();
  }
  if (m_page != nullptr) return m_page->GetEffectiveBackgroundColour();
  return wxColour(255, 255, 255);
}

int CLoomObject::GetEffectiveAlignSelf(int containerAlignItems) const {
  return m_style.flexAlignSelf == 4 ? containerAlignItems : m_style.flexAlignSelf;
}

double CLoomObject::GetFlexMainSize(int direction, double size) const {
  const bool column = direction == 2 || direction == 3;
  const int paddings = column ? std::max(0, GetPaddingTop()) + std::max(0, GetPaddingBottom())
                              : std::max(0, GetPaddingLeft()) + std::max(0, GetPaddingRight());
  return std::max(size, double(paddings));
}

wxSize CLoomObject::GetFlexItemSize(int width, int height, int /*ignored*/, int widthMode, int heightMode) {
  double w = width, h = height;
  if (widthMode == 0 || widthMode == 2) w = std::max(0, GetPaddingLeft()) + std::max(0, GetPaddingRight());
  if (heightMode == 0 || heightMode == 2) h = std::max(0, GetPaddingTop()) + std::max(0, GetPaddingBottom());
  int resultW = int(GetFlexMainSize(0, w));
  int resultH = int(GetFlexMainSize(2, h));
  if (resultW == 0) resultW = 10;
  if (resultH == 0) resultH = 10;
  return wxSize(resultW, resultH);
}

void CLoomObject::DetachAndDelete(CLoomPage* page) {
  if (page != nullptr && m_parentId != -1) {
    CLoomObject* parent = page->FindObjectById(m_parentId);
    if (parent != nullptr && parent != this && HasTrait(parent, KindTrait::Container)) {
      if (ContainerRelations* relations = RelationsOf(parent)) relations->RemoveChild(m_id);
    }
  }
  // The page owns its objects: take this one off its list so that the page
  // does not keep (and later free again) a destroyed object.
  std::unique_ptr<CLoomObject> owned;
  if (page != nullptr) owned = page->RemoveObject(this);
  if (!owned && m_page != nullptr && m_page != page) owned = m_page->RemoveObject(this);
  if (owned) {
    owned.reset();  // destroys this object
    return;
  }
  delete this;
}
