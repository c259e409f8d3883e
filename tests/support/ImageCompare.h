#pragma once
// Pictures in tests: compare two images pixel by pixel, writing got, want and a
// diff picture on failure (under $TMPDIR/loomwright-test-images/<test>/), and
// build or paint small images to compare.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace loomtest {

inline wxString DiffFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  wxString folder =
      wxFileName::GetTempDir() + "/loomwright-test-images/" + info->test_suite_name() + "." + info->name();
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder;
}

// Compares RGB (and alpha when `alpha` is set) within a tolerance per channel.
inline ::testing::AssertionResult SameImage(const wxImage& got, const wxImage& want, const wxString& label,
                                     int tolerance = 0, bool alpha = false) {
  if (!got.IsOk() || !want.IsOk()) return ::testing::AssertionFailure() << label << ": invalid image";
  if (got.GetSize() != want.GetSize())
    return ::testing::AssertionFailure() << label << ": size " << got.GetWidth() << "x" << got.GetHeight()
                                         << " wanted " << want.GetWidth() << "x" << want.GetHeight();
  const int w = got.GetWidth(), h = got.GetHeight();
  wxImage diff(w, h);
  int bad = 0;
  wxString first;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int d = std::max({std::abs(got.GetRed(x, y) - want.GetRed(x, y)),
                        std::abs(got.GetGreen(x, y) - want.GetGreen(x, y)),
                        std::abs(got.GetBlue(x, y) - want.GetBlue(x, y))});
      if (alpha) {
        const int ga = got.HasAlpha() ? got.GetAlpha(x, y) : 255;
        const int wa = want.HasAlpha() ? want.GetAlpha(x, y) : 255;
        d = std::max(d, std::abs(ga - wa));
      }
      if (d > tolerance) {
        if (bad++ == 0)
          first = wxString::Format("first at (%d, %d): got %d,%d,%d wanted %d,%d,%d", x, y, got.GetRed(x, y),
                                   got.GetGreen(x, y), got.GetBlue(x, y), want.GetRed(x, y),
                                   want.GetGreen(x, y), want.GetBlue(x, y));
        diff.SetRGB(x, y, 255, 0, 0);
      } else {
        const unsigned char g = static_cast<unsigned char>(
            160 + (want.GetRed(x, y) + want.GetGreen(x, y) + want.GetBlue(x, y)) / 3 / 4);
        diff.SetRGB(x, y, g, g, g);
      }
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  const wxString folder = DiffFolder();
  const wxString safe = wxString(label).Lower();
  wxString name;
  for (wxUniChar c : safe) name += wxIsalnum(c) ? c : wxUniChar('_');
  got.SaveFile(folder + "/" + name + "-got.png", wxBITMAP_TYPE_PNG);
  want.SaveFile(folder + "/" + name + "-want.png", wxBITMAP_TYPE_PNG);
  diff.SaveFile(folder + "/" + name + "-diff.png", wxBITMAP_TYPE_PNG);
  return ::testing::AssertionFailure() << label << ": " << bad << " pixels differ, " << first
                                       << "\n  diff picture: " << folder << "/" << name << "-diff.png";
}

inline wxImage Solid(int w, int h, const wxColour& c) {
  wxImage img(w, h);
  img.SetRGB(wxRect(0, 0, w, h), c.Red(), c.Green(), c.Blue());
  return img;
}

// Paints into a fresh 24-bit bitmap cleared to the background and reads it back.
inline wxImage Render(int w, int h, const wxColour& background, const std::function<void(wxDC&)>& paint) {
  wxBitmap target(w, h, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    paint(dc);
    dc.SelectObject(wxNullBitmap);
  }
  return target.ConvertToImage();
}

}  // namespace loomtest
