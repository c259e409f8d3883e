#pragma once
// Site templates: a whole site saved so that it can start another one. The
// file (extension ".lmrt") holds the archive head, the document record, and
// then, for every node of the site tree in pre-order, the node's page files as
// CLoomPage::SerializeFiles writes them (embedded-file entries: name, size,
// bytes). Nothing else follows. The document members SaveAsTemplate and
// LoadFromTemplate (declared in LoomDoc.h) write and read it.
//
// Templates come from other people: a template is checked completely before
// anything of it is used or written (names of embedded files must be plain
// file names, entry count and total bytes are bounded, there must be exactly
// CLoomPage::kPageFileCount entries per node of the site tree and the stream
// must end exactly after the last one). Its files are unpacked, and a template
// is saved, with WriteIntoSharedFolder, so a symbolic link already in the
// folder is replaced and never written through.

#include <wx/string.h>

#include <cstddef>
#include <functional>

class CLoomDoc;
class CLoomPageItem;
class wxSerialize;
class wxWindow;

// The extension of template files, without the dot.
inline constexpr const char* kSiteTemplateExtension = "lmrt";

// Bounds on what a template may hold.
struct SiteTemplateLimits {
  size_t maxFileBytes = size_t(1) << 30;  // the whole template file
  size_t maxEntries = 100000;             // embedded-file entries
};

// The limits LoadFromTemplate applies; tests may lower them.
SiteTemplateLimits& ActiveSiteTemplateLimits();

// Where a template of that name and category is saved: the templates folder
// itself for the default category (`defaultCategory`, the translated
// "Default"), otherwise its sub-folder of the category's name; the file is
// the name + ".lmrt". Category and name must be plain names (no folder parts)
// and the name not empty; false with the reason otherwise.
bool SiteTemplatePath(const wxString& templatesFolder, const wxString& category,
                      const wxString& defaultCategory, const wxString& name, wxString& result,
                      wxString* reason = nullptr);

// Runs CLoomPage::SerializeFiles for the node's page and then for every node
// below it, in pre-order (setting each page's back-pointers first). Stops at
// the first archive error; true while the archive is ok.
bool SerializeTemplatePageFiles(CLoomDoc& doc, CLoomPageItem& item, wxSerialize& ar);

// The "Save as Template" dialog as the document sees it: shows it modally over
// `parent`, and on OK fills the chosen category and template name and answers
// true. The dialogs layer installs it at start-up (CCoreHooks::
// saveAsTemplateAsker); tests may install their own.
using SaveAsTemplateAsker = std::function<bool(wxWindow* parent, wxString& category, wxString& name)>;
