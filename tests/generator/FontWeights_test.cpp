// Web-font weights: the family and weight hidden in a font name, the names of
// weights, and the local @font-face entries made from the icon-font folders
// of the program and of the user.
#include "generator/HtmlGenerator.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

// Points the application and user folders at test folders for one test.
class ScopedDataFolders {
 public:
  ScopedDataFolders(const wxString& app, const wxString& user)
      : m_app(LoomApp().GetAppFolder()), m_user(LoomApp().GetUserFolder()) {
    LoomApp().SetAppFolder(app);
    LoomApp().SetUserFolder(user);
  }
  ~ScopedDataFolders() {
    LoomApp().SetAppFolder(m_app);
    LoomApp().SetUserFolder(m_user);
  }

 private:
  wxString m_app, m_user;
};

void MakeFiles(const wxString& folder, std::initializer_list<const char*> names) {
  ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  for (const char* name : names) ASSERT_TRUE(loomtest::WriteText(folder + "/" + name, "x"));
}

}  // namespace

TEST(FontWeights, SplitFontWeight) {
  const struct {
    const char* name;
    const char* weightIn;
    const char* family;
    const char* weight;
  } cases[] = {
      {"Open Sans", "", "Open Sans", "400"},
      {"Roboto Light Italic", "", "Roboto", "300"},
      {"Raleway ExtraBold", "", "Raleway", "800"},
      {"Raleway Extrabold", "", "Raleway", "800"},
      {"Lato Thin Bold", "", "Lato", "700"},        // a later word wins
      {"Roboto light", "", "Roboto light", "400"},  // words match with case
      {"Inter ExtraLight", "", "Inter", "200"},     // not taken for " Light"
      {"Inter Extralight", "", "Inter", "200"},
      {"Poppins SemiBold Italic", "", "Poppins", "600"},
      {"Poppins Semibold", "", "Poppins", "600"},
      {"Work Sans Medium", "", "Work Sans", "500"},
      {"Anton Heavy", "", "Anton", "900"},
      {"Anton Black", "", "Anton", "900"},
      {"Lora Italic", "", "Lora", "400"},
      {"Lora", "650", "Lora", "650"},  // a weight handed in stays without a word
      {"Lora Bold", "650", "Lora", "700"},
  };
  for (const auto& c : cases) {
    wxString name = c.name, weight = c.weightIn;
    SplitFontWeight(name, weight);
    EXPECT_EQ(name, c.family) << c.name;
    EXPECT_EQ(weight, c.weight) << c.name;
  }
}

TEST(FontWeights, WeightNames) {
  const struct {
    int weight;
    const char* name;
  } cases[] = {
      {100, "Thin"}, {200, "ExtraLight"}, {300, "Light"}, {400, ""}, {500, "Medium"}, {600, "SemiBold"},
      {700, "Bold"}, {800, "ExtraBold"},  {900, "Heavy"}, {0, ""},   {450, ""},       {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(GetFontWeightName(c.weight), c.name) << c.weight;
}

TEST(FontWeights, IconFontFilesBecomeLocalFontEntries) {
  loomtest::TempDir app, user;
  ScopedDataFolders folders(app.Path(), user.Path());
  MakeFiles(app.File("materialicons"), {"MaterialIcons-Regular.woff2", "MaterialIcons-Regular.woff",
                                        "MaterialIcons-Regular.ttf", "readme.txt"});
  // A name holding both ".ttf" and ".svg" counts as the SVG file.
  MakeFiles(user.File("iconlibraries/Line Icons"), {"lineicons.eot", "lineicons.ttf.svg", "lineicons.otf"});

  CHtmlGenerator generator;
  for (const char* name :
       {"Font Awesome", "Material Icons", "Line Icons", "Missing Icons", "../iconlibraries", "a/b"})
    generator.m_iconFonts.Add(name);
  generator.AddIconFontFiles();

  const wxString material = app.File("materialicons") + "/MaterialIcons-Regular.";
  const wxString line = user.File("iconlibraries/Line Icons") + "/lineicons.";
  ASSERT_EQ(generator.m_fontFaceFonts.size(), 3u);
  EXPECT_EQ(generator.m_fontFaceFonts[0],
            "Material Icons|||" + material + "ttf|" + material + "woff|" + material + "woff2");
  EXPECT_EQ(generator.m_fontFaceFonts[1], "Line Icons|" + line + "eot|" + line + "ttf.svg|" + line + "otf||");
  // A library without a folder still gets its entry; names that are not one
  // folder name name no library.
  EXPECT_EQ(generator.m_fontFaceFonts[2], "Missing Icons|||||");
}
