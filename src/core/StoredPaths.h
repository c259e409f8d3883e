#pragma once
// How file references are kept in project, template and block records: the
// values that are not file paths and stay as they are, the relative folder
// path between two folders of the published site, and unique names for
// embedded files. The document's own link and path operations
// (CLoomDoc::SerializeLink, LinkToStored, LinkFromStored, the embedded files,
// GetRelativePath, ResolveSmartLink) live in StoredPaths.cpp.

#include <wx/arrstr.h>
#include <wx/string.h>

// "<", ">", "{" and "}": placeholders that some records keep in a file field.
bool IsLinkMarker(const wxString& text);

// True for the values a file field keeps unchanged in both directions: the
// empty text, the markers, any text without a "." and any web address.
bool IsKeptLinkValue(const wxString& text);

// The path of folder `to` as seen from folder `from`, both "/"-separated
// folder paths relative to the same root ("docs/api/", "" for the root):
// one ".." per folder of `from` below the part they share, then the rest of
// `to`, ending in "/"; "./" for the same folder. Names compare with case.
wxString RelativeFolderPath(const wxString& to, const wxString& from);

// `name` when no entry of `taken` equals it; otherwise the first of
// stem_2.ext, stem_3.ext, ... that none equals.
wxString MakeDistinctFileName(const wxString& name, const wxArrayString& taken);
