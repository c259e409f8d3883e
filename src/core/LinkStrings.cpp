#include "core/LinkStrings.h"

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "util/TextHelpers.h"

namespace {

const wxString kPopupWord = "javascript:popupwnd(";
const wxString kLightboxWord = "javascript:displaylightbox(";
const wxString kPageLinkWord = "smartlink://page";

const wxChar* const kSmartLinks[kSmartLinkCount] = {wxS("smartlink://parent"), wxS("smartlink://child"),
                                                    wxS("smartlink://next"),   wxS("smartlink://previous"),
                                                    wxS("smartlink://back"),   wxS("smartlink://close"),
                                                    wxS("smartlink://print"),  wxS("smartlink://reload")};

const wxChar* const kSmartLinkLabels[kSmartLinkCount] = {wxS("Parent page"),
                                                         wxS("Child page"),
                                                         wxS("Next page"),
                                                         wxS("Previous page"),
                                                         wxS("Back"),
                                                         wxS("Close the current browser window"),
                                                         wxS("Print the current page"),
                                                         wxS("Reload Page")};

const wxChar* const kRelWords[] = {wxS("nofollow"), wxS("noopener"), wxS("noreferrer"), wxS("sponsored"),
                                   wxS("ugc")};

// The text before the first occurrence of the character (all of it when
// there is none).
wxString CutBefore(const wxString& text, wxUniChar c) {
  const int at = text.Find(c);
  return at == wxNOT_FOUND ? text : text.Left(at);
}

bool ServesAsAnchor(const CLoomObject& object) {
  const CObjectKind& kind = KindOf(object);
  if (kind.Is(KindRole::Tabs)) return false;
  return kind.Is(KindRole::Bookmark) || kind.Is(KindRole::Layer) || kind.Is(KindRole::LayoutGridPro);
}

void AddPageAnchors(CLoomPage* page, wxArrayString& names) {
  if (!page) return;
  for (size_t i = 0; i < page->GetObjectCount(); ++i) {
    const CLoomObject* object = page->GetObject(i);
    if (object && ServesAsAnchor(*object)) names.Add(object->GetName());
  }
}

void BuiltInAnchors(CLoomPageItem* item, wxArrayString& names) {
  CLoomPage* page = item ? item->GetPage() : nullptr;
  if (!page) return;
  AddPageAnchors(page, names);
  if (page->m_masterPage && !page->m_masterPageOff && page->m_masterPage != page)
    AddPageAnchors(page->m_masterPage, names);
}

// Characters a pop-up size text cannot hold and stay readable.
wxString CleanPopupField(wxString text) {
  for (const wxChar* c : {wxS("'"), wxS(","), wxS(")"), wxS("\\")}) text.Replace(c, wxEmptyString);
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------

wxString GetSmartLink(int index) {
  return index >= 0 && index < kSmartLinkCount ? wxString(kSmartLinks[index]) : wxString();
}

wxString GetSmartLinkLabel(int index) {
  return index >= 0 && index < kSmartLinkCount ? wxString(kSmartLinkLabels[index]) : wxString();
}

int GetLinkProtocol(const wxString& scheme) {
  struct Entry {
    const wxChar* word;
    int kind;
  };
  static const Entry entries[] = {{wxS("mailto"), kLinkEmail},    {wxS("file"), kLinkFile},
                                  {wxS("smartlink"), kLinkSmart}, {wxS("facetime"), kLinkFaceTime},
                                  {wxS("tel"), kLinkPhone},       {wxS("sms"), kLinkSms},
                                  {wxS("skype"), kLinkSkype},     {wxS("whatsapp"), kLinkWhatsApp}};
  for (const Entry& e : entries)
    if (scheme == e.word) return e.kind;
  return kLinkWebSite;
}

int GetRelFlags(const wxString& text) {
  int flags = 0;
  for (int bit = 0; bit < 5; ++bit)
    if (text.Contains(kRelWords[bit])) flags |= 1 << bit;
  return flags;
}

wxString RelFlagsToString(int flags) {
  wxString text;
  for (int bit = 0; bit < 5; ++bit) {
    if (!(flags & (1 << bit))) continue;
    text += kRelWords[bit];
    if (bit < 4) text += ",";
  }
  if (text.EndsWith(",")) text.RemoveLast();
  return text;
}

wxString MakePageLink(int pageId) { return kPageLinkWord + wxString::Format("%05d", pageId); }

wxString EncodeWrappedAddress(const wxString& address) {
  wxString text;
  text.reserve(address.length());
  for (wxUniChar c : address) {
    switch (c.GetValue()) {
      case '\'':
        text += "%27";
        break;
      case ',':
        text += "%2C";
        break;
      case ')':
        text += "%29";
        break;
      case '\\':
        text += "%5C";
        break;
      default:
        text += c;
    }
  }
  return text;
}

wxString DecodeWrappedAddress(const wxString& text) {
  wxString address;
  address.reserve(text.length());
  for (size_t i = 0; i < text.length(); ++i) {
    if (text[i] == '%' && i + 2 < text.length()) {
      const wxString code = text.Mid(i + 1, 2).Upper();
      const wxChar* decoded = code == "27"   ? wxS("'")
                              : code == "2C" ? wxS(",")
                              : code == "29" ? wxS(")")
                              : code == "5C" ? wxS("\\")
                                             : nullptr;
      if (decoded) {
        address += decoded;
        i += 2;
        continue;
      }
    }
    address += text[i];
  }
  return address;
}

wxString MakePopupLink(const wxString& address, const CPopupWindowInfo& popup) {
  auto flag = [](bool on) { return on ? wxS("yes") : wxS("no"); };
  wxString link = kPopupWord + "'" + EncodeWrappedAddress(address) + "'";
  for (bool on : {popup.m_bToolBar, popup.m_bMenuBar, popup.m_bLocationBar, popup.m_bResizable,
                  popup.m_bScrollbars, popup.m_bStatusBar})
    link += wxString(",'") + flag(on) + "'";
  for (const wxString* size : {&popup.m_strLeft, &popup.m_strTop, &popup.m_strWidth, &popup.m_strHeight})
    link += ",'" + CleanPopupField(*size) + "'";
  return link + ")";
}

wxString MakeLightboxLink(const wxString& address, const wxString& options) {
  return kLightboxWord + "'" + EncodeWrappedAddress(address) + "',{" + options + "})";
}

void BuiltInAnchorLister(CLoomPageItem* item, wxArrayString& names) { BuiltInAnchors(item, names); }

void FillBookmarkList(wxArrayString& entries, CLoomPageItem* item) {
  entries.Clear();
  entries.Add(" ");
  if (!item) return;
  if (const AnchorLister lister = CoreHooks().anchorLister)
    lister(item, entries);
  else
    BuiltInAnchors(item, entries);
}

void AddInlineFrameTargets(wxArrayString& targets, CLoomPageItem* item) {
  const FrameTargetLister lister = CoreHooks().frameTargetLister;
  if (item && lister) lister(item, targets);
}

// ---------------------------------------------------------------------------

wxString CLinkParts::GetBookmark() const {
  if (m_bookmarkIndex < 0 || m_bookmarkIndex >= static_cast<int>(m_bookmarks.GetCount())) return wxString();
  wxString name = m_bookmarks[m_bookmarkIndex];
  return name.Trim(true);
}

bool CLinkParts::SelectBookmark(const wxString& name) {
  const int at = m_bookmarks.Index(name, true);
  if (at == wxNOT_FOUND) return false;
  m_bookmarkIndex = at;
  return true;
}

void CLinkParts::SetLink(const wxString& link, const wxString& target, int relFlags, CLoomDoc* doc,
                         CLoomPageItem* current) {
  m_kind = kLinkWebSite;
  m_urlText.clear();
  m_parameters.clear();
  m_bookmarkIndex = 0;
  m_presentPageKind = false;
  m_targetName = target;

  // Bookmarks and frames of the current page.
  FillBookmarkList(m_bookmarks, current);
  m_frameTargets.Clear();
  AddInlineFrameTargets(m_frameTargets, current);

  wxString L = link;

  // A pop-up form, else the target name.
  const int popupAt = L.Find(kPopupWord);
  if (popupAt != wxNOT_FOUND) {
    m_targetIndex = kLinkTargetPopup;
    const wxString arguments = CutBefore(L.Mid(popupAt + kPopupWord.length()), ')');
    wxArrayString pieces;
    if (SplitTrimmed(arguments, ",", pieces) == 11) {
      L = DecodeWrappedAddress(pieces[0]);
      m_popup.m_bToolBar = pieces[1] == "yes";
      m_popup.m_bMenuBar = pieces[2] == "yes";
      m_popup.m_bLocationBar = pieces[3] == "yes";
      m_popup.m_bResizable = pieces[4] == "yes";
      m_popup.m_bScrollbars = pieces[5] == "yes";
      m_popup.m_bStatusBar = pieces[6] == "yes";
      m_popup.m_strLeft = pieces[7];
      m_popup.m_strTop = pieces[8];
      m_popup.m_strWidth = pieces[9];
      m_popup.m_strHeight = pieces[10];
    }
  } else if (target.empty() || target.IsSameAs("_self", false)) {
    m_targetIndex = kLinkTargetSelf;
  } else if (target.IsSameAs("_blank", false)) {
    m_targetIndex = kLinkTargetBlank;
  } else {
    m_targetIndex = kLinkTargetNamed;
  }

  // A lightbox form.
  const int lightboxAt = L.Find(kLightboxWord);
  if (lightboxAt != wxNOT_FOUND) {
    m_targetIndex = kLinkTargetLightbox;
    const wxString arguments = CutBefore(L.Mid(lightboxAt + kLightboxWord.length()), ')');
    wxString address = GetDelimitedField(arguments, 0, ',');
    address.Replace("'", wxEmptyString);
    L = DecodeWrappedAddress(address);
    const int brace = arguments.Find('{');
    if (brace != wxNOT_FOUND) m_lightboxOptions = CutBefore(arguments.Mid(brace + 1), '}');
  }

  // The kind, by the scheme before the first ":".
  const int colon = L.Find(':');
  if (colon == wxNOT_FOUND) {
    if (L.Contains("./")) {
      wxString name = L.AfterLast('/');
      if (name.Contains(".")) name = name.BeforeLast('.');
      CLoomPageItem* item = doc ? doc->FindPageItemByName(name) : nullptr;
      if (item) {
        m_kind = kLinkPage;
        m_urlText = name;
        FillBookmarkList(m_bookmarks, item);
      } else {
        // Shown and kept whole: the page name alone would replace the
        // address when the dialog is closed with OK.
        m_urlText = L;
      }
    } else if (!L.Contains("#")) {
      m_urlText = L;
    }
  } else {
    const int code = GetLinkProtocol(L.Left(colon).Lower());
    if (code == kLinkSmart) {
      m_kind = kLinkSmart;
      bool matched = false;
      for (int i = 0; i < kSmartLinkCount && !matched; ++i) {
        if (L == kSmartLinks[i]) {
          m_smartLinkIndex = i;
          matched = true;
        }
      }
      if (!matched && L.Contains(kPageLinkWord)) {
        const wxString digits = L.Mid(L.Find(kPageLinkWord) + kPageLinkWord.length(), 5);
        long id = 0;
        CLoomPageItem* item = nullptr;
        if (doc && digits.length() == 5 && digits.IsNumber() && digits.ToLong(&id))
          item = doc->FindPageItemById(static_cast<int>(id));
        if (item) {
          m_kind = kLinkPage;
          m_urlText = CLoomDoc::ResolveSmartLink(L, doc, current);
          FillBookmarkList(m_bookmarks, item);
        }
        if (L.Contains("?")) {
          wxString bookmarkPart;
          const int hash = L.Find('#');
          if (hash != wxNOT_FOUND) {
            bookmarkPart = L.Mid(hash);
            L = L.Left(hash);
          }
          const int question = L.Find('?');
          if (question != wxNOT_FOUND) {
            m_parameters = L.Mid(question + 1);
            L = L.Left(question);
          }
          L += bookmarkPart;
        }
      }
    } else {
      m_kind = code;  // web site, file, mail and the messaging schemes
      m_urlText = L;
    }
  }

  // A fragment that names a bookmark makes a page link.
  const int hash = L.Find('#');
  if (hash != wxNOT_FOUND) {
    if (SelectBookmark(L.Mid(hash + 1))) {
      m_kind = kLinkPage;
    } else {
      m_kind = kLinkWebSite;
      m_urlText = L;
    }
  }

  // An empty link opens on the page kind.
  if (L.empty()) {
    m_kind = kLinkPage;
    m_presentPageKind = true;
  }

  m_relText = RelFlagsToString(relFlags);
  m_link = L;
}

void CLinkParts::GetLink(wxString& link, wxString& target, int& relFlags) {
  switch (m_kind) {
    case kLinkPage: {
      const wxString bookmark = GetBookmark();
      wxString parameters = m_parameters;
      link = CutBefore(m_link, '#');
      if (!parameters.empty()) {
        link = CutBefore(link, '?');
        parameters.Replace("?", wxEmptyString);
        link += "?" + parameters;
      }
      if (!bookmark.empty()) link += "#" + bookmark;
      break;
    }
    case kLinkSmart:
      link = GetSmartLink(m_smartLinkIndex);
      break;
    default:
      link = m_urlText;
      break;
  }
  // "|" separates the fields of the item strings links are kept in.
  link.Replace("|", "%7C");

  switch (m_targetIndex) {
    case kLinkTargetPopup:
      // A form that did not read back is kept as it is, not wrapped twice.
      if (!link.Contains(kPopupWord)) link = MakePopupLink(link, m_popup);
      target = "_self";
      break;
    case kLinkTargetLightbox:
      for (const wxChar* c : {wxS("\t"), wxS("\r"), wxS("\n"), wxS(" ")})
        m_lightboxOptions.Replace(c, wxEmptyString);
      if (!link.Contains(kLightboxWord)) link = MakeLightboxLink(link, m_lightboxOptions);
      target.clear();
      break;
    case kLinkTargetBlank:
      target = "_blank";
      break;
    case kLinkTargetNamed:
      target = m_targetName;
      break;
    default:
      target = "_self";
      break;
  }
  relFlags = GetRelFlags(m_relText);
}

void ClearObjectIndex(CLoomObject* object) {
  if (object == nullptr || object->m_hostObjectId == -1) return;
  if (HasTrait(object, KindTrait::KeepsHostObjectId)) return;
  object->m_hostObjectId = -1;
}
