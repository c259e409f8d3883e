// The project file: the document record (site settings, the site tree with
// every page, the hyperlink styles and the named styles) and its framing in
// an archive. The layout is in docs/file-format.md ("Project file").

#include "core/LoomDoc.h"

#include "core/Backups.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/Style.h"
#include "records/HyperLinkStyle.h"
#include "util/Files.h"
#include "util/FormatVersions.h"
#include "util/LoomAppServices.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <wx/config.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <unistd.h>

#include <cerrno>

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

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

// The user roles: a count, then one string each. Reading replaces the list;
// a negative count is damage.
void WalkUserRoles(CRecordWalker& io, wxArrayString& roles) {
  int count = static_cast<int>(roles.size());
  if (!io.IsStoring() && io.Ok()) roles.clear();
  io.Count(count);
  if (io.IsStoring()) {
    for (wxString& role : roles) io.String(role);
    return;
  }
  for (int i = 0; i < count && io.Ok(); ++i) {
    wxString role;
    io.String(role);
    if (io.Ok()) roles.Add(role);
  }
}

// A format version as the program's release number: 1311 -> "13.11",
// 1320 -> "13.2", 1400 -> "14". Whole numbers, so the largest version reads
// exactly.
wxString VersionText(int version) {
  wxString text = wxString::Format("%d", version / 100);
  const int hundredths = version % 100;
  if (hundredths % 10 != 0)
    text += wxString::Format(".%02d", hundredths);
  else if (hundredths != 0)
    text += wxString::Format(".%d", hundredths / 10);
  return text;
}

void FileTypesFromApp(wxArrayString& list) { list = LoomApp().GetFileTypeList(); }

// The project's list rules, in its own order.
void FileTypesToApp(const wxArrayString& list) { LoomApp().SetFileTypeList(list); }

}  // namespace

// ---- The page-item record --------------------------------------------------------

bool CLoomPageItem::Serialize(wxSerialize& ar) {
  CRecordWalker io(ar);
  const bool storing = io.IsStoring();
  bool folder = m_folder != 0, external = m_externalFile != 0;
  io.String(m_name).Int(m_pageId).Bool(folder).Bool(external).String(m_externalFilePath);
  if (!storing) {
    m_folder = folder ? 1 : 0;
    m_externalFile = external ? 1 : 0;
  }
  int count = static_cast<int>(m_children.size());
  io.Count(count);
  if (storing) {
    for (const auto& child : m_children) io.Record([&child](wxSerialize& a) { return child->Serialize(a); });
  } else {
    if (io.Ok() && count > 0 && g_treeDepth >= kMaxTreeDepth) io.Fail();
    ++g_treeDepth;
    for (int i = 0; i < count && io.Ok(); ++i) {
      auto child = std::make_unique<CLoomPageItem>();
      child->m_page->SetDocument(m_page->GetDocument());
      child->m_page->SetPageItem(child.get());
      CLoomPageItem* raw = child.get();
      m_children.push_back(std::move(child));
      io.Record([raw](wxSerialize& a) { return raw->Serialize(a); });
    }
    --g_treeDepth;
    m_page->SetPageItem(this);
  }
  io.Record([this](wxSerialize& a) { return m_page->Serialize(a); });
  return io.Ok();
}

// ---- The document record ---------------------------------------------------------

bool CLoomDoc::Serialize(wxSerialize& ar) {
  ar.SetDocument(this);
  CRecordWalker io(ar);
  const bool storing = io.IsStoring();

  // The format version: writing lays down the newest layout; reading checks
  // the file's version and reads every later field against it.
  int version = kFormatVersionCurrent;
  if (storing) {
    ar.SetFormatVersion(kFormatVersionCurrent);
  } else {
    m_fileError.clear();
    m_fileErrorShown = false;
    ClearItems();
    version = 0;
  }
  io.Int(version);
  if (!storing) {
    if (!io.Ok()) {
      m_fileError = _("The file is not a project file or is damaged.");
      return false;
    }
    // No program writes a negative version: the file is damaged. Every
    // version above ours is refused, however large; below the oldest, the
    // file is read as the oldest.
    if (version < 0) {
      m_fileError = _("The project file is damaged.");
      return false;
    }
    if (version > kFormatVersionCurrent) {
      m_loadedFileVersion = version;
      const wxString text = wxString::Format(
          "This project was created in a newer version of Loomwright.\r\n\r\nThe required version is %s or "
          "higher.",
          VersionText(version));
      m_fileError = text;
      m_fileErrorShown = true;
      DocumentHost().ShowFileError("Unsupported Project Format", text);
      return false;
    }
    if (version < kFormatVersionOldest) version = kFormatVersionOldest;
    m_formatVersion = m_loadedFileVersion = version;
    ar.SetFormatVersion(version);
  }

  wxString unused;  // written empty, ignored when read
  io.String(unused);

  // The site tree.
  int count = static_cast<int>(m_items.size());
  io.Count(count);
  if (storing) {
    for (const auto& item : m_items) io.Record([&item](wxSerialize& a) { return item->Serialize(a); });
  } else {
    for (int i = 0; i < count && io.Ok(); ++i) {
      auto item = std::make_unique<CLoomPageItem>();
      item->GetPage()->SetPageItem(item.get());
      item->GetPage()->SetDocument(this);
      CLoomPageItem* raw = item.get();
      m_items.push_back(std::move(item));
      io.Record([raw](wxSerialize& a) { return raw->Serialize(a); });
    }
  }

  // The hyperlink styles; a style whose record fails is kept as far as read.
  count = static_cast<int>(m_hyperLinkStyles.size());
  if (!storing && io.Ok()) m_hyperLinkStyles.clear();
  io.Count(count);
  if (storing) {
    for (const auto& style : m_hyperLinkStyles)
      io.Record([&style](wxSerialize& a) { return style->Serialize(a); });
  } else {
    for (int i = 0; i < count && io.Ok(); ++i) {
      CHyperLinkStyle style;
      io.Record([&style](wxSerialize& a) { return style.Serialize(a); });
      m_hyperLinkStyles.push_back(std::make_unique<CHyperLinkStyle>(style));
    }
  }

  io.Int(m_publishScope).String(m_reservedString1).String(m_publishLocation);
  io.String(m_reservedString2).String(m_reservedString3).Bool(m_reservedFlag1).Bool(m_createSitemap);
  io.String(m_siteAddress).Int(m_reservedNumber1).Int(m_reservedNumber2);

  // The named styles; a style whose record fails is kept as far as read.
  count = static_cast<int>(m_styles.size());
  if (!storing && io.Ok()) m_styles.clear();
  io.Count(count);
  if (storing) {
    for (const auto& style : m_styles) io.Record([&style](wxSerialize& a) { return style->Serialize(a); });
  } else {
    for (int i = 0; i < count && io.Ok(); ++i) {
      CStyle style;
      io.Record([&style](wxSerialize& a) { return style.Serialize(a); });
      m_styles.emplace_back(style.Clone());
    }
  }

  io.String(unused);
  io.Bool(m_generateSearchIndex).String(m_searchIndexFileName).Int(m_searchIndexSource);
  io.Bool(m_searchIndexUniqueWords);

  bool obsoleteHtmlFlag = false;  // written false; read for the formatting of older files
  if (io.Has(kVerProjectCustomColours))
    for (wxColour& colour : m_customColours) io.LenientColour(colour);
  if (io.Has(kVerProjectOutputOptions)) {
    io.Bool(m_searchIndexAbsoluteLinks).String(m_baseUrl).CountedLinks(m_webFonts, 1);
    io.Bool(m_includePageNameInIds).Bool(m_reservedFlag2).Bool(m_externalPageCss).Bool(m_syncMySqlSettings);
    io.Bool(m_singleGlobalCss).Bool(m_css3Gradients).Bool(obsoleteHtmlFlag).Int(m_webFontMode);
    io.Bool(m_optimizeInlineStyles);
  }
  if (io.Has(kVerProjectInlineStyles)) io.Bool(m_keepInlineStyles).Bool(m_includeVisibility);
  if (io.Has(kVerProjectFormatting)) {
    io.CountedStrings(m_siteVariables).Bool(m_externalPageScripts).Bool(m_scriptsToEnd);
    io.Int(m_htmlFormatting).Int(m_cssFormatting).Int(m_jsFormatting);
  }
  if (io.Has(kVerProjectSemanticTags)) io.Bool(m_semanticTags).Bool(m_cssToEnd).Bool(m_hideWithDisplay);
  if (io.Has(kVerProjectUserRoles)) {
    io.Bool(m_asyncScripts);
    WalkUserRoles(io, m_userRoles);
    io.Int(m_reservedNumber3).Bool(m_searchIndexAllText);
  }
  if (io.Has(kVerProjectFileTypes)) {
    io.Bool(m_iconFontsDisabled);
    // An empty list read means the program's own file types.
    wxArrayString types = m_fileTypes;
    io.CountedStrings(types);
    if (!storing && io.Ok()) {
      if (types.empty())
        FileTypesFromApp(m_fileTypes);
      else
        m_fileTypes = types;
    }
    io.String(m_mruPage);
  }
  if (io.Has(kVerProjectCacheBusting)) io.Bool(m_cacheBusting);
  if (io.Has(kVerProjectRobotsTxt)) {
    io.Bool(m_createRobotsTxt).Int(m_robotsTxtRule).Bool(m_imageSizeAttributes).Bool(m_microdata);
    io.String(m_ecommerceAccounts);
  }
  if (io.Has(kVerProjectDarkScheme)) io.Int(m_darkColourScheme);
  if (io.Has(kVerProjectFontAwesome)) io.Int(m_fontAwesomeVersion);
  if (io.Has(kVerProjectHtmlComments)) io.Bool(m_customHtmlComments).Int(m_mobileViewWidth);
  if (storing) return io.Ok();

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
  if (version >= kVerProjectFileTypes && io.Ok()) FileTypesToApp(m_fileTypes);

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

std::ostream& CLoomDoc::SaveObject(std::ostream& stream) {
  // The archive gathers the bytes in its own blocks and gives the stream one
  // write per block rather than one per item.
  wxSerialize ar(stream);
  if (!Serialize(ar) || !ar.Flush()) stream.setstate(std::ios::failbit);
  return stream;
}

std::istream& CLoomDoc::LoadObject(std::istream& stream) {
  // The rest of the stream in memory, taken from its buffer in large pieces
  // (the stream's state stays as it was); the archive reads the block directly.
  std::vector<char> bytes;
  if (std::streambuf* source = stream.rdbuf()) {
    char chunk[64 * 1024];
    for (std::streamsize n; (n = source->sgetn(chunk, sizeof chunk)) > 0;)
      bytes.insert(bytes.end(), chunk, chunk + n);
  }
  wxSerialize ar(bytes.data(), bytes.size());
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

namespace {
// What a killed save of the project leaves: its temporary file beside the
// file it replaces, and a backup in progress in its backup series folder.
void RemoveStaleSaveFiles(const wxString& projectPath) {
  wxLogNull quiet;
  const wxFileName target(ResolveSaveTarget(projectPath));
  RemoveStaleTempFiles(target.GetPath(), target.GetFullName());
  int maxBackups = 0;
  wxString backupFolder;
  GetBackupSettings(maxBackups, backupFolder);
  if (maxBackups > 0) RemoveStaleBackupFiles(projectPath, backupFolder);
}
}  // namespace

bool CLoomDoc::ReadProjectFile(const wxString& path, wxString* reason) {
  m_fileError.clear();
  m_fileErrorShown = false;
  // The list as it is, in its order (entries are tried in order).
  const wxArrayString appFileTypes = LoomApp().GetFileTypeList();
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
    // Left uninitialised: the read fills it, and zeroing it first would be
    // one more pass over the whole file's size.
    std::unique_ptr<char[]> buffer;
    if (length < 0) {
      fresh.m_fileError =
          wxString::Format(_("The project file \"%s\" could not be opened for reading."), path);
    } else {
      buffer = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(length) + 1);
      buffer[static_cast<size_t>(length)] = 0;
      if (length > 0 &&
          file.Read(buffer.get(), static_cast<size_t>(length)) != static_cast<ssize_t>(length)) {
        fresh.m_fileError = wxString::Format(_("The project file \"%s\" could not be read."), path);
      } else {
        wxLogNull quiet;  // the archive's own log lines; the reason is reported below
        wxSerialize ar(buffer.get(), static_cast<size_t>(length));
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
    RemoveStaleSaveFiles(path);
    UpdateTextStyles(true);
    return true;
  }
  LoomApp().SetFileTypeList(appFileTypes);
  m_fileError = fresh.m_fileError.empty() ? wxString(_("The project file is damaged.")) : fresh.m_fileError;
  if (reason) *reason = m_fileError;
  if (!fresh.m_fileErrorShown)
    DocumentHost().ShowFileError(
        _("Open Project"),
        wxString::Format(_("The project \"%s\" could not be opened.\n\n%s"), path, m_fileError));
  return false;
}

bool CLoomDoc::DoOpenDocument(const wxString& file) { return ReadProjectFile(file); }

// ---- Saving ------------------------------------------------------------------------------

namespace {
// A standard stream buffer that hands every write straight to a file
// descriptor. The archive already gathers the record into large blocks, so a
// buffer between them would only copy each block once more.
class DescriptorBuf : public std::streambuf {
 public:
  explicit DescriptorBuf(int fd) : m_fd(fd) {}

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      const ssize_t w = ::write(m_fd, s + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      done += w;
    }
    return done;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }

 private:
  int m_fd;
};
}  // namespace

bool CLoomDoc::DoSaveDocument(const wxString& file) {
  // Written to a hidden temporary file beside the file the save replaces
  // (through a symbolic link, its target: the link stays a link), with that
  // file's permissions (a new file's follow the file-creation mask), flushed
  // to the disk, and renamed over it only when the whole write succeeded. The
  // rename replaces the old file in one step (the target is never removed
  // first), so a failed or interrupted save leaves the previous file as it
  // was; the folder is synced after it so the rename itself is on the disk.
  // Temporary files an earlier killed save left beside it are removed first.
  m_fileError.clear();
  const wxString target = ResolveSaveTarget(file);
  const wxString folder = wxFileName(target).GetPath();
  wxString tempPath;
  bool ok = false;
  {
    RemoveStaleTempFiles(folder, wxFileName(target).GetFullName());
    const int fd = CreateTempFileBeside(target, tempPath);
    if (fd >= 0) {
      wxFile temp(fd);
      {
        DescriptorBuf buffer(fd);
        std::ostream out(&buffer);
        ok = SaveObject(out).good();
        out.flush();
        ok = ok && out.good();
      }
      ok = ok && temp.Flush();
      ok = ok && ::fsync(temp.fd()) == 0;
      ok = temp.Close() && ok;
      ok = ok && ::rename(tempPath.fn_str(), target.fn_str()) == 0;
      if (ok) {
        tempPath.clear();
        // The new file is on the disk already; a folder that cannot be
        // synced (one the user may write but not read) does not fail the save.
        if (!SyncFolder(folder)) wxLogTrace("lw-save", "Could not sync the folder %s", folder);
      }
    }
  }
  if (!ok) {
    if (!tempPath.empty()) ::unlink(tempPath.fn_str());
    m_fileError = wxString::Format(_("Failed to save the project file \"%s\"."), file);
    wxLogError(_("Failed to save the project file \"%s\"."), file);
  }
  return ok;
}
