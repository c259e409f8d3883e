#pragma once
// Checks of generated sites as a browser and a validator see them.
//
// CheckSite serves a folder on 127.0.0.1 (a static server, or `php -S` for
// sites with PHP pages), opens the listed pages in headless Chromium through
// playwright-core (support/site_check.mjs) at the listed window widths, runs
// the listed steps (clicks, waits, expressions whose values come back) and
// reports console errors, uncaught exceptions, requests that failed or were
// answered with an error status, and requests to any host but 127.0.0.1.
//
// ValidateHtml runs the Nu HTML checker (vnu.jar from npm, on Java) over files
// and returns its error messages. Header-only.

#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace loomtest::site {

struct Step {
  std::string click;  // a selector to click
  int wait = 0;       // milliseconds
  std::string eval;   // an expression; its value is kept under `name`
  std::string name;
};

struct Page {
  std::string path;  // relative to the root, "/" separated
  std::vector<int> widths{1024};
  std::vector<Step> steps;
};

struct Result {
  bool ran = false;                            // false: the harness itself failed
  std::string error;                           // why it did not run
  std::vector<std::string> problems;           // what the pages did wrong
  std::map<std::string, std::string> values;  // "name@width" -> value as JSON
};


inline std::string ModulesFolder() { return std::string(LOOM_SOURCE_DIR) + "/node_modules"; }

inline Result CheckSite(const std::string& root, const std::vector<Page>& pages, bool php = false) {
  Result result;
  std::ostringstream config;
  config << "{\"root\":" << JsonString(root) << ",\"php\":" << (php ? "true" : "false") << ",\"chromium\":"
         << JsonString(browser::FindChromium() == "chromium" ? "/usr/bin/chromium" : "/usr/bin/chromium-browser")
         << ",\"pages\":[";
  for (size_t i = 0; i < pages.size(); ++i) {
    const Page& page = pages[i];
    config << (i ? "," : "") << "{\"path\":" << JsonString(page.path) << ",\"widths\":[";
    for (size_t w = 0; w < page.widths.size(); ++w) config << (w ? "," : "") << page.widths[w];
    config << "],\"steps\":[";
    for (size_t s = 0; s < page.steps.size(); ++s) {
      const Step& step = page.steps[s];
      std::vector<std::string> fields;
      if (!step.click.empty()) fields.push_back("\"click\":" + JsonString(step.click));
      if (step.wait) fields.push_back("\"wait\":" + std::to_string(step.wait));
      if (!step.eval.empty())
        fields.push_back("\"eval\":" + JsonString(step.eval) + ",\"name\":" + JsonString(step.name));
      config << (s ? "," : "") << "{";
      for (size_t f = 0; f < fields.size(); ++f) config << (f ? "," : "") << fields[f];
      config << "}";
    }
    config << "]}";
  }
  config << "]}";

  TempDir dir;
  const std::string configPath = dir.File("site.json").utf8_string();
  WriteText(configPath, config.str());
  const std::string script = std::string(LOOM_SOURCE_DIR) + "/tests/support/site_check.mjs";
  std::string output;
  const int status = RunCommand("NODE_PATH=" + browser::ShellQuote(ModulesFolder()) + " timeout 300 node " +
                                    browser::ShellQuote(script) + " " + browser::ShellQuote(configPath) + " 2>&1",
                                &output);
  std::istringstream lines(output);
  std::string line;
  bool any = false;
  while (std::getline(lines, line)) {
    if (line.rfind("PROBLEM\t", 0) == 0) {
      result.problems.push_back(line.substr(8));
      any = true;
    } else if (line.rfind("VALUE\t", 0) == 0) {
      const size_t tab = line.find('\t', 6);
      if (tab != std::string::npos) result.values[line.substr(6, tab - 6)] = line.substr(tab + 1);
      any = true;
    } else if (!line.empty()) {
      result.error += line + "\n";
    }
  }
  result.ran = status == 0 && result.error.empty();
  if (!result.ran && result.error.empty()) result.error = "site check exited with " + std::to_string(status);
  (void)any;
  return result;
}

// The error messages of the Nu HTML checker for the files (empty: valid).
// `ignore` drops messages containing any of its texts (the checker judges
// every page as HTML5; pages written as HTML 4.01 or XHTML 1.0 by choice pass
// their doctype through this).
inline std::vector<std::string> ValidateHtml(const std::vector<std::string>& files,
                                             const std::vector<std::string>& ignore = {}) {
  std::string command = "java -jar " + browser::ShellQuote(ModulesFolder() + "/vnu-jar/build/dist/vnu.jar") +
                        " --errors-only --format gnu";
  for (const auto& file : files) command += " " + browser::ShellQuote(file);
  std::string output;
  RunCommand(command + " 2>&1", &output);
  std::vector<std::string> errors;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    bool skip = false;
    for (const auto& text : ignore) skip = skip || line.find(text) != std::string::npos;
    if (!skip) errors.push_back(line);
  }
  return errors;
}

}  // namespace loomtest::site
