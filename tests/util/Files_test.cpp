// Paths, safe names, folder trees (with symbolic links that point out of the
// tree), embedded files, MIME types, the application folder and the lightbox
// style folders, all on real files in temporary folders.
#include "util/Files.h"

#include "util/LoomAppServices.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using loomtest::ReadText;
using loomtest::TempDir;
using loomtest::WriteText;

namespace {

// Records the errors logged while it lives.
class LogCapture : public wxLog {
 public:
  LogCapture() { m_previous = wxLog::SetActiveTarget(this); }
  ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
  std::vector<wxString> errors;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level == wxLOG_Error) errors.push_back(msg);
  }

 private:
  wxLog* m_previous = nullptr;
};

bool IsLink(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Exists(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0;
}

std::string LinkText(const wxString& path) {
  char buffer[PATH_MAX];
  ssize_t n = readlink(path.fn_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

void MakeLink(const wxString& target, const wxString& link) {
  ASSERT_EQ(symlink(target.fn_str(), link.fn_str()), 0) << link;
}

void MakeDir(const wxString& path) { ASSERT_TRUE(wxMkdir(path, 0755)) << path; }

unsigned ModeOf(const wxString& path) {
  struct stat st;
  return lstat(path.fn_str(), &st) == 0 ? (st.st_mode & 07777) : 0xffffffffu;
}

// Keeps the application services' folders as they were.
class AppFolders {
 public:
  AppFolders() : m_app(LoomApp().GetAppFolder()), m_user(LoomApp().GetUserFolder()) {}
  ~AppFolders() {
    LoomApp().SetAppFolder(m_app);
    LoomApp().SetUserFolder(m_user);
  }

 private:
  wxString m_app, m_user;
};

}  // namespace

// ---- Path texts ---------------------------------------------------------------

TEST(FilesPathTexts, SplitAndChange) {
  EXPECT_EQ(ExtractFileName("/a/b/c.png"), "c.png");
  EXPECT_EQ(ExtractFileName("c.png"), "c.png");
  EXPECT_EQ(ExtractFileName("/a/b/"), "");

  struct {
    const char* path;
    const char* ext;
  } extensions[] = {{"/img/Photo.JPG", "jpg"},
                    {"/img/archive.tar.gz", "gz"},
                    {"/home/.bashrc", ""},
                    {"/my.site/readme", ""},
                    {"noext", ""},
                    {"a.b/.hidden.TXT", "txt"}};
  for (const auto& c : extensions) EXPECT_EQ(GetFileExtension(c.path), c.ext) << c.path;

  EXPECT_EQ(ChangeFileExtension("page.html", "php"), "page.php");
  EXPECT_EQ(ChangeFileExtension("readme", "php"), "readme");
  EXPECT_EQ(ChangeFileExtension("/my.site/readme", "php"), "/my.php");

  EXPECT_EQ(GetFolderName("/a/b"), "b");
  EXPECT_EQ(GetFolderName("/a/b/"), "b");
  EXPECT_EQ(GetFolderName("/"), "Folder");
  EXPECT_EQ(GetFolderName(""), "");

  EXPECT_EQ(AddTrailingSlash("images/"), "images/");
  EXPECT_EQ(AddTrailingSlash("images"), "images/");
  EXPECT_EQ(AddTrailingSlash(""), "/");
  EXPECT_EQ(AddTrailingSlash("https://example.org"), "https://example.org/");
}

// ---- Safe names ---------------------------------------------------------------

TEST(FilesSafeJoin, HostileNamesAreRefused) {
  wxString withNul("a");
  withNul += wxUniChar(0);
  withNul += "b";
  const wxString hostile[] = {"",
                              ".",
                              "..",
                              "../etc",
                              "a/b",
                              "/etc/passwd",
                              "a/../../x",
                              withNul,
                              "line\nfeed",
                              "tab\there",
                              "del\x7f",
                              wxString::FromUTF8("c1\xc2\x85"
                                                 "x"),
                              "trail/"};
  for (const wxString& name : hostile) {
    wxString result = "untouched";
    wxString reason;
    EXPECT_FALSE(SafeJoinPath("/srv/site", name, result, &reason)) << name;
    EXPECT_TRUE(result.empty()) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }

  const wxString fine[] = {"a b.css", "..a", "a..", ".hidden", wxString::FromUTF8("grüße.js"), "back\\slash"};
  for (const wxString& name : fine) {
    wxString result;
    EXPECT_TRUE(SafeJoinPath("/srv/site", name, result)) << name;
    EXPECT_EQ(result, "/srv/site/" + name);
  }
  wxString result;
  EXPECT_TRUE(SafeJoinPath("/srv/site/", "x", result));
  EXPECT_EQ(result, "/srv/site/x");
  EXPECT_FALSE(SafeJoinPath("", "x", result));
}

TEST(FilesSafeJoin, RelativePaths) {
  wxString result;
  EXPECT_TRUE(SafeJoinRelativePath("/base", "css/theme/a.css", result));
  EXPECT_EQ(result, "/base/css/theme/a.css");
  for (const char* bad : {"", "/abs", "a//b", "a/../b", "a/./b", "../a", "a/"}) {
    wxString reason;
    EXPECT_FALSE(SafeJoinRelativePath("/base", bad, result, &reason)) << bad;
    EXPECT_TRUE(result.empty());
  }
}

// ---- MakeDirectory --------------------------------------------------------------

TEST(FilesFolders, MakeDirectoryCreatesParents) {
  TempDir tmp;
  EXPECT_TRUE(MakeDirectory(tmp.File("a/b/c")));
  EXPECT_TRUE(wxDirExists(tmp.File("a/b/c")));
  EXPECT_TRUE(MakeDirectory(tmp.File("a/b/c")));  // already there
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(tmp.File("a/b")), 0777u & ~mask);

  ASSERT_TRUE(WriteText(tmp.File("file"), "x"));
  EXPECT_FALSE(MakeDirectory(tmp.File("file/sub")));
  EXPECT_FALSE(MakeDirectory(""));
}

// ---- DeleteDirectory ------------------------------------------------------------

TEST(FilesFolders, DeleteDirectoryRefusesShortPathsAndLinks) {
  TempDir tmp;
  // Short paths are tested relative to a private working folder, so that a
  // failing refusal could only hurt the temporary folder.
  wxString previous = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(tmp.Path()));
  MakeDir(tmp.File("abcdef"));
  ASSERT_TRUE(WriteText(tmp.File("abcdef/keep"), "k"));
  MakeDir(tmp.File("abcdefg"));
  EXPECT_FALSE(DeleteDirectory("abcdef"));  // 6 characters
  EXPECT_TRUE(Exists(tmp.File("abcdef/keep")));
  EXPECT_TRUE(DeleteDirectory("abcdefg"));  // 7 characters
  EXPECT_FALSE(Exists(tmp.File("abcdefg")));
  wxSetWorkingDirectory(previous);

  // A link to a folder is not emptied through the link.
  MakeDir(tmp.File("real"));
  ASSERT_TRUE(WriteText(tmp.File("real/data"), "d"));
  MakeLink(tmp.File("real"), tmp.File("alias"));
  EXPECT_FALSE(DeleteDirectory(tmp.File("alias")));
  EXPECT_TRUE(Exists(tmp.File("real/data")));

  EXPECT_FALSE(DeleteDirectory(tmp.File("missing")));
  EXPECT_FALSE(DeleteDirectory(tmp.File("real/data")));  // a file
}

TEST(FilesFolders, DeleteDirectoryRemovesHiddenEntriesButNeverLinkTargets) {
  TempDir tmp;
  // Outside the tree: a folder and a file that links point at.
  MakeDir(tmp.File("outside"));
  ASSERT_TRUE(WriteText(tmp.File("outside/precious"), "p"));
  MakeDir(tmp.File("outside/deep"));
  ASSERT_TRUE(WriteText(tmp.File("outside/deep/more"), "m"));
  ASSERT_TRUE(WriteText(tmp.File("outside-file"), "f"));

  wxString tree = tmp.File("tree");
  MakeDir(tree);
  ASSERT_TRUE(WriteText(tree + "/plain.txt", "x"));
  ASSERT_TRUE(WriteText(tree + "/.hidden", "h"));
  MakeDir(tree + "/sub");
  ASSERT_TRUE(WriteText(tree + "/sub/inner", "i"));
  MakeDir(tree + "/.hiddendir");
  ASSERT_TRUE(WriteText(tree + "/.hiddendir/inner", "i"));
  MakeLink(tmp.File("outside"), tree + "/linkdir");
  MakeLink(tmp.File("outside"), tree + "/.hiddenlinkdir");
  MakeLink(tmp.File("outside"), tree + "/sub/nested-link");
  MakeLink(tmp.File("outside-file"), tree + "/linkfile");
  MakeLink(tmp.File("nowhere"), tree + "/dangling");
  ASSERT_EQ(mkfifo((tree + "/fifo").fn_str(), 0600), 0);

  EXPECT_TRUE(DeleteDirectory(tree));
  EXPECT_FALSE(Exists(tree));
  EXPECT_EQ(ReadText(tmp.File("outside/precious")), "p");
  EXPECT_EQ(ReadText(tmp.File("outside/deep/more")), "m");
  EXPECT_EQ(ReadText(tmp.File("outside-file")), "f");
}

// ---- wxCopyDir -----------------------------------------------------------------

TEST(FilesCopy, CopiesTreeKeepsExistingFilesAndPermissions) {
  TempDir tmp;
  wxString src = tmp.File("src");
  MakeDir(src);
  ASSERT_TRUE(WriteText(src + "/a.txt", "alpha"));
  ASSERT_TRUE(WriteText(src + "/.hidden", "hidden"));
  ASSERT_TRUE(WriteText(src + "/run.sh", "#!/bin/sh\n"));
  ASSERT_EQ(chmod((src + "/run.sh").fn_str(), 0750), 0);
  MakeDir(src + "/sub");
  MakeDir(src + "/sub/deeper");
  ASSERT_TRUE(WriteText(src + "/sub/deeper/b.bin", std::string("\0\1\2\xff", 4)));
  ASSERT_TRUE(WriteText(src + "/sub/same", "from source"));

  wxString dst = tmp.File("made/on/the/way");
  MakeDir(tmp.File("made"));
  MakeDir(tmp.File("made/on"));
  MakeDir(tmp.File("made/on/the"));
  MakeDir(dst);
  MakeDir(dst + "/sub");
  ASSERT_TRUE(WriteText(dst + "/sub/same", "target's own"));

  LogCapture log;
  EXPECT_TRUE(wxCopyDir(src, dst));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(ReadText(dst + "/a.txt"), "alpha");
  EXPECT_EQ(ReadText(dst + "/.hidden"), "hidden");
  EXPECT_EQ(ReadText(dst + "/sub/deeper/b.bin"), std::string("\0\1\2\xff", 4));
  EXPECT_EQ(ReadText(dst + "/sub/same"), "target's own");
  EXPECT_EQ(ModeOf(dst + "/run.sh"), 0750u);

  // A missing target is created with its parents; trailing slashes are fine.
  EXPECT_TRUE(wxCopyDir(src + "/", tmp.File("fresh/copy/")));
  EXPECT_EQ(ReadText(tmp.File("fresh/copy/sub/deeper/b.bin")), std::string("\0\1\2\xff", 4));
}

TEST(FilesCopy, LinksAreCopiedAsLinksAndNeverFollowed) {
  TempDir tmp;
  MakeDir(tmp.File("outside"));
  ASSERT_TRUE(WriteText(tmp.File("outside/secret"), "s"));
  MakeDir(tmp.File("elsewhere"));

  wxString src = tmp.File("src");
  MakeDir(src);
  MakeLink(tmp.File("outside"), src + "/linkdir");
  MakeLink("../outside/secret", src + "/relative-link");
  MakeDir(src + "/sub");
  ASSERT_TRUE(WriteText(src + "/sub/f", "f"));
  ASSERT_TRUE(WriteText(src + "/planted", "from source"));

  wxString dst = tmp.File("dst");
  MakeDir(dst);
  // The target holds a dangling link where the source has a plain file: the
  // copy must not create the file the link points at.
  MakeLink(tmp.File("elsewhere/created-through-link"), dst + "/planted");

  EXPECT_TRUE(wxCopyDir(src, dst));
  EXPECT_TRUE(IsLink(dst + "/linkdir"));
  EXPECT_EQ(LinkText(dst + "/linkdir"), std::string(tmp.File("outside").fn_str()));
  EXPECT_EQ(LinkText(dst + "/relative-link"), "../outside/secret");
  EXPECT_EQ(ReadText(dst + "/sub/f"), "f");
  EXPECT_FALSE(Exists(tmp.File("elsewhere/created-through-link")));
  EXPECT_TRUE(IsLink(dst + "/planted"));
  EXPECT_EQ(ReadText(tmp.File("outside/secret")), "s");

  // A target sub-folder that is a link pointing out of the tree is refused:
  // nothing may be written through it.
  wxString dst2 = tmp.File("dst2");
  MakeDir(dst2);
  MakeLink(tmp.File("elsewhere"), dst2 + "/sub");
  LogCapture log;
  EXPECT_FALSE(wxCopyDir(src, dst2));
  EXPECT_FALSE(Exists(tmp.File("elsewhere/f")));
  EXPECT_FALSE(log.errors.empty());
}

TEST(FilesCopy, PartialCopyIsReportedAsFailure) {
  // A FIFO cannot be copied as data, not even by root (reading it would wait
  // for a writer for ever): the copy stops and reports failure.
  TempDir tmp;
  wxString src = tmp.File("src");
  MakeDir(src);
  MakeDir(src + "/sub");
  ASSERT_EQ(mkfifo((src + "/sub/pipe").fn_str(), 0600), 0);
  ASSERT_TRUE(WriteText(src + "/sub/z", "z"));

  LogCapture log;
  EXPECT_FALSE(wxCopyDir(src, tmp.File("dst")));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Could not copy " + src + "/sub/pipe to " + tmp.File("dst") + "/sub/pipe !");
  EXPECT_FALSE(Exists(tmp.File("dst/sub/pipe")));
}

TEST(FilesCopy, MissingSourceUncreatableTargetAndEmptyTexts) {
  TempDir tmp;
  {
    LogCapture log;
    EXPECT_FALSE(wxCopyDir(tmp.File("missing"), tmp.File("dst")));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], tmp.File("missing") + "/ does not exist!\r\nCan not copy directory");
    EXPECT_FALSE(Exists(tmp.File("dst")));
  }
  MakeDir(tmp.File("src"));
  ASSERT_TRUE(WriteText(tmp.File("src/a"), "a"));
  ASSERT_TRUE(WriteText(tmp.File("blocker"), "file"));
  {
    LogCapture log;
    EXPECT_FALSE(wxCopyDir(tmp.File("src"), tmp.File("blocker/dst")));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], tmp.File("blocker/dst") + "/ could not be created!");
  }
  {
    // An empty text must never turn into "/".
    LogCapture log;
    EXPECT_FALSE(wxCopyDir("", tmp.File("dst")));
    EXPECT_FALSE(wxCopyDir(tmp.File("src"), ""));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_FALSE(Exists(tmp.File("dst")));
  }
  {
    // Into itself: refused instead of copying without end.
    LogCapture log;
    EXPECT_FALSE(wxCopyDir(tmp.File("src"), tmp.File("src/inner")));
    EXPECT_FALSE(Exists(tmp.File("src/inner")));
    EXPECT_FALSE(wxCopyDir(tmp.File("src"), tmp.File("src")));
  }
}

// ---- MIME types -------------------------------------------------------------------

TEST(FilesMime, DatabaseLookup) {
  wxString mime = "keep/me";
  GetMimeType("/x/unknown.qqzzyyxx", mime);
  EXPECT_EQ(mime, "keep/me");
  GetMimeType("/x/no-extension", mime);
  EXPECT_EQ(mime, "keep/me");
  GetMimeType("/x/picture.png", mime);
  if (mime == "keep/me") GTEST_SKIP() << "this machine's MIME database does not know .png";
  EXPECT_EQ(mime, "image/png");
  GetMimeType("/feeds/episode.mp3", mime);
  EXPECT_EQ(mime, "audio/mpeg");
}

// ---- WriteEmbeddedFile ---------------------------------------------------------------

TEST(FilesEmbedded, WritesReplacesAndRefusesHostileNames) {
  // A GIF89a of one transparent pixel.
  static const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                       0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                       0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
  static_assert(sizeof kGif == 43);
  TempDir tmp;
  MakeDir(tmp.File("site"));
  ASSERT_TRUE(WriteText(tmp.File("site/placeholder.gif"), std::string(500, 'o')));  // longer than the new one

  WriteEmbeddedFile("placeholder.gif", tmp.File("site"), kGif, sizeof kGif);
  EXPECT_EQ(loomtest::ReadBytes(tmp.File("site/placeholder.gif")),
            std::vector<unsigned char>(kGif, kGif + sizeof kGif));
  wxArrayString left;
  wxDir::GetAllFiles(tmp.File("site"), &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
  EXPECT_EQ(left.size(), 1u);  // no temporary file left over

  // No memory entry stays behind.
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> entry(fs.OpenFile("memory:placeholder.gif"));
  EXPECT_FALSE(entry);

  // A folder that does not exist: nothing written, nothing left in memory.
  WriteEmbeddedFile("x.gif", tmp.File("no/such/folder"), kGif, sizeof kGif);
  EXPECT_FALSE(Exists(tmp.File("no")));
  std::unique_ptr<wxFSFile> none(fs.OpenFile("memory:x.gif"));
  EXPECT_FALSE(none);

  // A name that leaves the folder is not written anywhere.
  WriteEmbeddedFile("../escaped.gif", tmp.File("site"), kGif, sizeof kGif);
  EXPECT_FALSE(Exists(tmp.File("escaped.gif")));
}

// ---- Files written into shared folders ------------------------------------------------

TEST(FilesShared, ReplacesLinksKeepsPermissionsAndLeavesNothingOnFailure) {
  TempDir tmp;
  MakeDir(tmp.File("shared"));
  const wxString file = tmp.File("shared/f.bin");
  auto entries = [&] {
    wxArrayString found;
    wxDir::GetAllFiles(tmp.File("shared"), &found, wxEmptyString,
                       wxDIR_FILES | wxDIR_HIDDEN | wxDIR_NO_FOLLOW);
    return found.size();
  };

  // New, then replacing a plain file (its permissions stay).
  ASSERT_TRUE(WriteIntoSharedFolder(file, "new", 3));
  EXPECT_EQ(ReadText(file), "new");
  ASSERT_EQ(chmod(file.fn_str(), 0640), 0);
  ASSERT_TRUE(WriteIntoSharedFolder(file, "again", 5));
  EXPECT_EQ(ReadText(file), "again");
  EXPECT_EQ(ModeOf(file), 0640u);

  // A link at the target is replaced by the file; what it points to stays.
  ASSERT_TRUE(WriteText(tmp.File("victim"), "victim"));
  ASSERT_TRUE(wxRemoveFile(file));
  MakeLink(tmp.File("victim"), file);
  ASSERT_TRUE(WriteIntoSharedFolder(file, "mine", 4));
  EXPECT_FALSE(IsLink(file));
  EXPECT_EQ(ReadText(file), "mine");
  EXPECT_EQ(ReadText(tmp.File("victim")), "victim");
  EXPECT_EQ(entries(), 1u);

  // A writer that fails, and a missing folder: the target as it was, no
  // temporary file left, a reason given.
  wxString reason;
  EXPECT_FALSE(WriteIntoSharedFolder(
      file, [](wxOutputStream& out) { return out.WriteAll("half", 4) && false; }, &reason));
  EXPECT_TRUE(reason.Contains("could not be written")) << reason;
  EXPECT_EQ(ReadText(file), "mine");
  EXPECT_EQ(entries(), 1u);
  bool called = false;
  reason.clear();
  EXPECT_FALSE(WriteIntoSharedFolder(
      tmp.File("missing/f.bin"), [&](wxOutputStream&) { return called = true; }, &reason));
  EXPECT_FALSE(called);
  EXPECT_TRUE(reason.Contains("could not be opened for writing")) << reason;
  EXPECT_FALSE(Exists(tmp.File("missing")));
}

// ---- The application folder -----------------------------------------------------------

TEST(FilesAppPath, VariableThenRunningProgramNeverCurrentFolder) {
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe);
  ASSERT_GT(n, 0);
  std::string exePath(exe, static_cast<size_t>(n));
  wxString exeFolder = wxString::FromUTF8(exePath.substr(0, exePath.rfind('/')));

  wxString saved;
  bool had = wxGetEnv("MYAPPDIR", &saved);

  wxSetEnv("MYAPPDIR", "/opt/app");
  EXPECT_EQ(FindAppPath("/usr/bin/prog", "/home/user", "MYAPPDIR", "Loomwright"), "/opt/app");

  wxUnsetEnv("MYAPPDIR");
  EXPECT_EQ(FindAppPath("/usr/bin/prog", "/home/user", "MYAPPDIR", "Loomwright"), exeFolder);

  // An empty value counts as unset.
  wxSetEnv("MYAPPDIR", "");
  EXPECT_EQ(FindAppPath("prog", "", "MYAPPDIR", "Loomwright"), exeFolder);

  // A program of that name in the current folder is never taken.
  TempDir tmp;
  ASSERT_TRUE(WriteText(tmp.File("prog"), "#!/bin/sh\n"));
  EXPECT_EQ(FindAppPath("prog", tmp.Path(), "MYAPPDIR", "Loomwright"), exeFolder);
  EXPECT_EQ(FindAppPath("prog", tmp.Path(), "", "Loomwright"), exeFolder);

  if (had)
    wxSetEnv("MYAPPDIR", saved);
  else
    wxUnsetEnv("MYAPPDIR");

  EXPECT_TRUE(GetInstallDataFolder().EndsWith("/share/loomwright"));
  EXPECT_TRUE(GetInstallDataFolder().StartsWith("/"));
}

// ---- Lightbox styles --------------------------------------------------------------------

TEST(FilesLightbox, NeedsJQueryReadsInitGroup) {
  AppFolders keep;
  TempDir tmp;
  LoomApp().SetAppFolder(tmp.Path());
  MakeDir(tmp.File("lightbox"));
  struct {
    const char* style;
    const char* ini;  // null: no file
    bool needs;
  } cases[] = {
      {"plain", "[init]\njquery=false\n", false},
      {"upper", "[init]\njquery=False\n", true},
      {"other", "[init]\njquery=no\n", true},
      {"nokey", "[init]\nscript=x\n", true},
      {"wronggroup", "[attribute]\njquery=false\n", true},
      {"nofile", nullptr, true},
  };
  for (const auto& c : cases) {
    MakeDir(tmp.File(wxString("lightbox/") + c.style));
    if (c.ini) {
      ASSERT_TRUE(WriteText(tmp.File(wxString("lightbox/") + c.style + "/lightbox.ini"), c.ini));
    }
    EXPECT_EQ(LightboxNeedsJQuery(c.style), c.needs) << c.style;
  }
  EXPECT_EQ(GetLightboxIniPath("plain"), tmp.Path() + "/lightbox/plain/lightbox.ini");

  // The encoding is detected: UTF-16 with a byte-order mark.
  MakeDir(tmp.File("lightbox/wide"));
  std::string utf16 = "\xff\xfe";
  for (char ch : std::string("[init]\r\njquery=false\r\n")) {
    utf16 += ch;
    utf16 += '\0';
  }
  ASSERT_TRUE(WriteText(tmp.File("lightbox/wide/lightbox.ini"), utf16));
  EXPECT_FALSE(LightboxNeedsJQuery("wide"));

  // A style that would leave the lightbox folder gives no path at all.
  ASSERT_TRUE(WriteText(tmp.File("lightbox.ini"), "[init]\njquery=false\n"));
  EXPECT_EQ(GetLightboxIniPath(".."), "");
  EXPECT_EQ(GetLightboxIniPath("../x"), "");
  EXPECT_TRUE(LightboxNeedsJQuery(".."));
}

TEST(FilesLightbox, IncludeTagsInGroupOrder) {
  AppFolders keep;
  TempDir tmp;
  LoomApp().SetAppFolder(tmp.File("app"));
  LoomApp().SetUserFolder(tmp.File("user"));
  wxString style = tmp.File("app/lightbox/gallery");
  ASSERT_TRUE(MakeDirectory(style));
  for (const char* f :
       {"a.css", "b.js", "lightgallery.min.js", "b.json", "readme.txt", ".hidden.js", "jquery.fancybox.js"})
    ASSERT_TRUE(WriteText(style + "/" + f, "x"));
  MakeDir(style + "/img");
  for (const char* f : {"x.css", "y.js", "jquery.fancybox.js", "jquery.fancybox.pack.js", "z.txt", "noext"})
    ASSERT_TRUE(WriteText(style + "/img/" + f, "x"));
  MakeDir(style + "/img/deeper");
  ASSERT_TRUE(WriteText(style + "/img/deeper/deep.js", "x"));

  wxString tags = BuildIncludeTags("gallery");
  wxArrayString lines = wxSplit(tags, '\n');
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.Last(), "");  // every tag ends in \r\n
  lines.RemoveAt(lines.size() - 1);
  for (const wxString& l : lines) EXPECT_TRUE(l.EndsWith("\r")) << l;
  for (wxString& l : lines) l.RemoveLast();

  auto script = [](const wxString& p) {
    return "<script type=\"text/javascript\" src=\"gallery/" + p + "\"></script>";
  };
  // Style sheets (in listing order), then the first scripts, then the others.
  std::multiset<wxString> sheets(lines.begin(), lines.begin() + 2);
  EXPECT_EQ(sheets, (std::multiset<wxString>{
                        "<link rel=\"stylesheet\" href=\"./gallery/a.css\" type=\"text/css\">",
                        "<link rel=\"stylesheet\" href=\"gallery/img/x.css\" type=\"text/css\">"}));
  std::multiset<wxString> first(lines.begin() + 2, lines.begin() + 4);
  EXPECT_EQ(first,
            (std::multiset<wxString>{script("lightgallery.min.js"), script("img/jquery.fancybox.pack.js")}));
  std::multiset<wxString> others(lines.begin() + 4, lines.end());
  EXPECT_EQ(others, (std::multiset<wxString>{script("b.js"), script("b.json"), script("img/y.js")}));

  // Nothing is looked up in the current folder while the folders are unset.
  wxString previous = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(tmp.File("app")));
  LoomApp().SetAppFolder("");
  EXPECT_EQ(BuildIncludeTags("gallery"), "");
  EXPECT_EQ(GetLightboxIniPath("gallery"), "");
  wxSetWorkingDirectory(previous);
  LoomApp().SetAppFolder(tmp.File("app"));

  // Missing style and hostile names give nothing.
  EXPECT_EQ(BuildIncludeTags("nosuchstyle"), "");
  EXPECT_EQ(BuildIncludeTags(".."), "");
  EXPECT_EQ(BuildIncludeTags("../lightbox/gallery"), "");
}

TEST(FilesLightbox, FancyboxPrefersTheUsersCopy) {
  AppFolders keep;
  TempDir tmp;
  LoomApp().SetAppFolder(tmp.File("app"));
  LoomApp().SetUserFolder(tmp.File("user"));
  ASSERT_TRUE(MakeDirectory(tmp.File("app/lightbox/fancybox")));
  ASSERT_TRUE(WriteText(tmp.File("app/lightbox/fancybox/shipped.js"), "x"));
  EXPECT_FALSE(HasFancyboxScript());
  EXPECT_EQ(BuildIncludeTags("fancybox"),
            "<script type=\"text/javascript\" src=\"fancybox/shipped.js\"></script>\r\n");

  ASSERT_TRUE(MakeDirectory(tmp.File("user/lightbox/fancybox")));
  EXPECT_FALSE(HasFancyboxScript());
  ASSERT_TRUE(WriteText(tmp.File("user/lightbox/fancybox/jquery.fancybox.min.js"), "x"));
  EXPECT_TRUE(HasFancyboxScript());
  EXPECT_EQ(BuildIncludeTags("fancybox"),
            "<script type=\"text/javascript\" src=\"fancybox/jquery.fancybox.min.js\"></script>\r\n");
}

// ---- Replacing a file safely ------------------------------------------------

namespace {

// The entry names of a folder, hidden ones included, sorted.
std::vector<wxString> Names(const wxString& folder) {
  std::vector<wxString> names;
  wxDir dir(folder);
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name))
    names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// A temporary folder in shared memory (tmpfs), removed afterwards; empty when
// there is none on a file system other than the one of `other`.
class OtherFileSystemDir {
 public:
  explicit OtherFileSystemDir(const wxString& other) {
    struct stat shm, here;
    if (stat("/dev/shm", &shm) != 0 || stat(other.fn_str(), &here) != 0 || shm.st_dev == here.st_dev) return;
    std::string pattern = "/dev/shm/loomtest-XXXXXX";
    if (mkdtemp(pattern.data())) m_path = wxString::FromUTF8(pattern.c_str());
  }
  ~OtherFileSystemDir() {
    if (!m_path.empty()) wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
  }
  const wxString& Path() const { return m_path; }

 private:
  wxString m_path;
};

}  // namespace

TEST(FilesSafeWrite, TempNamesFollowTheirPattern) {
  for (const wxString& target : {wxString("/a/b/site.lmr"), wxString("site.lmr")}) {
    const wxString temp = MakeTempNameBeside(target);
    const wxString folder = target.Contains("/") ? wxString("/a/b/") : wxString();
    ASSERT_TRUE(temp.StartsWith(folder + ".site.lmr.")) << temp;
    EXPECT_TRUE(IsTempNameFor(temp.Mid(folder.length()), "site.lmr")) << temp;
    EXPECT_NE(MakeTempNameBeside(target), temp);
  }
  struct Case {
    const char* name;
    bool matches;
  } cases[] = {
      {".site.lmr.a8Zk3Q.tmp", true},   {".site.lmr.000000.tmp", true},
      {"site.lmr.a8Zk3Q.tmp", false},   {".site.lmr.a8Zk3.tmp", false},
      {".site.lmr.a8Zk3QQ.tmp", false}, {".site.lmr.a8Z-3Q.tmp", false},
      {".site.lmr.a8Zk3Q.tmpx", false}, {".other.lmr.a8Zk3Q.tmp", false},
      {".site.lmr.a8Zk3Q.TMP", false},  {"site.lmr", false},
      {".site.lmr.a8Zk3Q", false},      {".x.site.lmr.a8Zk3Q.tmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTempNameFor(c.name, "site.lmr"), c.matches) << c.name;
  EXPECT_FALSE(IsTempNameFor("..a8Zk3Q.tmp", ""));
}

TEST(FilesSafeWrite, TempFileTakesTheTargetsPermissionsOrTheUmask) {
  TempDir dir;
  const mode_t oldMask = umask(077);
  // An existing target keeps its permissions whatever the mask.
  const wxString existing = dir.File("site.lmr");
  ASSERT_TRUE(WriteText(existing, "old"));
  ASSERT_EQ(chmod(existing.fn_str(), 0644), 0);
  wxString temp;
  int fd = CreateTempFileBeside(existing, temp);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_TRUE(IsTempNameFor(wxFileName(temp).GetFullName(), "site.lmr")) << temp;
  EXPECT_EQ(ModeOf(temp), 0644u);
  // A new target: 0666 before the mask.
  for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(077)}) {
    umask(mask);
    wxString fresh;
    fd = CreateTempFileBeside(dir.File("new.lmr"), fresh);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(ModeOf(fresh), unsigned(0666 & ~mask)) << std::oct << mask;
  }
  umask(oldMask);
  // A folder that does not exist: nothing made.
  EXPECT_LT(CreateTempFileBeside(dir.File("missing/site.lmr"), temp), 0);
  EXPECT_TRUE(temp.empty());
}

TEST(FilesSafeWrite, RemovesOnlyStaleTempFilesOfItsTarget) {
  TempDir dir, outside;
  const std::vector<wxString> stale = {".site.lmr.a8Zk3Q.tmp", ".site.lmr.000000.tmp"};
  const std::vector<wxString> kept = {".site.lmr.a8Zk3.tmp",    "site.lmr",
                                      ".other.lmr.a8Zk3Q.tmp",  "site.lmr.a8Zk3Q.tmp",
                                      ".site.lmr.a8Zk3Q.tmp.x", "notes.txt"};
  for (const wxString& name : stale) ASSERT_TRUE(WriteText(dir.File(name), "half"));
  for (const wxString& name : kept) ASSERT_TRUE(WriteText(dir.File(name), "keep"));
  // A link and a folder in the pattern are not a save's: both stay, and what
  // the link points to too.
  ASSERT_TRUE(WriteText(outside.File("precious"), "precious"));
  ASSERT_EQ(symlink(outside.File("precious").fn_str(), dir.File(".site.lmr.LINKED.tmp").fn_str()), 0);
  ASSERT_TRUE(MakeDirectory(dir.File(".site.lmr.FOLDER.tmp")));

  EXPECT_EQ(RemoveStaleTempFiles(dir.Path(), "site.lmr"), 2);
  std::vector<wxString> expected = kept;
  expected.push_back(".site.lmr.LINKED.tmp");
  expected.push_back(".site.lmr.FOLDER.tmp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);
  EXPECT_EQ(ReadText(outside.File("precious")), "precious");
  EXPECT_EQ(RemoveStaleTempFiles(dir.File("missing"), "site.lmr"), 0);
}

TEST(FilesSafeWrite, ResolvesTheFileBehindLinks) {
  TempDir dir;
  ASSERT_TRUE(MakeDirectory(dir.File("real")));
  ASSERT_TRUE(WriteText(dir.File("real/site.lmr"), "x"));
  ASSERT_EQ(symlink("real/site.lmr", dir.File("relative.lmr").fn_str()), 0);
  ASSERT_EQ(symlink(dir.File("relative.lmr").fn_str(), dir.File("absolute.lmr").fn_str()), 0);
  ASSERT_EQ(symlink("gone.lmr", dir.File("real/dangling.lmr").fn_str()), 0);
  ASSERT_EQ(symlink("loop2", dir.File("loop1").fn_str()), 0);
  ASSERT_EQ(symlink("loop1", dir.File("loop2").fn_str()), 0);
  EXPECT_EQ(ResolveSaveTarget(dir.File("real/site.lmr")), dir.File("real/site.lmr"));
  EXPECT_EQ(ResolveSaveTarget(dir.File("relative.lmr")), dir.File("real/site.lmr"));
  EXPECT_EQ(ResolveSaveTarget(dir.File("absolute.lmr")), dir.File("real/site.lmr"));
  EXPECT_EQ(ResolveSaveTarget(dir.File("real/dangling.lmr")), dir.File("real/gone.lmr"));
  EXPECT_EQ(ResolveSaveTarget(dir.File("loop1")), dir.File("loop1"));
  EXPECT_EQ(ResolveSaveTarget(dir.File("new.lmr")), dir.File("new.lmr"));
  EXPECT_TRUE(SyncFolder(dir.Path()));
  EXPECT_FALSE(SyncFolder(dir.File("missing")));
}

TEST(FilesSafeWrite, LinksWhereItCanAndCopiesAcrossFileSystems) {
  TempDir dir;
  const wxString source = dir.File("site.lmr");
  ASSERT_TRUE(WriteText(source, "project"));
  ASSERT_EQ(chmod(source.fn_str(), 0640), 0);
  struct stat a, b;
  ASSERT_TRUE(LinkOrCopyFile(source, dir.File("linked")));
  ASSERT_EQ(stat(source.fn_str(), &a), 0);
  ASSERT_EQ(stat(dir.File("linked").fn_str(), &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);
  // An existing target, a link or a folder as the source: refused, untouched.
  ASSERT_TRUE(WriteText(dir.File("taken"), "taken"));
  EXPECT_FALSE(LinkOrCopyFile(source, dir.File("taken")));
  EXPECT_EQ(ReadText(dir.File("taken")), "taken");
  ASSERT_EQ(symlink(source.fn_str(), dir.File("link").fn_str()), 0);
  EXPECT_FALSE(LinkOrCopyFile(dir.File("link"), dir.File("fromlink")));
  EXPECT_FALSE(LinkOrCopyFile(dir.Path(), dir.File("fromfolder")));
  EXPECT_FALSE(wxFileName::Exists(dir.File("fromlink"), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
  EXPECT_FALSE(wxFileName::Exists(dir.File("fromfolder"), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));

  OtherFileSystemDir other(dir.Path());
  if (other.Path().empty()) GTEST_SKIP() << "no second file system (tmpfs at /dev/shm)";
  const wxString copy = other.Path() + "/copy";
  ASSERT_TRUE(LinkOrCopyFile(source, copy));
  ASSERT_EQ(stat(copy.fn_str(), &b), 0);
  EXPECT_NE(a.st_dev, b.st_dev);
  EXPECT_EQ(ReadText(copy), "project");
  EXPECT_EQ(b.st_mode & 0777, mode_t(0640));
}
