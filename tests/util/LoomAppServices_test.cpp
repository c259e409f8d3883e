#include "util/LoomAppServices.h"

#include <gtest/gtest.h>

TEST(AppServices, ScaleFontSizeRoundsHalfAwayFromZero) {
  CLoomAppServices app;
  EXPECT_EQ(app.ScaleFontSize(12), 12);
  app.SetScreenDpi(120);
  EXPECT_EQ(app.ScaleFontSize(10), 8);   // 10 * 96 / 120 = 8
  EXPECT_EQ(app.ScaleFontSize(5), 4);    // 4.0
  app.SetScreenDpi(128);
  EXPECT_EQ(app.ScaleFontSize(2), 2);    // 1.5 -> 2
  EXPECT_EQ(app.ScaleFontSize(-2), -2);  // -1.5 -> -2
}

TEST(AppServices, TargetFolderPrefersOwnerFolderThenFileTypes) {
  CLoomAppServices app;
  EXPECT_EQ(app.GetTargetFolder("/home/u/pics/photo.JPG"), "images");
  EXPECT_EQ(app.GetTargetFolder("https://example.com/lib/app.js?v=2"), "js");
  EXPECT_EQ(app.GetTargetFolder("notes.txt"), "");
  EXPECT_EQ(app.GetTargetFolder("noextension"), "");
  EXPECT_EQ(app.GetTargetFolder("photo.png", "assets/gallery"), "assets/gallery");
}

TEST(AppServices, FindGradientFallsBackToFirstAndPrefersMesh) {
  CLoomAppServices app;
  EXPECT_EQ(app.FindGradient("anything"), nullptr);
  CGradientColor a, b, m;
  a.m_name = "Sunset";
  b.m_name = "Ocean";
  m.m_name = "Ocean";
  m.m_mesh = true;
  app.Gradients() = {a, b};
  app.MeshGradients() = {m};
  EXPECT_EQ(app.FindGradient("Ocean")->m_mesh, false);
  EXPECT_EQ(app.FindGradient("Ocean [mesh]")->m_mesh, true);
  EXPECT_EQ(app.FindGradient("Unknown")->m_name, "Sunset");
  EXPECT_EQ(app.FindGradient("Sunset [mesh]")->m_name, "Sunset");
}

TEST(AppServices, TargetFolderTriesTheFileTypesInListOrder) {
  auto list = [](std::initializer_list<const char*> entries) {
    wxArrayString result;
    for (const char* entry : entries) result.Add(entry);
    return result;
  };
  struct Case {
    wxArrayString types;
    const char* file;
    const char* folder;
  } cases[] = {
      {list({"*.min.js|scripts", "js|js"}), "/lib/app.min.js", "scripts"},
      {list({"*.min.js|scripts", "js|js"}), "/lib/app.js", "js"},
      {list({"js|js", "*.min.js|scripts"}), "/lib/app.min.js", "js"},
      {list({"JPG|Pictures"}), "photo.jpg", "pictures"},
      {list({"photo-??.png|shots"}), "photo-01.png", "shots"},
      {list({"photo-??.png|shots"}), "photo-001.png", ""},
      {list({"*.min.js|scripts"}), "App.MIN.JS", ""},
      {list({"*.txt|texts"}), ".hidden.txt", ""},
      {list({"a\\|b.txt|odd", "txt"}), "a|b.txt", "odd"},
      {list({"txt"}), "notes.txt", ""},
  };
  for (const Case& c : cases) {
    CLoomAppServices app;
    app.SetFileTypeList(c.types);
    EXPECT_EQ(app.GetTargetFolder(c.file), c.folder) << c.file;
  }
  CLoomAppServices app;
  EXPECT_EQ(app.GetFileTypes(), CLoomAppServices::DefaultFileTypes());
}

TEST(AppServices, FindGradientIgnoresCaseAndMarksMeshGradients) {
  CLoomAppServices app;
  CGradientColor a, b, m;
  a.m_name = "Sunset";
  b.m_name = "Ocean";
  m.m_name = "Aurora";
  app.Gradients() = {a, b};
  app.MeshGradients() = {m};
  EXPECT_EQ(app.FindGradient("OCEAN")->m_name, "Ocean");
  const CGradientColor* mesh = app.FindGradient("aurora [mesh]");
  ASSERT_EQ(mesh, &app.MeshGradients()[0]);
  EXPECT_TRUE(app.MeshGradients()[0].m_mesh) << "the catalogue's record keeps the mark";
  EXPECT_EQ(app.FindGradient("Aurora")->m_name, "Sunset")
      << "without the suffix only the gradient list counts";
}
