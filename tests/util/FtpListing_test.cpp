// Lines of Unix-style FTP folder listings: a table of typical and awkward
// lines, then the real LIST output of vsftpd on 127.0.0.1 serving a tree made
// here, each line compared with what was created.
#include "util/Network.h"

#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <string>

namespace {

struct Parsed {
  wxString name;
  bool isFolder = false;
  unsigned permissions = 0;
  int64_t size = -1;
  wxDateTime modified;
  bool entry = false;
};

Parsed Parse(const wxString& line) {
  Parsed p;
  p.entry = ParseFtpListLine(line, p.name, p.isFolder, p.permissions, p.size, p.modified);
  return p;
}

}  // namespace

TEST(FtpListLine, FolderWithYear) {
  Parsed p = Parse("drwxr-xr-x    2 owner    group        4096 Mar  5  2023 public_html");
  EXPECT_TRUE(p.entry);
  EXPECT_EQ(p.name, "public_html");
  EXPECT_TRUE(p.isFolder);
  EXPECT_EQ(p.permissions, 0x755u);
  EXPECT_EQ(p.size, 4096);
  ASSERT_TRUE(p.modified.IsValid());
  EXPECT_EQ(p.modified.GetYear(), 2023);
  EXPECT_EQ(p.modified.GetMonth(), wxDateTime::Mar);
  EXPECT_EQ(p.modified.GetDay(), 5);
  EXPECT_EQ(p.modified.GetHour(), 0);
}

TEST(FtpListLine, TimeOfDayMeansThisYearUnlessThatLiesAhead) {
  // A day back: that date's year. A month ahead can only be last year's.
  const wxDateTime now = wxDateTime::Now();
  struct {
    wxDateTime date;
    int expectedYear;
  } cases[] = {{now - wxTimeSpan::Days(1), (now - wxTimeSpan::Days(1)).GetYear()},
               {now + wxTimeSpan::Days(30), (now + wxTimeSpan::Days(30)).GetYear() - 1}};
  for (const auto& c : cases) {
    wxString line = "-rw-r--r-- 1 u g 10 " + c.date.Format("%b %d", wxDateTime::Local) + " 14:07 notes.txt";
    // Month names are the English ones whatever the locale.
    line.Replace(c.date.Format("%b"),
                 wxDateTime::GetEnglishMonthName(c.date.GetMonth(), wxDateTime::Name_Abbr));
    Parsed p = Parse(line);
    EXPECT_TRUE(p.entry) << line;
    EXPECT_EQ(p.name, "notes.txt");
    EXPECT_FALSE(p.isFolder);
    EXPECT_EQ(p.modified.GetYear(), c.expectedYear) << line;
    EXPECT_EQ(p.modified.GetMonth(), c.date.GetMonth()) << line;
    EXPECT_EQ(p.modified.GetDay(), c.date.GetDay()) << line;
    EXPECT_EQ(p.modified.GetHour(), 14);
    EXPECT_EQ(p.modified.GetMinute(), 7);
  }
}

TEST(FtpListLine, NamesLinksModesAndSizes) {
  struct {
    const char* line;
    const char* name;
    bool folder;
    unsigned permissions;
    int64_t size;
  } cases[] = {
      {"lrwxrwxrwx 1 u g 11 Jan 2 2020 www -> public_html", "www", true, 0x777, 11},
      {"lrwxrwxrwx 1 u g 8 Jan 2 2020 my  link -> a  b", "my link", true, 0x777, 8},
      {"-rw-r--r-- 1 u g 3 Jan 2 2020 two  blanks   here.txt", "two blanks here.txt", false, 0x644, 3},
      {"-rw-r--r-- 1 u g 3 Jan 2 2020 arrow -> in a file name", "arrow -> in a file name", false, 0x644, 3},
      {"-rwsr-sr-t 1 u g 7 Jan 2 2020 setid", "setid", false, 0x644, 7},
      {"-rwSr-Sr-T 1 u g 7 Jan 2 2020 setid2", "setid2", false, 0x644, 7},
      {"---x-w--wx 1 u g 0 Jan 2 2020 odd", "odd", false, 0x123, 0},
      {"-rw------- 1 u g 5368709243 Jan 2 2020 big.iso", "big.iso", false, 0x600, 5368709243LL},
      {"-rw-r--r-- 1 u g 12ab Jan 2 2020 junk-size", "junk-size", false, 0x644, 12},
      {"-rw-r--r-- 1 u g 99999999999999999999999 Jan 2 2020 huge", "huge", false, 0x644,
       999999999999999999LL},
      {"-rw-r--r-- 1 u g 4 Jan 2 2020 crlf.txt\r\n", "crlf.txt", false, 0x644, 4},
  };
  for (const auto& c : cases) {
    Parsed p = Parse(c.line);
    EXPECT_TRUE(p.entry) << c.line;
    EXPECT_EQ(p.name, c.name) << c.line;
    EXPECT_EQ(p.isFolder, c.folder) << c.line;
    EXPECT_EQ(p.permissions, c.permissions) << c.line;
    EXPECT_EQ(p.size, c.size) << c.line;
  }
}

TEST(FtpListLine, LinesThatAreNotEntries) {
  // A summary line, a short mode field and an empty line: reported as no
  // entry, with nothing read beyond the mode field.
  Parsed total = Parse("total 24");
  EXPECT_FALSE(total.entry);
  EXPECT_EQ(total.name, "total 24");
  EXPECT_FALSE(total.isFolder);
  EXPECT_EQ(total.permissions, 0u);
  EXPECT_TRUE(total.modified.IsValid());  // falls back to now

  Parsed shortMode = Parse("drw 1 u g 5 Jan 2 2020 x");
  EXPECT_FALSE(shortMode.entry);
  EXPECT_TRUE(shortMode.isFolder);
  EXPECT_EQ(shortMode.permissions, 0x600u);
  EXPECT_EQ(shortMode.name, "x");

  Parsed empty = Parse("");
  EXPECT_FALSE(empty.entry);
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.size, 0);

  Parsed badDate = Parse("-rw-r--r-- 1 u g 4 Foo 99 zz name");
  EXPECT_TRUE(badDate.entry);
  EXPECT_EQ(badDate.name, "name");
  EXPECT_TRUE(badDate.modified.IsValid());
}

// ---- Against a real FTP server -----------------------------------------------------

namespace {

std::string VsftpdProgram() {
  for (const char* p : {"/usr/sbin/vsftpd", "/usr/local/sbin/vsftpd"})
    if (access(p, X_OK) == 0) return p;
  return loomtest::HaveProgram("vsftpd") ? "vsftpd" : "";
}

size_t AppendText(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// The raw lines of a LIST of the server's root folder.
bool ListRoot(int port, std::string& listing, std::string& error) {
  CURL* curl = curl_easy_init();
  std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/";
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USERPWD, "anonymous:");
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendText);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
  return code == CURLE_OK;
}

void SetTime(const wxString& path, time_t when) {
  timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

time_t UtcTime(int year, int month, int day, int hour, int minute) {
  tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return timegm(&t);
}

// The mode as the parser reports it: one hexadecimal digit per class.
unsigned HexMode(mode_t mode) { return ((mode >> 6) & 7) << 8 | ((mode >> 3) & 7) << 4 | (mode & 7); }

}  // namespace

TEST(FtpListLine, RealVsftpdListing) {
  const std::string vsftpd = VsftpdProgram();
  LOOM_REQUIRE_TOOL_IF(!vsftpd.empty(), "vsftpd");
  if (geteuid() != 0) GTEST_SKIP() << "vsftpd serves anonymous FTP only when started as root";

  loomtest::TempDir tmp;
  // The server reads the tree as the unprivileged ftp user.
  ASSERT_EQ(chmod(tmp.Path().fn_str(), 0755), 0);
  const wxString root = tmp.File("root");
  ASSERT_TRUE(wxMkdir(root, 0755));

  const time_t now = time(nullptr);
  const time_t recent = now - 3 * 3600;
  const time_t old = UtcTime(2019, 6, 15, 10, 20);

  ASSERT_TRUE(wxMkdir(root + "/public_html", 0755));
  ASSERT_TRUE(loomtest::WriteText(root + "/index.html", std::string(1234, 'x')));
  ASSERT_EQ(chmod((root + "/index.html").fn_str(), 0644), 0);
  ASSERT_TRUE(loomtest::WriteText(root + "/my  report.txt", "two blanks"));
  ASSERT_EQ(chmod((root + "/my  report.txt").fn_str(), 0600), 0);
  ASSERT_TRUE(loomtest::WriteText(root + "/run.sh", "#!/bin/sh\n"));
  ASSERT_EQ(chmod((root + "/run.sh").fn_str(), 0751), 0);
  ASSERT_TRUE(wxMkdir(root + "/old photos", 0750));
  ASSERT_EQ(symlink("public_html", (root + "/www").fn_str()), 0);
  {
    int fd = open((root + "/big.iso").fn_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 5LL * 1024 * 1024 * 1024 + 123), 0);  // sparse
    close(fd);
  }
  for (const char* n : {"public_html", "index.html", "run.sh", "www"}) SetTime(root + "/" + n, recent);
  for (const char* n : {"my  report.txt", "old photos", "big.iso"}) SetTime(root + "/" + n, old);

  ASSERT_EQ(system("mkdir -p /var/run/vsftpd/empty"), 0);
  const int port = loomtest::FreeLoopbackPort();
  ASSERT_GT(port, 0);
  const std::string config = std::string(tmp.File("vsftpd.conf").fn_str());
  ASSERT_TRUE(loomtest::WriteText(
      tmp.File("vsftpd.conf"),
      "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(port) +
          "\nanonymous_enable=YES\nlocal_enable=NO\nwrite_enable=NO\n"
          "anon_root=" +
          std::string(root.fn_str()) +
          "\nno_anon_password=YES\nftp_username=ftp\n"
          "secure_chroot_dir=/var/run/vsftpd/empty\nallow_writeable_chroot=YES\n"
          "background=NO\nseccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
          "pasv_enable=YES\nconnect_from_port_20=NO\nxferlog_enable=NO\n"
          "use_localtime=NO\ndirmessage_enable=NO\n"));
  ASSERT_EQ(chmod(config.c_str(), 0600), 0);

  loomtest::ServerProcess server;
  const std::string log = std::string(tmp.File("vsftpd.log").fn_str());
  ASSERT_TRUE(server.Start({vsftpd, config}, log));
  ASSERT_TRUE(server.WaitForPort(port)) << "vsftpd did not start: " << loomtest::ReadText(log);

  std::string listing, error;
  ASSERT_TRUE(ListRoot(port, listing, error)) << error << "\n" << loomtest::ReadText(log);
  server.Stop();

  // What was made, as the parser should report it.
  struct Expected {
    bool folder;
    bool yearForm;
    bool seen = false;
  };
  std::map<wxString, Expected> expected = {{"public_html", {true, false}},   {"index.html", {false, false}},
                                           {"my report.txt", {false, true}}, {"run.sh", {false, false}},
                                           {"old photos", {true, true}},     {"www", {true, false}},
                                           {"big.iso", {false, true}}};
  std::map<wxString, wxString> onDisk = {{"my report.txt", "my  report.txt"}};

  wxArrayString lines = wxSplit(wxString::FromUTF8(listing), '\n', '\0');
  for (wxString line : lines) {
    if (line.Trim().empty()) continue;
    Parsed p = Parse(line);
    ASSERT_TRUE(p.entry) << line;
    auto it = expected.find(p.name);
    ASSERT_NE(it, expected.end()) << "unexpected name from: " << line;
    it->second.seen = true;
    wxString path = root + "/" + (onDisk.count(p.name) ? onDisk[p.name] : p.name);
    struct stat st;
    ASSERT_EQ(lstat(path.fn_str(), &st), 0);
    EXPECT_EQ(p.isFolder, it->second.folder) << line;
    EXPECT_EQ(p.permissions, HexMode(st.st_mode)) << line;
    EXPECT_EQ(p.size, static_cast<int64_t>(st.st_size)) << line;
    tm utc{};
    gmtime_r(&st.st_mtime, &utc);
    EXPECT_EQ(p.modified.GetYear(), utc.tm_year + 1900) << line;
    EXPECT_EQ(static_cast<int>(p.modified.GetMonth()), utc.tm_mon) << line;
    EXPECT_EQ(p.modified.GetDay(), utc.tm_mday) << line;
    if (!it->second.yearForm) {
      EXPECT_EQ(p.modified.GetHour(), utc.tm_hour) << line;
      EXPECT_EQ(p.modified.GetMinute(), utc.tm_min) << line;
    }
  }
  for (const auto& [name, e] : expected) EXPECT_TRUE(e.seen) << name << " missing from:\n" << listing;
}
