// A small site generated into a folder and looked at as a visitor would: the
// pages served on 127.0.0.1 and opened in headless Chromium (no console
// errors, nothing missing, no outside request), the action functions of the
// built-in script running on clicks, the breakpoint layout holding on both
// sides of the breakpoint, every page accepted by the Nu HTML checker, the PHP
// pages by `php -l` and served by `php -S`. The project's bytes stay as they
// were. With LOOM_KEEP_SITE set to a folder, the generated site is copied
// there to look at.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "generator/HtmlGenerator.h"
#include "support/SiteCheck.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A page object as the finished kinds answer: its own element with its event
// attributes, and a CSS rule.
class CSiteObject : public CLoomObject {
 public:
  CSiteObject(const wxString& tag, const wxString& text, const wxRect& rect)
      : CLoomObject(rect), m_tag(tag), m_text(text) {}
  wxString GetHTML(bool, bool) override {
    wxString attributes = GetEventAttributes();
    if (!attributes.empty()) attributes = " " + attributes;
    wxString extra = m_tag == "button" ? wxString(" type=\"button\"") : wxString();
    return "<" + m_tag + " id=\"" + GetName() + "\"" + extra + attributes + ">" + m_text + "</" + m_tag + ">\r\n";
  }
  wxString GetCSS() override {
    return "#" + GetName() + "\r\n{\r\n   margin: 0;\r\n   font-family: Arial;\r\n   font-size: 13px;\r\n}\r\n";
  }

 private:
  wxString m_tag, m_text;
};

CSiteObject* AddObject(CLoomPage* page, int id, const wxString& name, const wxString& tag, const wxString& text,
                       const wxRect& rect) {
  auto object = std::make_unique<CSiteObject>(tag, text, rect);
  object->SetId(id);
  object->SetName(name);
  return static_cast<CSiteObject*>(page->AddObject(std::move(object)));
}

void AddEvent(CLoomObject* object, const wxString& trigger, int action, const wxString& target) {
  CEventEx event;
  event.m_event = trigger;
  event.m_action = action;
  event.m_target = target;
  object->m_events.push_back(event);
}

std::string ProjectBytes(CLoomDoc& doc) {
  std::ostringstream stream;
  doc.SaveObject(stream);
  return stream.str();
}

// index.html: a heading, a box and buttons that hide, show and toggle the
// box; below 600 pixels the box is hidden by the breakpoint. info/about.html
// in a folder; contact.php with a member-only notice.
struct TestSite {
  CLoomDoc doc;
  TestSite() {
    CLoomPageItem* index =
        doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    CLoomPage* page = index->GetPage();
    page->m_documentType = 3;
    page->m_title = "Home \"quoted\" & <more>";
    page->m_description = "A page's \"description\"";
    page->m_language = "en";
    AddObject(page, 1, "Heading1", "h1", "Welcome", wxRect(20, 20, 600, 40));
    AddObject(page, 2, "Box1", "div", "The box", wxRect(20, 80, 300, 100));
    AddEvent(AddObject(page, 3, "Hide1", "button", "Hide", wxRect(20, 200, 100, 30)), "onclick", 1, "Box1");
    AddEvent(AddObject(page, 4, "Show1", "button", "Show", wxRect(140, 200, 100, 30)), "onclick", 0, "Box1");
    AddEvent(AddObject(page, 5, "Toggle1", "button", "Toggle", wxRect(260, 200, 100, 30)), "onclick", 17, "Box1");

    CBreakPoint narrow;
    narrow.width = 600;
    narrow.pageWidth = 480;
    narrow.pageHeight = 800;
    for (size_t i = 0; i < page->GetObjectCount(); ++i) {
      const CLoomObject* object = page->GetObject(i);
      narrow.AddObjectState(object->GetId(), object->GetName() != "Box1", object->GetRect(), object->GetStyle());
    }
    page->m_breakpoints.push_back(narrow);

    CLoomPageItem* folder = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "info", 2));
    auto about = std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 3);
    about->GetPage()->m_title = "About";
    about->GetPage()->m_documentType = 3;
    AddObject(about->GetPage(), 1, "Text1", "p", "About us", wxRect(20, 20, 400, 40));
    folder->AddChild(std::move(about));

    CLoomPageItem* contact = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "contact", 4));
    contact->GetPage()->m_extension = "php";
    contact->GetPage()->m_documentType = 3;
    contact->GetPage()->m_title = "Contact";
    CSiteObject* members = AddObject(contact->GetPage(), 1, "Members1", "p", "Members only", wxRect(20, 20, 400, 40));
    members->m_loginVisibility = 1;
    AddObject(contact->GetPage(), 2, "Public1", "p", "Everyone", wxRect(20, 80, 400, 40));
  }
};

// Whether the element or one of its parents is hidden.
const char* const kHiddenScript =
    "(() => { let n = document.getElementById('Box1'); while (n) { const s = getComputedStyle(n);"
    " if (s.display === 'none' || s.visibility === 'hidden') return 'hidden'; n = n.parentElement; }"
    " return 'shown'; })()";

std::vector<std::string> FilesWithExtension(const wxString& root, const wxString& pattern) {
  wxArrayString files;
  wxDir::GetAllFiles(root, &files, pattern);
  std::vector<std::string> out;
  for (const auto& file : files) out.push_back(file.utf8_string());
  return out;
}

class SiteInBrowser : public testing::Test {
 protected:
  void SetUp() override {
    before = ProjectBytes(site.doc);
    wxLogNull quiet;
    for (const auto& item : site.doc.GetItems())
      ASSERT_TRUE(site.doc.GeneratePage(nullptr, item.get(), true, kGenerateAll, dir.Path(), false))
          << site.doc.GetGenerateFailures().size();
  }
  TestSite site;
  loomtest::TempDir dir;
  std::string before;
};

TEST_F(SiteInBrowser, PagesLoadCleanAndActionsRunOnClicks) {
  LOOM_REQUIRE_TOOL("node");
  LOOM_REQUIRE_TOOL("chromium");
  EXPECT_EQ(ProjectBytes(site.doc), before) << "generating changed the project";
  ASSERT_TRUE(wxFileExists(dir.File("index.html")));
  ASSERT_TRUE(wxFileExists(dir.File("info/about.html")));

  using loomtest::site::Step;
  std::vector<loomtest::site::Page> pages;
  loomtest::site::Page index;
  index.path = "index.html";
  index.widths = {800, 400};
  index.steps = {{"", 0, kHiddenScript, "start"},        {"#Hide1", 50, "", ""},
                 {"", 0, kHiddenScript, "afterHide"},    {"#Show1", 50, "", ""},
                 {"", 0, kHiddenScript, "afterShow"},    {"#Toggle1", 1500, "", ""},
                 {"", 0, kHiddenScript, "afterToggle"}};
  pages.push_back(index);
  loomtest::site::Page about;
  about.path = "info/about.html";
  pages.push_back(about);

  loomtest::site::Result result = loomtest::site::CheckSite(dir.Path().utf8_string(), pages);
  ASSERT_TRUE(result.ran) << result.error;
  for (const auto& problem : result.problems) ADD_FAILURE() << problem;
  // Wide: the box starts shown; narrow: the breakpoint hides it.
  EXPECT_EQ(result.values["start@800"], "\"shown\"");
  EXPECT_EQ(result.values["start@400"], "\"hidden\"");
  EXPECT_EQ(result.values["afterHide@800"], "\"hidden\"");
  EXPECT_EQ(result.values["afterShow@800"], "\"shown\"");
  EXPECT_EQ(result.values["afterToggle@800"], "\"hidden\"");
}

TEST_F(SiteInBrowser, EveryPageIsValidHtml) {
  if (const char* keep = std::getenv("LOOM_KEEP_SITE")) loomtest::RunCommand("cp -r " + dir.Path().utf8_string() + " " + keep);
  LOOM_REQUIRE_TOOL("java");
  std::vector<std::string> files = FilesWithExtension(dir.Path(), "*.html");
  ASSERT_GE(files.size(), 2u);
  for (const auto& error : loomtest::site::ValidateHtml(files)) ADD_FAILURE() << error;
}

TEST_F(SiteInBrowser, PhpPagesPassTheSyntaxCheckAndRun) {
  LOOM_REQUIRE_TOOL("php");
  LOOM_REQUIRE_TOOL("node");
  LOOM_REQUIRE_TOOL("chromium");
  std::vector<std::string> files = FilesWithExtension(dir.Path(), "*.php");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    std::string output;
    EXPECT_EQ(loomtest::RunCommand("php -l " + loomtest::browser::ShellQuote(file) + " 2>&1", &output), 0)
        << output;
  }
  loomtest::site::Page contact;
  contact.path = "contact.php";
  contact.steps = {{"", 0, "document.body.textContent.includes('Everyone')", "public"},
                   {"", 0, "document.body.textContent.includes('Members only')", "members"}};
  loomtest::site::Result result = loomtest::site::CheckSite(dir.Path().utf8_string(), {contact}, true);
  ASSERT_TRUE(result.ran) << result.error;
  for (const auto& problem : result.problems) ADD_FAILURE() << problem;
  EXPECT_EQ(result.values["public@1024"], "true");
  EXPECT_EQ(result.values["members@1024"], "false") << "a visitor who is not logged in sees member content";
}

}  // namespace
