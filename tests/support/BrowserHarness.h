#pragma once
// A small harness that loads a page in headless Chromium and reads back what
// the page's own script wrote into it. The page puts its findings, passed
// through encodeURIComponent, into <pre id="loom-result">; RunPage loads the
// page from a file, lets its scripts run and returns that text decoded.
//
// Chromium runs with a fresh profile folder, no network services and no
// sandbox (the tests may run as root in a container). Header-only, so every
// test executable of the folder can include it.

#include "support/TestHelpers.h"

#include <wx/string.h>

#include <string>

namespace loomtest::browser {

// The Chromium program on PATH, or "" when none is installed.
inline std::string FindChromium() {
  for (const char* name : {"chromium", "chromium-browser"}) {
    if (HaveProgram(name)) return name;
  }
  return std::string();
}

// Percent-decoding of encodeURIComponent output into UTF-8 bytes.
inline std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Shell quoting of one argument.
inline std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// Loads the page file and returns the decoded text of <pre id="loom-result">
// in `result` (UTF-8 converted to a wide string). False with the reason in
// `error` when Chromium failed or the page wrote no result (a script error
// before the result was written, say).
inline bool RunPage(const wxString& pagePath, wxString& result, std::string& error) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    error = "chromium is not installed";
    return false;
  }
  TempDir profile;
  const std::string command = "timeout 90 " + chromium +
                              " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                              " --disable-background-networking --disable-component-update --disable-sync"
                              " --user-data-dir=" +
                              ShellQuote(profile.Path().ToStdString()) + " --dump-dom " +
                              ShellQuote("file://" + std::string(pagePath.utf8_str())) + " 2>/dev/null";
  std::string dom;
  const int status = RunCommand(command, &dom);
  if (status != 0) {
    error = "chromium exited with status " + std::to_string(status);
    return false;
  }
  const std::string open = "<pre id=\"loom-result\">";
  const size_t start = dom.find(open);
  const size_t end = start == std::string::npos ? start : dom.find("</pre>", start);
  if (start == std::string::npos || end == std::string::npos) {
    error = "the page wrote no result; page text:\n" + dom;
    return false;
  }
  const std::string encoded = dom.substr(start + open.size(), end - start - open.size());
  if (encoded.empty()) {
    error = "the page's script stopped before it wrote its result; page text:\n" + dom;
    return false;
  }
  result = wxString::FromUTF8(UrlDecode(encoded));
  return true;
}

}  // namespace loomtest::browser
