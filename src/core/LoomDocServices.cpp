// Small site-wide services of the document: recently used custom colours,
// generated image names, theme and named-style lookups, the page text of the
// search index and the link-target lists of the link dialogs.

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "records/ThemeLibrary.h"
#include "util/LoomAppServices.h"

#include <wx/bitmap.h>
#include <wx/colourdata.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Preferences of the settings file's root group; without a settings object
// every preference has its default.
bool ReadBoolPreference(const wxString& key, bool fallback) {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return fallback;
  bool value = fallback;
  config->Read("/" + key, &value, fallback);
  return value;
}

wxString ReadTextPreference(const wxString& key, const wxString& fallback) {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return fallback;
  return config->Read("/" + key, fallback);
}

// A file name cut before its last "." and lower-cased.
wxString BaseNameKey(const wxString& name) {
  const int dot = name.Find('.', true);
  return (dot == wxNOT_FOUND ? name : name.Left(dot)).Lower();
}

template <class Fn>
void ForEachPage(const CLoomPageItem::Children& items, Fn&& fn) {
  for (const auto& child : items) {
    if (fn(*child)) return;
    ForEachPage(child->GetChildren(), fn);
  }
}

bool PageUsesImageName(const CLoomPage* page, const wxString& key) {
  // An object without a generated image has the empty name; it must not make
  // an empty key look taken.
  if (!page || key.empty()) return false;
  const CDocObjectReaders& readers = CoreHooks().objectReaders;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    if (HasTrait(object, KindTrait::MakesImage)) {
      const wxString name = readers.generatedImageName ? readers.generatedImageName(*object) : wxString();
      if (BaseNameKey(name) == key) return true;
    } else if (IsKind(object, KindRole::NavigationBar)) {
      if (!readers.navigationItems) continue;
      for (const wxString& item : readers.navigationItems(*object)) {
        const wxArrayString fields = wxSplit(item, '|', '\0');
        const wxString field = fields.size() > 3 ? fields[3] : wxString();
        if (BaseNameKey(field) == key) return true;
      }
    }
    // An add-on's image name is the empty text, which never equals a name;
    // every other object (slide shows included) names no generated image.
  }
  return false;
}

void CollectText(const CLoomPage* page, wxString& text, int& hint, std::set<const CLoomPage*>& visited) {
  if (!page || !visited.insert(page).second) return;
  const CDocObjectReaders& readers = CoreHooks().objectReaders;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    if (IsKind(object, KindRole::Text)) {
      if (readers.plainText)
        if (const std::optional<wxString> plain = readers.plainText(*object)) text << *plain << ' ';
    } else if (IsKind(object, KindRole::Table)) {
      if (readers.tableCells)
        for (const wxArrayString& row : readers.tableCells(*object))
          for (const wxString& cell : row) text << cell << ' ';
    } else if (IsKind(object, KindRole::EmbeddedPage)) {
      if (readers.embeddedPage) CollectText(readers.embeddedPage(*object), text, hint, visited);
    }
    if (hint < 1) hint = 1;
    if (static_cast<size_t>(hint) < text.length()) {
      while (static_cast<size_t>(hint) < text.length() && hint < (1 << 29)) hint *= 2;
      text.reserve(static_cast<size_t>(hint));
    }
  }
}

void AppendAnchors(wxComboBox* combo, const CLoomPage* page, bool all, std::set<const CLoomPage*>& visited) {
  if (!page || !visited.insert(page).second) return;
  const CDocObjectReaders& readers = CoreHooks().objectReaders;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    if (all) {
      if (IsKind(object, KindRole::EmbeddedPage) || IsExactlyKind(object, KindRole::FilePublisher) ||
          IsExactlyKind(object, KindRole::Timer))
        continue;
      combo->Append(object->GetName());
      continue;
    }
    if (IsKind(object, KindRole::Tabs)) continue;
    if (IsExactlyKind(object, KindRole::Bookmark) || IsKind(object, KindRole::Layer) ||
        IsExactlyKind(object, KindRole::LayoutGridPro)) {
      combo->Append(object->GetName());
    } else if (IsKind(object, KindRole::EmbeddedPage)) {
      CLoomDoc* doc = object->GetDocument();
      if (!doc || !readers.embeddedPageLink) continue;
      const wxString link = readers.embeddedPageLink(*object);
      if (!link.Contains("smartlink://page")) continue;
      if (CLoomPageItem* target = doc->FindPageItemByLink(link))
        AppendAnchors(combo, target->GetPage(), all, visited);
    }
  }
}

}  // namespace

// ---- Custom colours --------------------------------------------------------------

void CLoomDoc::AddCustomColour(const wxColour& colour) {
  if (!colour.IsOk()) return;
  auto& list = m_customColours;
  auto found = std::find(list.begin(), list.end(), colour);
  // A known colour moves to the front; a new one pushes the last one out.
  auto end = found == list.end() ? list.end() - 1 : found;
  std::rotate(list.begin(), end, end + 1);
  list.front() = colour;
}

void CLoomDoc::GetCustomColours(wxColourData& data) const {
  for (int i = 0; i < static_cast<int>(m_customColours.size()); ++i)
    data.SetCustomColour(i, m_customColours[i]);
}

// ---- Generated image names ----------------------------------------------------------

wxString CLoomDoc::ApplyImagePrefix(const CLoomPageItem* item, const CLoomObject* object,
                                    const wxString& name) const {
  const CLoomPageItem* named = item;
  if (m_mergingItem) {
    // While a page is merged with its master page, generated images of the
    // master's objects take the merged page's name; the page's own objects
    // (ids below 25000) keep their page's name when it is a master frame.
    bool keep = false;
    if (item && object && object->GetId() < 25000) {
      const CLoomPage* page = item->GetPage();
      keep = page->m_masterType == 0 && page->m_masterPageLink.Contains("smartlink://page") &&
             FindPageItemByLink(page->m_masterPageLink) == m_mergingItem;
    }
    if (!keep) named = m_mergingItem;
  }
  wxString result = name;
  if (ReadBoolPreference("UsePageName", false)) {
    if (named) result.Replace("img", named->GetName() + "_");
    return result;
  }
  const wxString prefix = ReadTextPreference("ImagesPrefix", "img");
  if (prefix != "img") result.Replace("img", prefix);
  return result;
}

bool CLoomDoc::IsImageFileNameUsed(const wxString& name, const CLoomPageItem* item) const {
  const wxString key = BaseNameKey(name);
  if (item) return PageUsesImageName(item->GetPage(), key);
  bool used = false;
  ForEachPage(m_items,
              [&](const CLoomPageItem& node) { return used = PageUsesImageName(node.GetPage(), key); });
  return used;
}

// ---- Theme and named-style lookups -----------------------------------------------------

CStyle* CLoomDoc::GetTheme(const wxString& className, CLoomPage* page, int stateIndex, bool useTheme) {
  if (page && useTheme) {
    if (!m_scratchStyle) m_scratchStyle = std::make_unique<CStyle>();
    const CTheme* theme = nullptr;
    if (LoomApp().IsDarkScheme()) theme = LoomThemes().FindExisting(page->m_themeName + "-dark");
    if (!theme) theme = LoomThemes().FindTheme(page->m_themeName);
    if (!theme) return m_scratchStyle.get();
    const int partIndex = std::clamp(stateIndex, 0, kThemePartSlots - 1);
    const CThemePart& part = theme->GetPart(partIndex);
    CStyle& style = *m_scratchStyle;
    const auto withAlpha = [](const wxColour& c, int alpha) {
      const int a = std::clamp(alpha, 0, 255);
      return c.IsOk() ? wxColour(c.Red(), c.Green(), c.Blue(), a) : c;
    };
    style.textColour = part.m_textColour;
    style.backgroundImage.clear();
    switch (part.m_backgroundMode) {
      case 0:
        style.backgroundColour = wxNullColour;
        break;
      case 1:
        style.backgroundAlpha = std::clamp(part.m_backgroundOpacity, 0, 255);
        style.backgroundColour = withAlpha(part.m_backgroundColour, style.backgroundAlpha);
        style.gradientColour = wxNullColour;
        break;
      case 2:
        style.backgroundImage = part.m_backgroundImage;
        style.backgroundSize = part.m_backgroundSize;
        style.backgroundRepeat = part.m_backgroundRepeat;
        style.backgroundHAlign = part.m_horizontalPosition;
        style.backgroundVAlign = part.m_verticalPosition;
        break;
      case 3:
        style.backgroundAlpha = std::clamp(part.m_backgroundOpacity, 0, 255);
        style.backgroundColour = withAlpha(part.m_backgroundColour, style.backgroundAlpha);
        style.gradientAlpha = std::clamp(part.m_gradientOpacity, 0, 255);
        style.gradientColour = withAlpha(part.m_gradientColour, style.gradientAlpha);
        style.gradientStyle = part.m_gradientStyle;
        break;
      default:
        break;
    }
    style.borderWidth = wxString::Format("%d", part.m_borderWidth);
    style.borderColour = part.m_borderColour;
    style.borderRadius = theme->GetRadius();
    style.borderStyle = theme->GetBorderStyleCode(partIndex) + 1;
    return m_scratchStyle.get();
  }

  CStyle* found = nullptr;
  for (const auto& style : m_styles)
    if (style && style->name.CmpNoCase(className) == 0) {
      found = style.get();
      break;
    }
  if (!found || !page || page->m_activeBreakpoint < 0 ||
      static_cast<size_t>(page->m_activeBreakpoint) >= page->m_breakpoints.size())
    return found;
  const CBreakPoint& shown = page->m_breakpoints[static_cast<size_t>(page->m_activeBreakpoint)];
  for (const auto& variant : found->responsiveStyles)
    if (variant && variant->breakpointWidth == shown.width &&
        variant->breakpointOrientation == shown.orientation)
      return variant.get();
  return found;
}

// ---- Page text for the search index ------------------------------------------------------

void CLoomDoc::CollectPageText(const CLoomPageItem* item, wxString& text, int& hint) const {
  if (!item) return;
  std::set<const CLoomPage*> visited;
  CollectText(item->GetPage(), text, hint, visited);
}

// ---- Link-target lists ------------------------------------------------------------------------

void AddInlineFrameTargets(wxComboBox* combo, const CLoomPageItem* item) {
  if (!combo || !item) return;
  const CLoomPage* page = item->GetPage();
  const CDocObjectReaders& readers = CoreHooks().objectReaders;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    if (IsKind(object, KindRole::InlineFrame) && readers.frameName)
      if (const std::optional<wxString> name = readers.frameName(*object)) combo->Append(*name);
  }
}

void AddAnchorTargets(wxComboBox* combo, const CLoomPageItem* item) {
  if (!combo || !item) return;
  std::set<const CLoomPage*> visited;
  AppendAnchors(combo, item->GetPage(), ReadBoolPreference("DisplayAllAnchors", false), visited);
}

// ---- Preview scaling ----------------------------------------------------------------------------

wxBitmap ScaleBitmap(const wxBitmap& source, int width, int height, const wxColour& background) {
  if (width <= 0 || height <= 0) return wxBitmap();
  wxBitmap result(width, height, source.IsOk() ? source.GetDepth() : wxBITMAP_SCREEN_DEPTH);
  wxMemoryDC dc(result);
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  if (source.IsOk()) {
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
      gc->SetInterpolationQuality(wxINTERPOLATION_BEST);
      gc->DrawBitmap(source, 0, 0, width, height);
    }
  }
  dc.SelectObject(wxNullBitmap);
  return result;
}
