#pragma once
// Link strings: the forms in which every hyperlink of a project is stored
// (one wide string beside a target window name, a title and rel flags), and
// their decomposition into what the hyperlink dialog edits and composition
// back. The dialog maps a CLinkParts onto its controls; the other link
// editors (hot spots, slide-show images, list-view and menu items) use the
// same forms and the free functions below.
//
// Forms:
//   page link        smartlink://page00012[?params][#bookmark]
//   smart link       smartlink://parent, ://child, ://next, ://previous,
//                    ://back, ://close, ://print, ://reload
//   same-page anchor #bookmark
//   relative page    ./news/today.php (no ":", contains "./")
//   scheme links     mailto:, file://, facetime:, tel:, sms:, skype:, whatsapp:
//   web address      anything else
//   pop-up form      javascript:popupwnd('address','yes','no',...,'left','top','width','height')
//   lightbox form    javascript:displaylightbox('address',{options})
//
// The two wrappers are script calls with the address as a quoted argument. So
// that every address reads back and none can break out of the script, the
// characters that end the argument (' , ) and \) are written percent-encoded
// (%27 %2C %29 %5C) inside a wrapper and decoded when it is read; "|", which
// separates the fields of item strings, is always stored as %7C.

#include <wx/arrstr.h>
#include <wx/string.h>

#include "records/PopupWindowInfo.h"

class CLoomDoc;
class CLoomObject;
class CLoomPageItem;

// Link kinds: also the entries of the dialog's "&Link to:" choice.
enum ELinkKind {
  kLinkWebSite = 0,
  kLinkPage = 1,  // page in this project
  kLinkEmail = 2,
  kLinkFile = 3,
  kLinkSmart = 4,
  kLinkFaceTime = 5,
  kLinkPhone = 6,
  kLinkSms = 7,
  kLinkSkype = 8,
  kLinkWhatsApp = 9
};

// Target choices of the dialog's "&Target:" field.
enum ELinkTarget {
  kLinkTargetSelf = 0,     // "_self"
  kLinkTargetBlank = 1,    // "_blank"
  kLinkTargetPopup = 2,    // the pop-up form, target "_self"
  kLinkTargetNamed = 3,    // another window or frame, by name
  kLinkTargetLightbox = 4  // the lightbox form, no target
};

// Rel flags (the int page objects and menu items keep with their links).
enum ELinkRel { kRelNoFollow = 1, kRelNoOpener = 2, kRelNoReferrer = 4, kRelSponsored = 8, kRelUgc = 16 };

inline constexpr int kSmartLinkCount = 8;
// "smartlink://parent", ... by index 0..7 (Parent page, Child page, Next
// page, Previous page, Back, Close window, Print, Reload); "" out of range.
wxString GetSmartLink(int index);
// The untranslated entry of the smart-link choice for the index ("" out of range).
wxString GetSmartLinkLabel(int index);

// 2 "mailto", 3 "file", 4 "smartlink", 5 "facetime", 6 "tel", 7 "sms",
// 8 "skype", 9 "whatsapp"; 0 for every other word. Exact and case-sensitive:
// callers pass the scheme lower-cased.
int GetLinkProtocol(const wxString& scheme);
// The rel flags whose word occurs anywhere in the text (case-sensitive).
int GetRelFlags(const wxString& text);
// "nofollow,noopener,noreferrer,sponsored,ugc" for the set flags, in bit
// order, comma-separated; "" for none.
wxString RelFlagsToString(int flags);

// The page link of a page id: "smartlink://page" + five digits.
wxString MakePageLink(int pageId);

// The wrappers. The address is escaped as the file comment says; the pop-up
// sizes lose any ' , ) and \ (they cannot hold them and stay readable).
wxString MakePopupLink(const wxString& address, const CPopupWindowInfo& popup);
wxString MakeLightboxLink(const wxString& address, const wxString& options);
// The address inside a wrapper, decoded.
wxString DecodeWrappedAddress(const wxString& text);
// The address as written inside a wrapper.
wxString EncodeWrappedAddress(const wxString& address);

// The bookmark entries of a page for the link editors: the blank entry " "
// first, then the names of the objects that serve as anchors (bookmarks,
// layers and extended layout grids, not tab containers), then those of the
// page's master page. Without an item only the blank entry. The object
// families may install a fuller lister (CCoreHooks::anchorLister: embedded
// pages, the "display all anchors" preference); the blank entry is always
// added first.
void FillBookmarkList(wxArrayString& entries, CLoomPageItem* item);
// The built-in lister: the anchors of the page and of its master page.
void BuiltInAnchorLister(CLoomPageItem* item, wxArrayString& names);

// The frame names of the inline frames of the page, appended in page order
// (nothing without an item), as the installed lister names them
// (CCoreHooks::frameTargetLister); without a lister nothing is added.
void AddInlineFrameTargets(wxArrayString& targets, CLoomPageItem* item);

// What the hyperlink dialog edits.
class CLinkParts {
 public:
  // Takes the link, target name and rel flags apart. The document and the
  // current page item (either may be null) resolve page links and give the
  // bookmark list and the inline frames offered as targets.
  void SetLink(const wxString& link, const wxString& target, int relFlags, CLoomDoc* doc,
               CLoomPageItem* current);
  // Puts link, target name and rel flags together again from the fields.
  void GetLink(wxString& link, wxString& target, int& relFlags);

  // The selected bookmark with trailing blanks removed ("" for the blank entry).
  wxString GetBookmark() const;
  // Selects the entry equal to the name; false (selection unchanged) when none is.
  bool SelectBookmark(const wxString& name);

  int m_kind = kLinkWebSite;         // ELinkKind
  wxString m_urlText;                // what the URL field shows / holds as typed
  wxString m_link;                   // the link; for a page link without parameters
  wxString m_parameters;             // query of a page link, without "?"
  bool m_hasParametersField = true;  // false: restricted editors put them back into the link
  wxArrayString m_bookmarks;         // the bookmark entries, " " first
  int m_bookmarkIndex = 0;           // selected entry
  int m_smartLinkIndex = 0;
  int m_targetIndex = kLinkTargetSelf;  // ELinkTarget
  wxString m_targetName;                // the typed name for kLinkTargetNamed
  wxArrayString m_frameTargets;         // inline frames of the page, offered as targets
  CPopupWindowInfo m_popup;
  wxString m_lightboxOptions;  // "width:250,height:250"
  wxString m_relText;          // the Rel field
  // Set by SetLink when the link was empty: the dialog presents the page
  // kind as if the user had picked it.
  bool m_presentPageKind = false;
};

// Resets the object's attached-object id (the other object of the page it
// is placed with) to -1, unless its kind keeps that id while pages are
// written (edit boxes, combo boxes, spinners and the kinds derived from
// them). Writers of a page or a container call it on each object just before
// they test whether the object is written at its own place. Nothing for a
// null object.
void ClearObjectIndex(CLoomObject* object);
