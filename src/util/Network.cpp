#include "util/Network.h"

#include "util/TextHelpers.h"

#include <curl/curl.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <random>
#include <string>

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsWebUrl(const wxString& url) {
  wxString lower = url.Lower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

// Where the body of a transfer goes.
struct BodySink {
  int fd = -1;                  // a file, or
  std::string* text = nullptr;  // memory
  bool failed = false;
  int failure = 0;       // errno of the failed write
  int64_t maxBytes = 0;  // 0: no cap
  int64_t received = 0;
  bool tooLarge = false;
  // The stall watch: when a byte last arrived (or the transfer began).
  std::chrono::steady_clock::time_point lastByte;
  curl_off_t lastCount = 0;
  long stallSeconds = 0;
  bool stalled = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  size_t total = size * count;
  sink->received += static_cast<int64_t>(total);
  if (sink->maxBytes > 0 && sink->received > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // makes libcurl abort the transfer
  }
  if (sink->text) {
    sink->text->append(data, total);
    return total;
  }
  for (size_t done = 0; done < total;) {
    ssize_t put = write(sink->fd, data + done, total - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      sink->failed = true;
      sink->failure = errno;
      return 0;  // makes libcurl abort the transfer
    }
    done += static_cast<size_t>(put);
  }
  return total;
}

// Called by libcurl at least once a second during a transfer: gives it up
// when no byte arrived for the stall time. libcurl's own low-speed check
// averages over several seconds, so a server that sends a few bytes and
// then nothing would hold the transfer for that much longer.
int WatchProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
  auto* sink = static_cast<BodySink*>(user);
  const auto now = std::chrono::steady_clock::now();
  if (downloaded != sink->lastCount) {
    sink->lastCount = downloaded;
    sink->lastByte = now;
    return 0;
  }
  if (sink->stallSeconds > 0 && now - sink->lastByte >= std::chrono::seconds(sink->stallSeconds)) {
    sink->stalled = true;
    return 1;  // aborts the transfer
  }
  return 0;
}

// One GET of the URL into the sink. True only when the whole body arrived
// with a 2xx status after at most the allowed redirects.
bool Fetch(const wxString& url, const CNetworkLimits& limits, BodySink& sink, wxString& error) {
  if (!IsWebUrl(url)) {
    error = "Only http and https addresses can be fetched: " + url;
    return false;
  }
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    error = "The network library could not be started";
    return false;
  }
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  std::string narrowUrl = url.utf8_string();
  std::string caFile = limits.caFile.utf8_string();
  curl_easy_setopt(curl, CURLOPT_URL, narrowUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // An https address stays on https through every redirect.
  const bool secure = url.Lower().StartsWith("https://");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe in worker threads
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  const std::string userAgent = limits.userAgent.empty() ? std::string("Loomwright") : limits.userAgent.utf8_string();
  curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  sink.maxBytes = limits.maxBytes;
  if (limits.maxBytes > 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
  sink.stallSeconds = limits.stallTimeoutSeconds;
  sink.lastByte = std::chrono::steady_clock::now();
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  if (sink.failed) {
    error = "The downloaded data could not be written: " + wxString(strerror(sink.failure));
    return false;
  }
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    error = wxString::Format("The download is larger than the %lld bytes allowed",
                             static_cast<long long>(limits.maxBytes));
    return false;
  }
  if (sink.stalled) {
    error = wxString::Format("The server sent nothing for %ld seconds", limits.stallTimeoutSeconds);
    return false;
  }
  if (code != CURLE_OK) {
    error = wxString::FromUTF8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    return false;
  }
  if (status < 200 || status > 299) {
    error = wxString::Format("The server answered with status %ld", status);
    return false;
  }
  return true;
}

wxString FolderOf(const wxString& path) {
  int slash = path.Find('/', true);
  if (slash == wxNOT_FOUND) return ".";
  if (slash == 0) return "/";
  return path.Left(slash);
}

// Creates a new, empty temporary file beside the target; the file-creation
// mask applies to its permissions as to any new file.
int CreateTempBeside(const wxString& target, wxString& tempPath) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  wxString folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = wxString::Format("%s/.loomdl-%ld-%u-%08x.part", folder, static_cast<long>(getpid()),
                                counter.fetch_add(1), static_cast<unsigned>(random()));
    int fd = open(tempPath.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool FetchToFile(const wxString& url, const wxString& localPath, const CNetworkLimits& limits,
                 wxString& error) {
  if (localPath.empty()) {
    error = "No file was given for the download";
    return false;
  }
  wxString tempPath;
  int fd = CreateTempBeside(localPath, tempPath);
  if (fd < 0) {
    error = "The file could not be created in " + FolderOf(localPath) + ": " + wxString(strerror(errno));
    return false;
  }
  BodySink sink;
  sink.fd = fd;
  bool ok = Fetch(url, limits, sink, error);
  if (ok && limits.acceptBody) {
    wxString reason;
    if (!limits.acceptBody(tempPath, &reason)) {
      error = reason.empty() ? wxString("The downloaded data was refused") : reason;
      ok = false;
    }
  }
  if (ok) {
    // A replaced file keeps its permissions.
    struct stat st;
    if (stat(localPath.fn_str(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);
    if (fsync(fd) != 0) {
      error = "The downloaded data could not be written: " + wxString(strerror(errno));
      ok = false;
    }
  }
  if (close(fd) != 0 && ok) {
    error = "The downloaded data could not be written: " + wxString(strerror(errno));
    ok = false;
  }
  if (ok && rename(tempPath.fn_str(), localPath.fn_str()) != 0) {
    error = "The file " + localPath + " could not be replaced: " + wxString(strerror(errno));
    ok = false;
  }
  if (!ok) unlink(tempPath.fn_str());
  return ok;
}

}  // namespace

bool DownloadFile(const wxString& url, const wxString& localPath, wxString* errorText,
                  const CNetworkLimits& limits) {
  wxString error;
  bool ok = FetchToFile(url, localPath, limits, error);
  if (!ok) {
    error = CleanKitErrorText(error);
    wxLogTrace("lw-network", "download of %s failed: %s", url, error);
    if (errorText) *errorText = error;
  }
  return ok;
}

wxString CleanKitErrorText(const wxString& text) {
  wxString cleaned = text;
  cleaned.Replace("Chilkat", "LMR-API-");
  cleaned.Replace("Visual C++ 6.0", "Visual C++");
  return cleaned;
}

bool ParseFtpListLine(const wxString& line, wxString& name, bool& isFolder, unsigned& permissions,
                      int64_t& size, wxDateTime& modified) {
  wxString text = line;
  while (!text.empty() && (text.Last() == '\n' || text.Last() == '\r')) text.RemoveLast();
  while (text.Replace("  ", " ") > 0) {
  }
  name = text;
  isFolder = false;
  permissions = 0;
  size = 0;

  const wxString mode = GetDelimitedField(text, 0, ' ');
  auto at = [&](size_t i, wxUniChar c) { return i < mode.length() && mode[i] == c; };
  isFolder = at(0, 'd');
  static const struct {
    size_t index;
    char letter;
    unsigned bit;
  } kBits[] = {{1, 'r', 0x400}, {2, 'w', 0x200}, {3, 'x', 0x100}, {4, 'r', 0x40}, {5, 'w', 0x20},
               {6, 'x', 0x10},  {7, 'r', 0x4},   {8, 'w', 0x2},   {9, 'x', 0x1}};
  for (const auto& b : kBits)
    if (at(b.index, b.letter)) permissions |= b.bit;

  // Leading decimal digits of the size field.
  const wxString sizeField = GetDelimitedField(text, 4, ' ');
  for (wxUniChar c : sizeField) {
    if (c < '0' || c > '9') break;
    int digit = static_cast<int>(c.GetValue() - '0');
    if (size > (INT64_MAX - digit) / 10) break;  // stays at the largest value read so far
    size = size * 10 + digit;
  }

  const wxString yearOrTime = GetDelimitedField(text, 7, ' ');
  const bool hasTime = yearOrTime.Contains(":");
  const int thisYear = wxDateTime::Now().GetYear();
  auto parseDate = [&](int year) {
    wxString dateText = GetDelimitedField(text, 5, ' ') + " " + GetDelimitedField(text, 6, ' ') + " " +
                        (hasTime ? wxString::Format("%d", year) : yearOrTime);
    wxDateTime parsed;
    wxString::const_iterator end;
    if (parsed.ParseDate(dateText, &end) && parsed.IsValid()) {
      modified = parsed;
    } else {
      modified = wxDateTime::Now();
      return false;
    }
    return true;
  };
  bool dated = parseDate(thisYear);
  if (hasTime) {
    // Servers print the time of day only for dates of the past months; a date
    // that would lie ahead is one of last year.
    if (dated && modified > wxDateTime::Now() + wxTimeSpan::Days(1)) parseDate(thisYear - 1);
    wxDateTime time;
    wxString::const_iterator end;
    if (time.ParseTime(yearOrTime, &end) && time.IsValid()) {
      modified.SetHour(time.GetHour());
      modified.SetMinute(time.GetMinute());
      modified.SetSecond(0);
    }
  }

  // The name: everything after the eighth blank.
  size_t blanks = 0;
  size_t index = 0;
  for (; index < text.length() && blanks < 8; ++index)
    if (text[index] == ' ') ++blanks;
  const bool complete = blanks == 8 && mode.length() >= 10;
  if (blanks == 8) name = text.Mid(index);

  if (at(0, 'l')) {
    int arrow = name.Find(" -> ");
    if (arrow != wxNOT_FOUND) {
      name = name.Left(static_cast<size_t>(arrow));
      isFolder = true;
    }
  }
  return complete;
}

wxString CHttpClient::MakeUrl(const wxString& resourcePath) const {
  wxString base = m_baseUrl;
  if (resourcePath.StartsWith("/")) {
    while (base.EndsWith("/")) base.RemoveLast();
    return base + resourcePath;
  }
  if (!base.EndsWith("/")) base += "/";
  return base + resourcePath;
}

wxString ReadUrlToString(const CHttpClient& client, const wxString& resourcePath) {
  std::string body;
  BodySink sink;
  sink.text = &body;
  wxString error;
  if (!Fetch(client.MakeUrl(resourcePath), client.GetLimits(), sink, error)) {
    wxLogTrace("lw-network", "reading %s failed: %s", client.MakeUrl(resourcePath), CleanKitErrorText(error));
    return wxString();
  }
  return wxString::FromUTF8(body.data(), body.size());
}

bool SaveUrlToFile(const CHttpClient& client, const wxString& resourcePath, const wxString& localPath,
                   wxString* errorText) {
  return DownloadFile(client.MakeUrl(resourcePath), localPath, errorText, client.GetLimits());
}
