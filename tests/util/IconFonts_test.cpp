// Icon libraries: font paths, face names, icon lists from the built-in tables
// and from map files of folder libraries, the glyph cache, and the jQuery UI
// icon tables.
#include "util/IconFonts.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/FontAwesomeIcons.h"
#include "util/FontFace.h"
#include "util/MaterialIcons.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

wxString BuildDataFolder() {
  wxFileName dir(wxStandardPaths::Get().GetExecutablePath());
  for (int up = 0; up < 6 && dir.GetDirCount() > 0; ++up) {
    const wxString candidate = dir.GetPath() + "/data";
    if (wxDirExists(candidate + "/materialicons")) return candidate;
    dir.RemoveLastDir();
  }
  return wxString();
}

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A TrueType font to copy into fixtures: DejaVu Sans when installed, else the
// shipped Material Icons font. Returns the face name it carries.
wxString SampleFont(wxString* path) {
  if (wxFileName::FileExists(kDejaVu)) {
    *path = kDejaVu;
    return "DejaVu Sans";
  }
  *path = BuildDataFolder() + "/materialicons/MaterialIcons-Regular.ttf";
  return "Material Icons";
}

// Points the application and user folders somewhere for one test.
class CFolders {
 public:
  CFolders(const wxString& app, const wxString& user)
      : m_app(LoomApp().GetAppFolder()), m_user(LoomApp().GetUserFolder()) {
    LoomApp().SetAppFolder(app);
    LoomApp().SetUserFolder(user);
  }
  ~CFolders() {
    LoomApp().SetAppFolder(m_app);
    LoomApp().SetUserFolder(m_user);
  }

 private:
  wxString m_app, m_user;
};

void Touch(const wxString& path) {
  wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  ASSERT_TRUE(loomtest::WriteText(path, "x"));
}

std::vector<std::string> Sorted(const wxArrayString& list) {
  std::vector<std::string> items;
  for (const wxString& s : list) items.push_back(s.ToStdString());
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace

TEST(IconFonts, LibraryNames) {
  EXPECT_TRUE(IsFontAwesome("Font Awesome"));
  EXPECT_TRUE(IsFontAwesome("FontAwesome"));
  EXPECT_FALSE(IsFontAwesome("font awesome"));
  EXPECT_FALSE(IsFontAwesome("Font Awesome 7"));
  EXPECT_TRUE(IsMaterialIcons("Material Icons"));
  for (const char* variant : {"Material Icons Outlined", "Material Icons Round", "Material Icons Sharp"}) {
    EXPECT_FALSE(IsMaterialIcons(variant)) << variant;
    EXPECT_TRUE(IsMaterialIconsFamily(variant)) << variant;
    EXPECT_EQ(GetIconFontFaceName(variant), wxString(variant));
  }
  EXPECT_FALSE(IsMaterialIcons("material icons"));
}

TEST(IconFonts, FontPaths) {
  loomtest::TempDir app, user;
  CFolders folders(app.Path(), user.Path());
  // Nothing there yet.
  EXPECT_TRUE(GetIconFontPath("Font Awesome", ".ttf").empty());
  EXPECT_TRUE(GetIconFontPath("Material Icons", ".ttf").empty());
  EXPECT_TRUE(GetIconFontPath("Nowhere", ".ttf").empty());

  Touch(app.File("fontawesome/fontawesome-webfont.svg"));
  Touch(app.File("fontawesome/fontawesome-webfont.ttf"));
  Touch(app.File("materialicons/MaterialIcons-Regular.ttf"));
  Touch(app.File("materialicons/codepoints"));
  Touch(user.File("iconlibraries/FontAwesome/fa.ttf"));
  Touch(user.File("iconlibraries/Material Icons Round/round.ttf"));
  Touch(user.File("iconlibraries/Mixed/.hidden.ttf"));
  Touch(user.File("iconlibraries/Mixed/folder.ttf/inside.txt"));
  Touch(user.File("iconlibraries/Mixed/readme.txt"));
  Touch(user.File("iconlibraries/Mixed/real.ttf.bak"));

  // Only "Font Awesome" (with the blank) leads to the SVG font; the part is ignored.
  EXPECT_EQ(GetIconFontPath("Font Awesome", ".ttf"), app.File("fontawesome/fontawesome-webfont.svg"));
  EXPECT_EQ(GetIconFontPath("Font Awesome", ".woff"), app.File("fontawesome/fontawesome-webfont.svg"));
  EXPECT_EQ(GetIconFontPath("FontAwesome", ".ttf"), user.File("iconlibraries/FontAwesome/fa.ttf"));
  EXPECT_EQ(GetIconFontPath("Material Icons", ".ttf"), app.File("materialicons/MaterialIcons-Regular.ttf"));
  EXPECT_EQ(GetIconFontPath("Material Icons", "code"), app.File("materialicons/codepoints"));
  EXPECT_EQ(GetIconFontPath("Material Icons Round", ".ttf"),
            user.File("iconlibraries/Material Icons Round/round.ttf"));
  // Hidden files and folders are passed over; the test is a substring test.
  EXPECT_EQ(GetIconFontPath("Mixed", ".ttf"), user.File("iconlibraries/Mixed/real.ttf.bak"));
  EXPECT_TRUE(GetIconFontPath("Mixed", ".otf").empty());

  wxRemoveFile(app.File("fontawesome/fontawesome-webfont.svg"));
  EXPECT_TRUE(GetIconFontPath("Font Awesome", ".ttf").empty());
}

TEST(IconFonts, FaceNames) {
  loomtest::TempDir app, user;
  CFolders folders(app.Path(), user.Path());
  EXPECT_EQ(GetIconFontFaceName("Font Awesome"), wxString("FontAwesome"));
  EXPECT_EQ(GetIconFontFaceName("Material Icons"), wxString("Material Icons"));
  EXPECT_EQ(GetIconFontFaceName("Linearicons Free"), wxString("Linearicons-Free"));
  EXPECT_EQ(GetIconFontFaceName("Captain Icon"), wxString("captainicon"));
  EXPECT_EQ(GetIconFontFaceName("Fabric"), wxString("Fabric MDL2 Assets"));
  EXPECT_EQ(GetIconFontFaceName("Weather Icons"), wxString("Weather Icons Regular"));
  EXPECT_EQ(GetIconFontFaceName("Payment Webfont"), wxString("payment-webfont"));
  EXPECT_TRUE(GetIconFontFaceName("No Such Library").empty());
  // "FontAwesome" is a folder library: without a font there it has no face.
  EXPECT_TRUE(GetIconFontFaceName("FontAwesome").empty());

  wxString font;
  const wxString face = SampleFont(&font);
  ASSERT_TRUE(wxFileName::FileExists(font));
  wxFileName::Mkdir(user.File("iconlibraries/Mine"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  ASSERT_TRUE(wxCopyFile(font, user.File("iconlibraries/Mine/mine.ttf")));
  EXPECT_EQ(GetIconFontFaceName("Mine"), face);
}

TEST(IconFonts, ReadFontFaceName) {
  wxString font;
  const wxString face = SampleFont(&font);
  EXPECT_EQ(ReadFontFaceName(font), face);
  // fontconfig's reading of the same file agrees.
  if (loomtest::HaveTool("fc-scan")) {
    std::string out;
    ASSERT_EQ(loomtest::RunCommand("fc-scan --format '%{fullname[0]}' '" + font.ToStdString() + "'", &out),
              0);
    EXPECT_EQ(wxString::FromUTF8(out), face);
  }
  const wxString material = BuildDataFolder() + "/materialicons/MaterialIcons-Regular.ttf";
  EXPECT_EQ(ReadFontFaceName(material), wxString("Material Icons"));
  const wxString solid = BuildDataFolder() + "/fontawesome7/fa-solid-900.ttf";
  EXPECT_EQ(ReadFontFaceName(solid), wxString("Font Awesome 7 Free Solid"));

  loomtest::TempDir dir;
  EXPECT_TRUE(ReadFontFaceName(dir.File("missing.ttf")).empty());
  ASSERT_TRUE(loomtest::WriteText(dir.File("text.ttf"), "not a font at all"));
  EXPECT_TRUE(ReadFontFaceName(dir.File("text.ttf")).empty());
  // A CFF-flavoured header is not a TrueType font.
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("otto.ttf"), {'O', 'T', 'T', 'O', 0, 0, 0, 0}));
  EXPECT_TRUE(ReadFontFaceName(dir.File("otto.ttf")).empty());
  // A right version field but a table directory cut short.
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("short.ttf"), {0, 1, 0, 0, 0, 9, 0}));
  EXPECT_TRUE(ReadFontFaceName(dir.File("short.ttf")).empty());
  // The head of a real font without the rest.
  std::vector<unsigned char> bytes = loomtest::ReadBytes(font);
  ASSERT_GT(bytes.size(), 2000u);
  bytes.resize(2000);
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("cut.ttf"), bytes));
  const wxString cut = ReadFontFaceName(dir.File("cut.ttf"));
  EXPECT_TRUE(cut.empty() || cut == face);
}

TEST(IconFonts, BuiltInIconLists) {
  wxArrayString list;
  list.Add("kept");
  GetIconList("Font Awesome", list, 1);
  ASSERT_EQ(list.size(), 2051u);
  EXPECT_EQ(list[0], wxString("kept"));
  EXPECT_EQ(list[1], wxString("0|0030"));
  EXPECT_EQ(list[2050], wxString("zulip|") + wxString::Format("%04x", GetFontAwesomeCodePoint("zulip", 1)));

  for (int version : {0, 2}) {
    wxArrayString older;
    GetIconList("FontAwesome", older, version);
    ASSERT_EQ(older.size(), 682u);
    EXPECT_EQ(older[0], wxString("500px|f26e"));
  }
  wxArrayString fa;
  GetIconList("Font Awesome", fa, 0);
  EXPECT_NE(fa.Index("arrow-up|f062"), wxNOT_FOUND);
  EXPECT_NE(fa.Index("home|f015"), wxNOT_FOUND);

  wxArrayString material;
  GetIconList("Material Icons", material, 1);
  ASSERT_EQ(material.size(), 2205u);
  EXPECT_EQ(material[0], wxString("123|eb8d"));
  EXPECT_EQ(material[1], wxString("3d rotation|e84d"));
  wxArrayString round;
  GetIconList("Material Icons Round", round, 0);
  EXPECT_EQ(round, material);
}

TEST(IconFonts, FolderLibraryIconLists) {
  CFolders folders("", loomtest::DataPath("icons"));
  // Both map files, and readme.json.txt (a substring test); not the hidden
  // file, the damaged file, notes.txt or anything inside a sub-folder.
  wxArrayString twice;
  GetIconList("Twice", twice, 0);
  EXPECT_EQ(Sorted(twice),
            (std::vector<std::string>{"alpha|e001", "alpha|e001", "beta|e002", "beta|e002", "gamma|e003"}));
  // Every member of an icon's object is an entry; other top-level members are ignored.
  wxArrayString labels;
  labels.Add("before");
  GetIconList("Labels", labels, 0);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0], wxString("before"));
  EXPECT_EQ(labels[1], wxString("home|e900"));
  EXPECT_EQ(labels[2], wxString("House|e900"));
  wxArrayString none;
  GetIconList("Missing Library", none, 0);
  EXPECT_TRUE(none.empty());
}

TEST(IconFonts, ReadIconMapFile) {
  wxArrayString list;
  EXPECT_TRUE(ReadIconMapFile(loomtest::DataPath("icons/iconlibraries/Codes/codes.json"), list));
  EXPECT_EQ(list.size(), 5u);
  EXPECT_NE(list.Index("letter|A"), wxNOT_FOUND);
  EXPECT_FALSE(ReadIconMapFile(loomtest::DataPath("icons/iconlibraries/Twice/broken.json"), list));
  EXPECT_FALSE(ReadIconMapFile(loomtest::DataPath("icons/iconlibraries/none.json"), list));
  EXPECT_EQ(list.size(), 5u);
}

TEST(IconFonts, GlyphsOfFolderLibrariesAreCachedOnce) {
  loomtest::TempDir user;
  CFolders folders("", user.Path());
  const wxString map = user.File("iconlibraries/Cached/map.json");
  wxFileName::Mkdir(user.File("iconlibraries/Cached"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  ASSERT_TRUE(loomtest::WriteText(map, R"({"icons": {"e100": {"name": "star"}, "B": {"name": "bee"}}})"));

  wxString glyph = "untouched";
  EXPECT_FALSE(LookupIconCode("Cached", "star", glyph));
  EXPECT_EQ(glyph, wxString("untouched"));

  EXPECT_EQ(ResolveCachedIconGlyph("Cached", "star"), wxString(wxUniChar(0xE100)));
  EXPECT_EQ(ResolveCachedIconGlyph("Cached", "unknown"), wxString());
  EXPECT_TRUE(LookupIconCode("Cached", "star", glyph));
  EXPECT_EQ(glyph, wxString(wxUniChar(0xE100)));
  // A miss is cached too, as an empty glyph.
  EXPECT_TRUE(LookupIconCode("Cached", "unknown", glyph));
  EXPECT_TRUE(glyph.empty());
  // Lookups are exact on both fields.
  EXPECT_FALSE(LookupIconCode("cached", "star", glyph));
  EXPECT_FALSE(LookupIconCode("Cached", "sta", glyph));

  // Changing the files on disk changes nothing already cached.
  ASSERT_TRUE(
      loomtest::WriteText(map, R"({"icons": {"e200": {"name": "star"}, "e201": {"name": "unknown"}}})"));
  EXPECT_EQ(ResolveCachedIconGlyph("Cached", "star"), wxString(wxUniChar(0xE100)));
  EXPECT_EQ(ResolveCachedIconGlyph("Cached", "unknown"), wxString());
  // A name not asked for before is read from the new file.
  ASSERT_TRUE(loomtest::WriteText(map, R"({"icons": {"e300": {"name": "moon"}}})"));
  EXPECT_EQ(GetIconGlyph("Cached", "moon", 0), wxString(wxUniChar(0xE300)));
}

TEST(IconFonts, CodeTextsOfMapFiles) {
  CFolders folders("", loomtest::DataPath("icons"));
  EXPECT_EQ(ResolveCachedIconGlyph("Codes", "letter"), wxString("A"));     // one character: itself
  EXPECT_EQ(ResolveCachedIconGlyph("Codes", "hexletter"), wxString("A"));  // 41 hexadecimal
  EXPECT_EQ(ResolveCachedIconGlyph("Codes", "astral"), wxString(wxUniChar(0x1F600)));
  EXPECT_TRUE(ResolveCachedIconGlyph("Codes", "nonsense").empty());
  EXPECT_TRUE(ResolveCachedIconGlyph("Codes", "surrogate").empty());
}

TEST(IconFonts, GlyphsAndFacesOfBuiltInLibraries) {
  EXPECT_EQ(GetIconGlyph("Font Awesome", "home", 0), wxString(wxUniChar(0xF015)));
  EXPECT_EQ(GetIconGlyph("FontAwesome", "a", 1), wxString("A"));
  EXPECT_EQ(GetIconGlyph("Material Icons", "home", 0), wxString(wxUniChar(0xE88A)));
  EXPECT_TRUE(GetIconGlyph("Font Awesome", "Home", 1).empty());

  struct Case {
    const char* library;
    const char* icon;
    int version;
    const char* face;
    int weight;
  };
  const Case cases[] = {
      {"Font Awesome", "home", 1, "Font Awesome 7 Free", 700},
      {"FontAwesome", "address-book-o", 1, "Font Awesome 7 Free", 400},
      {"Font Awesome", "github", 1, "Font Awesome 7 Brands", 400},
      {"Font Awesome", "github", 0, "FontAwesome", 400},
      {"Font Awesome", "no-such-icon", 1, "FontAwesome", 400},
      {"Material Icons", "home", 1, "Material Icons", 400},
      {"Material Icons Sharp", "home", 1, "Material Icons Sharp", 400},
      {"Fabric", "x", 1, "Fabric MDL2 Assets", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wxString::Format("%s %s %d", c.library, c.icon, c.version).ToStdString());
    const IconFontFace face = GetIconDrawingFace(c.library, c.icon, c.version);
    EXPECT_EQ(face.face, wxString(c.face));
    EXPECT_EQ(face.weight, c.weight);
  }
  EXPECT_EQ(GetIconGlyphFace(0xF015, true, 1).face, wxString("Material Icons"));
  EXPECT_EQ(GetIconGlyphFace(0xF015, false, 0).face, wxString("FontAwesome"));
  EXPECT_EQ(GetIconGlyphFace(GetFontAwesomeCodePoint("github", 1), false, 1).face,
            wxString("Font Awesome 7 Brands"));
  EXPECT_EQ(GetIconGlyphFace(0x30, false, 1).weight, 700);
  EXPECT_EQ(GetIconGlyphFace(0x110000, false, 1).face, wxString("FontAwesome"));
}

TEST(IconFonts, JQueryUiTables) {
  EXPECT_EQ(GetJQueryUiIconName(0), wxString("ui-icon-caret-1-n"));
  EXPECT_EQ(GetFontAwesomeIconName(0), wxString("angle-up"));
  EXPECT_EQ(GetJQueryUiIconName(94), wxString("ui-icon-disk"));
  EXPECT_EQ(GetFontAwesomeIconName(94), wxString("save"));
  EXPECT_EQ(GetJQueryUiIconName(173), wxString("ui-icon-grip-diagonal-se"));
  EXPECT_EQ(GetFontAwesomeIconName(173), wxString("bars"));
  for (int outside : {-1, 174, 1000}) {
    EXPECT_TRUE(GetJQueryUiIconName(outside).empty()) << outside;
    EXPECT_TRUE(GetFontAwesomeIconName(outside).empty()) << outside;
  }
  // Every replacement is an icon of the older set.
  for (int i = 0; i < 174; ++i) {
    EXPECT_TRUE(GetJQueryUiIconName(i).StartsWith("ui-icon-")) << i;
    EXPECT_GE(FindFontAwesomeIcon(GetFontAwesomeIconName(i), 0), 0) << i << " " << GetFontAwesomeIconName(i);
  }
}

// A library name from a project file is one folder name under
// "iconlibraries": names that climb out of it, name the folder itself or a
// folder below a library read nothing, although each of those places holds a
// font and a map file. The same files under a proper name are found.
TEST(IconFonts, LibraryNamesStayInsideTheLibrariesFolder) {
  loomtest::TempDir root;
  const wxString user = root.File("home/user");
  CFolders folders("", user);
  wxString font;
  SampleFont(&font);
  ASSERT_TRUE(wxFileName::FileExists(font));
  const std::string map = R"({"icons": {"e123": {"name": "secret"}}})";
  const std::vector<wxString> places = {root.File("elsewhere"), user + "/elsewhere", user + "/iconlibraries",
                                        user + "/iconlibraries/Lib/sub", user + "/iconlibraries/Good"};
  for (const wxString& folder : places) {
    SCOPED_TRACE(folder.ToStdString());
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(loomtest::WriteText(folder + "/map.json", map));
    ASSERT_TRUE(wxCopyFile(font, folder + "/font.ttf"));
  }
  const std::vector<wxString> refused = {
      "../elsewhere",         "../../../elsewhere",   "..",   ".", "", "Lib/sub",
      "Good/../../elsewhere", root.File("elsewhere"), "Good/"};
  for (const wxString& library : refused) {
    SCOPED_TRACE(library.ToStdString());
    wxArrayString list;
    GetIconList(library, list, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(GetIconFontPath(library, ".ttf").empty());
    EXPECT_TRUE(GetIconFontFaceName(library).empty());
    EXPECT_TRUE(ResolveCachedIconGlyph(library, "secret").empty());
    EXPECT_TRUE(GetIconGlyph(library, "secret", 0).empty());
  }
  wxArrayString good;
  GetIconList("Good", good, 0);
  EXPECT_EQ(Sorted(good), std::vector<std::string>{"secret|e123"});
  EXPECT_EQ(GetIconFontPath("Good", ".ttf"), user + "/iconlibraries/Good/font.ttf");
  EXPECT_EQ(GetIconGlyph("Good", "secret", 0), wxString(wxUniChar(0xE123)));
}

// The text reader gives the entries the file reader gives; code texts become
// glyphs only when they name a usable character.
TEST(IconFonts, MapTextsAndCodeTexts) {
  wxArrayString fromFile, fromText;
  const wxString path = loomtest::DataPath("icons/iconlibraries/Codes/codes.json");
  ASSERT_TRUE(ReadIconMapFile(path, fromFile));
  wxString text;
  ASSERT_TRUE(wxFile(path).ReadAll(&text, wxConvUTF8));
  ASSERT_TRUE(ReadIconMapText(text, fromText));
  EXPECT_EQ(fromText, fromFile);
  EXPECT_FALSE(ReadIconMapText("{\"icons\": {", fromText));
  EXPECT_EQ(fromText, fromFile);

  const struct {
    const char* code;
    wxString glyph;
  } cases[] = {{"A", "A"},
               {"41", "A"},
               {"e900", wxString(wxUniChar(0xE900))},
               {"1F600", wxString(wxUniChar(0x1F600))},
               {"", ""},
               {"0", "0"},
               {"00", ""},
               {"d800", ""},
               {"110000", ""},
               {"zz", ""},
               {"-41", ""}};
  for (const auto& c : cases) EXPECT_EQ(GlyphOfCodeText(c.code), c.glyph) << c.code;
}
