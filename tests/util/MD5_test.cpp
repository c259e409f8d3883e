#include "util/MD5.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kEmptyMd5 = "d41d8cd98f00b204e9800998ecf8427e";

std::string Quoted(const wxString& path) { return "'" + path.ToStdString() + "'"; }

// The oracle: md5sum over the same bytes written to a file.
std::string Md5sumOf(const std::vector<unsigned char>& bytes) {
  loomtest::TempDir dir;
  const wxString path = dir.File("bytes");
  if (!loomtest::WriteBytes(path, bytes)) return "write failed";
  std::string output;
  if (loomtest::RunCommand("md5sum " + Quoted(path), &output) != 0) return "md5sum failed";
  return output.substr(0, 32);
}

std::vector<unsigned char> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<unsigned char> Pattern(size_t length) {
  std::vector<unsigned char> bytes(length);
  unsigned state = 12345;
  for (auto& b : bytes) {
    state = state * 1103515245u + 12345u;
    b = static_cast<unsigned char>(state >> 16);
  }
  return bytes;
}

void ExpectWellFormed(const wxString& digest) {
  EXPECT_EQ(digest.length(), 32u) << digest;
  for (wxUniChar c : digest) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << digest;
}

class Md5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    LOOM_REQUIRE_TOOL("md5sum");
  }
};

// Texts around the padding boundaries (55 bytes still fit the length in the
// last block, 56 need another block), in ASCII and in multi-byte UTF-8.
TEST_F(Md5Test, TextDigestsMatchMd5sum) {
  std::vector<std::string> texts = {
      "",
      "a",
      "abc",
      "The quick brown fox jumps over the lazy dog",
      "\xC3\xA9",                                   // U+00E9: the two bytes C3 A9
      "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80",  // three- and four-byte sequences
      std::string("nul\0inside", 10),
  };
  for (size_t length : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
    texts.push_back(std::string(length, 'x'));
  }
  // 56 bytes made of two-byte characters: the boundary counts bytes, not characters.
  std::string accents;
  for (int i = 0; i < 28; ++i) accents += "\xC3\xA9";
  texts.push_back(accents);

  for (const std::string& text : texts) {
    const wxString wide = wxString::FromUTF8(text.data(), text.size());
    ASSERT_EQ(wide.utf8_str().length(), text.size()) << "fixture is not valid UTF-8";
    const wxString digest = wxMD5::GetDigest(wide);
    ExpectWellFormed(digest);
    EXPECT_EQ(digest.ToStdString(), Md5sumOf(BytesOf(text))) << text.size() << " bytes";
  }
}

int g_asserts = 0;
void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++g_asserts; }

TEST_F(Md5Test, UnconvertibleTextDigestsNoBytes) {
  wxString beyond = "abc";
  beyond += wxUniChar(0x110000);  // beyond Unicode: no UTF-8 form
  g_asserts = 0;
  const wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
  EXPECT_EQ(wxMD5::GetDigest(beyond), kEmptyMd5);
  wxSetAssertHandler(previous);
  EXPECT_EQ(g_asserts, 0) << "the converter was asked to encode it";
  EXPECT_EQ(wxMD5::GetDigest(wxString()), kEmptyMd5);

  // The framework's converter writes a lone surrogate as its three-byte form.
  wxString lone;
  lone += wxUniChar(0xD800);
  EXPECT_EQ(wxMD5::GetDigest(lone).ToStdString(), Md5sumOf({0xED, 0xA0, 0x80}));
}

// Feeding the bytes in pieces of awkward sizes must give the same digest as
// one piece: the block buffer carries the rest across calls.
TEST_F(Md5Test, PiecewiseUpdatesMatchMd5sum) {
  const std::vector<unsigned char> bytes = Pattern(4099);
  const std::string expected = Md5sumOf(bytes);
  for (size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 127u, 1024u, 4099u}) {
    MD5Context context;
    MD5Init(&context);
    for (size_t offset = 0; offset < bytes.size(); offset += piece) {
      MD5Update(&context, bytes.data() + offset, std::min(piece, bytes.size() - offset));
    }
    char hex[33];
    EXPECT_EQ(MD5ToHex(&context, hex), hex);
    EXPECT_EQ(std::string(hex), expected) << "pieces of " << piece;
  }
}

TEST_F(Md5Test, HexWithoutBufferAllocates) {
  MD5Context context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const unsigned char*>("abc"), 3);
  char* hex = MD5ToHex(&context);
  ASSERT_NE(hex, nullptr);
  EXPECT_STREQ(hex, "900150983cd24fb0d6963f7d28e17f72");
  std::free(hex);
}

TEST_F(Md5Test, StreamDigests) {
  for (size_t length : {0u, 1u, 1023u, 1024u, 1025u, 2048u, 5000u}) {
    const std::vector<unsigned char> bytes = Pattern(length);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    EXPECT_EQ(wxMD5::GetStreamDigest(stream).ToStdString(), Md5sumOf(bytes)) << length << " bytes";
  }
}

// A stream that delivers some bytes and then fails with a read error.
class FailingStream : public wxInputStream {
 public:
  explicit FailingStream(size_t goodBytes) : m_left(goodBytes) {}

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    if (m_left == 0) {
      m_lasterror = wxSTREAM_READ_ERROR;
      return 0;
    }
    const size_t n = std::min(size, m_left);
    std::fill_n(static_cast<unsigned char*>(buffer), n, 'x');
    m_left -= n;
    return n;
  }

 private:
  size_t m_left;
};

TEST_F(Md5Test, FailedStreamsGiveNoDigest) {
  FailingStream failing(3000);
  EXPECT_EQ(wxMD5::GetStreamDigest(failing), "");

  FailingStream failsAtOnce(0);
  EXPECT_EQ(wxMD5::GetStreamDigest(failsAtOnce), "");

  // A stream that is already in error is not read.
  FailingStream broken(10);
  char byte;
  broken.Read(&byte, 1);
  broken.Read(&byte, 100);  // runs into the error
  ASSERT_FALSE(broken.IsOk());
  EXPECT_EQ(wxMD5::GetStreamDigest(broken), "");
}

TEST_F(Md5Test, FileDigests) {
  const wxString fixture = loomtest::DataPath("text/mixed_bytes.bin");
  const std::vector<unsigned char> bytes = loomtest::ReadBytes(fixture);
  ASSERT_EQ(bytes.size(), 2500u);
  EXPECT_EQ(wxMD5::GetFileDigest(fixture).ToStdString(), Md5sumOf(bytes));

  loomtest::TempDir dir;
  ASSERT_TRUE(loomtest::WriteBytes(dir.File("empty"), {}));
  EXPECT_EQ(wxMD5::GetFileDigest(dir.File("empty")), kEmptyMd5);

  // Missing files and folders give no digest rather than a wrong one.
  EXPECT_EQ(wxMD5::GetFileDigest(dir.File("missing")), "");
  EXPECT_EQ(wxMD5::GetFileDigest(dir.Path()), "");
}

}  // namespace
