// The page files writer: library files equal to the built-in copies under
// the name the page's jQuery choice gives, the theme folder and font files,
// what mode 1 leaves out, a library file that cannot be written, and the
// page text's final form (lower-case tags, re-formatted blocks, the master
// page's content at its insert point, CR LF line ends, the byte order mark).

#include "GenerateSite.h"

#include "records/EventEx.h"
#include "util/BuiltinFiles.h"
#include "util/Files.h"

namespace {

class PageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTypes = LoomApp().GetFileTypes();
    savedUserFolder = LoomApp().GetUserFolder();
    LoomApp().SetFileTypes({});
    out = dir.File("site");
    ASSERT_TRUE(MakeDirectory(out));
    page = out + "/page.html";
  }
  void TearDown() override {
    LoomApp().SetFileTypes(savedTypes);
    LoomApp().SetUserFolder(savedUserFolder);
  }
  bool Write(CHtmlGenerator& g, int mode = kGenerateAll) {
    CLoomObjectList objects;
    return g.GeneratePageFiles(nullptr, objects, page, mode, false);
  }
  std::string Builtin(const char* name) {
    std::string bytes;
    EXPECT_TRUE(GetBuiltinFile(name, bytes)) << name;
    return bytes;
  }

  loomtest::TempDir dir;
  wxString out, page, savedUserFolder;
  std::map<wxString, wxString> savedTypes;
};

}  // namespace

TEST_F(PageFilesTest, LibraryFilesAreTheBuiltInCopiesUnderTheChosenJQueryName) {
  REQUIRE_TEXT_WRITER(dir.Path());
  struct Case {
    int version;
    const char* file;
  } cases[] = {{0, "jquery-1.7.2.min.js"}, {1, "jquery-1.12.4.min.js"},     {2, "jquery-4.0.0.min.js"},
               {3, "jquery-3.7.1.min.js"}, {4, "jquery-3.7.1.slim.min.js"}, {9, "jquery-1.12.4.min.js"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    DeleteDirectory(out);
    MakeDirectory(out);
    CHtmlGenerator g;
    g.m_jqueryVersion = c.version;
    g.m_actToggle = true;  // jQuery and jQuery UI
    g.m_uses3dTilt = true;
    g.m_scriptFiles.Add("no-such-library.js");  // a name without a copy writes nothing
    ASSERT_TRUE(Write(g));
    EXPECT_EQ(gentest::Listing(out),
              (std::vector<std::string>{c.file, "jquery-ui.min.js", "lmr13.min.js", "page.html", "vanilla-tilt.min.js"}));
    EXPECT_EQ(loomtest::ReadText(out + "/" + c.file), Builtin(c.file));
    EXPECT_EQ(loomtest::ReadText(out + "/jquery-ui.min.js"), Builtin("jquery-ui.min.js"));
    EXPECT_EQ(gentest::ModeOf(out + "/" + c.file), 0666 & ~gentest::CurrentUmask());
  }
}

TEST_F(PageFilesTest, PageFeaturesThatNeedJQuery) {
  REQUIRE_TEXT_WRITER(dir.Path());
  struct Case {
    const char* what;
    std::function<void(CHtmlGenerator&)> set;
    bool jquery;
  } cases[] = {
      {"nothing", [](CHtmlGenerator&) {}, false},
      {"a document-ready page event",
       [](CHtmlGenerator& g) {
         auto event = std::make_unique<CEventEx>();
         event->m_event = "ondocumentready";
         g.m_pageEvents.push_back(std::move(event));
       },
       true},
      {"another page event",
       [](CHtmlGenerator& g) {
         auto event = std::make_unique<CEventEx>();
         event->m_event = "onclick";
         g.m_pageEvents.push_back(std::move(event));
       },
       false},
      {"a preloader", [](CHtmlGenerator& g) { g.m_preloaderImage = "spinner.gif"; }, true},
      {"lightbox links", [](CHtmlGenerator& g) { g.m_usesLightboxLinks = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteDirectory(out);
    MakeDirectory(out);
    CHtmlGenerator g;
    c.set(g);
    ASSERT_TRUE(Write(g));
    EXPECT_EQ(wxFileName::FileExists(out + "/jquery-1.12.4.min.js"), c.jquery);
  }
}

TEST_F(PageFilesTest, ThemeFolderAndFontFilesExceptInModeOne) {
  REQUIRE_TEXT_WRITER(dir.Path());
  const wxString user = dir.File("user");
  MakeDirectory(user + "/themes/smoothness/images");
  loomtest::WriteText(user + "/themes/smoothness/jquery-ui.min.css", ".ui{}");
  loomtest::WriteText(user + "/themes/smoothness/images/a.png", "png");
  LoomApp().SetUserFolder(user);
  const wxString font = dir.File("Brand.woff2");
  loomtest::WriteText(font, "wOF2 font bytes");

  auto fill = [&](CHtmlGenerator& g) {
    g.m_actMove = true;
    g.m_jqueryUiTheme = "smoothness";
    g.m_fontFaceFonts.Add("Brand|" + font + "||" + dir.File("missing.ttf") + "||");
  };
  CHtmlGenerator pageOnly;
  fill(pageOnly);
  ASSERT_TRUE(Write(pageOnly, kGeneratePageOnly));
  EXPECT_EQ(gentest::Listing(out), std::vector<std::string>{"page.html"});

  CHtmlGenerator all;
  fill(all);
  ASSERT_TRUE(Write(all));
  EXPECT_EQ(gentest::Listing(out),
            (std::vector<std::string>{"Brand.woff2", "jquery-1.12.4.min.js", "lmr13.min.js", "page.html", "smoothness",
                                      "smoothness/images", "smoothness/images/a.png",
                                      "smoothness/jquery-ui.min.css"}));
  EXPECT_EQ(loomtest::ReadText(out + "/Brand.woff2"), "wOF2 font bytes");

  // A theme name that would lead out of the page folder is refused.
  CHtmlGenerator hostile;
  hostile.m_jqueryUiTheme = "../../user";
  EXPECT_FALSE(Write(hostile));
  ASSERT_EQ(hostile.GetFailures().size(), 1u);
  EXPECT_TRUE(hostile.GetFailures()[0].Contains("../../user"));
}

TEST_F(PageFilesTest, ALibraryFileThatCannotBeWrittenStopsThePage) {
  // A folder where the library file should go stops whoever runs the test.
  ASSERT_TRUE(MakeDirectory(out + "/jquery-1.12.4.min.js"));
  CHtmlGenerator g;
  g.m_actMove = true;
  EXPECT_FALSE(Write(g));
  ASSERT_EQ(g.GetFailures().size(), 1u);
  EXPECT_TRUE(g.GetFailures()[0].StartsWith(out + "/jquery-1.12.4.min.js: ")) << g.GetFailures()[0];
  EXPECT_FALSE(wxFileName::FileExists(page)) << "nothing after the failure is written";
}

TEST_F(PageFilesTest, ExternalStyleSheetTakesThePageStyles) {
  REQUIRE_TEXT_WRITER(dir.Path());
  CHtmlGenerator g;
  g.m_externalPageCss = true;
  ASSERT_TRUE(Write(g, kGeneratePageOnly));
  EXPECT_EQ(gentest::Listing(out), (std::vector<std::string>{"page.css", "page.html"}));
  // The page's own rules move into its sheet; the page links it and keeps no
  // style element of its own.
  EXPECT_EQ(loomtest::ReadText(out + "/page.css").rfind("body\r\n{\r\n", 0), 0u);
  const std::string html = loomtest::ReadText(page);
  EXPECT_EQ(html.find("<style"), std::string::npos);
  EXPECT_NE(html.find("page.css"), std::string::npos);
}

TEST_F(PageFilesTest, TheCheckoutScriptNeverGoesIntoAPreview) {
  REQUIRE_TEXT_WRITER(dir.Path());
  CHtmlGenerator g;
  g.m_shopStripe = true;
  g.m_preview = true;
  ASSERT_TRUE(Write(g, kGeneratePageOnly));
  EXPECT_FALSE(wxFileName::FileExists(out + "/stripe-checkout.php"));
}

TEST_F(PageFilesTest, ThePageTakesAByteOrderMarkWhenItAsks) {
  REQUIRE_TEXT_WRITER(dir.Path());
  for (bool bom : {false, true}) {
    CHtmlGenerator g;
    g.m_writeBom = bom;
    ASSERT_TRUE(Write(g, kGeneratePageOnly));
    EXPECT_EQ(loomtest::ReadText(page).rfind("\xEF\xBB\xBF", 0) == 0, bom);
  }
}

TEST_F(PageFilesTest, FinalPageText) {
  struct Case {
    const char* what;
    const char* text;
    bool merge;
    int cssFormatting, jsFormatting;
    const char* expected;
  } cases[] = {
      {"line ends", "a\nb\r\nc\rd\n\ne", false, 0, 0, "a\r\nb\r\nc\r\nd\r\n\r\ne"},
      {"upper-case tags", "<STYLE>p{}</STYLE><SCRIPT>x</SCRIPT>", false, 0, 0,
       "<style>p{}</style><script>x</script>"},
      {"upper-case tag names only where they open or close",
       "STYLE <STYLESTYLE</STYLE </STYLE><<SCRIPT>/SCRIPT></SCRIPT></SCRIPT >SCRIPT", false, 0, 0,
       "STYLE <styleSTYLE</STYLE </style><<script>/SCRIPT></script></SCRIPT >SCRIPT"},
      {"content to its insert point",
       "<div>$CONTENTPLACEHOLDER_INSERTPOINT$</div>$CONTENTPLACEHOLDER_START$X$CONTENTPLACEHOLDER_END$<p>"
       "$CONTENTPLACEHOLDER_INSERTPOINT$",
       true, 0, 0, "<div>X</div><p>"},
      {"markers stay without merge",
       "$CONTENTPLACEHOLDER_START$X$CONTENTPLACEHOLDER_END$$CONTENTPLACEHOLDER_INSERTPOINT$", false, 0, 0,
       "$CONTENTPLACEHOLDER_START$X$CONTENTPLACEHOLDER_END$$CONTENTPLACEHOLDER_INSERTPOINT$"},
      {"end before start",
       "$CONTENTPLACEHOLDER_END$X$CONTENTPLACEHOLDER_START$$CONTENTPLACEHOLDER_INSERTPOINT$", true, 0, 0,
       "$CONTENTPLACEHOLDER_END$X$CONTENTPLACEHOLDER_START$$CONTENTPLACEHOLDER_INSERTPOINT$"},
      {"no insert point", "$CONTENTPLACEHOLDER_START$X$CONTENTPLACEHOLDER_END$", true, 0, 0,
       "$CONTENTPLACEHOLDER_START$X$CONTENTPLACEHOLDER_END$"},
      {"compact style blocks", "<style type=\"text/css\">\np { color : red ; }\n</style><style></style>",
       false, 3, 0, "<style type=\"text/css\">p{color:red;}</style><style></style>"},
      {"minified script blocks", "<script>\nvar  a = 1 ;\n</script><script src=\"x.js\"></script>", false, 0,
       1, "<script>\r\nvar a=1;</script><script src=\"x.js\"></script>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CHtmlGenerator g;
    g.m_cssFormatting = c.cssFormatting;
    g.m_jsFormatting = c.jsFormatting;
    EXPECT_EQ(g.FinishPageText(wxString::FromUTF8(c.text), page, c.merge).utf8_string(), c.expected);
    EXPECT_TRUE(g.GetFailures().empty());
  }
}
