// The built-in library files: each name gives the bytes of the npm file the
// build embedded (read from the list the build wrote), each starts with its
// release's banner, unknown names give nothing, and the third-party notice
// lists every embedded name with its version. Our own generated scripts are
// embedded beside them, listed apart.
#include "util/BuiltinFiles.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct MapRow {
  std::string name, package, version, licence, path;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A list builtin_files.py wrote beside the generated source.
std::string MapPath(const char* name = "builtin_files_map.txt") {
  wxFileName dir(wxStandardPaths::Get().GetExecutablePath());
  for (int up = 0; up < 6 && dir.GetDirCount() > 0; ++up) {
    const wxString candidate = dir.GetPath() + "/generated/builtins/" + name;
    if (wxFileExists(candidate)) return candidate.utf8_string();
    dir.RemoveLastDir();
  }
  return std::string();
}

std::vector<MapRow> ReadMap() {
  std::vector<MapRow> rows;
  std::ifstream in(MapPath());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields.size() == 5) rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return rows;
}

// Our own generated files: name and path.
std::vector<std::pair<std::string, std::string>> ReadOwnMap() {
  std::vector<std::pair<std::string, std::string>> rows;
  std::ifstream in(MapPath("builtin_own_files.txt"));
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

TEST(BuiltinFiles, EveryNameGivesTheBytesOfItsPackageFile) {
  const std::vector<MapRow> rows = ReadMap();
  const auto own = ReadOwnMap();
  ASSERT_FALSE(rows.empty()) << "no map at " << MapPath();
  ASSERT_EQ(rows.size() + own.size(), GetBuiltinFileCount());
  std::set<std::string> mapNames;
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.name);
    mapNames.insert(row.name);
    EXPECT_NE(row.path.find("/node_modules/" + row.package + "/"), std::string::npos);
    const std::string expected = ReadBytes(row.path);
    ASSERT_FALSE(expected.empty());
    std::string bytes = "left over";
    ASSERT_TRUE(GetBuiltinFile(wxString::FromUTF8(row.name), bytes));
    EXPECT_TRUE(bytes == expected) << bytes.size() << " bytes, the package file has " << expected.size();
    EXPECT_TRUE(HasBuiltinFile(wxString::FromUTF8(row.name)));
    EXPECT_EQ(FindBuiltinFile(row.name).size(), expected.size());
  }
  for (const auto& [name, path] : own) {
    SCOPED_TRACE(name);
    mapNames.insert(name);
    const std::string expected = ReadBytes(path);
    ASSERT_FALSE(expected.empty());
    std::string bytes;
    ASSERT_TRUE(GetBuiltinFile(wxString::FromUTF8(name), bytes));
    EXPECT_TRUE(bytes == expected);
  }
  const std::vector<wxString> names = GetBuiltinFileNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  std::set<std::string> listed;
  for (const wxString& n : names) listed.insert(n.utf8_string());
  EXPECT_EQ(listed, mapNames);
}

TEST(BuiltinFiles, UnknownNamesGiveNothing) {
  for (const char* name : {"", "jquery-ui.min", "JQUERY-UI.MIN.JS", "jquery-ui.min.js ", "lw.slideshow.min.js",
                           "jquery-2.2.4.min.js", "../jquery-ui.min.js", "zzz"}) {
    SCOPED_TRACE(name);
    std::string bytes = "left over";
    EXPECT_FALSE(GetBuiltinFile(wxString::FromUTF8(name), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(HasBuiltinFile(wxString::FromUTF8(name)));
    EXPECT_TRUE(FindBuiltinFile(name).empty());
  }
}

struct Banner {
  const char* name;
  const char* start;   // the file's first bytes
  const char* banner;  // text within its first 300 bytes
  const char* mark = nullptr;  // text anywhere in the file (the version, where the head has none)
};

const Banner kBanners[] = {
    // The 1.7 line has no browser build on npm: the name carries jQuery 1.9.1.
    {"jquery-1.7.2.min.js", "/*! jQuery v1.9.1 |", "jQuery v1.9.1"},
    {"jquery-1.12.4.min.js", "/*! jQuery v1.12.4 |", "jQuery v1.12.4"},
    {"jquery-3.7.1.min.js", "/*! jQuery v3.7.1 |", "jQuery v3.7.1"},
    {"jquery-3.7.1.slim.min.js", "/*! jQuery v3.7.1 -ajax,", "-effects"},
    {"jquery-4.0.0.min.js", "/*! jQuery v4.0.0 |", "jQuery v4.0.0"},
    {"jquery-ui.min.js", "/*! jQuery UI - v1.14.1 - ", "jQuery UI - v1.14.1"},
    {"bootstrap.min.js", "/*!\n  * Bootstrap v5.3.6 ", "Bootstrap v5.3.6"},
    {"popper.min.js", "/**\n * @popperjs/core v2.11.5 ", "v2.11.5"},
    {"swiper-bundle.min.js", "/**\n * Swiper 8.3.2\n", "Swiper 8.3.2"},
    {"swiper-bundle.min.css", "/**\n * Swiper 8.3.2\n", "Swiper 8.3.2"},
    {"owl.carousel.min.js", "/**\n * Owl Carousel v2.3.4\n", "Owl Carousel v2.3.4"},
    {"owl.carousel.min.css", "/**\n * Owl Carousel v2.3.4\n", "Owl Carousel v2.3.4"},
    {"masonry.pkgd.min.js", "/*!\n * Masonry PACKAGED v4.2.2\n", "v4.2.2"},
    {"anime.min.js", "/*\n * anime.js v3.1.0\n", "anime.js v3.1.0"},
    // skrollr 0.6.30 is not on npm: the name carries 0.6.26.
    {"skrollr.min.js", "/*! skrollr 0.6.26 ", "skrollr 0.6.26"},
    {"jquery.fullpage.min.js", "/*!\n * fullPage 2.8.8\n", "fullPage 2.8.8"},
    {"jquery.fullpage.css", "/*!\r\n * fullPage 2.8.8\r\n", "fullPage 2.8.8"},
    {"jquery.pagepiling.min.js", "/*!\n * pagepiling.js 1.5.6\n", "pagepiling.js 1.5.6"},
    {"jquery.pagepiling.min.css.js", "/*!\r\n * pagepiling.js 1.5.6\r\n", "pagepiling.js 1.5.6"},
    {"jquery.scrollify.min.js", "/*!\r\n * jQuery Scrollify\r\n * Version 1.0.19\r\n", "Version 1.0.19"},
    {"lightslider.min.js", "/*! lightslider - v1.1.6 - ", "lightslider - v1.1.6"},
    // The package's minified style sheet keeps the banner of the 1.1.3 build it was made from.
    {"lightslider.min.css", "/*! lightslider - v1.1.3 - ", ".lSSlideWrapper"},
    {"moment.min.js", "//! moment.js\n//! version : 2.31.0\n", "version : 2.31.0"},
    {"vanilla-tilt.min.js", "var VanillaTilt=function(){", "VanillaTilt"},
    {"jquery.inputmask.min.js", "/*!\n * dist/jquery.inputmask.min\n", "Version: 5.0.10"},
    {"plyr.min.js", "\"object\"==typeof navigator&&function(e,t){", "Plyr", "https://cdn.plyr.io/3.8.4/plyr.svg"},
    {"plyr.css", "@charset \"UTF-8\";@keyframes plyr-progress{", "plyr-popup"},
    {"polymorph.min.js", "!function(r,t){", ".polymorph={}"},
    {"universal-parallax.min.js", "\"use strict\";var windowHeight=window.innerHeight,", "safari"},
    {"imagemapresizer.min.js", "/*! Image Map Resizer (imageMapResizer.min.js ) - v1.0.10 - ", "License: MIT"},
    {"lottie-player.js", "!function(t,e){", "lottie", "version=\"2.0.12\""},
    {"lottie-interactivity.min.js", "!function(e,t){", ".LottieInteractivity={}"},
    {"rive.min.js", "(function webpackUniversalModuleDefinition(root, factory) {", "module.exports",
     "\"version\":\"2.52.0\""},
    {"minicart.min.js", "/*!\n * minicart\n", "@version 3.0.6"},
    {"jquery.ui.effect.min.js", "/*!\n * jQuery UI Effects 1.14.1\n", "jQuery UI Effects 1.14.1"},
    {"carousel.min.js", "/* ===", "Bootstrap: carousel.js v3.4.1"},
    {"collapse.min.js", "/* ===", "Bootstrap: collapse.js v3.4.1"},
    {"dropdown.min.js", "/* ===", "Bootstrap: dropdown.js v3.4.1"},
    {"modal.min.js", "/* ===", "Bootstrap: modal.js v3.4.1"},
    {"scrollspy.min.js", "/* ===", "Bootstrap: scrollspy.js v3.4.1"},
    {"popover.min.js", "/* ===", "Bootstrap: popover.js v3.4.1"},
    {"tooltip.min.js", "/* ===", "Bootstrap: tooltip.js v3.4.1"},
    {"transition.min.js", "/* ===", "Bootstrap: transition.js v3.4.1"},
    {"tab.min.js", "/* ===", "Bootstrap: tab.js v3.4.1"},
    {"util.min.js", "/*!\n  * Bootstrap util.js v4.6.2 ", "Bootstrap util.js v4.6.2"},
    {"toast.min.js", "/*!\n  * Bootstrap toast.js v4.6.2 ", "Bootstrap toast.js v4.6.2"},
    {"bootstrap-datetimepicker.min.js", "!function(e){\"use strict\";", "datetimepicker"},
    {"bootstrap-datetimepicker.min.css", "/*!\r\n   * Bootstrap Datetime Picker v4.17.49\r\n",
     "Bootstrap Datetime Picker v4.17.49"},
};

TEST(BuiltinFiles, EachStartsAsItsReleaseDoes) {
  const std::vector<MapRow> rows = ReadMap();
  std::set<std::string> covered;
  for (const Banner& b : kBanners) {
    SCOPED_TRACE(b.name);
    covered.insert(b.name);
    std::string bytes;
    ASSERT_TRUE(GetBuiltinFile(b.name, bytes));
    EXPECT_EQ(bytes.compare(0, std::string(b.start).size(), b.start), 0) << bytes.substr(0, 80);
    EXPECT_NE(bytes.substr(0, 300).find(b.banner), std::string::npos);
    if (b.mark) {
      EXPECT_NE(bytes.find(b.mark), std::string::npos) << b.mark;
    }
  }
  // Every embedded file has a row here.
  for (const MapRow& row : rows) EXPECT_TRUE(covered.count(row.name)) << row.name << " has no banner row";
}

TEST(BuiltinFiles, NoticeListsEveryNameWithItsPackageAndVersion) {
  const std::vector<MapRow> rows = ReadMap();
  ASSERT_FALSE(rows.empty());
  const std::string& first = rows.front().path;
  const std::string root = first.substr(0, first.find("/node_modules/"));
  const std::string notice = ReadBytes(root + "/docs/third-party.md");
  ASSERT_FALSE(notice.empty()) << root << "/docs/third-party.md";
  for (const MapRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t at = notice.find("| `" + row.name + "` |");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = notice.find('\n', at);
    const std::string line = notice.substr(at, end == std::string::npos ? std::string::npos : end - at);
    EXPECT_NE(line.find(" " + row.version + " "), std::string::npos) << line;
    EXPECT_NE(line.find(" MIT "), std::string::npos) << line;
  }
}

}  // namespace
