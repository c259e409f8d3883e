#pragma once
// Small network helpers: downloading a URL into a file, cleaning the error
// texts of the network layer, reading one line of a Unix-style FTP folder
// listing, and fetching a resource of an HTTP(S) server into a text or a file.
//
// Transfers run on libcurl, over http and https only, with certificates
// always verified, a bounded number of redirects and time-outs. An https
// address is only ever redirected to https. They share no
// object, so worker threads may call them.

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

// Limits and trust settings of one transfer. The defaults suit the program;
// tests shorten the limits and name the certificate of their own server.
struct CNetworkLimits {
  // A PEM file of certificate authorities to trust instead of the system's.
  // Certificates are verified either way.
  wxString caFile;
  long connectTimeoutSeconds = 30;
  // The transfer is given up when no byte arrives for this long (counted
  // from the start and from every byte received), and in any case after
  // totalTimeoutSeconds.
  long stallTimeoutSeconds = 60;
  long totalTimeoutSeconds = 1800;
  long maxRedirects = 10;
  // The largest body taken, in bytes; 0: no cap. A larger announced length
  // or more bytes received abort the transfer.
  int64_t maxBytes = 0;
  // Asked about a complete body stored to a file (the temporary file, before
  // it replaces the target): false refuses the download, with the reason.
  std::function<bool(const wxString& path, wxString* reason)> acceptBody;
  // The user-agent header sent; empty: the program's own name.
  wxString userAgent;
};

// Fetches the URL (http or https) with a GET and stores the body as the local
// file: the body goes to a temporary file beside the target, which replaces
// the target only when the whole body arrived with a success status. A failed
// download leaves an existing target untouched and no temporary file behind.
// On failure `errorText` (when given) says why, cleaned by CleanKitErrorText.
bool DownloadFile(const wxString& url, const wxString& localPath, wxString* errorText = nullptr,
                  const CNetworkLimits& limits = CNetworkLimits());

// The text with every "Chilkat" replaced by "LMR-API-", then every
// "Visual C++ 6.0" by "Visual C++". Error texts of the network layer pass
// through it before they are shown or stored.
wxString CleanKitErrorText(const wxString& text);

// Reads one line of a Unix long listing ("drwxr-xr-x 2 owner group 4096 Mar 5
// 2023 public_html"). Runs of blanks are collapsed first, so blanks inside a
// name come back single. Permissions are one hexadecimal digit per class, so
// that the value printed in hexadecimal reads as the octal mode (0x755).
// A symbolic link ("www -> public_html") gives the link's own name and is
// offered as a folder. A time of day instead of a year means the current year,
// or the year before when that date would lie in the future.
// Returns false for a line that is not an entry (a "total" line, a line with
// fewer than nine fields); the outputs are filled all the same.
bool ParseFtpListLine(const wxString& line, wxString& name, bool& isFolder, unsigned& permissions,
                      int64_t& size, wxDateTime& modified);

// An HTTP(S) server to fetch resources from: a base address ("https://host" or
// "http://host:port") and the limits of its transfers. Stands where a
// connected framework HTTP client would, which has no TLS.
class CHttpClient {
 public:
  explicit CHttpClient(const wxString& baseUrl, const CNetworkLimits& limits = CNetworkLimits())
      : m_baseUrl(baseUrl), m_limits(limits) {}
  const wxString& GetBaseUrl() const { return m_baseUrl; }
  const CNetworkLimits& GetLimits() const { return m_limits; }
  // The base address followed by the resource path ("/" added between them
  // when the path does not begin with one).
  wxString MakeUrl(const wxString& resourcePath) const;

 private:
  wxString m_baseUrl;
  CNetworkLimits m_limits;
};

// The body of the resource decoded as UTF-8; empty when the server could not
// be reached or answered with an error status.
wxString ReadUrlToString(const CHttpClient& client, const wxString& resourcePath);

// Stores the body of the resource as the local file (created or replaced, as
// DownloadFile does). False when the server could not be reached, answered
// with an error status or the file could not be written; an existing file is
// then left untouched.
bool SaveUrlToFile(const CHttpClient& client, const wxString& resourcePath, const wxString& localPath,
                   wxString* errorText = nullptr);
