// Merging a page into its master frame: the master page's objects and the
// page's objects become one list, the page's objects taking the content
// placeholder's place; the page is written from that list and every object
// is put back as it was.
#include "generator/MasterMerge.h"

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "generator/HtmlGenerator.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kMasterTypePage = 1;
// Layout modes of the content placeholder.
constexpr int kLayoutAbsolute = 0, kLayoutHidden = 1, kLayoutScroll = 2, kLayoutFlow = 3;

int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Ids shift with wrap-around arithmetic so that any stored id, however
// large, comes back exactly.
int ShiftedId(int id, int delta) {
  return static_cast<int>(static_cast<unsigned>(id) + static_cast<unsigned>(delta));
}

CMasterMergeParts* PartsOf(CLoomObject* object) { return dynamic_cast<CMasterMergeParts*>(object); }

int PlaceholderLayout(const CLoomObject& placeholder) {
  return CContentFitInfo::FromObject(placeholder).layerMode;
}

bool IsPlain(const CContentFitInfo& info) {
  return info.borderWidth == 0 && info.backgroundMode == CLoomStyle::kBackgroundTransparent &&
         info.backgroundImage.empty() && info.shadowOffsetX == 0 && info.shadowOffsetY == 0 &&
         info.shadowBlur == 0;
}

// The raw markup of the element written around the page's content.
class CMergeMarkup : public CLoomObject {
 public:
  CMergeMarkup(const wxRect& rect, const wxString& text) : CLoomObject(rect), m_text(text) {}
  wxString GetHTML(bool, bool) override { return m_text; }
  bool HasOuterWrapper() const override { return false; }
  bool NeedsOuterWrapper() const override { return false; }
  bool UsesZIndex() const override { return false; }

 private:
  wxString m_text;
};

// Publishes the placeholder's background image with the page, into the
// folder the placeholder's own files go to.
class CMergeImagePublisher : public CLoomObject {
 public:
  explicit CMergeImagePublisher(const wxString& image) : CLoomObject(wxRect(0, 0, 1, 1)), m_image(image) {}
  bool PublishFiles(const wxString& output, bool /*modifiedOnly*/) override {
    return output.empty() || PublishFile(output, m_image);
  }
  bool HasOuterWrapper() const override { return false; }
  bool NeedsOuterWrapper() const override { return false; }
  bool UsesZIndex() const override { return false; }

 private:
  wxString m_image;
};

bool IsWebAddress(const wxString& path) {
  const wxString lower = path.Lower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

}  // namespace

CLoomPageItem* FindMasterPageItem(const CLoomDoc& doc, const CLoomPage& page) {
  const wxString& link = page.m_masterPageLink;
  if (page.m_enableMasterPage == 0 || link.empty() || !link.Contains("smartlink://page")) return nullptr;
  const wxString digits = link.Mid(16, 5);
  long id = 0;
  if (digits.length() != 5 || !IsDigits(digits) || !digits.ToLong(&id)) return nullptr;
  CLoomPageItem* item = doc.FindPageItemById(static_cast<int>(id));
  // A folder, an external file or the page itself is no master page.
  if (item == nullptr || !item->IsPage() || item->GetPage() == nullptr || item->GetPage() == &page)
    return nullptr;
  return item;
}

wxString CMasterFrameMerge::GetWrapperStart(const CLoomObject& placeholder, bool grid) {
  const CLoomStyle& style = placeholder.GetStyle();
  const int layout = PlaceholderLayout(placeholder);
  wxString out;
  if (grid) out += "$CONTENTPLACEHOLDER_START$";
  out += placeholder.m_beforeTagCode;
  out += "<div id=\"" + XmlEscape(placeholder.GetName(), true) + "\"";
  if (!placeholder.m_insideTagCode.empty()) out += " " + placeholder.m_insideTagCode;
  out += style.backgroundMode[0] == CLoomStyle::kBackgroundImage ? " style =\"" : " style=\"";
  if (layout != kLayoutFlow) {
    out += "position:absolute;";
    if (layout == kLayoutHidden) out += "overflow:hidden;";
    if (layout == kLayoutScroll) out += "overflow:auto;";
    out += "left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;";
  }
  if (!placeholder.m_visible) out += "visibility:hidden;";
  const int border = placeholder.GetBorderWidth(0);
  if (border != 0) {
    out += "border-style:" + BorderStyleToCss(placeholder.GetBorderStyle(0)) +
           ";border-width:" + IntToString(border) +
           "px;border-color:" + ColourToHtml(placeholder.GetThemeBorderColor(0)) + ";";
    const int radius = placeholder.GetBorderRadius(0);
    if (radius != 0) out += wxString::Format("border-radius:%dpx;", radius);
  }
  if (style.backgroundMode[0] != CLoomStyle::kBackgroundTransparent)
    out += "background-color:" + ColourToHtml(style.backgroundColour[0]) + ";";
  const wxString& image = style.backgroundImage[0];
  if (!image.empty()) {
    out += "background-image:url(";
    if (IsWebAddress(image)) {
      out += image;
    } else {
      const wxString folder = placeholder.GetTargetFolder(image);
      if (!folder.empty()) out += folder + "/";
      out += UrlEncode(placeholder.GetPublishedName(image));
    }
    static const char* const kRepeat[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"};
    static const char* const kHorizontal[] = {"left ", "center ", "right "};
    static const char* const kVertical[] = {"top", "center", "bottom"};
    const int repeat = std::clamp(style.backgroundRepeat[0], 0, 5);
    out += ");background-repeat:";
    out += kRepeat[repeat];
    out += ";background-position:";
    out += kHorizontal[std::clamp(style.backgroundHAlign[0], 0, 2)];
    out += kVertical[std::clamp(style.backgroundVAlign[0], 0, 2)];
    out += ";";
    if (!style.backgroundSize[0].empty()) out += "   background-size: " + style.backgroundSize[0] + ";\r\n";
  }
  wxString shadow =
      CssBoxShadow(style.shadowOffsetX, style.shadowOffsetY, style.shadowBlur, style.shadowColour,
                   style.shadowColour.IsOk() ? style.shadowColour.Alpha() : 255, 0, 0);
  shadow.Replace("\n", "");
  shadow.Replace("\r", "");
  shadow.Replace("   ", "");
  out += shadow;
  out += placeholder.m_customStyle + "z-index:$Z_INDEX$\">";
  return out;
}

CMasterFrameMerge::CMasterFrameMerge(CLoomDoc& doc, CLoomPageItem& item, CHtmlGenerator& generator)
    : m_doc(doc), m_item(item), m_generator(generator) {}

CMasterFrameMerge::~CMasterFrameMerge() { Restore(); }

void CMasterFrameMerge::MoveObject(SavedObject& saved, long long dx, long long dy) {
  if (dx == 0 && dy == 0) return;
  CLoomObject* object = saved.object;
  const wxRect before = object->m_rect;
  object->m_rect.x = ClampToInt(object->m_rect.x + dx);
  object->m_rect.y = ClampToInt(object->m_rect.y + dy);
  if (IsKind(object, KindRole::MergedObject))
    if (CMasterMergeParts* parts = PartsOf(object)) {
      const int mx = object->m_rect.x - before.x, my = object->m_rect.y - before.y;
      parts->MoveMembers(mx, my);
      saved.dx += mx;
      saved.dy += my;
    }
}

bool CMasterFrameMerge::Begin() {
  CLoomPage& page = *m_item.GetPage();
  CLoomPageItem* masterItem = FindMasterPageItem(m_doc, page);
  if (masterItem == nullptr) return false;
  CLoomPage& master = *masterItem->GetPage();
  if (page.m_masterType == kMasterTypePage) {
    MergeMasterPageSettings(page, master, m_generator);
    return false;
  }

  // The first placeholder takes the content; any further one is written as
  // an ordinary object of the master page.
  CLoomObject* placeholder = nullptr;
  for (size_t i = 0; i < master.GetObjectCount() && placeholder == nullptr; ++i)
    if (IsKind(master.GetObject(i), KindRole::ContentPlaceHolder)) placeholder = master.GetObject(i);
  if (placeholder == nullptr) return false;
  m_master = &master;

  if (placeholder->GetParentId() != -1) {
    const CLoomObject* parent = master.FindObjectById(placeholder->GetParentId());
    m_grid = IsKind(parent, KindRole::LayoutGridPro) || IsKind(parent, KindRole::FlexGrid);
  }

  // Every object of the master page in its base rectangle.
  m_masterBreakpoint = master.m_activeBreakpoint;
  if (m_masterBreakpoint != -1) {
    m_savedBreakpoints = master.m_breakpoints;
    m_savedDefaultLayout = master.m_defaultLayout;
    m_breakpointSwitched = true;
    master.SelectBreakPoint(-1);
  }

  // The master page's breakpoint states join the generator's breakpoint of
  // the same width and orientation, under their shifted ids.
  for (const CBreakPoint& masterPoint : master.m_breakpoints) {
    for (const auto& point : m_generator.m_breakpoints) {
      if (point->width != masterPoint.width || point->orientation != masterPoint.orientation) continue;
      for (const CBreakPointState& state : masterPoint.states) {
        point->states.push_back(state);
        point->states.back().objectId = ShiftedId(state.objectId, kMasterObjectIdOffset);
      }
      const int kind = masterPoint.pageStyle.backgroundMode[0];
      if (kind != 0 && kind != CLoomStyle::kBackgroundNone) {
        point->pageStyle = masterPoint.pageStyle;
        if (kind != CLoomStyle::kBackgroundImage) point->pageStyle.backgroundImage[0].clear();
      }
      break;
    }
  }

  // The extent of the page's visible content, and how the placeholder takes
  // it: where it sits and how much the placeholder has to grow.
  long long right = 0, bottom = 0;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) {
    const CLoomObject* object = page.GetObject(i);
    if (object->GetParentId() != -1 || !object->IsVisible()) continue;
    right = std::max(right, static_cast<long long>(object->m_rect.x) + object->m_rect.width - 1);
    bottom = std::max(bottom, static_cast<long long>(object->m_rect.y) + object->m_rect.height - 1);
  }
  CContentFitInfo info = CContentFitInfo::FromObject(*placeholder);
  info.objectId = ShiftedId(info.objectId, kMasterObjectIdOffset);  // its id while merged
  const int layout = info.layerMode;
  const bool plain = IsPlain(info);
  const wxRect box = placeholder->m_rect;
  const long long border = info.borderWidth;
  const long long innerW = static_cast<long long>(box.width) - 2 * border;
  const long long innerH = static_cast<long long>(box.height) - 2 * border;
  long long dx = 0, dy = 0;
  if (plain && layout != kLayoutHidden && layout != kLayoutScroll) {
    dx = box.x;
    dy = box.y;
  }
  long long extraW = 0;
  if (innerW < right)
    extraW = right - innerW;
  else if (info.alignment == 1)
    dx += innerW / 2 - right / 2;
  else if (info.alignment == 2)
    dx += innerW - right;
  const long long extraH = innerH < bottom ? bottom - innerH : 0;

  m_previousMasterPage = m_doc.m_masterPage;
  m_previousMergingItem = m_doc.m_mergingItem;
  m_recorded = true;
  m_doc.m_masterPage = &master;
  m_doc.m_mergingItem = &m_item;

  const bool wrapped = m_grid || (layout != kLayoutAbsolute && layout != kLayoutFlow) || !plain;
  auto addPageObjects = [&]() {
    for (size_t i = 0; i < page.GetObjectCount(); ++i) {
      CLoomObject* object = page.GetObject(i);
      m_saved.push_back({object, object->m_rect});
      MoveObject(m_saved.back(), dx, dy);
      m_objects.push_back(object);
    }
  };

  m_saved.reserve(master.GetObjectCount() + page.GetObjectCount());
  for (size_t i = 0; i < master.GetObjectCount(); ++i) {
    CLoomObject* object = master.GetObject(i);
    m_saved.push_back({object, object->m_rect, 0, 0, true, object->GetPage()});
    object->SetId(ShiftedId(object->GetId(), kMasterObjectIdOffset));
    object->SetPage(&page);
    if (CMasterMergeParts* parts = PartsOf(object)) parts->ShiftChildIds(kMasterObjectIdOffset);

    if (object != placeholder) {
      // Master objects below and right of the placeholder make room for
      // content that outgrows it.
      if (layout == kLayoutAbsolute) {
        const wxRect& r = object->m_rect;
        if (r.y >= static_cast<long long>(box.y) + box.height - 1 &&
            box.x < static_cast<long long>(r.x) + r.width && r.x < static_cast<long long>(box.x) + box.width)
          MoveObject(m_saved.back(), 0, extraH);
        if (r.x >= static_cast<long long>(box.x) + box.width - 1 && r.y >= box.y)
          MoveObject(m_saved.back(), extraW, 0);
      }
      m_objects.push_back(object);
      continue;
    }

    if (!wrapped) {
      addPageObjects();
      continue;
    }
    const long long growW = layout == kLayoutAbsolute ? extraW : 0;
    const long long growH = layout == kLayoutAbsolute ? extraH : 0;
    const wxRect startRect(box.x, box.y, ClampToInt(box.width + growW - 2 * border),
                           ClampToInt(box.height + growH - 2 * border));
    m_added.push_back(std::make_unique<CMergeMarkup>(startRect, GetWrapperStart(*placeholder, m_grid)));
    m_objects.push_back(m_added.back().get());
    m_objects.push_back(placeholder);
    addPageObjects();
    wxString end = "</div>" + placeholder->m_afterTagCode;
    if (m_grid) end += "$CONTENTPLACEHOLDER_END$";
    m_added.push_back(std::make_unique<CMergeMarkup>(wxRect(0, 0, 1, 1), end));
    m_objects.push_back(m_added.back().get());
    const wxString& image = placeholder->GetStyle().backgroundImage[0];
    if (!image.empty()) {
      auto publisher = std::make_unique<CMergeImagePublisher>(image);
      publisher->m_assetFolder = placeholder->m_assetFolder;
      publisher->SetDocument(&m_doc);
      m_objects.push_back(publisher.get());
      m_added.push_back(std::move(publisher));
    }
  }

  // The same growth in every breakpoint of the page being written.
  if (!m_generator.m_breakpoints.empty()) {
    std::vector<CBreakPoint> points;
    points.reserve(m_generator.m_breakpoints.size());
    for (const auto& point : m_generator.m_breakpoints) points.push_back(*point);
    FitMergedContent(info, points);
    for (size_t i = 0; i < points.size(); ++i) *m_generator.m_breakpoints[i] = points[i];
  }

  MergeMasterFrameSettings(m_doc, page, master, m_generator);
  return true;
}

void CMasterFrameMerge::Restore() {
  m_objects.clear();
  for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
    CLoomObject* object = it->object;
    object->m_rect = it->rect;
    if (it->dx != 0 || it->dy != 0)
      if (CMasterMergeParts* parts = PartsOf(object)) parts->MoveMembers(-it->dx, -it->dy);
    if (it->master) {
      object->SetId(ShiftedId(object->GetId(), -kMasterObjectIdOffset));
      object->SetPage(it->page);
      if (CMasterMergeParts* parts = PartsOf(object)) parts->ShiftChildIds(-kMasterObjectIdOffset);
    }
  }
  m_saved.clear();
  if (m_breakpointSwitched) {
    m_master->SelectBreakPoint(m_masterBreakpoint, 0, false, true);
    m_master->m_breakpoints = m_savedBreakpoints;
    m_master->m_defaultLayout = m_savedDefaultLayout;
    m_breakpointSwitched = false;
  }
  if (m_recorded) {
    m_doc.m_masterPage = m_previousMasterPage;
    m_doc.m_mergingItem = m_previousMergingItem;
    m_recorded = false;
  }
  m_added.clear();
}

bool CLoomDoc::MergeMasterPage(CLoomPageItem* item, CHtmlGenerator& generator, const wxString& path,
                               int mode) {
  if (item == nullptr || item->GetPage() == nullptr) return false;
  CMasterFrameMerge merge(*this, *item, generator);
  if (!merge.Begin()) return false;
  if (!generator.GeneratePageFiles(item, merge.GetObjects(), path, mode, merge.IsInGrid()) &&
      !generator.HasFailures())
    generator.ReportFailure(path, "the page could not be written");
  return true;
}
