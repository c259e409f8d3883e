// The built-in Font Awesome tables: names and order are the program's data,
// code points come from the shipped fonts. Besides the lookups, these tests
// check the generated code points against the rows whose values are fixed, and
// that every code point is a glyph of the font that draws it (read here with
// FreeType, independently of the build's generator).
#include "util/FontAwesomeIcons.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cwchar>
#include <set>
#include <string>

namespace {

// The build's application folder (<build>/data), found above the test program.
wxString BuildDataFolder() {
  wxFileName dir(wxStandardPaths::Get().GetExecutablePath());
  for (int up = 0; up < 6 && dir.GetDirCount() > 0; ++up) {
    const wxString candidate = dir.GetPath() + "/data";
    if (wxDirExists(candidate + "/fontawesome7")) return candidate;
    dir.RemoveLastDir();
  }
  return wxString();
}

int IndexOf(const wchar_t* name, int version) { return FindFontAwesomeIcon(wxString(name), version); }

struct MarkupRow {
  const char* name;
  const char* markup;
  int style;
  int codePoint;
};

// The compatibility rows of the newer table: markup name, style, code point.
const MarkupRow kMarkupRows[] = {{"address-book-o", "address-book", 1, 0xF2B9},
                                 {"address-card-o", "address-card", 1, 0xF2BC},
                                 {"alarm-clock-o", "alarm-clock", 1, 0xF34E},
                                 {"area-chart", "chart-area", 0, 0xF1FE},
                                 {"arrow-circle-o-down", "circle-down", 1, 0xF01A},
                                 {"arrow-circle-o-left", "circle-left", 1, 0xF190},
                                 {"arrow-circle-o-right", "circle-right", 1, 0xF18E},
                                 {"arrow-circle-o-up", "circle-up", 1, 0xF01B},
                                 {"arrows", "up-down-left-right", 0, 0xF0B2},
                                 {"arrows-alt", "maximize", 0, 0xF31E},
                                 {"arrows-h", "left-right", 0, 0xF07E},
                                 {"arrows-v", "up-down", 0, 0xF07D},
                                 {"bar-chart", "chart-bar", 1, 0xF080},
                                 {"bell-o", "bell", 1, 0xF0A2},
                                 {"bell-slash-o", "bell-slash", 1, 0xF1F7},
                                 {"bookmark-o", "bookmark", 1, 0xF097},
                                 {"building-o", "building", 1, 0xF0F7},
                                 {"calendar", "calendar-days", 0, 0xF073},
                                 {"calendar-check-o", "calendar-check", 1, 0xF274},
                                 {"calendar-minus-o", "calendar-minus", 1, 0xF272},
                                 {"calendar-o", "calendar", 1, 0xF133},
                                 {"calendar-plus-o", "calendar-plus", 1, 0xF271},
                                 {"calendar-times-o", "calendar-xmark", 1, 0xF273},
                                 {"caret-square-o-down", "square-caret-down", 1, 0xF150},
                                 {"caret-square-o-left", "square-caret-left", 1, 0xF191},
                                 {"caret-square-o-right", "square-caret-right", 1, 0xF152},
                                 {"caret-square-o-up", "square-caret-up", 1, 0xF151},
                                 {"cc", "closed-captioning", 0, 0xF20A},
                                 {"check-circle-o", "circle-check", 1, 0xF05D},
                                 {"check-square-o", "square-check", 1, 0xF046},
                                 {"circle-o", "circle", 1, 0xF10C},
                                 {"circle-o-notch", "circle-notch", 0, 0xF1CE},
                                 {"circle-thin", "circle", 1, 0xF1DB},
                                 {"clipboard-o", "clipboard", 1, 0xF328},
                                 {"clock-o", "clock", 1, 0xF017},
                                 {"clone-o", "clone", 1, 0xF24D},
                                 {"closed-captioning", "closed-captioning", 1, 0xF20A},
                                 {"cloud-download", "cloud-arrow-down", 0, 0xF0ED},
                                 {"cloud-upload", "cloud-arrow-up", 0, 0xF0EE},
                                 {"code-branch", "code-branch", 0, 0xF126},
                                 {"comment-dots-o", "comment-dots", 1, 0xF4AD},
                                 {"comment-o", "comment", 1, 0xF0E5},
                                 {"comments-o", "comments", 1, 0xF0E6},
                                 {"commenting", "message", 0, 0xF27A},
                                 {"commenting-o", "message", 1, 0xF27A},
                                 {"compass-o", "compass", 1, 0xF14E},
                                 {"compress", "down-left-and-up-right-to-center", 0, 0xF066},
                                 {"copy-o", "copy", 1, 0xF0C5},
                                 {"copyright-o", "copyright", 1, 0xF1F9},
                                 {"credit-card-alt", "credit-card", 0, 0xF283},
                                 {"cutlery", "utensils", 0, 0xF0F5},
                                 {"diamond", "gem", 1, 0xF3A5},
                                 {"dollar", "dollar-sign", 0, 0xF155},
                                 {"dot-circle-o", "circle-dot", 1, 0xF192},
                                 {"edit-o", "edit", 1, 0xF044},
                                 {"eercast", "sellcast", 2, 0xF2DA},
                                 {"envelope-o", "envelope", 1, 0xF003},
                                 {"envelope-open-o", "envelope-open", 1, 0xF2B7},
                                 {"euro", "euro-sign", 0, 0xF153},
                                 {"exchange", "right-left", 0, 0xF0EC},
                                 {"expand", "up-right-and-down-left-from-center", 0, 0xF065},
                                 {"external-link", "up-right-from-square", 0, 0xF08E},
                                 {"external-link-square", "square-up-right", 0, 0xF14C},
                                 {"eye-o", "eye", 1, 0xF06E},
                                 {"eye-slash-o", "eye-slash", 1, 0xF070},
                                 {"facebook-official", "facebook", 2, 0xF230},
                                 {"file-archive-o", "file-zipper", 1, 0xF1C6},
                                 {"file-audio-o", "file-audio", 1, 0xF1C7},
                                 {"file-code-o", "file-code", 1, 0xF1C9},
                                 {"file-excel-o", "file-excel", 1, 0xF1C3},
                                 {"file-image-o", "file-image", 0, 0xF1C5},
                                 {"file-o", "file", 1, 0xF016},
                                 {"file-pdf-o", "file-pdf", 1, 0xF1C1},
                                 {"file-powerpoint-o", "file-powerpoint", 1, 0xF1C4},
                                 {"file-text", "file-lines", 0, 0xF15C},
                                 {"file-text-o", "file-lines", 1, 0xF0F6},
                                 {"file-video-o", "file-video", 1, 0xF1C8},
                                 {"file-word-o", "file-word", 1, 0xF1C2},
                                 {"flag-o", "flag", 1, 0xF11D},
                                 {"floppy-disk-o", "floppy-disk", 1, 0xF0C7},
                                 {"folder-closed-o", "folder-closed", 1, 0xE185},
                                 {"folder-o", "folder", 1, 0xF07B},
                                 {"folder-open-o", "folder-open", 1, 0xF07C},
                                 {"frown-o", "face-frown", 1, 0xF119},
                                 {"futbol-o", "futbol", 1, 0xF1E3},
                                 {"gbp", "sterling-sign", 0, 0xF154},
                                 {"glass", "martini-glass-empty", 0, 0xF000},
                                 {"google-plus", "google-plus-g", 2, 0xF0D5},
                                 {"google-plus-official", "google-plus", 2, 0xF2B3},
                                 {"hand-lizard-o", "hand-lizard", 1, 0xF258},
                                 {"hand-o-down", "hand-point-down", 1, 0xF0A7},
                                 {"hand-o-left", "hand-point-left", 1, 0xF0A5},
                                 {"hand-o-right", "hand-point-right", 1, 0xF0A4},
                                 {"hand-o-up", "hand-point-up", 1, 0xF0A6},
                                 {"hand-paper-o", "hand", 1, 0xF256},
                                 {"hand-peace-o", "hand-peace", 0, 0xF25B},
                                 {"hand-pointer-o", "hand-pointer", 1, 0xF25A},
                                 {"hand-rock-o", "hand-back-fist", 1, 0xF255},
                                 {"hand-scissors-o", "hand-scissors", 1, 0xF257},
                                 {"hand-spock-o", "hand-spock", 1, 0xF259},
                                 {"handshake-o", "handshake", 1, 0xF2B5},
                                 {"hdd-o", "hard-drive", 1, 0xF0A0},
                                 {"header", "heading", 0, 0xF1DC},
                                 {"heart-o", "heart", 1, 0xF08A},
                                 {"hospital-o", "hospital", 1, 0xF0F8},
                                 {"hourglass-o", "hourglass", 1, 0xF250},
                                 {"id-badge-o", "id-badge", 1, 0xF2C1},
                                 {"id-card-o", "id-card", 1, 0xF2C3},
                                 {"image-o", "image", 1, 0xF03E},
                                 {"images-o", "images", 1, 0xF302},
                                 {"inr", "rupee-sign", 0, 0xF156},
                                 {"keyboard-o", "keyboard", 1, 0xF11C},
                                 {"lemon-o", "lemon", 1, 0xF094},
                                 {"level-down", "turn-down", 0, 0xF149},
                                 {"level-up", "turn-up", 0, 0xF148},
                                 {"lightbulb-o", "lightbulb", 1, 0xF0EB},
                                 {"line-chart", "chart-line", 0, 0xF201},
                                 {"linkedin", "linkedin-in", 2, 0xF0E1},
                                 {"linkedin-square", "linkedin", 2, 0xF08C},
                                 {"list-alt", "rectangle-list", 1, 0xF022},
                                 {"long-arrow-down", "down-long", 0, 0xF175},
                                 {"long-arrow-left", "left-long", 0, 0xF177},
                                 {"long-arrow-right", "right-long", 0, 0xF178},
                                 {"long-arrow-up", "up-long", 0, 0xF176},
                                 {"map-marker", "location-dot", 0, 0xF041},
                                 {"map-o", "map", 1, 0xF278},
                                 {"meanpath", "font-awesome", 2, 0xF20C},
                                 {"meh-o", "face-meh", 1, 0xF11A},
                                 {"minus-square-o", "square-minus", 1, 0xF147},
                                 {"mobile", "mobile-screen-button", 0, 0xF10B},
                                 {"mobile-vibrate", "mobile-vibrate", 1, 0xE816},
                                 {"money", "money-bill-1", 1, 0xF3D1},
                                 {"moon-o", "moon", 1, 0xF186},
                                 {"newspaper-o", "newspaper", 1, 0xF1EA},
                                 {"paper-plane-o", "paper-plane", 1, 0xF1D8},
                                 {"paste", "clipboard", 1, 0xF0EA},
                                 {"pause-circle-o", "circle-pause", 1, 0xF28C},
                                 {"pencil-square", "square-pen", 0, 0xF14B},
                                 {"picture-o", "image", 1, 0xF03E},
                                 {"pie-chart", "chart-pie", 0, 0xF200},
                                 {"play-circle-o", "circle-play", 1, 0xF01D},
                                 {"plus-square-o", "square-plus", 1, 0xF196},
                                 {"question-circle-o", "circle-question", 1, 0xF29C},
                                 {"registered-o", "registered", 1, 0xF25D},
                                 {"refresh", "arrows-rotate", 0, 0xF021},
                                 {"rouble", "ruble-sign", 0, 0xF158},
                                 {"rupee", "rupee-sign", 0, 0xF156},
                                 {"share-square-o", "share-from-square", 1, 0xF045},
                                 {"sheqel", "shekel-sign", 0, 0xF20B},
                                 {"shield", "shield-blank", 0, 0xF132},
                                 {"sign-in", "right-to-bracket", 0, 0xF090},
                                 {"sign-out", "right-from-bracket", 0, 0xF08B},
                                 {"smile-o", "face-smile", 1, 0xF118},
                                 {"snapchat-ghost", "snapchat", 2, 0xF2AC},
                                 {"snowflake-o", "snowflake", 1, 0xF2DC},
                                 {"sort-alpha-asc", "arrow-down-a-z", 0, 0xF15D},
                                 {"sort-alpha-desc", "arrow-down-z-a", 0, 0xF15E},
                                 {"sort-amount-asc", "arrow-down-wide-short", 0, 0xF160},
                                 {"sort-amount-desc", "arrow-down-short-wide", 0, 0xF161},
                                 {"sort-asc", "sort-up", 0, 0xF0DE},
                                 {"sort-desc", "sort-down", 0, 0xF0DD},
                                 {"sort-numeric-asc", "arrow-down-1-9", 0, 0xF162},
                                 {"sort-numeric-desc", "arrow-down-9-1", 0, 0xF163},
                                 {"square-o", "square", 1, 0xF096},
                                 {"star-half-o", "star-half", 1, 0xF123},
                                 {"star-o", "star", 1, 0xF006},
                                 {"sticky-note-o", "note-sticky", 1, 0xF24A},
                                 {"stop-circle-o", "circle-stop", 1, 0xF28E},
                                 {"sun-o", "sun", 1, 0xF185},
                                 {"tablet-button", "tablet-screen-button", 0, 0xF10A},
                                 {"tachometer", "gauge", 0, 0xF0E4},
                                 {"television", "tv", 0, 0xF26C},
                                 {"thumb-tack", "thumbtack", 0, 0xF08D},
                                 {"thumbs-o-down", "thumbs-down", 1, 0xF088},
                                 {"thumbs-o-up", "thumbs-up", 1, 0xF087},
                                 {"ticket", "ticket-simple", 0, 0xF145},
                                 {"times-circle-o", "circle-xmark", 1, 0xF05C},
                                 {"trash", "trash-can", 0, 0xF1F8},
                                 {"trash-o", "trash-can", 1, 0xF014},
                                 {"turkish-lira", "lira-sign", 0, 0xF195},
                                 {"user-o", "user", 1, 0xF2C0},
                                 {"user-circle-o", "circle-user", 1, 0xF2BE},
                                 {"video-camera", "video", 0, 0xF03D},
                                 {"volume-control-phone", "phone-volume", 0, 0xF2A0},
                                 {"wechat", "weixin", 2, 0xF1D7},
                                 {"wheelchair-alt", "accessible-icon", 2, 0xF29B},
                                 {"window-close-o", "rectangle-xmark", 1, 0xF2D4},
                                 {"won", "won-sign", 0, 0xF159},
                                 {"yen", "yen-sign", 0, 0xF157},
                                 {"youtube", "youtube", 2, 0xF167},
                                 {"youtube-play", "youtube", 2, 0xF16A}};

struct OldNewRow {
  const char* name;
  int older;
  int newer;
};

// The names whose code point differs between the two tables.
const OldNewRow kOldNewDifferences[] = {
    {"address-book-o", 0xF2BA, 0xF2B9}, {"arrows", 0xF047, 0xF0B2},     {"arrows-alt", 0xF0B2, 0xF31E},
    {"bitcoin", 0xF15A, 0xF379},        {"code-fork", 0xF126, 0xE13B},  {"commenting-o", 0xF27B, 0xF27A},
    {"diamond", 0xF219, 0xF3A5},        {"facebook-f", 0xF09A, 0xF39E}, {"folder-o", 0xF114, 0xF07B},
    {"folder-open-o", 0xF115, 0xF07C},  {"money", 0xF0D6, 0xF3D1},      {"paper-plane-o", 0xF1D9, 0xF1D8},
    {"repeat", 0xF01E, 0xF363},         {"tablet", 0xF10A, 0xF3FB},     {"vimeo", 0xF27D, 0xF40A}};

}  // namespace

TEST(FontAwesomeIcons, CountsFollowTheVersionFlag) {
  EXPECT_EQ(GetFontAwesomeIconCount(1), 2050);
  for (int version : {0, 2, -1, 7}) EXPECT_EQ(GetFontAwesomeIconCount(version), 682) << version;
}

TEST(FontAwesomeIcons, TableOrderAndEnds) {
  EXPECT_STREQ(FontAwesome7Icons[0].name, L"0");
  EXPECT_STREQ(FontAwesome7Icons[1].name, L"1");
  EXPECT_STREQ(FontAwesome7Icons[2].name, L"2");
  EXPECT_STREQ(FontAwesome7Icons[3].name, L"3");
  EXPECT_STREQ(FontAwesome7Icons[kFontAwesome7IconCount - 1].name, L"zulip");
  EXPECT_STREQ(FontAwesome4Icons[0].name, L"500px");
  EXPECT_STREQ(FontAwesome4Icons[1].name, L"address-book");
  EXPECT_STREQ(FontAwesome4Icons[2].name, L"address-book-o");
  EXPECT_STREQ(FontAwesome4Icons[kFontAwesome4IconCount - 1].name, L"youtube-square");
  // Not strictly alphabetical: pickers and matching rely on this order.
  EXPECT_LT(IndexOf(L"alipay", 1), IndexOf(L"algolia", 1));
  EXPECT_EQ(FindFontAwesomeIcon("thermometer-full", 0), 582);
  const int first = FindFontAwesomeIcon("thermometer", 1);
  ASSERT_GE(first, 0);
  const wchar_t* order[] = {L"thermometer",      L"thermometer-empty",          L"thermometer-quarter",
                            L"thermometer-half", L"thermometer-three-quarters", L"thermometer-full"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(FontAwesome7Icons[first + i].name, order[i]);
  EXPECT_STREQ(FontAwesomeIconNameAt(0, 0), L"500px");
  EXPECT_EQ(FontAwesomeIconNameAt(682, 0), nullptr);
  EXPECT_EQ(FontAwesomeIconNameAt(-1, 1), nullptr);
}

TEST(FontAwesomeIcons, StyleAndMarkupCounts) {
  int styles[3] = {0, 0, 0};
  int markup = 0;
  std::set<std::wstring> names;
  for (const FontAwesomeIconEntry& row : FontAwesome7Icons) {
    ASSERT_GE(row.style, 0);
    ASSERT_LE(row.style, 2);
    ++styles[row.style];
    if (row.markupName) ++markup;
    EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << wxString(row.name);
  }
  EXPECT_EQ(styles[kFontAwesomeSolid], 1341);
  EXPECT_EQ(styles[kFontAwesomeRegular], 155);
  EXPECT_EQ(styles[kFontAwesomeBrands], 554);
  EXPECT_EQ(markup, 191);
  // Every older name is a newer name too.
  for (const FontAwesome4IconEntry& row : FontAwesome4Icons)
    EXPECT_GE(FindFontAwesomeIcon(row.name, 1), 0) << wxString(row.name);
}

TEST(FontAwesomeIcons, LookupsAreExactAndCaseSensitive) {
  for (int version : {0, 1}) {
    EXPECT_EQ(GetFontAwesomeCodePoint("home", version), 0xF015);
    EXPECT_EQ(FindFontAwesomeIcon("Home", version), -1);
    EXPECT_EQ(GetFontAwesomeCodePoint("Home", version), 61461);
    EXPECT_TRUE(GetFontAwesomeGlyph("Home", version).empty());
    EXPECT_EQ(GetFontAwesomeCodePoint("", version), 61461);
  }
  EXPECT_EQ(GetFontAwesomeCodePoint("house", 1), 61461);
  EXPECT_EQ(FindFontAwesomeIcon("calendar-days", 0), -1);
  EXPECT_GE(FindFontAwesomeIcon("calendar-days", 1), 0);
  EXPECT_EQ(GetFontAwesomeGlyph("a", 1), wxString("A"));
  EXPECT_EQ(GetFontAwesomeGlyph("home", 0), wxString(wxUniChar(0xF015)));
  EXPECT_EQ(GetFontAwesomeChar("z", 1), wxString("Z"));
}

TEST(FontAwesomeIcons, NameWithTrailingBlank) {
  const int landmark = FindFontAwesomeIcon("landmark", 1);
  ASSERT_GE(landmark, 0);
  EXPECT_EQ(FindFontAwesomeIcon("landmark-dome ", 1), landmark + 1);
  EXPECT_EQ(std::wcslen(FontAwesome7Icons[landmark + 1].name), 14u);
  EXPECT_EQ(FindFontAwesomeIcon("landmark-dome", 1), -1);
  EXPECT_EQ(GetFontAwesomeCodePoint("landmark-dome", 1), 61461);
  EXPECT_EQ(MatchFontAwesomeIcon("landmark-dome"), wxString("landmark-dome "));
}

TEST(FontAwesomeIcons, DigitsAndLettersUseAsciiCodePoints) {
  for (wchar_t c = L'0'; c <= L'9'; ++c) EXPECT_EQ(GetFontAwesomeCodePoint(wxString(c), 1), int(c));
  for (wchar_t c = L'a'; c <= L'z'; ++c)
    EXPECT_EQ(GetFontAwesomeCodePoint(wxString(c), 1), int(c - L'a' + L'A')) << char(c);
}

TEST(FontAwesomeIcons, CompatibilityRowsMatchTheirFixedValues) {
  int count = 0;
  for (const MarkupRow& expected : kMarkupRows) {
    SCOPED_TRACE(expected.name);
    const int row = FindFontAwesomeIcon(expected.name, 1);
    ASSERT_GE(row, 0);
    const FontAwesomeIconEntry& entry = FontAwesome7Icons[row];
    ASSERT_NE(entry.markupName, nullptr);
    EXPECT_EQ(wxString(entry.markupName), wxString(expected.markup));
    EXPECT_EQ(entry.style, expected.style);
    EXPECT_EQ(entry.codePoint, expected.codePoint);
    ++count;
  }
  EXPECT_EQ(count, 191);
}

TEST(FontAwesomeIcons, OlderTableEqualsNewerExceptFifteenNames) {
  std::set<wxString> different;
  for (const OldNewRow& row : kOldNewDifferences) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetFontAwesomeCodePoint(row.name, 0), row.older);
    EXPECT_EQ(GetFontAwesomeCodePoint(row.name, 1), row.newer);
    different.insert(row.name);
  }
  ASSERT_EQ(different.size(), 15u);
  for (const FontAwesome4IconEntry& row : FontAwesome4Icons) {
    if (different.count(row.name)) continue;
    EXPECT_EQ(row.codePoint, GetFontAwesomeCodePoint(row.name, 1)) << wxString(row.name);
  }
}

TEST(FontAwesomeIcons, Markup) {
  EXPECT_EQ(GetFontAwesomeIconHtml("github", 1, ""), wxString("<i class=\"fa fa-brands fa-github\"></i>"));
  EXPECT_EQ(GetFontAwesomeIconHtml("address-book-o", 1, ""),
            wxString("<i class=\"fa fa-regular fa-address-book\"></i>"));
  EXPECT_EQ(GetFontAwesomeIconHtml("home", 1, ""), wxString("<i class=\"fa fa-home\"></i>"));
  EXPECT_EQ(GetFontAwesomeIconHtml("cutlery", 1, "big"), wxString("<i class=\"fa fa-utensils big\"></i>"));
  // Older set: no lookup, the name is written unchanged.
  EXPECT_EQ(GetFontAwesomeIconHtml("no-such-icon", 0, ""), wxString("<i class=\"fa fa-no-such-icon\"></i>"));
  EXPECT_EQ(GetFontAwesomeIconHtml("Home", 2, "x y"), wxString("<i class=\"fa fa-Home x y\"></i>"));
  // Newer set, unknown name: the class ends in "fa-".
  EXPECT_EQ(GetFontAwesomeIconHtml("no-such-icon", 1, ""), wxString("<i class=\"fa fa-\"></i>"));
  EXPECT_EQ(GetFontAwesomeIconHtml("no-such-icon", 1, "spin"), wxString("<i class=\"fa fa- spin\"></i>"));
}

TEST(FontAwesomeIcons, MatchingFreeText) {
  EXPECT_EQ(MatchFontAwesomeIcon("book"), wxString("book"));
  EXPECT_EQ(MatchFontAwesomeIcon("house"), wxString("house-crack"));
  EXPECT_EQ(MatchFontAwesomeIcon(""), wxString("0"));
  EXPECT_EQ(MatchFontAwesomeIcon("no icon has this"), wxString("smile-o"));
  EXPECT_EQ(MatchFontAwesomeIcon("BOOK"), wxString("smile-o"));
}

// Every code point of the tables is a glyph of the shipped font that draws it,
// apart from the rows whose fixed values the newer fonts no longer carry.
TEST(FontAwesomeIcons, CodePointsAreGlyphsOfTheShippedFonts) {
  const wxString data = BuildDataFolder();
  ASSERT_FALSE(data.empty()) << "no data/fontawesome7 above the test program";
  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  const char* files[] = {"fontawesome7/fa-solid-900.ttf", "fontawesome7/fa-regular-400.ttf",
                         "fontawesome7/fa-brands-400.ttf", "fontawesome/fontawesome-webfont.ttf"};
  FT_Face faces[4] = {};
  for (int i = 0; i < 4; ++i) {
    const std::string path = (data + "/" + files[i]).ToStdString();
    ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &faces[i]), 0) << path;
  }
  const std::set<std::wstring> knownMissing = {L"meanpath", L"mobile-vibrate", L"tripadvisor"};
  for (const FontAwesomeIconEntry& row : FontAwesome7Icons) {
    if (knownMissing.count(row.name)) continue;
    EXPECT_NE(FT_Get_Char_Index(faces[row.style], row.codePoint), 0u) << wxString(row.name);
  }
  // Names the older font never had take the newer table's code points.
  const std::set<std::wstring> newerOnly = {L"square-threads", L"square-x-twitter", L"threads", L"tiktok",
                                            L"x-twitter"};
  for (const FontAwesome4IconEntry& row : FontAwesome4Icons) {
    if (newerOnly.count(row.name)) continue;
    EXPECT_NE(FT_Get_Char_Index(faces[3], row.codePoint), 0u) << wxString(row.name);
  }
  for (FT_Face face : faces) FT_Done_Face(face);
  FT_Done_FreeType(library);
}
