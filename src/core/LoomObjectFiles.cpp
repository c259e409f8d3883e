// The files a page object refers to, their publication into the generated
// site, and the resolution of smart links and file links in its output.

#include "core/BackgroundCss.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "util/LoomAppServices.h"
#include "util/Files.h"
#include "util/Links.h"
#include "util/Escaping.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace {

const wxString kFileScheme = "file://";
const wxString kSmartScheme = "smartlink://";

// ---- Checks on local files ----------------------------------------------------

// True when a component of the path begins with "." (a hidden file or a file
// inside a hidden folder); "." and ".." themselves are not names.
bool IsHiddenPath(const wxString& path) {
  wxStringTokenizer parts(path, "/", wxTOKEN_STRTOK);
  while (parts.HasMoreTokens()) {
    const wxString part = parts.GetNextToken();
    if (part == "." || part == "..") continue;
    if (part.StartsWith(".")) return true;
  }
  return false;
}

// Checks that the path names a regular file that may be published.
bool CheckPublishableFile(const wxString& path, struct stat& info, wxString* reason) {
  auto fail = [reason](const wxString& why) {
    if (reason) *reason = why;
    return false;
  };
  if (path.empty()) return fail("no file given");
  if (IsHiddenPath(path)) return fail(wxString::Format("hidden file not published: %s", path));
  if (::stat(path.utf8_str(), &info) != 0) return fail(wxString::Format("file not found: %s", path));
  if (!S_ISREG(info.st_mode)) return fail(wxString::Format("not a regular file: %s", path));
  return true;
}

// The folder that receives the files of `folder` (a relative publish folder,
// possibly empty) under the output folder; false when the folder text would
// leave the output folder.
bool JoinPublishFolder(const wxString& output, const wxString& folder, wxString& dir, wxString* reason) {
  if (folder.empty()) {
    dir = output;
    return true;
  }
  wxString relative = folder;
  while (relative.EndsWith("/")) relative.RemoveLast();
  return SafeJoinRelativePath(output, relative, dir, reason);
}

// ---- Published names ----------------------------------------------------------
// Two different files of the same name published into the same folder must
// not overwrite each other; every writer of a published link and the copier
// ask here, so the link and the copy agree whatever order they come in.

struct PublishedNames {
  std::mutex mutex;
  std::map<wxString, wxString> owner;  // folder + "\n" + lower-case name -> source
  std::map<wxString, wxString> name;   // folder + "\n" + source -> published name
};

PublishedNames& Names() {
  static PublishedNames names;
  return names;
}

wxString NormalisedSource(const wxString& path) {
  wxFileName file(path);
  file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
  return file.GetFullPath();
}

wxString ClaimPublishedName(const wxString& folder, const wxString& path) {
  const wxString fileName = ExtractFileName(path);
  if (fileName.empty()) return fileName;
  const wxString folderKey = folder.Lower() + "\n";
  const wxString source = NormalisedSource(path);
  PublishedNames& names = Names();
  std::lock_guard<std::mutex> lock(names.mutex);
  auto known = names.name.find(folderKey + source);
  if (known != names.name.end()) return known->second;
  wxString stem = fileName;
  wxString extension;
  const int dot = fileName.Find('.', true);
  if (dot > 0) {
    stem = fileName.Left(dot);
    extension = fileName.Mid(dot);
  }
  wxString candidate = fileName;
  for (int n = 2;; ++n) {
    auto taken = names.owner.find(folderKey + candidate.Lower());
    if (taken == names.owner.end() || taken->second == source) break;
    candidate = stem + "_" + wxString::Format("%d", n) + extension;
  }
  names.owner[folderKey + candidate.Lower()] = source;
  names.name[folderKey + source] = candidate;
  return candidate;
}

// The page item that holds the object's page.
CLoomPageItem* PageItemOf(const CLoomObject* object) {
  if (!object) return nullptr;
  CLoomPage* page = object->GetPage();
  if (!page) return nullptr;
  if (page->GetPageItem()) return page->GetPageItem();
  CLoomDoc* doc = object->GetDocument();
  return doc ? doc->FindItemOfPage(page) : nullptr;
}

// The one-pixel transparent GIF written as "placeholder.gif".
const unsigned char kPlaceholderGif[43] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04,
                                           0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                           0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

}  // namespace

// ---- File references ------------------------------------------------------------

void CLoomObject::CollectFiles(std::vector<wxString*>& files) {
  for (CEventEx& event : m_events) {
    if (event.m_action != kEventSetImage) continue;
    if (event.m_value.empty() || IsHttpUrl(event.m_value)) continue;
    AddFileReference(event.m_value, files, false);
  }
}

int CLoomObject::GetFileCount() {
  std::vector<wxString*> files;
  CollectFiles(files);
  return static_cast<int>(files.size());
}

wxString CLoomObject::GetFile(int index) {
  std::vector<wxString*> files;
  CollectFiles(files);
  if (index < 0 || index >= static_cast<int>(files.size())) return wxString();
  const wxString& text = *files[index];
  return IsFileUrl(text) ? GetLinkFilePath(text) : text;
}

void CLoomObject::SetFile(int index, const wxString& file) {
  std::vector<wxString*> files;
  CollectFiles(files);
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  wxString& text = *files[index];
  if (IsFileUrl(text))
    MakeFileLink(text, file);
  else
    text = file;
  m_changed = 1;
  m_modifiedSincePublish[0] = true;
  ReleaseCache();
}

void CLoomObject::ReplaceFileLink(int n, const wxString& path) {
  const int count = GetLinkCount();
  int seen = 0;
  for (int i = 0; i < count; ++i) {
    wxString link = GetLink(i);
    if (!IsFileUrl(link)) continue;
    if (seen++ != n) continue;
    MakeFileLink(link, path);
    SetLink(i, link);
    break;
  }
  m_changed = 1;
  m_modifiedSincePublish[0] = true;
}

// ---- Publication ----------------------------------------------------------------

wxString CLoomObject::GetTargetFolder(const wxString& fileOrAddress) const {
  return LoomApp().GetTargetFolder(fileOrAddress, m_assetFolder);
}

wxString CLoomObject::GetPublishFileName(const wxString& outputFolder, const wxString& filePath) {
  const wxString folder = GetTargetFolder(filePath);
  wxString dir;
  if (!JoinPublishFolder(outputFolder, folder, dir, nullptr)) return wxString();
  MakeDirectory(dir);
  return folder;
}

wxString CLoomObject::GetPublishedName(const wxString& filePath) const {
  if (IsHttpUrl(filePath)) return ExtractFileName(filePath);
  return ClaimPublishedName(GetTargetFolder(filePath), filePath);
}

wxString CLoomObject::GetPublishedPath(const wxString& filePath) const {
  const wxString folder = GetTargetFolder(filePath);
  const wxString name = GetPublishedName(filePath);
  return folder.empty() ? name : AddTrailingSlash(folder) + name;
}

void CLoomObject::ResetPublishedNames() {
  PublishedNames& names = Names();
  std::lock_guard<std::mutex> lock(names.mutex);
  names.owner.clear();
  names.name.clear();
}

bool CLoomObject::PublishFile(const wxString& outputFolder, const wxString& filePath, wxString* reason) {
  if (IsHttpUrl(filePath)) return true;  // an address: nothing to copy
  const wxString path = IsFileUrl(filePath) ? GetLinkFilePath(filePath) : filePath;
  struct stat source {};
  if (!CheckPublishableFile(path, source, reason)) return false;

  const wxString folder = GetTargetFolder(path);
  wxString dir;
  if (!JoinPublishFolder(outputFolder, folder, dir, reason)) return false;
  if (!MakeDirectory(dir)) {
    if (reason) *reason = wxString::Format("cannot create folder: %s", dir);
    return false;
  }
  wxString target;
  if (!SafeJoinPath(dir, GetPublishedName(path), target, reason)) return false;

  struct stat existing {};
  if (::lstat(target.utf8_str(), &existing) == 0) {
    // Publishing a file onto itself would truncate it.
    if (existing.st_dev == source.st_dev && existing.st_ino == source.st_ino) return true;
    if (S_ISDIR(existing.st_mode)) {
      if (reason) *reason = wxString::Format("a folder is in the way: %s", target);
      return false;
    }
    // Never write through a link left in the output folder.
    if (S_ISLNK(existing.st_mode)) ::unlink(target.utf8_str());
  }
  bool copied;
  {
    wxLogNull quiet;
    copied = wxCopyFile(path, target, true);
  }
  if (!copied && reason) *reason = wxString::Format("cannot copy %s to %s", path, target);
  return copied;
}

void CLoomObject::PublishLinkedFile(const wxString& outputFolder, const wxString& link) {
  const wxString url = GetLinkUrl(link);
  const int at = url.Find(kFileScheme);
  if (at == wxNOT_FOUND) return;
  const wxString path = url.Mid(at + kFileScheme.length());
  PublishFile(outputFolder, path);  // failures are not reported here
}

void CLoomObject::PublishLinkedFiles(const wxString& text, const wxString& outputFolder) {
  size_t pos = text.find(kFileScheme);
  while (pos != wxString::npos) {
    size_t end = text.find('"', pos);
    // A link that no quote ends runs to the end of the text and is the last.
    wxString link = text.substr(pos, end == wxString::npos ? wxString::npos : end - pos);
    const int apostrophe = link.Find('\'');
    if (apostrophe != wxNOT_FOUND) link.Truncate(apostrophe);
    PublishLinkedFile(outputFolder, link);
    if (end == wxString::npos) break;
    pos = text.find(kFileScheme, end + 1);
  }
}

wxString CLoomObject::GetBackgroundImageName() const {
  const CLoomPageItem* item = PageItemOf(this);
  const wxString page = item ? item->GetName() : (m_page ? m_page->m_name : wxString());
  return page + "_" + m_name + "_bkgrnd.png";
}

namespace {

// The object's generated picture name with the suffix before ".png"; empty
// for an object on no page, which has no picture.
wxString GeneratedPictureName(const CLoomObject& object, const wxString& suffix) {
  if (!object.GetPage() && !PageItemOf(&object)) return wxString();
  wxString name = object.GetBackgroundImageName();
  if (!suffix.empty()) name = name.Left(name.length() - 4) + suffix + ".png";
  return name;
}

bool UsesCss3Gradients(const CLoomObject& object) {
  const CLoomDoc* doc = object.GetDocument();
  return doc ? doc->m_css3Gradients : true;
}

}  // namespace

wxString CLoomObject::GetFixedBackgroundCss(const wxString& suffix) const {
  loom::ObjectBackgroundContext context;
  context.assetFolder = m_assetFolder;
  const wxString& image = m_style.backgroundImage[0];
  if (!image.empty() && !IsHttpUrl(image)) {
    const wxString folder = GetTargetFolder(image);
    context.imageAddress = (folder.empty() ? wxString() : folder + "/") + UrlEncode(GetPublishedName(image));
  }
  context.generatedName = GeneratedPictureName(*this, suffix);
  const CLoomDoc* doc = GetDocument();
  context.externalCss = doc && doc->m_externalPageCss;
  context.css3Gradients = UsesCss3Gradients(*this);
  return loom::GetObjectBackgroundCss(m_style, context);
}

bool CLoomObject::PublishBackgroundImage(const wxString& outputFolder, const wxString& suffix) {
  if (outputFolder.empty() || !loom::ObjectBackgroundNeedsPicture(m_style, UsesCss3Gradients(*this)))
    return true;
  const wxString name = GeneratedPictureName(*this, suffix);
  if (name.empty()) return true;
  const wxString folder = GetTargetFolder(name);
  wxString dir, path;
  if (!JoinPublishFolder(outputFolder, folder, dir, nullptr) || !MakeDirectory(dir) ||
      !SafeJoinPath(dir, name, path))
    return false;
  return loom::SaveObjectBackgroundPicture(m_style, m_rect.GetSize(), path);
}

void CLoomObject::PublishPlaceholderImage(const wxString& outputFolder, const wxString& filePath) {
  const wxString folder = GetTargetFolder(filePath);
  wxString dir;
  if (!JoinPublishFolder(outputFolder, folder, dir, nullptr)) return;
  if (!MakeDirectory(dir)) return;
  WriteEmbeddedFile("placeholder.gif", dir, kPlaceholderGif, sizeof kPlaceholderGif);
}

// ---- Smart links ----------------------------------------------------------------

wxString CLoomObject::ResolveSmartLink(const CLoomObject* object, const wxString& link) {
  wxString text = link;
  if (text.Find(kSmartScheme) == wxNOT_FOUND) return text;

  static const struct {
    const char* link;
    const char* script;
  } kScripts[] = {
      {"smartlink://back", "javascript:history.back()"},
      {"smartlink://close", "javascript:window.open('','_parent','');window.close()"},
      {"smartlink://print", "javascript:window.print()"},
      {"smartlink://reload", "javascript:window.location.reload()"},
  };
  enum Kind { kParent, kChild, kNext, kPrevious, kScript, kPage, kNone };
  Kind kind = kNone;
  wxString search;
  if (text.Find("smartlink://parent") != wxNOT_FOUND) {
    kind = kParent;
    search = "smartlink://parent";
  } else if (text.Find("smartlink://child") != wxNOT_FOUND) {
    kind = kChild;
    search = "smartlink://child";
  } else if (text.Find("smartlink://next") != wxNOT_FOUND) {
    kind = kNext;
    search = "smartlink://next";
  } else if (text.Find("smartlink://previous") != wxNOT_FOUND) {
    kind = kPrevious;
    search = "smartlink://previous";
  } else {
    for (const auto& script : kScripts) {
      if (text.Find(script.link) != wxNOT_FOUND) {
        text.Replace(script.link, script.script);
        return text;
      }
    }
    const int at = text.Find("smartlink://page");
    if (at == wxNOT_FOUND) return text;  // an unknown smart link stays as it is
    kind = kPage;
    search = text.Mid(at, 21);
  }

  CLoomDoc* doc = object ? object->GetDocument() : nullptr;
  CLoomPageItem* item = PageItemOf(object);
  const CLoomPageItem* target = nullptr;
  if (doc && item) {
    switch (kind) {
      case kParent:
        target = doc->FindParentItem(item);
        break;
      case kChild:
        if (!item->GetChildren().empty()) target = item->GetChildren().front().get();
        break;
      case kNext:
      case kPrevious: {
        CLoomPageItem* parent = doc->FindParentItem(item);
        if (!parent) break;
        const auto& siblings = parent == item ? doc->GetItems() : parent->GetChildren();
        for (size_t i = 0; i < siblings.size(); ++i) {
          if (siblings[i].get() != item) continue;
          if (kind == kNext && i + 1 < siblings.size()) target = siblings[i + 1].get();
          if (kind == kPrevious && i > 0) target = siblings[i - 1].get();
          break;
        }
        break;
      }
      default:
        break;
    }
  }
  if (kind == kPage && doc) {
    const wxString digits = search.Mid(16);
    long id = 0;
    if (digits.length() == 5 && digits.IsNumber() && digits.ToLong(&id))
      target = doc->FindPageItemById(static_cast<int>(id));
  }

  wxString replacement = "#";
  if (target) {
    wxString path = "./" + doc->GetRelativePath(target, item);
    path.Replace("././", "./");
    // A folder's relative path already ends in the folder itself: its own
    // address (the server's index of it).
    if (!target->IsFolder()) path += target->GetName();
    if (target->IsPage()) path += "." + target->GetExtension();
    replacement = path;

    // An anchor on the object's own page that names a text object published
    // inside its outer wrapper addresses the wrapper.
    const int hash = text.Find('#');
    if (kind == kPage && target == item && hash != wxNOT_FOUND) {
      const wxString name = text.Mid(hash + 1);
      if (!name.empty() && object->FindObjectByName(name, KindRole::Text) &&
          object->NamedObjectNeedsOuterWrapper(name))
        text.Replace("#" + name, "#lw_" + name);
    }
  }
  text.Replace(search, replacement);
  return text;
}

wxString CLoomObject::ResolveLink(const wxString& link) const {
  const int at = link.Find(kFileScheme);
  if (at == wxNOT_FOUND) return ResolveSmartLink(this, link);

  // The file URL as it stands in the link: the whole address of a plain link;
  // inside a popup or lightbox wrapper it ends at the quote that closes the
  // wrapper's first argument.
  const wxString url = GetLinkUrl(link);
  size_t end;
  if (url.StartsWith(kFileScheme) && link.compare(at, url.length(), url) == 0) {
    end = at + url.length();
  } else {
    end = link.find('\'', at);
    if (end == wxString::npos) end = link.length();
  }
  const wxString stored = link.substr(at, end - at);
  if (stored.rfind('/') == wxString::npos) return link;
  const wxString path = stored.Mid(kFileScheme.length());

  wxString replacement = "./";
  const wxString folder = GetTargetFolder(path);
  if (!folder.empty()) replacement += AddTrailingSlash(folder);
  replacement += GetPublishedName(path);
  wxString text = link;
  text.replace(at, end - at, replacement);
  return text;
}

void CLoomObject::ResolveLinksInText(const CLoomObject* object, wxString& text, bool smart) {
  const wxString& scheme = smart ? kSmartScheme : kFileScheme;
  size_t pos = text.find(scheme);
  if (pos == wxString::npos) return;
  wxString result;
  result.reserve(text.length());
  size_t copied = 0;
  while (pos != wxString::npos) {
    result += text.substr(copied, pos - copied);
    const size_t quote = text.find('"', pos);
    // A link that no quote ends is taken up to the end of the text.
    const size_t end = quote == wxString::npos ? text.length() : quote;
    const wxString link = text.substr(pos, end - pos);
    if (smart) {
      result += ResolveSmartLink(object, link);
    } else {
      wxString file = link;
      const int apostrophe = file.Find('\'');
      if (apostrophe != wxNOT_FOUND) file.Truncate(apostrophe);
      const size_t slash = file.rfind('/');
      if (slash == wxString::npos) {
        result += link;
      } else {
        result += "./";
        const wxString folder =
            object ? object->GetTargetFolder(file) : LoomApp().GetTargetFolder(file, wxString());
        if (!folder.empty()) result += AddTrailingSlash(folder);
        const wxString path = file.Mid(kFileScheme.length());
        result += object ? object->GetPublishedName(path) : ExtractFileName(path);
        result += link.substr(file.length());
      }
    }
    if (quote == wxString::npos) {
      copied = text.length();
      break;
    }
    result += '"';
    copied = quote + 1;
    pos = text.find(scheme, copied);
  }
  result += text.substr(copied);
  text = result;
}
