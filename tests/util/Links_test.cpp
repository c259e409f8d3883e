// Link texts: classification, wrappers, file references, YouTube ids, link
// classes and the link attributes of generated tags.

#include "util/Links.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

const wxString kPopupTail = "','no','no','no','no','no','no','10','10','300','200')";

wxString Popup(const wxString& address) { return "javascript:popupwnd('" + address + kPopupTail; }

}  // namespace

TEST(Links, Classification) {
  EXPECT_TRUE(IsHttpUrl("HTTPS://EXAMPLE.COM/a"));
  EXPECT_TRUE(IsHttpUrl("see http://x"));
  EXPECT_FALSE(IsHttpUrl("ftp://example.com"));
  EXPECT_FALSE(IsHttpUrl("https:/broken"));
  EXPECT_TRUE(IsFileUrl("javascript:popupwnd('file:///a.pdf'"));
  EXPECT_FALSE(IsFileUrl("FILE:///a.pdf"));
}

TEST(Links, MakeFileLink) {
  struct Case {
    wxString link, path, expected;
  };
  const Case cases[] = {
      {Popup("old.html"), "/home/u/a.pdf", Popup("file:///home/u/a.pdf")},
      {"https://example.com", "/home/u/a.pdf", "file:///home/u/a.pdf"},
      {"", "/a b/c.png", "file:///a b/c.png"},
      {"javascript:displaylightbox('pic.jpg',{gallery:'g'})", "/p/q.jpg",
       "javascript:displaylightbox('file:///p/q.jpg',{gallery:'g'})"},
      // No quote after the address: nothing more is kept.
      {"javascript:popupwnd('old.html", "/x.pdf", "javascript:popupwnd('file:///x.pdf"},
      // Text before the wrapper stays.
      {"x " + Popup("a"), "/b", "x " + Popup("file:///b")},
      // An apostrophe of the path is escaped inside the wrapper.
      {Popup("old.html"), "/home/u/O'Brien.pdf", Popup("file:///home/u/O\\'Brien.pdf")},
      // An escaped apostrophe of the old address does not end it.
      {Popup("file:///a/O\\'Brien.pdf"), "/b.pdf", Popup("file:///b.pdf")},
  };
  for (const Case& c : cases) {
    wxString link = c.link;
    MakeFileLink(link, c.path);
    EXPECT_EQ(link, c.expected) << c.link;
  }
}

TEST(Links, GetLinkUrl) {
  struct Case {
    wxString link, expected;
  };
  const wxString tenArgs = "javascript:popupwnd('a.html','no','no','no','no','no','10','10','300','200')";
  const Case cases[] = {
      {Popup("page.html"), "page.html"},
      {tenArgs, tenArgs},
      {"javascript:displaylightbox('pic.jpg',{})", "pic.jpg"},
      {"javascript:displaylightbox('pic.jpg',{gallery:'a',title:'b, c'})", "pic.jpg"},
      {"https://example.com/a?b=1,2", "https://example.com/a?b=1,2"},
      {"", ""},
      {Popup(" spaced.html "), " spaced.html "},
      // A lightbox inside a popup address.
      {Popup("javascript:displaylightbox(\\'p.jpg\\',{})"), "p.jpg"},
      // An open quote falls back to the plain split (all quotes deleted).
      {"javascript:displaylightbox('pic.jpg,{}", "pic.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLinkUrl(c.link), c.expected) << c.link;
}

TEST(Links, PathsSurviveTheWrappers) {
  // Paths with apostrophes, commas and backslashes come back unchanged from
  // either wrapper, also when the link is rewritten a second time.
  const wxString paths[] = {"/home/u/O'Brien's notes.pdf", "/tmp/a,b, c.png", "/tmp/it'",
                            "/tmp/back\\slash'.jpg", "/tmp/plain.png"};
  const wxString wrappers[] = {Popup("old.html"), "javascript:displaylightbox('old.jpg',{gallery:'x'})"};
  for (const wxString& w : wrappers) {
    for (const wxString& path : paths) {
      wxString link = w;
      MakeFileLink(link, path);
      EXPECT_EQ(GetLinkFilePath(link), path) << link;
      EXPECT_EQ(GetLinkUrl(link), "file://" + path) << link;
      MakeFileLink(link, "/second.png");
      EXPECT_EQ(GetLinkFilePath(link), "/second.png") << link;
      wxString fresh = w;
      MakeFileLink(fresh, "/second.png");
      EXPECT_EQ(link, fresh);
    }
  }
}

TEST(Links, GetLinkFilePath) {
  EXPECT_EQ(GetLinkFilePath("file:///tmp/a.png"), "/tmp/a.png");
  EXPECT_EQ(GetLinkFilePath("https://example.com/a.png"), "");
  EXPECT_EQ(GetLinkFilePath(Popup("file:///tmp/b.pdf")), "/tmp/b.pdf");
  EXPECT_EQ(GetLinkFilePath("javascript:displaylightbox('file:///c.jpg',{})"), "/c.jpg");
}

TEST(Links, AddFileReference) {
  wxString relative = "images/a.png";
  wxString empty;
  wxString fileLink = "file:///tmp/a.png";
  CFileReferenceList list;
  AddFileReference(relative, list, true);
  AddFileReference(empty, list, true);
  EXPECT_TRUE(list.empty());
  AddFileReference(fileLink, list, true);
  AddFileReference(relative, list, false);
  AddFileReference(empty, list, false);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], &fileLink);
  EXPECT_EQ(list[1], &relative);
  // The references reach the fields themselves.
  *list[1] = "renamed.png";
  EXPECT_EQ(relative, "renamed.png");
}

TEST(Links, CollectLinkClasses) {
  const wxString html =
      "<p><a href=\"a.html\" class=\"menu\">A</a> <a href=\"b.html\" CLASS=\"menu\">B</a>"
      "<a href=\"c.html\" class=\"Menu\">C</a><a href=\"d.html\">D</a>"
      "<a name=\"x\" class=\"skipped\">E</a><a href=\"e.html\" class=\"btn primary\">F</a></p>"
      "<a href=\"f.html\" class=\"last\"";
  wxArrayString classes;
  classes.Add("existing");
  CollectLinkClasses(html, classes);
  ASSERT_EQ(classes.GetCount(), 5u);
  EXPECT_EQ(classes[0], "existing");
  EXPECT_EQ(classes[1], "menu");
  EXPECT_EQ(classes[2], "Menu");
  EXPECT_EQ(classes[3], "btn primary");
  EXPECT_EQ(classes[4], "last");  // no ">": the rest is the tag
  wxArrayString none;
  CollectLinkClasses("<a href=\"x\">no class</a>", none);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(Links, GetYouTubeVideoId) {
  struct Case {
    wxString url, id;
  };
  const Case cases[] = {
      {"https://youtu.be/abc123?t=10", "abc123"},
      {"https://www.youtube.com/watch?v=abc123", "abc123"},
      {"https://www.youtube.com/watch?v=abc123&t=10", "abc123"},
      {"https://www.youtube.com/watch?v=abc123#t=10", "abc123"},
      {"https://youtu.be/abc123#frag", "abc123"},
      {"https://www.youtube.com/embed/xyz_-9", "xyz_-9"},
      {"abc123", "abc123"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetYouTubeVideoId(c.url), c.id) << c.url;
}

TEST(Links, AppendRelAttribute) {
  struct Case {
    int flags;
    wxString expected;
  };
  const Case cases[] = {
      {0, "<a"},
      {3, "<a rel=\"nofollow noopener\""},
      {16, "<a rel=\"ugc\""},
      {31, "<a rel=\"nofollow noopener noreferrer sponsored ugc\""},
      {12, "<a rel=\"noreferrer sponsored\""},
      {32, "<a rel=\"\""},
  };
  for (const Case& c : cases) {
    wxString out = "<a";
    AppendRelAttribute(out, c.flags);
    EXPECT_EQ(out, c.expected) << c.flags;
  }
}

TEST(Links, AppendSizeAndTitleAttributes) {
  wxString out;
  AppendSizeAttributes(out, 640, -1);
  EXPECT_EQ(out, " width=\"640\" height=\"-1\"");

  struct Case {
    wxString title, expected;
  };
  const Case cases[] = {
      {"Home", " title=\"Home\""},
      {"^Main menu", " aria-label=\"Main menu\""},
      {"A & B^x", " title=\"A &amp; B\" aria-label=\"x\""},
      {"Say \"hi\"^", " title=\"Say &quot;hi&quot;\""},
      {"", ""},
      {"<?php echo $t; ?>", " title=\"<?php echo $t; ?>\""},
  };
  for (const Case& c : cases) {
    wxString o;
    AppendTitleAttributes(o, c.title);
    EXPECT_EQ(o, c.expected) << c.title;
  }
}
