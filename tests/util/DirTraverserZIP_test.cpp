#include "util/DirTraverserZIP.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/TestHelpers.h"

using loomtest::TempDir;

namespace {

std::string U8(const wxString& s) { return std::string(s.utf8_str()); }

// unzip turns UTF-8 names into the locale's charset: give it a UTF-8 one.
const std::string kUnzip = "LC_ALL=C.UTF-8 unzip ";

// Writes the folder into a new ZIP file; answers whether the walk completed.
bool ZipFolder(const wxString& folder, const wxString& zipPath, wxString* failed = nullptr,
               wxArrayString* skipped = nullptr) {
  wxFFileOutputStream file(zipPath);
  if (!file.IsOk()) return false;
  wxZipOutputStream zip(file);
  wxDirTraverserZIP traverser(zip, folder);
  size_t n = wxDir(folder).Traverse(traverser, wxEmptyString, wxDIR_DEFAULT);
  bool closed = zip.Close();
  if (failed) *failed = traverser.GetFailedPath();
  if (skipped) *skipped = traverser.GetSkippedLinks();
  return n != static_cast<size_t>(-1) && closed && traverser.GetFailedPath().empty();
}

// Entry name -> size, as `unzip -Z1` / `unzip -l` (an independent reader) sees them.
std::map<std::string, std::string> ListWithUnzip(const wxString& zipPath) {
  std::string out;
  EXPECT_EQ(loomtest::RunCommand(kUnzip + "-Z1 '" + U8(zipPath) + "'", &out), 0) << out;
  std::map<std::string, std::string> names;
  size_t pos = 0;
  while (pos < out.size()) {
    size_t end = out.find('\n', pos);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(pos, end - pos);
    if (!line.empty()) names[line] = "";
    pos = end + 1;
  }
  return names;
}

void MakeFolder(const wxString& p) { ASSERT_TRUE(wxFileName::Mkdir(p, 0755, wxPATH_MKDIR_FULL)); }

}  // namespace

// A tree of text, binary, empty and nested files comes back out of `unzip`
// with the same names, sizes and contents; empty folders give no entry.
TEST(ZipFolder, UnzipExtractsTheSameTree) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  MakeFolder(src + "/sub/deeper");
  MakeFolder(src + "/empty");
  MakeFolder(src + "/.hidden");
  std::vector<unsigned char> binary(70000);
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<unsigned char>((i * 7919) >> 3);
  const std::map<std::string, std::vector<unsigned char>> files = {
      {"a.txt", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"sub/b.png", binary},
      {"sub/deeper/zero.dat", {}},
      {".hidden/.dot", {'x'}},
      {"caf\xc3\xa9 space.txt", {'u', 't', 'f'}},
  };
  for (const auto& [name, bytes] : files)
    ASSERT_TRUE(loomtest::WriteBytes(src + "/" + wxString::FromUTF8(name), bytes));

  const wxString zipPath = dir.File("site.zip");
  wxString failed;
  ASSERT_TRUE(ZipFolder(src, zipPath, &failed)) << U8(failed);

  std::map<std::string, std::string> listed = ListWithUnzip(zipPath);
  std::map<std::string, std::string> expected;
  for (const auto& f : files) expected[f.first] = "";
  EXPECT_EQ(listed, expected);  // no "empty/" entry, no folder entries at all

  std::string out;
  ASSERT_EQ(loomtest::RunCommand(kUnzip + "-tq '" + U8(zipPath) + "'", &out), 0) << out;
  const wxString outDir = dir.File("out");
  MakeFolder(outDir);
  ASSERT_EQ(loomtest::RunCommand(kUnzip + "-q '" + U8(zipPath) + "' -d '" + U8(outDir) + "'", &out), 0)
      << out;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_EQ(loomtest::ReadBytes(outDir + "/" + wxString::FromUTF8(name)), bytes);
  }
  EXPECT_FALSE(wxDirExists(outDir + "/empty"));
}

// Links that lead out of the tree are not followed: neither a linked file nor
// a linked folder outside brings its contents in. A link to a file inside is
// stored with the file's contents. The walk still completes.
TEST(ZipFolder, SymbolicLinksOutOfTheTreeAreNotFollowed) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  const wxString outside = dir.File("secret");
  MakeFolder(src + "/sub");
  MakeFolder(outside);
  ASSERT_TRUE(loomtest::WriteText(outside + "/passwd", "secret"));
  ASSERT_TRUE(loomtest::WriteText(src + "/sub/in.txt", "inside"));
  ASSERT_EQ(symlink(U8(outside + "/passwd").c_str(), U8(src + "/file-out").c_str()), 0);
  ASSERT_EQ(symlink("../../secret", U8(src + "/sub/dir-out").c_str()), 0);
  ASSERT_EQ(symlink("sub/in.txt", U8(src + "/file-in").c_str()), 0);
  ASSERT_EQ(symlink(".", U8(src + "/sub/loop").c_str()), 0);
  ASSERT_EQ(symlink("/nonexistent/x", U8(src + "/dangling").c_str()), 0);

  const wxString zipPath = dir.File("site.zip");
  wxString failed;
  wxArrayString skipped;
  ASSERT_TRUE(ZipFolder(src, zipPath, &failed, &skipped)) << U8(failed);
  std::map<std::string, std::string> expected = {{"file-in", ""}, {"sub/in.txt", ""}};
  EXPECT_EQ(ListWithUnzip(zipPath), expected);
  EXPECT_EQ(skipped.size(), 4u);

  std::string out;
  ASSERT_EQ(loomtest::RunCommand(kUnzip + "-p '" + U8(zipPath) + "' file-in", &out), 0);
  EXPECT_EQ(out, "inside");
}

// A file that cannot be read (here: gone between the listing and the read,
// or without read permission) stops the walk; what was written before stays,
// no empty entry is left for it, and the archive is still valid.
TEST(ZipFolder, UnreadableFileStopsTheWalkKeepingEarlierEntries) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  MakeFolder(src);
  ASSERT_TRUE(loomtest::WriteText(src + "/a.txt", "first"));

  const wxString zipPath = dir.File("site.zip");
  {
    wxFFileOutputStream file(zipPath);
    wxZipOutputStream zip(file);
    wxDirTraverserZIP traverser(zip, src);
    EXPECT_EQ(traverser.OnFile(src + "/a.txt"), wxDIR_CONTINUE);
    {
      wxLogNull quiet;
      EXPECT_EQ(traverser.OnFile(src + "/gone.txt"), wxDIR_STOP);
    }
    EXPECT_EQ(traverser.GetFailedPath(), src + "/gone.txt");
    EXPECT_EQ(traverser.OnDir(src + "/x"), wxDIR_CONTINUE);
    EXPECT_TRUE(zip.Close());
  }
  std::map<std::string, std::string> expected = {{"a.txt", ""}};
  EXPECT_EQ(ListWithUnzip(zipPath), expected);
  std::string out;
  EXPECT_EQ(loomtest::RunCommand(kUnzip + "-tq '" + U8(zipPath) + "'", &out), 0) << out;

  // Through wxDir the walk reports itself stopped (root reads every file).
  if (geteuid() != 0) {
    ASSERT_TRUE(loomtest::WriteText(src + "/b.txt", "locked"));
    ASSERT_EQ(chmod(U8(src + "/b.txt").c_str(), 0), 0);
    wxString failed;
    wxLogNull quiet;
    EXPECT_FALSE(ZipFolder(src, dir.File("again.zip"), &failed));
    EXPECT_EQ(failed, src + "/b.txt");
    chmod(U8(src + "/b.txt").c_str(), 0644);
  }
}

// A folder replaced by a link to an outside folder after the walk listed it
// (wxDir gives the traverser a path through the link) brings nothing in: the
// file below is left out as a link and the walk goes on.
TEST(ZipFolder, FolderSwappedForALinkAfterListingIsNotFollowed) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  const wxString outside = dir.File("secret");
  MakeFolder(src + "/sub");
  MakeFolder(outside);
  ASSERT_TRUE(loomtest::WriteText(src + "/a.txt", "first"));
  ASSERT_TRUE(loomtest::WriteText(src + "/sub/b.txt", "inside"));
  ASSERT_TRUE(loomtest::WriteText(outside + "/b.txt", "secret"));

  const wxString zipPath = dir.File("site.zip");
  {
    wxFFileOutputStream file(zipPath);
    wxZipOutputStream zip(file);
    wxDirTraverserZIP traverser(zip, src);
    EXPECT_EQ(traverser.OnFile(src + "/a.txt"), wxDIR_CONTINUE);
    EXPECT_EQ(traverser.OnDir(src + "/sub"), wxDIR_CONTINUE);
    // Listed as a folder; now a link to the outside one.
    ASSERT_TRUE(wxFileName::Rmdir(src + "/sub", wxPATH_RMDIR_RECURSIVE));
    ASSERT_EQ(symlink(U8(outside).c_str(), U8(src + "/sub").c_str()), 0);
    EXPECT_EQ(traverser.OnFile(src + "/sub/b.txt"), wxDIR_CONTINUE);
    EXPECT_TRUE(traverser.GetFailedPath().empty());
    ASSERT_EQ(traverser.GetSkippedLinks().size(), 1u);
    EXPECT_EQ(traverser.GetSkippedLinks()[0], src + "/sub/b.txt");
    EXPECT_TRUE(zip.Close());
  }
  std::map<std::string, std::string> expected = {{"a.txt", ""}};
  EXPECT_EQ(ListWithUnzip(zipPath), expected);
}

// A file swapped again and again between a regular file and a link to an
// outside file while it is written: the archive holds the inside contents or
// nothing for it, never the outside file. The swapping thread renames over
// the name, so the name always exists.
TEST(ZipFolder, FileSwappedForALinkWhileWritingIsNeverFollowed) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  MakeFolder(src);
  ASSERT_TRUE(loomtest::WriteText(dir.File("secret.txt"), "SECRET"));
  const std::string target = U8(src + "/x.txt");
  const std::string plain = U8(dir.File("plain.tmp"));
  const std::string link = U8(dir.File("link.tmp"));
  ASSERT_TRUE(loomtest::WriteText(src + "/x.txt", "inside"));

  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    for (unsigned i = 0; !stop; ++i) {
      if (i % 2) {
        unlink(link.c_str());
        if (symlink(U8(dir.File("secret.txt")).c_str(), link.c_str()) == 0)
          rename(link.c_str(), target.c_str());
      } else if (loomtest::WriteText(wxString::FromUTF8(plain), "inside")) {
        rename(plain.c_str(), target.c_str());
      }
    }
  });
  const wxString zipPath = dir.File("site.zip");
  int stored = 0;
  {
    wxFFileOutputStream file(zipPath);
    wxZipOutputStream zip(file);
    wxDirTraverserZIP traverser(zip, src);
    for (int i = 0; i < 3000; ++i) {
      wxLogNull quiet;
      if (traverser.OnFile(src + "/x.txt") != wxDIR_CONTINUE) break;
    }
    stop = true;
    swapper.join();
    EXPECT_TRUE(traverser.GetFailedPath().empty()) << U8(traverser.GetFailedPath());
    stored = 3000 - static_cast<int>(traverser.GetSkippedLinks().size());
    EXPECT_TRUE(zip.Close());
  }
  // unzip -p writes every entry, repeated names included, one after another.
  std::string out;
  ASSERT_EQ(loomtest::RunCommand(kUnzip + "-p '" + U8(zipPath) + "'", &out), 0);
  EXPECT_EQ(out.find("SECRET"), std::string::npos);
  EXPECT_EQ(out.size(), 6u * stored);
  EXPECT_GT(stored, 0);
}

// A FIFO (and a socket) in the folder is neither opened for long nor stored:
// the walk does not wait for a writer, leaves them out and completes. Should
// the walk block all the same, a guard opens the FIFO after a while so the
// test fails instead of hanging.
TEST(ZipFolder, FifosAndSocketsAreLeftOutWithoutBlocking) {
  LOOM_REQUIRE_TOOL("unzip");
  TempDir dir;
  const wxString src = dir.File("site");
  MakeFolder(src + "/sub");
  ASSERT_TRUE(loomtest::WriteText(src + "/a.txt", "first"));
  ASSERT_TRUE(loomtest::WriteText(src + "/sub/z.txt", "last"));
  const std::string fifo = U8(src + "/sub/pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string socketPath = U8(src + "/sock");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
  strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool guardFired = false;
  std::thread guard([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (done.wait_for(lock, std::chrono::seconds(20), [&] { return finished; })) return;
    guardFired = true;
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // never blocks; a reader waiting gets EOF
    if (fd >= 0) close(fd);
  });
  const wxString zipPath = dir.File("site.zip");
  wxString failed;
  wxArrayString skipped;
  bool complete = false;
  wxArrayString others;
  {
    wxFFileOutputStream file(zipPath);
    wxZipOutputStream zip(file);
    wxDirTraverserZIP traverser(zip, src);
    const size_t n = wxDir(src).Traverse(traverser, wxEmptyString, wxDIR_DEFAULT);
    complete = zip.Close() && n != static_cast<size_t>(-1) && traverser.GetFailedPath().empty();
    failed = traverser.GetFailedPath();
    others = traverser.GetSkippedOthers();
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
  }
  done.notify_one();
  guard.join();
  close(sock);
  EXPECT_FALSE(guardFired);
  EXPECT_TRUE(complete) << U8(failed);
  std::map<std::string, std::string> expected = {{"a.txt", ""}, {"sub/z.txt", ""}};
  EXPECT_EQ(ListWithUnzip(zipPath), expected);
  others.Sort();
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0], src + "/sock");
  EXPECT_EQ(others[1], src + "/sub/pipe");
}
