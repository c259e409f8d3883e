// The bitmap loaders refuse a picture whose header asks for more pixels than
// may be decoded, from a file and from memory: a complete, valid PNG of
// 10001 x 10000 one-bit pixels (12 KB that decode to 300 MB) and a 20000 x
// 20000 one holding a few rows. An ordinary picture still loads.
#include "support/TestHelpers.h"
#include "util/gui/Bitmaps.h"
#include "util/gui/LoomSimpleImage.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

TEST(HugePictures, LoadersRefuseThemUndecoded) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  loomtest::TempDir dir;
  wxImage small(6, 4);
  ASSERT_TRUE(small.SaveFile(dir.File("small.png"), wxBITMAP_TYPE_PNG));
  const wxString huge = loomtest::DataPath("imaging/huge_20000x20000.png");
  const wxString complete = loomtest::DataPath("imaging/complete_10001x10000.png");

  struct {
    wxString path;
    bool loads;
  } cases[] = {{huge, false}, {complete, false}, {dir.File("small.png"), true}};
  for (const auto& c : cases) {
    wxBitmap bitmap;
    EXPECT_EQ(LoadBitmapFile(bitmap, c.path), c.loads) << c.path;
    CLoomSimpleImage simple;
    EXPECT_EQ(simple.LoadFile(c.path), c.loads) << c.path;
    const std::vector<unsigned char> bytes = loomtest::ReadBytes(c.path);
    ASSERT_FALSE(bytes.empty()) << c.path;
    EXPECT_EQ(BitmapFromMemory(bytes.data(), bytes.size()).IsOk(), c.loads) << c.path;
  }
}
