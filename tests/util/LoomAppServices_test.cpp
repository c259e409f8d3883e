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
