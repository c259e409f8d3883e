// The project file: the document record (site settings, the site tree with
// every page, the hyperlink styles and the named styles) and its framing in
// an archive. The layout is in docs/file-format.md ("Project file").

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/HyperLinkStyle.h"
#include "util/LoomAppServices.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <wx/config.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdstream.h>

#include <istream>
#include <ostream>
#include <utility>

namespace {

// A damaged file must not recurse the reader off the stack.
constexpr int kMaxTreeDepth = 512;
int g_treeDepth = 0;

bool ReadPreference(const wxString& key, bool fallback) {
  wxConfigBase* config = wxConfigBase::Get(false);
  bool value = fallback;
  if (config) config->Read("/" + key, &value, fallback);
  return value;
}

// One direction for all fields; stops at the first item that fails.
class DocIO {
 public:
  explicit DocIO(wxSerialize& ar) : m_ar(ar), m_storing(ar.IsStoring()) {}
  bool Ok() const { return m_ok && m_ar.IsOk(); }
  void Fail() { m_ok = false; }
  void Int(int& v) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteInt(v) : m_ar.ReadInt(v);
  }
  void Str(wxString& v) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteString(v) : m_ar.ReadString(v);
  }
  void Bool(bool& v) {
    if (m_ok) m_ok = m_storing ? m_ar.WriteBool(v) : m_ar.ReadBool(v);
  }
  void Colour(wxColour& v) {
    if (m_ok) m_ok = SerializeColour(m_ar, v);
  }
  void List(wxArrayString& v) {
    if (m_ok) m_ok = SerializeArrayString(m_ar, v);
  }
  // A count read from the file: 0 until read, negative is damage.
  bool Count(int& n) {
    if (!m_storing) n = 0;
    Int(n);
    if (m_ok && n < 0) m_ok = false;
    return m_ok;
  }
  bool m_ok = true;

 private:
  wxSerialize& m_ar;
  bool m_storing;
};

void FileTypesFromApp(wxArrayString& list) {
  list.clear();
  for (const auto& [extension, folder] : LoomApp().GetFileTypes()) list.Add(extension + "|" + folder);
}

void FileTypesToApp(const wxArrayString& list) {
  std::map<wxString, wxString> types;
  for (const wxString& entry : list) types[entry.BeforeFirst('|')] = entry.AfterFirst('|');
  LoomApp().SetFileTypes(types);
}

}  // namespace

// ---- The page-item record --------------------------------------------------------

bool CLoomPageItem::Serialize(wxSerialize& ar) {
  DocIO io(ar);
  bool folder = m_folder != 0, external = m_externalFile != 0;
  io.Str(m_name);
  io.Int(m_pageId);
  io.Bool(folder);
  io.Bool(external);
  io.Str(m_externalFilePath);
  if (!ar.IsStoring()) {
    m_folder = folder ? 1 : 0;
    m_externalFile = external ? 1 : 0;
  }
  if (ar.IsStoring()) {
    int count = static_cast<int>(m_children.size());
    io.Int(count);
    for (const auto& child : m_children)
      if (io.m_ok && !child->Serialize(ar)) io.Fail();
  } else {
    int count = 0;
    io.Count(count);
    if (io.m_ok && count > 0 && g_treeDepth >= kMaxTreeDepth) io.Fail();
    ++g_treeDepth;
    for (int i = 0; i < count && io.m_ok; ++i) {
      auto child = std::make_unique<CLoomPageItem>();
      child->m_page->SetDocument(m_page->GetDocument());
      child->m_page->SetPageItem(child.get());
      CLoomPageItem* raw = child.get();
      m_children.push_back(std::move(child));
      if (!raw->Serialize(ar)) io.Fail();
    }
    --g_treeDepth;
    m_page->SetPageItem(this);
  }
  if (io.m_ok && !m_page->Serialize(ar)) io.Fail();
  return io.Ok();
}

// ---- The document record ---------------------------------------------------------

bool CLoomDoc::Serialize(wxSerialize& ar) {
  ar.SetDocument(this);
  return ar.IsStoring() ? WriteRecord(ar) : ReadRecord(ar);
}

bool CLoomDoc::WriteRecord(wxSerialize& ar) {
  ar.SetFormatVersion(kFormatVersionCurrent);
  DocIO io(ar);
  int version = kFormatVersionCurrent;
  wxString empty;
  bool obsoleteFlag = false;
  io.Int(version);
  io.Str(empty);
  int count = static_cast<int>(m_items.size());
  io.Int(count);
  for (const auto& item : m_items)
    if (io.m_ok && !item->Serialize(ar)) io.Fail();
  count = static_cast<int>(m_hyperLinkStyles.size());
  io.Int(count);
  for (const auto& style : m_hyperLinkStyles)
    if (io.m_ok && !style->Serialize(ar)) io.Fail();
  io.Int(m_publishScope);
  io.Str(m_reservedString1);
  io.Str(m_publishLocation);
  io.Str(m_reservedString2);
  io.Str(m_reservedString3);
  io.Bool(m_reservedFlag1);
  io.Bool(m_createSitemap);
  io.Str(m_siteAddress);
  io.Int(m_reservedNumber1);
  io.Int(m_reservedNumber2);
  count = static_cast<int>(m_styles.size());
  io.Int(count);
  for (const auto& style : m_styles)
    if (io.m_ok && !style->Serialize(ar)) io.Fail();
  io.Str(empty);
  io.Bool(m_generateSearchIndex);
  io.Str(m_searchIndexFileName);
  io.Int(m_searchIndexSource);
  io.Bool(m_searchIndexUniqueWords);
  for (wxColour& colour : m_customColours) io.Colour(colour);
  io.Bool(m_searchIndexAbsoluteLinks);
  io.Str(m_baseUrl);
  io.List(m_webFonts);
  io.Bool(m_includePageNameInIds);
  io.Bool(m_reservedFlag2);
  io.Bool(m_externalPageCss);
  io.Bool(m_syncMySqlSettings);
  io.Bool(m_singleGlobalCss);
  io.Bool(m_css3Gradients);
  io.Bool(obsoleteFlag);
  io.Int(m_webFontMode);
  io.Bool(m_optimizeInlineStyles);
  io.Bool(m_keepInlineStyles);
  io.Bool(m_includeVisibility);
  io.List(m_siteVariables);
  io.Bool(m_externalPageScripts);
  io.Bool(m_scriptsToEnd);
  io.Int(m_htmlFormatting);
  io.Int(m_cssFormatting);
  io.Int(m_jsFormatting);
  io.Bool(m_semanticTags);
  io.Bool(m_cssToEnd);
  io.Bool(m_hideWithDisplay);
  io.Bool(m_asyncScripts);
  io.List(m_userRoles);  // the same bytes as a count and one string per role
  io.Int(m_reservedNumber3);
  io.Bool(m_searchIndexAllText);
  io.Bool(m_iconFontsDisabled);
  io.List(m_fileTypes);
  io.Str(m_mruPage);
  io.Bool(m_cacheBusting);
  io.Bool(m_createRobotsTxt);
  io.Int(m_robotsTxtRule);
  io.Bool(m_imageSizeAttributes);
  io.Bool(m_microdata);
  io.Str(m_ecommerceAccounts);
  io.Int(m_darkColourScheme);
  io.Int(m_fontAwesomeVersion);
  io.Bool(m_customHtmlComments);
  io.Int(m_mobileViewWidth);
  return io.Ok();
}

bool CLoomDoc::ReadRecord(wxSerialize& ar) {
  m_fileError.clear();
  m_fileErrorShown = false;
  ClearItems();
  DocIO io(ar);

  int version = 0;
  io.Int(version);
  if (!io.m_ok) {
    m_fileError = _("The file is not a project file or is damaged.");
    return false;
  }
  if (version < kFormatVersionOldest || version > 32000) {
    version = kFormatVersionOldest;
  } else if (version > kFormatVersionCurrent) {
    m_loadedFileVersion = version;
    const wxString text = wxString::Format(
        "This project was created in a newer version of Loomwright.\r\n\r\nThe required version is %s or "
        "higher.",
        FloatToString(2, static_cast<float>(version) / 100.0f));
    m_fileError = text;
    m_fileErrorShown = true;
    DocumentHost().ShowFileError("Unsupported Project Format", text);
    return false;
  }
  m_formatVersion = m_loadedFileVersion = version;
  ar.SetFormatVersion(version);

  wxString ignored;
  io.Str(ignored);

  int count = 0;
  io.Count(count);
  for (int i = 0; i < count && io.m_ok; ++i) {
    auto item = std::make_unique<CLoomPageItem>();
    item->GetPage()->SetPageItem(item.get());
    item->GetPage()->SetDocument(this);
    CLoomPageItem* raw = item.get();
    m_items.push_back(std::move(item));
    if (!raw->Serialize(ar)) io.Fail();
  }

  if (io.m_ok) m_hyperLinkStyles.clear();
  io.Count(count);
  for (int i = 0; i < count && io.m_ok; ++i) {
    CHyperLinkStyle style;
    if (!style.Serialize(ar)) io.Fail();
    m_hyperLinkStyles.push_back(std::make_unique<CHyperLinkStyle>(style));
  }

  io.Int(m_publishScope);
  io.Str(m_reservedString1);
  io.Str(m_publishLocation);
  io.Str(m_reservedString2);
  io.Str(m_reservedString3);
  io.Bool(m_reservedFlag1);
  io.Bool(m_createSitemap);
  io.Str(m_siteAddress);
  io.Int(m_reservedNumber1);
  io.Int(m_reservedNumber2);

  if (io.m_ok) m_styles.clear();
  io.Count(count);
  for (int i = 0; i < count && io.m_ok; ++i) {
    CStyle style;
    if (!style.Serialize(ar)) io.Fail();
    m_styles.emplace_back(style.Clone());
  }

  io.Str(ignored);
  io.Bool(m_generateSearchIndex);
  io.Str(m_searchIndexFileName);
  io.Int(m_searchIndexSource);
  io.Bool(m_searchIndexUniqueWords);

  bool obsoleteHtmlFlag = false;
  if (version >= kVerProjectCustomColours)
    for (wxColour& colour : m_customColours) io.Colour(colour);
  if (version >= kVerProjectOutputOptions) {
    io.Bool(m_searchIndexAbsoluteLinks);
    io.Str(m_baseUrl);
    io.List(m_webFonts);
    io.Bool(m_includePageNameInIds);
    io.Bool(m_reservedFlag2);
    io.Bool(m_externalPageCss);
    io.Bool(m_syncMySqlSettings);
    io.Bool(m_singleGlobalCss);
    io.Bool(m_css3Gradients);
    io.Bool(obsoleteHtmlFlag);
    io.Int(m_webFontMode);
    io.Bool(m_optimizeInlineStyles);
  }
  if (version >= kVerProjectInlineStyles) {
    io.Bool(m_keepInlineStyles);
    io.Bool(m_includeVisibility);
  }
  if (version >= kVerProjectFormatting) {
    io.List(m_siteVariables);
    io.Bool(m_externalPageScripts);
    io.Bool(m_scriptsToEnd);
    io.Int(m_htmlFormatting);
    io.Int(m_cssFormatting);
    io.Int(m_jsFormatting);
  }
  if (version >= kVerProjectSemanticTags) {
    io.Bool(m_semanticTags);
    io.Bool(m_cssToEnd);
    io.Bool(m_hideWithDisplay);
  }
  if (version >= kVerProjectUserRoles) {
    io.Bool(m_asyncScripts);
    m_userRoles.clear();
    io.Count(count);
    for (int i = 0; i < count && io.m_ok; ++i) {
      wxString role;
      io.Str(role);
      if (io.m_ok) m_userRoles.Add(role);
    }
    io.Int(m_reservedNumber3);
    io.Bool(m_searchIndexAllText);
  }
  if (version >= kVerProjectFileTypes) {
    io.Bool(m_iconFontsDisabled);
    wxArrayString types;
    io.List(types);
    if (io.m_ok) {
      if (types.empty())
        FileTypesFromApp(m_fileTypes);
      else
        m_fileTypes = types;
    }
    io.Str(m_mruPage);
  }
  if (version >= kVerProjectCacheBusting) io.Bool(m_cacheBusting);
  if (version >= kVerProjectRobotsTxt) {
    io.Bool(m_createRobotsTxt);
    io.Int(m_robotsTxtRule);
    io.Bool(m_imageSizeAttributes);
    io.Bool(m_microdata);
    io.Str(m_ecommerceAccounts);
  }
  if (version >= kVerProjectDarkScheme) io.Int(m_darkColourScheme);
  if (version >= kVerProjectFontAwesome) io.Int(m_fontAwesomeVersion);
  if (version >= kVerProjectHtmlComments) {
    io.Bool(m_customHtmlComments);
    io.Int(m_mobileViewWidth);
  }

  // What older files lack.
  if (version < kVerProjectOutputOptions) {
    m_includePageNameInIds = ReadPreference("IncludePageNameInID", m_includePageNameInIds);
    m_externalPageCss = ReadPreference("ExternalStyleSheet", m_externalPageCss);
    m_singleGlobalCss = ReadPreference("ExternalGlobalStyleSheet", m_singleGlobalCss);
    m_css3Gradients = ReadPreference("UseCSS3Gradients", m_css3Gradients);
  }
  if (version < kVerProjectInlineStyles) FixUpLoadedObjects(nullptr);
  if (version < kVerProjectFormatting) m_htmlFormatting = obsoleteHtmlFlag ? 1 : 0;
  if (version < kVerProjectUserRoles) m_reservedNumber3 = 0;
  if (version < kVerProjectFileTypes) FileTypesFromApp(m_fileTypes);
  if (version < kVerProjectFontAwesome) m_syncMySqlSettings = false;
  // The project's file types rule while it is open.
  if (version >= kVerProjectFileTypes && io.m_ok) FileTypesToApp(m_fileTypes);

  m_formatVersion = kFormatVersionCurrent;
  ar.SetFormatVersion(kFormatVersionCurrent);
  if (!io.Ok()) {
    m_fileError = ar.GetErrMsg().empty() ? wxString(_("The project file is damaged."))
                                         : wxString(_("The project file is damaged: ")) + ar.GetErrMsg();
    return false;
  }
  return true;
}

// ---- Framing --------------------------------------------------------------------------

namespace {
// wx streams over the standard streams the framework hands over.
class StdToWxOutput : public wxOutputStream {
 public:
  explicit StdToWxOutput(std::ostream& s) : m_s(s) {}

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    m_s.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(size));
    if (!m_s) {
      m_lasterror = wxSTREAM_WRITE_ERROR;
      return 0;
    }
    return size;
  }

 private:
  std::ostream& m_s;
};

class StdToWxInput : public wxInputStream {
 public:
  explicit StdToWxInput(std::istream& s) : m_s(s) {}

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    m_s.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
    const size_t got = static_cast<size_t>(m_s.gcount());
    if (got < size) m_lasterror = got == 0 && m_s.eof() ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
    if (got < size && m_s.eof()) m_lasterror = wxSTREAM_EOF;
    return got;
  }

 private:
  std::istream& m_s;
};
}  // namespace

std::ostream& CLoomDoc::SaveObject(std::ostream& stream) {
  StdToWxOutput out(stream);
  wxSerialize ar(out);
  if (!Serialize(ar)) stream.setstate(std::ios::failbit);
  return stream;
}

std::istream& CLoomDoc::LoadObject(std::istream& stream) {
  StdToWxInput in(stream);
  wxSerialize ar(in);
  if (!ar.IsOk() || !Serialize(ar)) stream.setstate(std::ios::failbit);
  return stream;
}

// ---- Opening without losing the open site ------------------------------------------------

void CLoomDoc::SwapRecordWith(CLoomDoc& o) {
  using std::swap;
  swap(m_items, o.m_items);
  swap(m_hyperLinkStyles, o.m_hyperLinkStyles);
  swap(m_styles, o.m_styles);
  swap(m_customColours, o.m_customColours);
  swap(m_userRoles, o.m_userRoles);
  swap(m_siteVariables, o.m_siteVariables);
  swap(m_fileTypes, o.m_fileTypes);
  swap(m_webFonts, o.m_webFonts);
  swap(m_formatVersion, o.m_formatVersion);
  swap(m_loadedFileVersion, o.m_loadedFileVersion);
  swap(m_publishScope, o.m_publishScope);
  swap(m_publishLocation, o.m_publishLocation);
  swap(m_siteAddress, o.m_siteAddress);
  swap(m_createSitemap, o.m_createSitemap);
  swap(m_createRobotsTxt, o.m_createRobotsTxt);
  swap(m_robotsTxtRule, o.m_robotsTxtRule);
  swap(m_generateSearchIndex, o.m_generateSearchIndex);
  swap(m_searchIndexFileName, o.m_searchIndexFileName);
  swap(m_searchIndexSource, o.m_searchIndexSource);
  swap(m_searchIndexUniqueWords, o.m_searchIndexUniqueWords);
  swap(m_searchIndexAllText, o.m_searchIndexAllText);
  swap(m_searchIndexAbsoluteLinks, o.m_searchIndexAbsoluteLinks);
  swap(m_baseUrl, o.m_baseUrl);
  swap(m_ecommerceAccounts, o.m_ecommerceAccounts);
  swap(m_mruPage, o.m_mruPage);
  swap(m_includePageNameInIds, o.m_includePageNameInIds);
  swap(m_semanticTags, o.m_semanticTags);
  swap(m_cacheBusting, o.m_cacheBusting);
  swap(m_imageSizeAttributes, o.m_imageSizeAttributes);
  swap(m_microdata, o.m_microdata);
  swap(m_customHtmlComments, o.m_customHtmlComments);
  swap(m_htmlFormatting, o.m_htmlFormatting);
  swap(m_externalPageCss, o.m_externalPageCss);
  swap(m_singleGlobalCss, o.m_singleGlobalCss);
  swap(m_optimizeInlineStyles, o.m_optimizeInlineStyles);
  swap(m_cssToEnd, o.m_cssToEnd);
  swap(m_css3Gradients, o.m_css3Gradients);
  swap(m_cssFormatting, o.m_cssFormatting);
  swap(m_hideWithDisplay, o.m_hideWithDisplay);
  swap(m_darkColourScheme, o.m_darkColourScheme);
  swap(m_externalPageScripts, o.m_externalPageScripts);
  swap(m_scriptsToEnd, o.m_scriptsToEnd);
  swap(m_asyncScripts, o.m_asyncScripts);
  swap(m_jsFormatting, o.m_jsFormatting);
  swap(m_webFontMode, o.m_webFontMode);
  swap(m_fontAwesomeVersion, o.m_fontAwesomeVersion);
  swap(m_iconFontsDisabled, o.m_iconFontsDisabled);
  swap(m_keepInlineStyles, o.m_keepInlineStyles);
  swap(m_includeVisibility, o.m_includeVisibility);
  swap(m_mobileViewWidth, o.m_mobileViewWidth);
  swap(m_syncMySqlSettings, o.m_syncMySqlSettings);
  swap(m_reservedString1, o.m_reservedString1);
  swap(m_reservedString2, o.m_reservedString2);
  swap(m_reservedString3, o.m_reservedString3);
  swap(m_reservedFlag1, o.m_reservedFlag1);
  swap(m_reservedFlag2, o.m_reservedFlag2);
  swap(m_reservedNumber1, o.m_reservedNumber1);
  swap(m_reservedNumber2, o.m_reservedNumber2);
  swap(m_reservedNumber3, o.m_reservedNumber3);
  swap(m_unpackedPaths, o.m_unpackedPaths);
  swap(m_unpackedNames, o.m_unpackedNames);
  swap(m_unpackedTargets, o.m_unpackedTargets);
  for (CLoomDoc* doc : {this, &o}) {
    std::vector<CLoomPageItem*> stack;
    for (const auto& item : doc->m_items) stack.push_back(item.get());
    while (!stack.empty()) {
      CLoomPageItem* item = stack.back();
      stack.pop_back();
      CLoomPage* page = item->GetPage();
      page->SetDocument(doc);
      page->SetPageItem(item);
      for (size_t i = 0; i < page->GetObjectCount(); ++i) page->GetObject(i)->SetDocument(doc);
      for (const auto& child : item->GetChildren()) stack.push_back(child.get());
    }
  }
}

bool CLoomDoc::ReadProjectFile(const wxString& path, wxString* reason) {
  m_fileError.clear();
  m_fileErrorShown = false;
  const std::map<wxString, wxString> appFileTypes = LoomApp().GetFileTypes();
  bool ok = false;
  CLoomDoc fresh;
  fresh.m_detached = true;
  fresh.m_projectPath = path;
  fresh.m_templateDataFolder = m_templateDataFolder;
  {
    // The whole file in memory: the archive's many small reads go to memory,
    // and every count is checked against the bytes really there.
    wxFile file;
    wxFileOffset length = -1;
    {
      wxLogNull quiet;
      if (file.Open(path, wxFile::read)) length = file.Length();
    }
    std::vector<char> buffer;
    if (length < 0) {
      fresh.m_fileError =
          wxString::Format(_("The project file \"%s\" could not be opened for reading."), path);
    } else {
      buffer.resize(static_cast<size_t>(length) + 1, 0);
      if (length > 0 &&
          file.Read(buffer.data(), static_cast<size_t>(length)) != static_cast<ssize_t>(length)) {
        fresh.m_fileError = wxString::Format(_("The project file \"%s\" could not be read."), path);
      } else {
        wxMemoryInputStream in(buffer.data(), static_cast<size_t>(length));
        wxLogNull quiet;  // the archive's own log lines; the reason is reported below
        wxSerialize ar(in);
        if (!ar.IsOk())
          fresh.m_fileError = _("The file is not a project file or is damaged.");
        else
          ok = fresh.Serialize(ar);
      }
    }
  }
  if (ok) {
    SwapRecordWith(fresh);
    m_projectPath = path;
    UpdateTextStyles(true);
    return true;
  }
  LoomApp().SetFileTypes(appFileTypes);
  m_fileError = fresh.m_fileError.empty() ? wxString(_("The project file is damaged.")) : fresh.m_fileError;
  if (reason) *reason = m_fileError;
  if (!fresh.m_fileErrorShown)
    DocumentHost().ShowFileError(
        _("Open Project"),
        wxString::Format(_("The project \"%s\" could not be opened.\n\n%s"), path, m_fileError));
  return false;
}

bool CLoomDoc::DoOpenDocument(const wxString& file) { return ReadProjectFile(file); }
