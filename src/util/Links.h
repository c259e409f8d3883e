#pragma once
// Helpers for the link texts kept in object fields, and for the link-related
// attributes of generated tags.
//
// A link field holds one of:
//   - a plain address (web or mail address, page link, anchor);
//   - "file://" + a local path: a file that publishing copies into the site;
//   - a popup-window wrapper, "javascript:popupwnd('" + address + "'" and ten
//     more single-quoted arguments, then ")";
//   - a lightbox wrapper, "javascript:displaylightbox('" + address + "'," +
//     an options object + ")".
// The address inside a wrapper may itself be a "file://" reference. Inside a
// wrapper an apostrophe of the address is written "\'" (the script's escape),
// so that it does not end the quoted argument; GetLinkUrl undoes it.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// References to string fields of one object (the fields themselves, not
// copies), so that a caller can read every local path the object uses and
// rewrite it in place.
using CFileReferenceList = std::vector<wxString*>;

// Bits of the "rel" attribute of a link.
enum {
  kRelNoFollow = 1,
  kRelNoOpener = 2,
  kRelNoReferrer = 4,
  kRelSponsored = 8,
  kRelUgc = 16,
};

// True when the text, lower-cased, contains "http://" or "https://" anywhere.
bool IsHttpUrl(const wxString& text);

// True when the text contains "file://" anywhere (case-sensitive).
bool IsFileUrl(const wxString& text);

// Makes the link point at the local file, keeping a popup or lightbox wrapper
// and its other arguments.
void MakeFileLink(wxString& link, const wxString& path);

// The address of the link, taken out of a popup or lightbox wrapper. A popup
// wrapper without exactly 11 arguments gives the whole link back.
wxString GetLinkUrl(const wxString& link);

// The local path of a "file://" link (after any wrapper is taken off), else
// the empty string.
wxString GetLinkFilePath(const wxString& link);

// Appends a reference to the field: with fileLinksOnly, only when its text
// contains "file://"; otherwise whenever its text is not empty.
void AddFileReference(wxString& field, CFileReferenceList& list, bool fileLinksOnly);

// Adds the distinct "class" values of the "<a href=" tags in the HTML to the
// list (exact, case-sensitive comparison; «btn primary» is one entry).
void CollectLinkClasses(const wxString& html, wxArrayString& classes);

// The video id of a YouTube address: "watch?v=" removed, then what follows the
// last "/", up to the first "?", "&" or "#".
wxString GetYouTubeVideoId(const wxString& url);

// Appends « rel="nofollow noopener ..."» for the set bits (kRel...), in that
// order; nothing when the flags are 0.
void AppendRelAttribute(wxString& out, int flags);

// Appends « width="W" height="H"».
void AppendSizeAttributes(wxString& out, int width, int height);

// The title text is «title^label»: appends « title="..."» and
// « aria-label="..."» (XML-escaped, quotes too) for the non-empty parts.
void AppendTitleAttributes(wxString& out, const wxString& title);
