#include "core/LoomPage.h"

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <wx/log.h>

#include <algorithm>
#include <set>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomPage, wxObject);

CLoomPage::CLoomPage() = default;

CLoomPage::CLoomPage(CLoomDoc* doc) : m_document(doc) {}

CLoomPage::~CLoomPage() = default;

CLoomObject* CLoomPage::AddObject(std::unique_ptr<CLoomObject> object) {
  if (!object) return nullptr;
  object->SetPage(this);
  object->SetDocument(m_document);
  m_nameIndex.reset();
  m_objects.push_back(std::move(object));
  return m_objects.back().get();
}

std::unique_ptr<CLoomObject> CLoomPage::RemoveObject(CLoomObject* object) {
  auto it = std::find_if(m_objects.begin(), m_objects.end(),
                         [object](const std::unique_ptr<CLoomObject>& o) { return o.get() == object; });
  if (it == m_objects.end()) return nullptr;
  std::unique_ptr<CLoomObject> owned = std::move(*it);
  m_objects.erase(it);
  m_nameIndex.reset();
  return owned;
}

CLoomObject* CLoomPage::FindObjectById(int id) const {
  for (const auto& o : m_objects)
    if (o->GetId() == id) return o.get();
  return nullptr;
}

int CLoomPage::GetFreeObjectId() const {
  std::set<int> used;
  for (const auto& o : m_objects) used.insert(o->GetId());
  int id = 1;
  while (used.count(id)) ++id;
  return id;
}

wxString CLoomPage::MakeUniqueObjectName(const wxString& base) const {
  std::set<wxString> used;
  for (const auto& o : m_objects) used.insert(o->GetName());
  for (int n = 1;; ++n) {
    wxString name = base + wxString::Format("%d", n);
    if (!used.count(name)) return name;
  }
}

wxColour CLoomPage::GetEffectiveBackgroundColour() const {
  if (m_masterPage && m_masterPage != this && !m_masterPageOff) return m_masterPage->m_backgroundColour;
  return m_backgroundColour;
}

void CLoomPage::ClearContents() {
  m_nameIndex.reset();
  m_objects.clear();
  m_guides.clear();
  m_events.clear();
  m_breakpoints.clear();
  m_activeBreakpoint = -1;
}

void CLoomPage::SaveUndoState() {
  if (m_undoSuspend > 0) return;
  m_lastModified = wxDateTime::Now();
  if (!m_undoDocument) m_undoDocument = m_document;
  CUndo::SaveUndoState();
}

// ---------------------------------------------------------------------------
// The record

bool CLoomPage::SerializeProperties(wxSerialize& ar) {
  // Walks the items in the archive's direction and stops at the first one
  // that fails, so a damaged record never shifts later values into the wrong
  // fields. Page colours keep their alpha.
  CRecordWalker io(ar);

  // Identity and output.
  io.String(m_name);
  io.String(m_extension);
  io.String(m_title);
  io.String(m_menuName);
  io.JoinedLinks(m_favIcons);
  io.String(m_className);
  io.String(m_charset);
  io.String(m_language);
  io.Int(m_textDirection);
  io.Int(m_documentType);
  io.Bool(m_byteOrderMark);
  io.DateTime(m_lastModified);
  io.Byte(m_dontPublish);
  io.Byte(m_mobileView);
  // Size and layout.
  io.Int(m_width);
  io.Int(m_height);
  io.Bool(m_autoSize);
  io.Int(m_workspaceWidth);
  io.Int(m_workspaceHeight);
  io.Bool(m_centreInBrowser);
  io.Bool(m_fullWidth);
  io.Bool(m_fullHeight);
  io.Int(m_overflowX);
  io.Int(m_overflowY);
  io.Int(m_pageLayout);
  // Background.
  io.Int(m_backgroundMode);
  io.ColourWithAlpha(m_backgroundColour);
  io.ColourWithAlpha(m_gradientColour);
  io.Int(m_gradientStyle);
  io.Link(m_backgroundImage);
  io.String(m_backgroundSize);
  io.Int(m_backgroundHAlign);
  io.Int(m_backgroundRepeat);
  io.Int(m_backgroundVAlign);
  io.Bool(m_safariBackgroundFix);
  io.Bool(m_backgroundChanged);
  // Text and links.
  io.String(m_fontFamily);
  io.Int(m_fontSize);
  io.String(m_lineHeight);
  io.ColourWithAlpha(m_textColour);
  io.ColourWithAlpha(m_linkColour);
  io.ColourWithAlpha(m_activeLinkColour);
  io.ColourWithAlpha(m_hoverLinkColour);
  io.ColourWithAlpha(m_visitedLinkColour);
  io.Int(m_linkUnderline);
  // Meta data and redirect.
  io.String(m_author);
  io.String(m_description);
  io.String(m_generator);
  io.String(m_keywords);
  io.String(m_userMeta);
  io.Int(m_robots);
  io.Int(m_revisit);
  io.String(m_expires);
  io.Bool(m_redirect);
  io.Link(m_redirectUrl);
  io.Int(m_redirectDelay);
  // Master page and theme.
  io.Byte(m_enableMasterPage);
  io.Bool(m_masterPageOff);
  io.String(m_masterPageLink);
  io.Int(m_masterType);
  io.String(m_themeName);
  io.Bool(m_useTheme);
  // Scripts and switches.
  io.Int(m_jqueryVersion);
  io.String(m_lightboxScript);
  io.Bool(m_disableMediaQueries);
  io.Bool(m_disableCustomCode);
  io.Bool(m_disableFormatting);
  io.Bool(m_disableScrollOnSmallScreens);
  io.String(m_scrollDisableWidth);
  io.String(m_scrollDisableBrowsers);
  // Custom HTML blocks known from the start.
  for (int i = kHtmlHead; i <= kHtmlBeforeEndBody; ++i) io.String(m_customHtml[i]);

  if (io.Has(kVerPageSocial)) {
    io.String(m_socialAppId);
    io.String(m_ogTitle);
    io.String(m_ogDescription);
    io.Link(m_ogImage);
    io.String(m_ogType);
    io.String(m_ogUrl);
    io.String(m_canonicalUrl);
    io.String(m_alternateLinks);
  }
  if (io.Has(kVerPageLaterFields)) {
    io.Bool(m_disableScrollTransitionsOnSmallScreens);
    io.Bool(m_disableAnimationsOnSmallScreens);
    io.Bool(m_disableAnimationsReducedMotion);
    io.Link(m_preloaderImage);
    io.ColourWithAlpha(m_preloaderOverlay);
    io.Int(m_preloaderAlpha);
    io.Int(m_scrollbarRadius);
    io.Int(m_scrollbarBorderWidth);
    io.Int(m_scrollbarWidth);
    io.ColourWithAlpha(m_thumbBorderColour);
    io.ColourWithAlpha(m_thumbBorderHoverColour);
    io.ColourWithAlpha(m_thumbColour);
    io.ColourWithAlpha(m_thumbHoverColour);
    io.ColourWithAlpha(m_trackColour);
    io.String(m_customHtml[kHtmlStartOfPage]);
    io.String(m_customHtml[kHtmlEndOfPage]);
  }
  return io.Ok();
}

bool CLoomPage::SerializeObjects(wxSerialize& ar) {
  if (ar.IsStoring()) {
    if (!ar.WriteInt(static_cast<int>(m_objects.size()))) return false;
    for (const auto& object : m_objects) {
      if (!ar.WriteString(object->GetClassInfo()->GetClassName())) return false;
      if (!ar.EnterObject() || !object->Serialize(ar) || !ar.LeaveObject()) return false;
    }
    return ar.IsOk();
  }

  int count = 0;
  if (!ar.ReadInt(count) || count < 0 || count > kMaxObjects) return false;
  // The list grows only with records that are really there.
  for (int i = 0; i < count; ++i) {
    wxString className;
    if (!ar.ReadString(className) || !ar.EnterObject()) return false;
    const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
    if (!info || !info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CLoomObject))) {
      wxLogWarning("Unknown page object class \"%s\" skipped.", className);
      if (!ar.LeaveObject()) return false;
      continue;
    }
    std::unique_ptr<wxObject> created(info->CreateObject());
    auto* raw = dynamic_cast<CLoomObject*>(created.get());
    if (!raw) return false;
    created.release();
    std::unique_ptr<CLoomObject> object(raw);
    object->SetPage(this);
    object->SetDocument(m_document);
    if (!object->Serialize(ar) || !ar.LeaveObject()) return false;
    AddObject(std::move(object));
  }
  return ar.IsOk();
}

bool CLoomPage::SerializeTail(wxSerialize& ar) {
  if (!ar.IsStoring()) {
    // A record without the tail ends here: the first read meets the record's
    // end marker, which stays for LeaveObject, and the fields keep their
    // defaults. Any other failure is damage.
    wxString categories;
    if (!ar.ReadString(categories)) return ar.IsOk();
    m_categories = categories;
  } else {
    // Pages that leave every one of these at its default write none of them,
    // so their records stay exactly as before the items were added.
    if (m_categories.empty() && m_appleTouchIcons.empty() && m_viewportMeta && !m_excludeFromSearchIndex &&
        m_twitterCardType == 0 && m_twitterTitle.empty() &&
        m_twitterDescription.empty() && m_twitterCreator.empty() && m_twitterSite.empty() &&
        m_twitterImage.empty() && m_twitterImageAlt.empty() && m_twitterPlayerUrl.empty() &&
        m_twitterPlayerWidth.empty() && m_twitterPlayerHeight.empty())
      return true;
    if (!ar.WriteString(m_categories)) return false;
  }
  CRecordWalker io(ar);
  io.JoinedLinks(m_appleTouchIcons);
  io.Bool(m_viewportMeta);
  io.Bool(m_excludeFromSearchIndex);
  io.Int(m_twitterCardType);
  io.String(m_twitterTitle);
  io.String(m_twitterDescription);
  io.String(m_twitterCreator);
  io.String(m_twitterSite);
  io.Link(m_twitterImage);
  io.String(m_twitterImageAlt);
  io.String(m_twitterPlayerUrl);
  io.String(m_twitterPlayerWidth);
  io.String(m_twitterPlayerHeight);
  return io.Ok();
}

bool CLoomPage::Serialize(wxSerialize& ar) {
  const bool storing = ar.IsStoring();
  const int version = ar.GetFormatVersion();
  if (!storing) {
    // Reading replaces the contents; a breakpoint record appends to the
    // breakpoint it is read into, so the default layout starts afresh.
    ClearContents();
    m_defaultLayout = CBreakPoint();
  }
  if (!ar.EnterObject()) return false;
  if (!SerializeProperties(ar)) return false;
  if (!SerializeObjects(ar)) return false;
  if (!SerializeGuideLineList(ar, m_guides)) return false;
  if (!SerializeEventList(ar, m_events, version)) return false;
  if (storing || version >= kVerPageBreakpoints) {
    if (!SerializeBreakPointList(ar, m_breakpoints)) return false;
    CRecordWalker io(ar);
    io.Int(m_activeBreakpoint);
    io.Bool(m_breakpointLargerThan);
    if (!io.Ok() || !m_defaultLayout.Serialize(ar)) return false;
    // An index past the list would point the view at a breakpoint that is not
    // there: show the default layout instead.
    if (m_activeBreakpoint < -1 || m_activeBreakpoint >= static_cast<int>(m_breakpoints.size()))
      m_activeBreakpoint = -1;
    if (!SerializeTail(ar)) return false;
  }
  if (!ar.LeaveObject()) return false;
  return ar.IsOk();
}
