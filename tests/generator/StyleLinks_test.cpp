// Style sheet and font links: the whole stretch after the page style block
// for a page that uses every kind of link, the Google font requests built
// from font variants, the rewriting of variant names to family and weight,
// the global style sheet, the Font Awesome files copied into a real output
// folder, and project names that must not become paths.
#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <vector>

namespace {

// Sets the web-font catalogue and the application folder for one test.
class ScopedFonts {
 public:
  explicit ScopedFonts(std::vector<CGoogleFontInfo> fonts, const wxString& appFolder = wxString())
      : m_fonts(LoomApp().GoogleFonts()),
        m_app(LoomApp().GetAppFolder()),
        m_preferences(LoomApp().GeneratorPreferences()) {
    LoomApp().GoogleFonts() = std::move(fonts);
    LoomApp().GeneratorPreferences() = CGeneratorPreferences();
    if (!appFolder.empty()) LoomApp().SetAppFolder(appFolder);
  }
  ~ScopedFonts() {
    LoomApp().GoogleFonts() = m_fonts;
    LoomApp().SetAppFolder(m_app);
    LoomApp().GeneratorPreferences() = m_preferences;
  }

 private:
  std::vector<CGoogleFontInfo> m_fonts;
  wxString m_app;
  CGeneratorPreferences m_preferences;
};

wxString Links(CHtmlGenerator& g, const wxString& outputFolder = wxString(),
               const wxString& cssFolder = wxString()) {
  CPageWriteState state;
  state.outputFolder = outputFolder;
  state.cssFolder = cssFolder;
  wxString out;
  g.WriteStyleLinks(state, out);
  return out;
}

wxString Link(const wxString& address) {
  return "<link href=\"" + address + "\" rel=\"stylesheet\" type=\"text/css\">\r\n";
}

wxString Lines(const wxArrayString& items) { return wxJoin(items, '\n', 0); }

wxArrayString List(std::initializer_list<const char*> items) {
  wxArrayString list;
  for (const char* item : items) list.Add(item);
  return list;
}

}  // namespace

TEST(StyleLinks, EveryKindOfLinkInOrder) {
  ScopedFonts fonts(
      {{"Open Sans", {"latin"}}, {"Lato", {"latin", "greek", "cyrillic"}}, {"Roboto", {"latin"}}});
  CLoomDoc doc;
  doc.m_ecommerceAccounts = "store|vendor|mail|key|pk|https://shop.example.com/vc/|client";
  CHtmlGenerator g;
  g.m_doc = &doc;
  g.m_jqueryUiTheme = "smoothness";
  g.m_scriptFiles = List({"jquery-1.12.4.min.js", "wb.core.min.css", "lightbox.js", "effects.css"});
  g.m_fontAwesomeVersion = 7;
  g.m_webFonts = List({"Open Sans", "Lato", "Open Sans Bold", "Arial", "Open Sans Light", "Roboto"});
  g.m_externalPageCss = true;
  g.m_pageFileName = "about us";
  g.m_cacheBustValue = 12;
  g.m_shopVibracart = true;
  g.m_shopSnipcart = true;

  CPageWriteState state;
  state.cssFolder = "css/";
  state.afterStyleHtml = "<!-- after the style block -->\r\n";
  wxString out;
  g.WriteStyleLinks(state, out);

  const wxString fontsHost = "https://fonts.googleapis.com/css?family=";
  const wxString expected = "<!-- after the style block -->\r\n" + Link("css/smoothness/jquery-ui.min.css") +
                            Link("css/wb.core.min.css") + Link("css/effects.css") +
                            Link("fontawesome/fontawesome7.min.css") +
                            Link(fontsHost + "Open+Sans:400,700,300&display=swap") +
                            Link(fontsHost + "Lato:400&subset=greek,cyrillic&display=swap") +
                            Link(fontsHost + "Roboto&display=swap") + g.GetStyleBlock(nullptr) +
                            Link("css/about us.css?v=12") + Link("https://shop.example.com/vc/vcpopup.css") +
                            Link("https://cdn.snipcart.com/themes/v3.0.27/default/snipcart.css");
  EXPECT_EQ(out, expected);
  EXPECT_EQ(Lines(g.m_webFontRenames), "Open Sans Bold|Open Sans|700\nOpen Sans Light|Open Sans|300");

  // The cart's style sheet comes from the configured host.
  LoomApp().GeneratorPreferences().snipcartHost = "https://cart.example.net";
  CHtmlGenerator cart;
  cart.m_shopSnipcart = true;
  EXPECT_EQ(Links(cart), cart.GetStyleBlock(nullptr) +
                            Link("https://cart.example.net/themes/v3.0.27/default/snipcart.css"));
}

TEST(StyleLinks, GoogleFontRequests) {
  const struct {
    const char* what;
    std::vector<CGoogleFontInfo> catalogue;
    std::initializer_list<const char*> fonts;
    const char* family;  // the family parameter of the one link, or "" for none
    const char* renames;
  } cases[] = {
      {"a family and its variants",
       {{"Open Sans", {"latin"}}},
       {"Open Sans", "Open Sans Bold", "Open Sans Light"},
       "Open+Sans:400,700,300",
       "Open Sans Bold|Open Sans|700\nOpen Sans Light|Open Sans|300"},
      {"a plain family", {{"Lato", {"latin"}}}, {"Lato"}, "Lato", ""},
      {"a plain family with a second subset",
       {{"Lato", {"latin", "greek"}}},
       {"Lato"},
       "Lato:400&subset=greek",
       ""},
      {"a variant alone", {{"Lato", {"latin"}}}, {"Lato Black"}, "Lato:900", "Lato Black|Lato|900"},
      {"variant names in other letter case",
       {{"Lato", {"latin"}}},
       {"lato Bold"},
       "lato:700",
       "lato Bold|lato|700"},
      {"not in the catalogue", {{"Lato", {"latin"}}}, {"Comic Neue", "Lato Italic Bold"}, "", ""},
      {"blank names", {{"Lato", {"latin"}}}, {"   "}, "", ""},
  };
  for (const auto& c : cases) {
    ScopedFonts fonts(c.catalogue);
    CHtmlGenerator g;
    g.m_webFonts = List(c.fonts);
    const wxString out = Links(g);
    const wxString expected =
        (*c.family ? Link(wxString("https://fonts.googleapis.com/css?family=") + c.family + "&display=swap")
                   : wxString()) +
        g.GetStyleBlock(nullptr);
    EXPECT_EQ(out, expected) << c.what;
    EXPECT_EQ(Lines(g.m_webFontRenames), c.renames) << c.what;
  }
}

TEST(StyleLinks, FontVariantsAreRewrittenToFamilyAndWeight) {
  // Each declaration form: what becomes of it in the page written so far
  // (only the forms with quotes are looked at there), in the global style
  // sheet's text, and in the finished page through the rename list.
  const char* const quoted = "font-family: \"Open Sans\";\r\n   font-weight: 700;";
  const char* const single = "font-family:'Open Sans';font-weight:700;";
  const struct {
    const char* text;
    const char* document;
    const char* style;
    const char* renamed;
  } cases[] = {
      {"font-family: \"Open Sans Bold\";\r\n   font-weight: normal;", quoted, quoted, quoted},
      {"font-family: \"Open Sans Bold\";\r\n   font-weight: bold;",
       "font-family: \"Open Sans\";\r\n   font-weight: 700;\r\n   font-weight: bold;", quoted, quoted},
      {"font-family: Open Sans Bold;\r\n   font-weight: bold;", nullptr,
       "font-family: Open Sans;\r\n   font-weight: 700;", "font-family: Open Sans;\r\n   font-weight: 700;"},
      {"font-family:'Open Sans Bold';font-weight:normal;",
       "font-family:'Open Sans';font-weight:700;font-weight:normal;", single, single},
      {"font-family:'Open Sans Bold';font-weight:bold;", single, single, single},
      {"font-family:Open Sans Bold;font-weight:bold;", nullptr, "font-family:Open Sans;font-weight:700;",
       "font-family:Open Sans;font-weight:700;"},
      {"font-family: \"Open Sans Bold\";", quoted, quoted, quoted},
      {"font-family:'Open Sans Bold';", single, single, single},
      {"font-family: \"Open Sans Bolder\";", nullptr, nullptr, nullptr},
  };
  CHtmlGenerator g;
  g.m_webFontRenames.Add("Open Sans Bold|Open Sans|700");
  for (const auto& c : cases) {
    wxString document = c.text, style = c.text, page = c.text;
    CHtmlGenerator::RewriteFontVariant("Open Sans Bold", "Open Sans", "700", document, &style);
    g.ApplyWebFontRenames(page);
    EXPECT_EQ(document, c.document ? c.document : c.text) << c.text;
    EXPECT_EQ(style, c.style ? c.style : c.text) << c.text;
    EXPECT_EQ(page, c.renamed ? c.renamed : c.text) << c.text;
  }
}

TEST(StyleLinks, GlobalStyleSheetAndProjectNames) {
  ScopedFonts fonts({});
  loomtest::TempDir output;
  CHtmlGenerator g;
  g.m_globalStyleSheet = true;
  g.m_projectCssName = "My Site.styles.css";
  g.m_cacheBustValue = 3;
  g.m_jqueryUiTheme = "../../themes";
  g.m_externalPageCss = true;
  g.m_pageFileName = "a\"<b>";
  const wxString out = Links(g, output.Path(), "css/");
  EXPECT_EQ(out, Link("css/My_Site.styles.css?v=3") + Link("css/a&quot;&lt;b&gt;.css?v=3"));

  // The style sheet file holds the style text without its element.
  const wxString folder = g.GetPublishFolder(output.Path(), "x.css");
  const wxString sheet = (folder.empty() ? output.Path() : output.File(folder)) + "/My_Site.styles.css";
  const wxString probe = output.File("probe.txt");
  if (g.WriteTextFile(probe, "x")) {
    ASSERT_TRUE(wxFileExists(sheet));
    const std::string css = loomtest::ReadText(sheet);
    EXPECT_EQ(css.find("<style"), std::string::npos) << css;
    EXPECT_EQ(css.find("</style"), std::string::npos) << css;
  }

  // A name that would leave the output folder keeps the style text in the
  // page, and nothing is written for it.
  const struct { const char* name; } hostile[] = {{"../../evil.css"}, {"/etc/evil.css"}, {"..css"}, {""}};
  for (const auto& c : hostile) {
    loomtest::TempDir other;
    CHtmlGenerator h;
    h.m_globalStyleSheet = true;
    h.m_projectCssName = c.name;
    EXPECT_EQ(Links(h, other.Path()), h.GetStyleBlock(nullptr)) << c.name;
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(other.Path(), &files), 0u) << c.name;
  }
}

TEST(StyleLinks, FontAwesomeFilesAreCopied) {
  loomtest::TempDir app;
  for (const char* file : {"fontawesome/font-awesome.min.css", "fontawesome/fontawesome-webfont.woff2",
                           "fontawesome/icons/unused.svg", "fontawesome7/fontawesome7.min.css",
                           "fontawesome7/fa-solid-900.woff2"}) {
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(app.File(file)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(loomtest::WriteText(app.File(file), file));
  }
  ScopedFonts fonts({}, app.Path());
  const struct {
    int version;
    const char* sheet;
    std::initializer_list<const char*> files;
  } cases[] = {
      {0, "font-awesome.min.css", {"font-awesome.min.css", "fontawesome-webfont.woff2"}},
      {7, "fontawesome7.min.css", {"fa-solid-900.woff2", "fontawesome7.min.css"}},
  };
  for (const auto& c : cases) {
    loomtest::TempDir output;
    CHtmlGenerator g;
    g.m_fontAwesomeVersion = c.version;
    EXPECT_TRUE(Links(g, output.Path()).StartsWith(Link(wxString("fontawesome/") + c.sheet)));
    wxArrayString copied;
    wxDir::GetAllFiles(output.Path(), &copied);
    copied.Sort();
    wxArrayString expected;
    for (const char* file : c.files) expected.Add(output.File("fontawesome/") + file);
    EXPECT_EQ(Lines(copied), Lines(expected)) << c.version;
    EXPECT_FALSE(g.HasFailures());
  }
}
