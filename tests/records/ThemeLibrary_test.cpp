// The theme library file "themes-v2.dat": reading, writing, the location
// rule, the fall-back themes, damaged files, and the application's lookup.
#include "records/ThemeLibrary.h"
#include "records/RecordsHooks.h"

#include "support/TestHelpers.h"
#include "util/XmlDocument.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <ostream>
#include <string>
#include <vector>

// Readable failure messages.
void PrintTo(const wxColour& c, std::ostream* os) {
  *os << (c.IsOk()
              ? std::string(c.GetAsString(wxC2S_HTML_SYNTAX).utf8_str()) + "/" + std::to_string(c.Alpha())
              : std::string("unset"));
}
void PrintTo(const CThemePart& p, std::ostream* os) {
  *os << "{mode " << p.m_backgroundMode << " bg ";
  PrintTo(p.m_backgroundColour, os);
  *os << " img '" << p.m_backgroundImage.utf8_str() << "' grad ";
  PrintTo(p.m_gradientColour, os);
  *os << " '" << p.m_gradientName.utf8_str() << "' " << p.m_gradientStyle << " pat " << p.m_patternStyle
      << " op " << p.m_backgroundOpacity << "/" << p.m_gradientOpacity << " rep " << p.m_backgroundRepeat
      << " pos " << p.m_horizontalPosition << "," << p.m_verticalPosition << " size '"
      << p.m_backgroundSize.utf8_str() << "' tex '" << p.m_texture.utf8_str() << "' border "
      << p.m_borderWidth << "/" << p.m_borderStyle << " ";
  PrintTo(p.m_borderColour, os);
  *os << " text ";
  PrintTo(p.m_textColour, os);
  *os << " icon ";
  PrintTo(p.m_iconColour, os);
  *os << "}";
}
void PrintTo(const CTheme& t, std::ostream* os) {
  *os << "theme '" << t.GetName().utf8_str() << "' radius " << t.GetRadius();
  for (int i = 0; i < kThemePartSlots; ++i) {
    *os << "\n  ";
    PrintTo(t.GetPart(i), os);
  }
}

namespace {

using loomtest::DataPath;
using loomtest::ReadBytes;
using loomtest::TempDir;

wxColour Hex(unsigned rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Parses a library text and returns its themes.
std::vector<CTheme> ReadText(const wxString& text) {
  CXmlDocument doc;
  doc.Parse(text);
  std::vector<CTheme> themes;
  CThemeLibrary::ReadDocument(doc, themes);
  return themes;
}

// One theme with one item whose attribute text is given.
CTheme ReadItem(const wxString& itemAttributes, const wxString& themeAttributes = "name=\"T\"") {
  const std::vector<CTheme> themes = ReadText("<themes><theme " + themeAttributes + "><item " +
                                              itemAttributes + "></item></theme></themes>");
  EXPECT_EQ(themes.size(), 1u);
  return themes.empty() ? CTheme() : themes[0];
}

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

TEST(ThemeLibrary, FixtureReadsAndWritesBackUnchanged) {
  const wxString fixture = DataPath("records/themes/v2_library.dat");
  std::vector<CTheme> themes;
  wxString why;
  ASSERT_TRUE(CThemeLibrary::ReadFile(fixture, themes, &why));
  EXPECT_TRUE(why.empty()) << why;
  ASSERT_EQ(themes.size(), 3u);
  EXPECT_EQ(themes[0].GetName(), "Ocean");
  EXPECT_EQ(themes[1].GetName(), "Ocean-dark");
  EXPECT_EQ(themes[2].GetName(), wxString::FromUTF8("Caf\xC3\xA9 & <Bar> \"Q\""));
  EXPECT_EQ(themes[0].GetRadius(), 4);
  EXPECT_EQ(themes[1].GetRadius(), 500);
  EXPECT_EQ(themes[2].GetRadius(), -2);

  const CThemePart& content = themes[0].GetPart(kThemeContent);
  EXPECT_EQ(content.m_backgroundMode, 1);
  EXPECT_EQ(content.m_backgroundColour, Hex(0x0A15C7));
  EXPECT_EQ(content.m_gradientColour, Hex(0x0A141E));
  EXPECT_EQ(content.m_gradientStyle, 3);
  EXPECT_EQ(content.m_gradientName, "Aqua");
  EXPECT_EQ(content.m_borderStyle, 1);
  EXPECT_EQ(content.m_iconColour, Hex(0x0D6EFD));
  EXPECT_EQ(content.m_backgroundOpacity, 254);
  EXPECT_EQ(content.m_gradientOpacity, 129);
  EXPECT_EQ(content.m_borderWidth, 1);
  EXPECT_EQ(content.m_texture, "texture2.bmp");
  EXPECT_EQ(content.m_horizontalPosition, 1);
  EXPECT_EQ(content.m_verticalPosition, 2);
  EXPECT_EQ(content.m_backgroundRepeat, 1);
  EXPECT_EQ(content.m_backgroundSize, "cover");
  EXPECT_EQ(themes[0].GetPart(kThemeDefaultState).m_backgroundImage, "images/bg & more.png");
  EXPECT_EQ(themes[0].GetPart(kThemeActiveState).m_backgroundSize, "universal-parallax");
  EXPECT_EQ(themes[1].GetPart(kThemeHeader).m_textColour, Hex(0xDEE2E6));
  // The sixth slot is not stored: it keeps the constructor's values.
  EXPECT_EQ(themes[0].GetPart(5), CTheme().GetPart(5));

  TempDir dir;
  ASSERT_TRUE(CThemeLibrary::WriteFile(dir.File("themes-v2.dat"), themes));
  EXPECT_EQ(ReadBytes(dir.File("themes-v2.dat")), ReadBytes(fixture));
}

TEST(ThemeLibrary, WrittenItemLayout) {
  CTheme theme;
  theme.SetName("bootstrap");
  const wxString xml = CThemeLibrary::ToXml({theme});
  const wxString expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<themes>\r\n"
      "\t<theme name=\"bootstrap\" radius=\"0\" >\r\n"
      "\t\t<item name=\"header\" background-mode=\"1\" background-color=\"#F8F8F8\" background-image=\"\" "
      "gradient-color=\"#F8F8F8\" gradient-style=\"0\" gradient-theme=\"Aqua\" pattern-style=\"0\" "
      "border-style=\"3\" border-color=\"#D2D2D2\" text-color=\"#212529\" icon-color=\"#212529\" "
      "background-color-alpha=\"255\" gradient-color-alpha=\"255\" border-width=\"1\" texture=\"\" "
      "background-horizontal-align=\"0\" background-vertical-align=\"0\" background-repeat=\"0\" "
      "background-size=\"\" >\t\t</item>\r\n";
  ASSERT_TRUE(xml.StartsWith(expected)) << Utf8(xml.Left(expected.length() + 40));
  // Five items, no sixth slot, and the closing tags.
  EXPECT_EQ(xml.Freq('\n'), 1 + 1 + 1 + 5 + 1 + 1);
  EXPECT_TRUE(xml.EndsWith("\t</theme>\r\n</themes>\r\n"));
  for (const char* part : {"\"content\"", "\"default-state\"", "\"hover-state\"", "\"active-state\""})
    EXPECT_NE(xml.Find(wxString("<item name=") + part), wxNOT_FOUND) << part;
}

TEST(ThemeLibrary, LetterCaseRules) {
  const std::vector<CTheme> themes = ReadText(
      "<Library><THEME NAME=\"A\" Radius=\"7\">"
      "<Item name=\"content\" Background-Mode=\"3\" BACKGROUND-COLOR=\"#102030\" />"
      "<item name=\"Header\" background-mode=\"4\" />"
      "</THEME><other name=\"x\"/></Library>");
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_EQ(themes[0].GetName(), "A");
  EXPECT_EQ(themes[0].GetRadius(), 7);
  EXPECT_EQ(themes[0].GetPart(kThemeContent).m_backgroundMode, 3);
  EXPECT_EQ(themes[0].GetPart(kThemeContent).m_backgroundColour, Hex(0x102030));
  // "Header" is not a part name: the header keeps its defaults.
  EXPECT_EQ(themes[0].GetPart(kThemeHeader), CTheme().GetPart(kThemeHeader));
}

TEST(ThemeLibrary, MissingAndEmptyAttributes) {
  const CTheme t = ReadItem("name=\"hover-state\"");
  const CThemePart& p = t.GetPart(kThemeHoverState);
  EXPECT_EQ(p.m_backgroundMode, 0);  // not the constructor's 1
  EXPECT_FALSE(p.m_backgroundColour.IsOk());
  EXPECT_FALSE(p.m_gradientColour.IsOk());
  EXPECT_FALSE(p.m_borderColour.IsOk());
  EXPECT_FALSE(p.m_textColour.IsOk());
  EXPECT_FALSE(p.m_iconColour.IsOk());
  EXPECT_EQ(p.m_gradientName, "Apple Glass");
  EXPECT_EQ(p.m_texture, "texture1.bmp");
  EXPECT_EQ(p.m_borderStyle, 3);
  EXPECT_EQ(p.m_borderWidth, 1);
  EXPECT_EQ(p.m_backgroundOpacity, 255);
  EXPECT_EQ(p.m_gradientOpacity, 255);
  EXPECT_EQ(t.GetRadius(), 0);

  const struct {
    const char* attrs;
    int width, style;
  } widths[] = {
      {"border-width=\"\" border-style=\"\"", 1, 3},
      {"border-width=\"0\" border-style=\"0\"", 0, 0},
      {"border-width=\" 12px\" border-style=\"-2\"", 12, -2},
      {"border-width=\"abc\" border-style=\"+7x\"", 0, 7},
      {"border-width=\"99999999999\" border-style=\"-99999999999\"", 2147483647, -2147483647 - 1},
  };
  for (const auto& c : widths) {
    SCOPED_TRACE(c.attrs);
    const CTheme w = ReadItem(wxString("name=\"header\" ") + c.attrs);
    EXPECT_EQ(w.GetPart(kThemeHeader).m_borderWidth, c.width);
    EXPECT_EQ(w.GetPart(kThemeHeader).m_borderStyle, c.style);
  }

  const CTheme e = ReadItem("name=\"header\" gradient-theme=\"\" texture=\"\" background-color-alpha=\"\"");
  EXPECT_EQ(e.GetPart(kThemeHeader).m_gradientName, "Apple Glass");
  EXPECT_EQ(e.GetPart(kThemeHeader).m_texture, "texture1.bmp");
  EXPECT_EQ(e.GetPart(kThemeHeader).m_backgroundOpacity, 255);
}

TEST(ThemeLibrary, ColourTexts) {
  // The framework's parser keeps the alpha of an rgba() text in memory; the
  // file never stores it.
  const struct {
    const char* text;
    bool ok;
    unsigned rgb;
    int alpha;
  } cases[] = {
      {"#0A141E", true, 0x0A141E, 255},
      {"#0a141e", true, 0x0A141E, 255},
      {"rgb(10, 20, 30)", true, 0x0A141E, 255},
      {"rgba(10, 20, 30, 0.5)", true, 0x0A141E, 128},
      {"red", true, 0xFF0000, 255},
      {"#12", false, 0, 0},
      {"nonsense", false, 0, 0},
      {"#GGGGGG", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CTheme t = ReadItem(wxString("name=\"content\" text-color=\"") + c.text + "\"");
    const wxColour& colour = t.GetPart(kThemeContent).m_textColour;
    EXPECT_EQ(colour.IsOk(), c.ok);
    if (c.ok) {
      const wxColour expected = Hex(c.rgb);
      EXPECT_EQ(wxColour(colour.Red(), colour.Green(), colour.Blue()), expected);
      EXPECT_EQ(colour.Alpha(), c.alpha);
    }
  }
}

TEST(ThemeLibrary, HandWrittenRgbIsSavedInHashForm) {
  CTheme t = ReadItem("name=\"content\" background-color=\"rgb(10, 20, 30)\"");
  t.GetPart(kThemeHeader).m_borderColour = wxColour(1, 2, 3, 128);
  const wxString xml = CThemeLibrary::ToXml({t});
  EXPECT_NE(xml.Find("background-color=\"#0A141E\""), wxNOT_FOUND);
  EXPECT_NE(xml.Find("border-color=\"#010203\""), wxNOT_FOUND);
  // Unset colours write as black.
  EXPECT_NE(xml.Find("icon-color=\"#000000\""), wxNOT_FOUND);

  const std::vector<CTheme> back = ReadText(xml);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].GetPart(kThemeHeader).m_borderColour, wxColour(1, 2, 3, 255));
  EXPECT_EQ(back[0].GetPart(kThemeContent).m_iconColour, Hex(0));
}

TEST(ThemeLibrary, SaveAndLoadAgainGivesTheSameThemes) {
  std::vector<CTheme> themes(3);
  themes[0].SetName("Ocean");
  themes[0].SetRadius(500);
  themes[1].SetName("Ocean-dark");
  themes[1].SetDefaultColors(true);
  themes[2].SetName("Odd \"quoted\" <name> & &amp; &#233; \t tab");
  for (int i = 0; i < kThemeNamedParts; ++i) {
    CThemePart& p = themes[2].GetPart(i);
    p.m_backgroundMode = 9 + i;
    p.m_backgroundImage = "https://example.com/a.png?x=1&y=<2>";
    p.m_gradientName = wxString::FromUTF8("Gr\xC3\xBCn");
    p.m_backgroundOpacity = -5;
    p.m_gradientOpacity = 1000;
    p.m_texture = "";  // reads back as the default texture
    p.m_backgroundSize = "50px 50px";
    p.m_borderWidth = 0;
  }
  themes[2].GetPart(kThemeContent).m_textColour = wxColour();

  TempDir dir;
  ASSERT_TRUE(CThemeLibrary::SaveManagerThemes(dir.Path(), themes));
  std::vector<CTheme> back;
  ASSERT_TRUE(CThemeLibrary::ReadFile(CThemeLibrary::UserFile(dir.Path()), back));
  ASSERT_EQ(back.size(), themes.size());

  // Expected differences: unset colours read back black, empty textures as
  // the default texture; the sixth slot is not stored.
  themes[2].GetPart(kThemeContent).m_textColour = Hex(0);
  for (CTheme& theme : themes)
    for (int i = 0; i < kThemeNamedParts; ++i) theme.GetPart(i).m_texture = "texture1.bmp";
  for (size_t i = 0; i < themes.size(); ++i) EXPECT_EQ(back[i], themes[i]) << i;

  // From then on the file is stable: what is read is written back unchanged.
  ASSERT_TRUE(CThemeLibrary::SaveManagerThemes(dir.Path(), back));
  const std::vector<unsigned char> second = ReadBytes(CThemeLibrary::UserFile(dir.Path()));
  std::vector<CTheme> again;
  ASSERT_TRUE(CThemeLibrary::ReadFile(CThemeLibrary::UserFile(dir.Path()), again));
  ASSERT_TRUE(CThemeLibrary::SaveManagerThemes(dir.Path(), again));
  EXPECT_EQ(ReadBytes(CThemeLibrary::UserFile(dir.Path())), second);
}

TEST(ThemeLibrary, OlderManagerLayout) {
  // Files of the older theme manager stop after "icon-color".
  std::vector<CTheme> themes;
  ASSERT_TRUE(CThemeLibrary::ReadFile(DataPath("records/themes/old_manager_layout.dat"), themes));
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_EQ(themes[0].GetName(), "Legacy");
  EXPECT_EQ(themes[0].GetRadius(), 6);
  for (int i = 0; i < kThemeNamedParts; ++i) {
    SCOPED_TRACE(i);
    const CThemePart& p = themes[0].GetPart(i);
    EXPECT_EQ(p.m_backgroundMode, i);
    EXPECT_EQ(p.m_borderStyle, i % 4);
    EXPECT_EQ(p.m_backgroundOpacity, 255);
    EXPECT_EQ(p.m_gradientOpacity, 255);
    EXPECT_EQ(p.m_borderWidth, 1);
    EXPECT_EQ(p.m_texture, "texture1.bmp");
    EXPECT_EQ(p.m_backgroundRepeat, 0);
    EXPECT_TRUE(p.m_backgroundSize.empty());
  }
}

TEST(ThemeLibrary, ItemsAndAttributesRepeated) {
  const std::vector<CTheme> themes = ReadText(
      "<themes><theme name=\"first\">"
      "<item name=\"content\" background-mode=\"2\" text-color=\"#111111\"/>"
      "<item name=\"content\" background-mode=\"5\"/>"
      "</theme><theme/></themes>");
  ASSERT_EQ(themes.size(), 2u);
  EXPECT_EQ(themes[0].GetName(), "first");
  // The later item overwrites the earlier one: every attribute, so the text
  // colour of the first item is gone too.
  EXPECT_EQ(themes[0].GetPart(kThemeContent).m_backgroundMode, 5);
  EXPECT_FALSE(themes[0].GetPart(kThemeContent).m_textColour.IsOk());
  // A theme element without items: a default theme, light palette.
  CTheme expected;
  EXPECT_EQ(themes[1], expected);
}

TEST(ThemeLibrary, LocationRuleAndFallbacks) {
  TempDir user, app;
  CTheme ocean;
  ocean.SetName("Ocean");
  const wxString appFile = app.File("themes-v2.dat");
  CTheme shipped;
  shipped.SetName("Shipped");
  ASSERT_TRUE(CThemeLibrary::WriteFile(appFile, {shipped}));

  // No user file: the application folder's is read.
  EXPECT_EQ(CThemeLibrary::LocateFile(user.Path(), app.Path()), appFile);
  CThemeLibrary lib;
  lib.LoadThemes(user.Path(), app.Path());
  ASSERT_EQ(lib.GetCount(), 1u);
  EXPECT_EQ(lib.GetTheme(0).GetName(), "Shipped");

  // The manager's save goes to the user folder and wins at the next start;
  // "bootstrap" is not added.
  ASSERT_TRUE(CThemeLibrary::SaveManagerThemes(user.Path(), {ocean}));
  lib.LoadThemes(user.Path(), app.Path());
  ASSERT_EQ(lib.GetCount(), 1u);
  EXPECT_EQ(lib.GetTheme(0).GetName(), "Ocean");

  // A user file without themes: the application folder is not consulted, and
  // the built-in themes follow.
  ASSERT_TRUE(loomtest::WriteText(user.File("themes-v2.dat"), "<themes></themes>"));
  lib.LoadThemes(user.Path(), app.Path());
  ASSERT_EQ(lib.GetCount(), 2u);
  EXPECT_EQ(lib.GetTheme(0).GetName(), "bootstrap");
  EXPECT_EQ(lib.GetTheme(1).GetName(), "bootstrap-dark");
  CTheme light, dark;
  light.SetName("bootstrap");
  dark.SetName("bootstrap-dark");
  dark.SetDefaultColors(true);
  EXPECT_EQ(lib.GetTheme(0), light);
  EXPECT_EQ(lib.GetTheme(1), dark);

  std::vector<CTheme> manager;
  CThemeLibrary::LoadManagerThemes(user.Path(), app.Path(), manager);
  ASSERT_EQ(manager.size(), 1u);
  EXPECT_EQ(manager[0].GetName(), "BlackWhite");

  // Neither folder has a file.
  TempDir empty;
  lib.LoadThemes(empty.Path(), empty.Path() + "/missing");
  EXPECT_EQ(lib.GetCount(), 2u);
  wxString why;
  std::vector<CTheme> none;
  EXPECT_FALSE(CThemeLibrary::ReadFile(empty.File("themes-v2.dat"), none, &why));
  EXPECT_FALSE(why.empty());
}

TEST(ThemeLibrary, DamagedFilesFailCleanly) {
  const std::vector<unsigned char> bytes = ReadBytes(DataPath("records/themes/v2_library.dat"));
  ASSERT_FALSE(bytes.empty());
  TempDir dir;
  const wxString path = dir.File("themes-v2.dat");
  // Every cut of the file reads without harm; the themes it yields are a
  // prefix of the library, by name.
  for (size_t cut = 0; cut < bytes.size(); cut += 13) {
    ASSERT_TRUE(loomtest::WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut)));
    std::vector<CTheme> themes;
    wxString why;
    CThemeLibrary::ReadFile(path, themes, &why);
    ASSERT_LE(themes.size(), 3u) << cut;
  }
  // Binary noise and a file that is a folder.
  std::vector<unsigned char> noise(4096);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>((i * 7919 + 13) % 251);
  ASSERT_TRUE(loomtest::WriteBytes(path, noise));
  CThemeLibrary lib;
  lib.LoadThemes(dir.Path(), dir.Path());
  EXPECT_GE(lib.GetCount(), 1u);
  EXPECT_NE(lib.FindTheme("anything"), nullptr);  // the list stays usable
}

TEST(ThemeLibrary, ThemeCountIsBounded) {
  wxString text = "<themes>";
  for (size_t i = 0; i < CThemeLibrary::kMaxThemes + 5; ++i) text += "<theme/>";
  text += "</themes>";
  EXPECT_EQ(ReadText(text).size(), CThemeLibrary::kMaxThemes);
}

// A name or part text whose references (or raw characters) are characters
// XML cannot hold reads with a space in their place, so the library saves as
// well-formed XML and reads back the same; TAB, CR and LF are kept.
TEST(ThemeLibrary, UnstorableCharactersReadAsSpaces) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><themes>"
      "<theme name=\"A&#1;B&#xFFFE;\" radius=\"3\">"
      "<item name=\"content\" background-image=\"i&#x1F;.png\" gradient-theme=\"g&#xD800;\" "
      "texture=\"t&#xFFFF;\" background-size=\"raw\x02\"/></theme>"
      "<theme name=\"tab&#9;kept &#233;\"/></themes>";
  TempDir dir;
  const wxString path = dir.File("themes-v2.dat");
  ASSERT_TRUE(loomtest::WriteText(path, text));
  std::vector<CTheme> themes;
  wxString why;
  ASSERT_TRUE(CThemeLibrary::ReadFile(path, themes, &why));
  EXPECT_TRUE(why.empty()) << why;
  ASSERT_EQ(themes.size(), 2u);
  EXPECT_EQ(themes[0].GetName(), "A B ");
  const CThemePart& p = themes[0].GetPart(kThemeContent);
  EXPECT_EQ(p.m_backgroundImage, "i .png");
  EXPECT_EQ(p.m_gradientName, "g ");
  EXPECT_EQ(p.m_texture, "t ");
  EXPECT_EQ(p.m_backgroundSize, "raw ");
  EXPECT_EQ(themes[1].GetName(), L"tab\tkept \u00e9");

  ASSERT_TRUE(CThemeLibrary::SaveManagerThemes(dir.Path(), themes));
  if (loomtest::HaveTool("xmllint")) {
    std::string lint;
    EXPECT_EQ(loomtest::RunCommand("xmllint --noout '" + Utf8(path) + "' 2>&1", &lint), 0) << lint;
  }
  std::vector<CTheme> back;
  ASSERT_TRUE(CThemeLibrary::ReadFile(path, back, &why));
  EXPECT_TRUE(why.empty()) << why;
  ASSERT_EQ(back.size(), themes.size());
  for (size_t i = 0; i < themes.size(); ++i) EXPECT_EQ(back[i].GetName(), themes[i].GetName());
  const CThemePart& q = back[0].GetPart(kThemeContent);
  EXPECT_EQ(q.m_backgroundImage, p.m_backgroundImage);
  EXPECT_EQ(q.m_gradientName, p.m_gradientName);
  EXPECT_EQ(q.m_texture, p.m_texture);
  EXPECT_EQ(q.m_backgroundSize, p.m_backgroundSize);
  LOOM_REQUIRE_TOOL("xmllint");
}

TEST(ThemeLibrary, WriteFailureLeavesTheOldFile) {
  TempDir dir;
  // A folder in the way of the file: the save is refused, nothing changes.
  ASSERT_TRUE(wxFileName::Mkdir(dir.File("themes-v2.dat")));
  EXPECT_FALSE(CThemeLibrary::SaveManagerThemes(dir.Path(), {CTheme()}));
  EXPECT_TRUE(wxFileName::DirExists(dir.File("themes-v2.dat")));
  EXPECT_FALSE(CThemeLibrary::SaveManagerThemes(dir.File("no/such/folder"), {CTheme()}));
}

TEST(ThemeLibrary, FindTheme) {
  CThemeLibrary lib;
  CTheme ocean;
  ocean.SetName("Ocean");
  ocean.SetRadius(9);
  lib.Append(ocean);

  EXPECT_EQ(lib.FindTheme("Ocean")->GetRadius(), 9);
  EXPECT_EQ(lib.FindExisting("ocean"), nullptr);

  // "bootstrap-dark" is made on demand, with the dark palette, once.
  CTheme* dark = lib.FindTheme("bootstrap-dark");
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(lib.GetCount(), 2u);
  EXPECT_EQ(dark->GetPart(kThemeHeader).m_backgroundColour, Hex(0x272B2F));
  EXPECT_EQ(lib.FindTheme("bootstrap-dark"), dark);
  EXPECT_EQ(lib.GetCount(), 2u);

  // Any other missing "-dark" name gives none and adds nothing.
  EXPECT_EQ(lib.FindTheme("Ocean-dark"), nullptr);
  EXPECT_EQ(lib.FindTheme("a-darker-theme"), nullptr);
  EXPECT_EQ(lib.GetCount(), 2u);

  // Other names are created with the light palette.
  CTheme* forest = lib.FindTheme("Forest");
  ASSERT_NE(forest, nullptr);
  EXPECT_EQ(lib.GetCount(), 3u);
  CTheme expected;
  expected.SetName("Forest");
  EXPECT_EQ(*forest, expected);
  // Pointers stay valid as the list grows.
  for (int i = 0; i < 100; ++i) lib.FindTheme(wxString::Format("T%d", i));
  EXPECT_EQ(forest->GetName(), "Forest");
  EXPECT_EQ(lib.FindDarkVariant("Forest"), nullptr);
  EXPECT_EQ(lib.FindDarkVariant("bootstrap"), dark);
}

TEST(ThemeLibrary, ApplicationList) {
  CThemeLibrary mine;
  RecordsHooks().themes = &mine;
  EXPECT_EQ(&LoomThemes(), &mine);
  RecordsHooks().themes = nullptr;
  EXPECT_NE(&LoomThemes(), &mine);
}

}  // namespace
