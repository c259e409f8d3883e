#include "imaging/TTF2SVG.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/log.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// --- a small sfnt writer for fixtures -------------------------------------------

struct NameRecord {
  uint16_t platform;
  uint16_t encoding;
  uint16_t language;
  uint16_t nameId;
  std::string bytes;
};

std::string U16(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back('\0');
    out.push_back(c);
  }
  return out;
}

NameRecord Mac(uint16_t id, const std::string& text) { return {1, 0, 0, id, text}; }
NameRecord Win(uint16_t id, const std::string& text) { return {3, 1, 0x409, id, U16(text)}; }
NameRecord Uni(uint16_t id, const std::string& text) { return {0, 3, 0, id, U16(text)}; }

void Put16(std::vector<unsigned char>& b, uint32_t v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}
void Put32(std::vector<unsigned char>& b, uint32_t v) {
  Put16(b, v >> 16);
  Put16(b, v & 0xFFFF);
}

struct FontSpec {
  std::string version = std::string("\0\1\0\0", 4);
  std::vector<std::string> tags = {"cmap", "head", "name", "post"};
  std::vector<NameRecord> names;
};

// Offset table, table directory, one 4-byte body per other table, and the
// naming table last, its string storage at its very end.
std::vector<unsigned char> BuildFont(const FontSpec& spec) {
  std::vector<unsigned char> b(spec.version.begin(), spec.version.end());
  const uint32_t count = static_cast<uint32_t>(spec.tags.size());
  Put16(b, count);
  Put16(b, 16);
  Put16(b, 0);
  Put16(b, 0);
  uint32_t offset = 12 + 16 * count;
  const uint32_t nameOffset = offset + 4 * (count - 1);
  for (const std::string& tag : spec.tags) {
    b.insert(b.end(), tag.begin(), tag.end());
    Put32(b, 0);
    if (tag == "name") {
      Put32(b, nameOffset);
      Put32(b, 0);
    } else {
      Put32(b, offset);
      Put32(b, 4);
      offset += 4;
    }
  }
  b.resize(nameOffset, 0);
  Put16(b, 0);
  Put16(b, static_cast<uint32_t>(spec.names.size()));
  Put16(b, static_cast<uint32_t>(6 + 12 * spec.names.size()));
  std::string storage;
  for (const NameRecord& r : spec.names) {
    Put16(b, r.platform);
    Put16(b, r.encoding);
    Put16(b, r.language);
    Put16(b, r.nameId);
    Put16(b, static_cast<uint32_t>(r.bytes.size()));
    Put16(b, static_cast<uint32_t>(storage.size()));
    storage += r.bytes;
  }
  b.insert(b.end(), storage.begin(), storage.end());
  return b;
}

wxString NameOf(const loomtest::TempDir& dir, const std::vector<unsigned char>& bytes) {
  const wxString path = dir.File("font.ttf");
  EXPECT_TRUE(loomtest::WriteBytes(path, bytes));
  CTTF2SVG reader;
  return reader.GetFontName(path);
}

// --- crafted fonts ----------------------------------------------------------------

TEST(TTF2SVG, NameRecordsInFileOrder) {
  struct Case {
    const char* what;
    std::vector<NameRecord> names;
    const char* expected;  // UTF-8
  } cases[] = {
      {"Mac ASCII wins over UTF-16 records before and after it",
       {Uni(4, "Uni Full"), Mac(1, "Fam"), Mac(4, "Mac Full"), Win(4, "Win Full")},
       "Mac Full"},
      {"names only in UTF-16", {Uni(1, "Fam"), Uni(4, "Full"), Win(1, "Fam"), Win(4, "Full")}, ""},
      {"family name when no full name", {Win(4, "Win Full"), Mac(2, "Bold"), Mac(1, "Family")}, "Family"},
      {"family name standing first", {Mac(1, "Family"), Mac(2, "Regular"), Win(4, "Win Full")}, "Family"},
      {"empty full name is passed over",
       {Mac(4, ""), Mac(1, "Family"), Mac(4, "Second Full")},
       "Second Full"},
      {"all full names empty, then the family", {Mac(4, ""), Win(4, "X"), Mac(1, "Family")}, "Family"},
      {"invalid UTF-8 is passed over", {Mac(4, "Caf\xE9"), Mac(1, "Cafe Family")}, "Cafe Family"},
      {"valid UTF-8 is taken", {Mac(4, "Caf\xC3\xA9 Sans")}, "Caf\xC3\xA9 Sans"},
      {"the text ends at its first zero byte", {Mac(4, std::string("Short\0Long", 10))}, "Short"},
      {"other name IDs only", {Mac(2, "Regular"), Mac(6, "PostScript")}, ""},
      {"no records", {}, ""},
  };
  loomtest::TempDir dir;
  for (const Case& c : cases) {
    FontSpec spec;
    spec.names = c.names;
    EXPECT_EQ(NameOf(dir, BuildFont(spec)), wxString::FromUTF8(c.expected)) << c.what;
  }
}

TEST(TTF2SVG, OnlyTrueTypeVersionOneIsRead) {
  loomtest::TempDir dir;
  struct Case {
    std::string version;
    bool read;
  } cases[] = {
      {std::string("\0\1\0\0", 4), true},
      {"OTTO", false},
      {"ttcf", false},
      {"true", false},
      {std::string("\0\2\0\0", 4), false},
      {std::string("\0\1\0\1", 4), false},
  };
  for (const Case& c : cases) {
    FontSpec spec;
    spec.version = c.version;
    spec.names = {Mac(4, "Full")};
    EXPECT_EQ(NameOf(dir, BuildFont(spec)), c.read ? "Full" : "") << c.version;
  }
}

TEST(TTF2SVG, NamingTableAnywhereInTheDirectory) {
  loomtest::TempDir dir;
  const std::vector<std::vector<std::string>> directories = {
      {"name"},
      {"name", "head", "hhea"},
      {"cmap", "head", "name", "post"},
      {"OS/2", "cmap", "glyf", "head", "hhea", "name"},
  };
  for (const auto& tags : directories) {
    FontSpec spec;
    spec.tags = tags;
    spec.names = {Mac(4, "Found")};
    EXPECT_EQ(NameOf(dir, BuildFont(spec)), "Found") << tags.size();
  }
  // The tag comparison is exact.
  FontSpec spec;
  spec.tags = {"head", "NAME"};
  spec.names = {Mac(4, "Found")};
  EXPECT_EQ(NameOf(dir, BuildFont(spec)), "");
}

TEST(TTF2SVG, RepeatedCallsAgree) {
  loomtest::TempDir dir;
  FontSpec spec;
  spec.names = {Mac(4, "Again")};
  const wxString path = dir.File("again.ttf");
  ASSERT_TRUE(loomtest::WriteBytes(path, BuildFont(spec)));
  CTTF2SVG reader;
  EXPECT_EQ(reader.GetFontName(path), "Again");
  EXPECT_EQ(reader.GetFontName(path), "Again");
  // The call leaves no file open: the font can be removed and replaced.
  ASSERT_TRUE(wxRemoveFile(path));
  spec.names = {Mac(4, "Replaced")};
  ASSERT_TRUE(loomtest::WriteBytes(path, BuildFont(spec)));
  EXPECT_EQ(reader.GetFontName(path), "Replaced");
}

TEST(TTF2SVG, MissingFileGivesEmptyNameAndALogEntry) {
  struct Capture : wxLog {
    int entries = 0;
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++entries; }
  } capture;
  wxLog* previous = wxLog::SetActiveTarget(&capture);
  CTTF2SVG reader;
  loomtest::TempDir dir;
  EXPECT_EQ(reader.GetFontName(dir.File("no-such-font.ttf")), "");
  EXPECT_EQ(reader.GetFontName(dir.Path()), "");  // a folder
  wxLog::SetActiveTarget(previous);
  EXPECT_GE(capture.entries, 1);
}

TEST(TTF2SVG, CutFilesNeverGiveAPartName) {
  loomtest::TempDir dir;
  FontSpec spec;
  spec.names = {Mac(4, "Complete Name")};  // its text is the last bytes of the file
  const auto font = BuildFont(spec);
  for (size_t n = 0; n < font.size(); ++n)
    EXPECT_EQ(NameOf(dir, std::vector<unsigned char>(font.begin(), font.begin() + n)), "") << n;
  EXPECT_EQ(NameOf(dir, font), "Complete Name");
}

TEST(TTF2SVG, OffsetsPastTheEnd) {
  loomtest::TempDir dir;
  FontSpec spec;
  spec.names = {Mac(4, "Full"), Mac(1, "Family")};
  auto font = BuildFont(spec);
  const size_t nameTable = 12 + 16 * 4 + 4 * 3;
  const size_t firstRecord = nameTable + 6;

  // A full-name text beyond the end is passed over: the family name remains.
  auto bad = font;
  bad[firstRecord + 10] = 0xFF;
  bad[firstRecord + 11] = 0xF0;
  EXPECT_EQ(NameOf(dir, bad), "Family");

  // A length running past the end likewise.
  bad = font;
  bad[firstRecord + 8] = 0xFF;
  EXPECT_EQ(NameOf(dir, bad), "Family");

  // A record count beyond the records present ends the call.
  bad = font;
  bad[nameTable + 2] = 0xFF;
  bad[nameTable + 3] = 0xFF;
  EXPECT_EQ(NameOf(dir, bad), "Full");  // found before the count runs out
  bad[firstRecord + 7] = 9;             // the full name record no longer is one
  EXPECT_EQ(NameOf(dir, bad), "");

  // The naming table itself beyond the end.
  bad = font;
  const size_t nameDirectoryEntry = 12 + 16 * 2;
  bad[nameDirectoryEntry + 8] = 0x7F;
  EXPECT_EQ(NameOf(dir, bad), "");

  // A table count larger than the directory.
  bad = font;
  bad[4] = 0xFF;
  bad[5] = 0xFF;
  EXPECT_EQ(NameOf(dir, bad), "Full");  // "name" comes before the directory ends
}

// --- installed fonts against fc-scan --------------------------------------------------

TEST(TTF2SVG, DejaVuFontsAgreeWithFcScan) {
  LOOM_REQUIRE_TOOL("fc-scan");
  const wxString folder = "/usr/share/fonts/truetype/dejavu";
  if (!wxFileExists(folder + "/DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, "*.ttf", wxDIR_FILES);
  ASSERT_GE(files.size(), 6u);  // fonts-dejavu-core ships six faces
  CTTF2SVG reader;
  for (const wxString& file : files) {
    std::string expected;
    ASSERT_EQ(
        loomtest::RunCommand("fc-scan --format '%{fullname[0]}' '" + file.ToStdString() + "'", &expected), 0);
    EXPECT_FALSE(expected.empty()) << file;
    EXPECT_EQ(reader.GetFontName(file), wxString::FromUTF8(expected)) << file;
  }
}

}  // namespace
