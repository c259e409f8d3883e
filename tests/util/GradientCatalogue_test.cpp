#include "util/GradientCatalogue.h"

#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/UtilHooks.h"
#include "util/XmlDocument.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

wxString Fixture(const char* name) { return loomtest::DataPath(wxString("gradients/catalogue/") + name); }

// Every field the file keeps, one stop per line, for comparing lists.
std::string Describe(const std::vector<CGradientColor>& list) {
  std::string out;
  for (const CGradientColor& g : list) {
    out += "[" + g.m_name.utf8_string() + "] mesh=" + (g.m_mesh ? "1" : "0") +
           " n=" + std::to_string(g.m_count) + "\n";
    for (int i = 0; i < g.StopCount(); ++i) {
      const wxColour& c = g.m_colors[i];
      char line[160];
      std::snprintf(line, sizeof line, "  %d,%d,%d,%d p=%.17g y=%.17g s=%d\n", c.Red(), c.Green(), c.Blue(),
                    c.Alpha(), g.m_positions[i], g.m_positionsY[i], g.m_sizes[i]);
      out += line;
    }
  }
  return out;
}

std::vector<CGradientColor> Read(const wxString& path, bool mesh, bool* clean = nullptr,
                                 wxString* why = nullptr) {
  std::vector<CGradientColor> list;
  wxString reason;
  const bool ok = ReadGradientCatalogueFile(path, mesh, list, &reason);
  if (clean) *clean = ok;
  if (why) *why = reason;
  return list;
}

class GermanLocale {
 public:
  GermanLocale() {
    m_oldC = std::setlocale(LC_ALL, nullptr);
    try {
      m_oldCpp = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
      return;
    }
    m_ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, m_oldC.c_str());
    std::locale::global(m_oldCpp);
  }
  bool IsOk() const { return m_ok; }

 private:
  std::string m_oldC;
  std::locale m_oldCpp;
  bool m_ok = false;
};

const std::string kCrLf = "\r\n";
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

}  // namespace

TEST(GradientCatalogue, WritesTheDocumentedLayout) {
  CGradientColor g;
  g.m_name = "BlackWhite";
  g.AddColor(wxColour(0, 0, 0), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(255, 255, 255), 128, 0, 1.0, 0.0);
  loomtest::TempDir dir;
  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("gradients.dat"), {g}, false));
  EXPECT_EQ(loomtest::ReadText(dir.File("gradients.dat")),
            kDeclaration + "<gradient_styles>\r\n" + "\t<gradient name=\"BlackWhite\" >\r\n" +
                "\t\t<color value=\"#000000\" position=\"0.00\" alpha=\"255\" >\t\t</color>\r\n" +
                "\t\t<color value=\"#FFFFFF\" position=\"1.00\" alpha=\"128\" >\t\t</color>\r\n" +
                "\t</gradient>\r\n" + "</gradient_styles>\r\n");

  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("gradients-mesh.dat"), {g}, true));
  const std::string mesh = loomtest::ReadText(dir.File("gradients-mesh.dat"));
  EXPECT_NE(
      mesh.find("\t\t<color value=\"#000000\" position=\"0.00\" alpha=\"255\" position-y=\"0.00\" size=\"0\" "
                ">\t\t</color>\r\n"),
      std::string::npos)
      << mesh;

  // An empty catalogue: start and end tag on one line.
  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("empty.dat"), {}, false));
  EXPECT_EQ(loomtest::ReadText(dir.File("empty.dat")),
            kDeclaration + "<gradient_styles></gradient_styles>\r\n");
  EXPECT_EQ(loomtest::ReadBytes(dir.File("empty.dat")), loomtest::ReadBytes(Fixture("empty.dat")));
}

TEST(GradientCatalogue, FixturesReadAndWriteBackByteForByte) {
  struct Case {
    const char* file;
    bool mesh;
    size_t gradients;
  } cases[] = {{"plain.dat", false, 5}, {"mesh.dat", true, 3}, {"empty.dat", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    bool clean = false;
    const std::vector<CGradientColor> list = Read(Fixture(c.file), c.mesh, &clean);
    EXPECT_TRUE(clean);
    ASSERT_EQ(list.size(), c.gradients);
    for (const CGradientColor& g : list) EXPECT_EQ(g.m_mesh, c.mesh);
    loomtest::TempDir dir;
    ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("out.dat"), list, c.mesh));
    EXPECT_EQ(loomtest::ReadBytes(dir.File("out.dat")), loomtest::ReadBytes(Fixture(c.file)));
    EXPECT_EQ(Describe(Read(dir.File("out.dat"), c.mesh)), Describe(list));
  }
}

TEST(GradientCatalogue, FixtureValues) {
  const std::vector<CGradientColor> plain = Read(Fixture("plain.dat"), false);
  ASSERT_EQ(plain.size(), 5u);
  EXPECT_EQ(plain[1].m_name, "Salt & Pepper's \"best\" <3>");
  EXPECT_EQ(plain[2].m_name, "Empty");
  EXPECT_EQ(plain[2].m_count, 0);  // a gradient without stops stays one
  EXPECT_EQ(plain[3].m_name, wxString::FromUTF8("Größe – Ünïcode 😀"));
  EXPECT_EQ(plain[4].m_name, "");
  EXPECT_EQ(Describe({plain[0], plain[1]}),
            "[BlackWhite] mesh=0 n=2\n"
            "  0,0,0,255 p=0 y=0 s=0\n"
            "  255,255,255,128 p=1 y=0 s=0\n"
            "[Salt & Pepper's \"best\" <3>] mesh=0 n=4\n"
            "  10,11,12,0 p=0 y=0 s=0\n"
            "  255,128,0,255 p=0.33000000000000002 y=0 s=0\n"
            "  18,52,86,17 p=0.67000000000000004 y=0 s=0\n"
            "  171,205,239,255 p=1 y=0 s=0\n");
  const std::vector<CGradientColor> mesh = Read(Fixture("mesh.dat"), true);
  ASSERT_EQ(mesh.size(), 3u);
  EXPECT_EQ(Describe({mesh[0]}),
            "[Dreamy Nebula] mesh=1 n=4\n"
            "  30,41,59,255 p=0 y=0 s=0\n"
            "  219,39,119,178 p=0.80000000000000004 y=0.29999999999999999 s=50\n"
            "  79,70,229,204 p=0.22 y=0.65000000000000002 s=47\n"
            "  147,51,234,204 p=0.67000000000000004 y=0.82999999999999996 s=50\n");
  // The mesh form of the file's first record matches the built-in default's.
  EXPECT_EQ(mesh[0].GetMeshCss(), DefaultCatalogueGradient(true).GetMeshCss());
}

TEST(GradientCatalogue, PositionsKeepTwoDecimalsWhateverTheLocale) {
  CGradientColor g;
  g.m_name = "Thirds";
  g.AddColor(wxColour(255, 0, 0), 255, 5, 0.0, 1.0 / 3.0);
  g.AddColor(wxColour(0, 255, 0), 255, 0, 0.333, 0.005);
  g.AddColor(wxColour(0, 0, 255), 255, 0, 2.0 / 3.0, 0.125);
  loomtest::TempDir dir;
  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("first.dat"), {g}, true));
  const std::string first = loomtest::ReadText(dir.File("first.dat"));
  EXPECT_NE(first.find("position=\"0.33\" alpha=\"255\" position-y=\"0.01\""), std::string::npos) << first;
  EXPECT_NE(first.find("position=\"0.67\" alpha=\"255\" position-y=\"0.12\""), std::string::npos) << first;
  const std::vector<CGradientColor> back = Read(dir.File("first.dat"), true);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_DOUBLE_EQ(back[0].m_positions[1], 0.33);
  EXPECT_DOUBLE_EQ(back[0].m_positionsY[0], 0.33);

  GermanLocale german;
  ASSERT_TRUE(german.IsOk()) << "locale de_DE.UTF-8 is needed (scripts/install-deps sets it up)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%0.2f", 0.5);
  ASSERT_STREQ(probe, "0,50");
  // A second save writes the same text, under a decimal-comma locale too.
  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("second.dat"), back, true));
  EXPECT_EQ(loomtest::ReadText(dir.File("second.dat")), first);
  EXPECT_EQ(Describe(Read(dir.File("second.dat"), true)), Describe(back));
  // And the fixtures still read the same and write back unchanged.
  const std::vector<CGradientColor> plain = Read(Fixture("plain.dat"), false);
  ASSERT_TRUE(WriteGradientCatalogueFile(dir.File("plain.dat"), plain, false));
  EXPECT_EQ(loomtest::ReadBytes(dir.File("plain.dat")), loomtest::ReadBytes(Fixture("plain.dat")));
}

TEST(GradientCatalogue, ReadingRulesOfOddFiles) {
  bool clean = true;
  wxString why;
  const std::vector<CGradientColor> list = Read(Fixture("quirks_plain.dat"), false, &clean, &why);
  // Only direct children named "gradient": the nested one is not read.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].m_name, "Rock & Roll");  // an unescaped ampersand reads as written
  EXPECT_EQ(Describe({list[0]}),
            "[Rock & Roll] mesh=0 n=6\n"
            "  255,0,0,255 p=0 y=0 s=0\n"        // plain: position-y and size are not read
            "  0,255,0,255 p=0.5 y=0 s=0\n"      // no alpha: opaque; decimal comma read
            "  0,0,255,255 p=1 y=0 s=0\n"        // empty alpha: opaque; leading number " +1e0"
            "  255,255,255,0 p=0 y=0 s=0\n"      // no numbers: 0
            "  0,0,0,255 p=0.25 y=0 s=0\n"       // unreadable colour: black; alpha held to 255
            "  128,128,128,77 p=-2 y=0 s=0\n");  // leading integer of "  77px"
  // The second gradient had 20 stops: the first 16 are kept.
  EXPECT_EQ(list[1].m_name, "");
  ASSERT_EQ(list[1].m_count, CGradientColor::kMaxStops);
  EXPECT_EQ(list[1].m_colors[15], wxColour(15, 15, 15));
  EXPECT_DOUBLE_EQ(list[1].m_positions[15], 0.15);
  EXPECT_FALSE(clean);
  EXPECT_TRUE(why.Contains("left out")) << why;

  // A mesh file without the mesh attributes: second coordinate and size 0.
  const std::vector<CGradientColor> flat = Read(Fixture("mesh_without_mesh_attributes.dat"), true, &clean);
  EXPECT_TRUE(clean);
  EXPECT_EQ(Describe(flat),
            "[Flat] mesh=1 n=2\n"
            "  30,41,59,255 p=0 y=0 s=0\n"
            "  219,39,119,178 p=0.80000000000000004 y=0 s=0\n");
  // The plain fixture read as a mesh file and the mesh one as a plain file.
  const std::vector<CGradientColor> meshAsPlain = Read(Fixture("mesh.dat"), false);
  ASSERT_EQ(meshAsPlain.size(), 3u);
  EXPECT_DOUBLE_EQ(meshAsPlain[0].m_positionsY[1], 0.0);
  EXPECT_EQ(meshAsPlain[0].m_sizes[1], 0);
}

TEST(GradientCatalogue, DamagedFilesFailCleanlyAndKeepWhatTheyHold) {
  struct Case {
    const char* file;
    size_t gradients;  // read all the same
  } cases[] = {{"cut_inside_stop.dat", 2}, {"cut_after_gradient.dat", 1}, {"not_xml.dat", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (bool mesh : {false, true}) {
      bool clean = true;
      wxString why;
      const std::vector<CGradientColor> list = Read(Fixture(c.file), mesh, &clean, &why);
      EXPECT_FALSE(clean);
      EXPECT_TRUE(why.Contains("damaged")) << why;
      ASSERT_EQ(list.size(), c.gradients);
      if (c.gradients > 0) {
        EXPECT_EQ(list[0].m_name, "Kept");
        EXPECT_EQ(list[0].m_count, 2);
      }
      for (const CGradientColor& g : list) {
        EXPECT_LE(g.m_count, CGradientColor::kMaxStops);
        (void)g.GetCss(0);
      }
    }
  }
  // A missing file: false, nothing read.
  bool clean = true;
  wxString why;
  EXPECT_TRUE(Read(Fixture("no_such_file.dat"), false, &clean, &why).empty());
  EXPECT_FALSE(clean);
  EXPECT_TRUE(why.Contains("does not exist")) << why;
}

TEST(GradientCatalogue, WrittenFilesAreWellFormedXmlWithTheNames) {
  LOOM_REQUIRE_TOOL("python3");
  CGradientColor g;
  g.m_name = "A&B \"q\" <x> &amp; &#38; 'apos' \t tab";
  g.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
  CGradientColor second;
  second.m_name = wxString::FromUTF8("Größe 😀");
  loomtest::TempDir dir;
  const wxString path = dir.File("names.dat");
  ASSERT_TRUE(WriteGradientCatalogueFile(path, {g, second}, false));
  // An independent XML parser reads the names back exactly.
  std::string out;
  const std::string script =
      "import sys, xml.etree.ElementTree as E\n"
      "r = E.parse(sys.argv[1]).getroot()\n"
      "sys.stdout.buffer.write('\\n'.join([r.tag] + [g.get('name') for g in r]).encode('utf-8'))\n";
  loomtest::WriteText(dir.File("read.py"), script);
  ASSERT_EQ(loomtest::RunCommand(
                "python3 '" + dir.File("read.py").utf8_string() + "' '" + path.utf8_string() + "'", &out),
            0);
  EXPECT_EQ(wxString::FromUTF8(out), "gradient_styles\n" + g.m_name + "\n" + second.m_name);
  // And so does our own reader.
  const std::vector<CGradientColor> back = Read(path, false);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].m_name, g.m_name);
  EXPECT_EQ(back[1].m_name, second.m_name);
}

// More gradients than kMaxCatalogueGradients: the first ones are read, the
// rest are left out with a reason.
TEST(GradientCatalogue, GradientCountIsBounded) {
  std::string text = "<gradient_styles>";
  for (size_t i = 0; i < kMaxCatalogueGradients + 5; ++i)
    text += "<gradient name=\"g" + std::to_string(i) + "\"><color value=\"#102030\"/></gradient>";
  text += "</gradient_styles>";
  loomtest::TempDir dir;
  const wxString path = dir.File("many.dat");
  ASSERT_TRUE(loomtest::WriteText(path, text));
  bool clean = true;
  wxString why;
  const std::vector<CGradientColor> list = Read(path, false, &clean, &why);
  ASSERT_EQ(list.size(), kMaxCatalogueGradients);
  EXPECT_EQ(list.back().m_name, wxString::Format("g%zu", kMaxCatalogueGradients - 1));
  EXPECT_FALSE(clean);
  EXPECT_TRUE(why.Contains("5 gradients beyond 10000 were left out")) << why;
}

// Names whose references (or raw characters) are characters XML cannot hold
// read with a space in their place, so the catalogue saves as well-formed
// XML and reads back the same; TAB, CR and LF are kept.
TEST(GradientCatalogue, NamesWithUnstorableCharactersStayWritable) {
  struct Case {
    const char* written;  // the name attribute as the file holds it
    const wchar_t* read;
  } cases[] = {
      {"A&#1;B", L"A B"},
      {"&#xFFFE;x&#xffff;", L" x "},
      {"&#x1F;&#27;", L"  "},
      {"s&#xD800;&#xDFFF;", L"s  "},
      {"n&#0;&#x110000;", L"n&#0; "},  // "&#0;" is no reference: it reads as text
      {"raw\x02\x7f", L"raw \x7f"},
      {"keep&#9;tab&#10;", L"keep\ttab\n"},
      {"fine &#233; &amp;", L"fine \u00e9 &"},
  };
  for (bool mesh : {false, true}) {
    SCOPED_TRACE(mesh);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gradient_styles>";
    for (const Case& c : cases)
      text += std::string("<gradient name=\"") + c.written +
              "\"><color value=\"#FF0000\" position=\"0.5\"/></gradient>";
    text += "</gradient_styles>";
    loomtest::TempDir dir;
    const wxString path = dir.File("names.dat");
    ASSERT_TRUE(loomtest::WriteText(path, text));
    bool clean = false;
    wxString why;
    const std::vector<CGradientColor> list = Read(path, mesh, &clean, &why);
    EXPECT_TRUE(clean) << why;
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].m_name, cases[i].read) << cases[i].written;

    const wxString saved = dir.File("saved.dat");
    ASSERT_TRUE(WriteGradientCatalogueFile(saved, list, mesh, &why)) << why;
    if (loomtest::HaveTool("xmllint")) {
      std::string lint;
      EXPECT_EQ(loomtest::RunCommand("xmllint --noout '" + saved.utf8_string() + "' 2>&1", &lint), 0) << lint;
    }
    const std::vector<CGradientColor> back = Read(saved, mesh, &clean, &why);
    EXPECT_TRUE(clean) << why;
    EXPECT_EQ(Describe(back), Describe(list));
  }
  LOOM_REQUIRE_TOOL("xmllint");
}

class GradientLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UtilHooks().appServices = &m_app;
    m_app.SetAppFolder(m_appDir.Path());
    m_app.SetUserFolder(m_userDir.Path());
  }
  void TearDown() override { UtilHooks().appServices = nullptr; }
  void Put(const loomtest::TempDir& dir, const char* name, const char* fixture) {
    ASSERT_TRUE(loomtest::WriteBytes(dir.File(name), loomtest::ReadBytes(Fixture(fixture))));
  }
  loomtest::TempDir m_appDir, m_userDir;
  CLoomAppServices m_app;
};

TEST_F(GradientLoadTest, UserCopyFirstThenShippedThenDefault) {
  // Nothing anywhere: the default record of each kind.
  EXPECT_FALSE(m_app.LoadGradients(m_app.Gradients(), false));
  EXPECT_FALSE(m_app.LoadGradients(m_app.MeshGradients(), true));
  EXPECT_EQ(Describe(m_app.Gradients()),
            "[BlackWhite] mesh=0 n=2\n  0,0,0,255 p=0 y=0 s=0\n  255,255,255,255 p=1 y=0 s=0\n");
  EXPECT_EQ(Describe(m_app.MeshGradients()),
            "[Dreamy Nebula] mesh=1 n=4\n"
            "  30,41,59,255 p=0 y=0 s=0\n"
            "  219,39,119,178 p=0.80000001192092896 y=0.30000001192092896 s=50\n"
            "  79,70,229,204 p=0.2199999988079071 y=0.64999997615814209 s=47\n"
            "  147,51,234,204 p=0.67000001668930054 y=0.82999998331069946 s=50\n");

  // The shipped copies when the user has none.
  Put(m_appDir, "gradients.dat", "plain.dat");
  Put(m_appDir, "gradients-mesh.dat", "mesh.dat");
  EXPECT_TRUE(m_app.LoadGradients(m_app.Gradients(), false));
  EXPECT_TRUE(m_app.LoadGradients(m_app.MeshGradients(), true));
  EXPECT_EQ(m_app.Gradients().size(), 5u);
  ASSERT_EQ(m_app.MeshGradients().size(), 3u);
  EXPECT_TRUE(m_app.MeshGradients()[2].m_mesh);
  // The mesh flag comes from the file the record was read from.
  EXPECT_TRUE(m_app.FindGradient("Lone base [mesh]")->m_mesh);

  // A user copy wins, even a damaged one, and the shipped copy stays unused.
  Put(m_userDir, "gradients.dat", "cut_after_gradient.dat");
  wxString why;
  EXPECT_FALSE(m_app.LoadGradients(m_app.Gradients(), false, &why));
  EXPECT_TRUE(why.Contains("damaged")) << why;
  ASSERT_EQ(m_app.Gradients().size(), 1u);
  EXPECT_EQ(m_app.Gradients()[0].m_name, "Kept");

  // A user copy without any gradient gives the default, not the shipped list.
  Put(m_userDir, "gradients.dat", "no_gradient.dat");
  EXPECT_TRUE(m_app.LoadGradients(m_app.Gradients(), false));
  ASSERT_EQ(m_app.Gradients().size(), 1u);
  EXPECT_EQ(m_app.Gradients()[0].m_name, "BlackWhite");
  Put(m_userDir, "gradients.dat", "empty.dat");
  EXPECT_TRUE(m_app.LoadGradients(m_app.Gradients(), false));
  ASSERT_EQ(m_app.Gradients().size(), 1u);
  EXPECT_EQ(m_app.Gradients()[0].m_name, "BlackWhite");
}

TEST_F(GradientLoadTest, SaveGoesToTheUserFolderOnly) {
  Put(m_appDir, "gradients-mesh.dat", "mesh.dat");
  ASSERT_TRUE(m_app.LoadGradients(m_app.MeshGradients(), true));
  m_app.MeshGradients().pop_back();
  ASSERT_TRUE(SaveUserGradientCatalogue(m_app.MeshGradients(), true));
  EXPECT_EQ(loomtest::ReadBytes(m_appDir.File("gradients-mesh.dat")),
            loomtest::ReadBytes(Fixture("mesh.dat")));
  ASSERT_TRUE(m_app.LoadGradients(m_app.MeshGradients(), true));
  EXPECT_EQ(m_app.MeshGradients().size(), 2u);
  EXPECT_FALSE(wxFileName::FileExists(m_userDir.File("gradients.dat")));

  // A folder that cannot take the file: false with a reason.
  m_app.SetUserFolder(m_userDir.File("missing/deeper"));
  wxString why;
  EXPECT_FALSE(SaveUserGradientCatalogue(m_app.MeshGradients(), true, &why));
  EXPECT_TRUE(why.Contains("could not be written")) << why;
}
