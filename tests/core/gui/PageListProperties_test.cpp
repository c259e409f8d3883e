// The page's master-page, social-card and hreflang properties in a real
// property grid: what they show, and their button, pressed as the grid
// delivers it, running the installed editor and reporting a change.
#include "core/PageListProperties.h"
#include "core/CoreHooks.h"
#include "core/LinkStrings.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>

#include <vector>

namespace {

struct ListProps : ::testing::Test {
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  CLoomPage* page = nullptr;
  wxFrame* frame = nullptr;
  wxPropertyGrid* grid = nullptr;
  std::vector<wxString> changed;  // names of the properties the grid reported changed

  void SetUp() override {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "master", 2));
    CLoomPageItem* folder = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "docs", 3));
    folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "frame", 4));
    page = item->GetPage();
    page->m_enableMasterPage = 1;
    frame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(40, 40), wxSize(420, 520));
    grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 500));
    // What the main frame's change handler does for the page.
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      changed.push_back(event.GetProperty()->GetName());
      EXPECT_EQ(page->OnPropertyChanged(event.GetProperty()), 1);
    });
    frame->Show();
  }
  void TearDown() override {
    CoreHooks().masterPageEditor = nullptr;
    CoreHooks().twitterCardEditor = nullptr;
    CoreHooks().hrefLangEditor = nullptr;
    frame->Destroy();
  }

  void Fill() { page->FillPropertyGrid(grid); }
  wxPGProperty* Prop(const wxString& name) {
    wxPGProperty* p = grid->GetPropertyByName(name);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  // Selects the property, as a click does, and presses the button of its
  // editor; the grid hands the event to the property.
  void PressButton(const wxString& name) {
    wxPGProperty* p = Prop(name);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(grid->SelectProperty(p, true)) << name;
    wxWindow* button = grid->GetEditorControlSecondary();
    if (!button) button = grid->GetEditorControl();
    ASSERT_NE(wxDynamicCast(button, wxButton), nullptr) << name;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
};

TEST_F(ListProps, RegisteredWithTextAndButtonEditor) {
  for (const char* name : {"wxMasterFrameProperty", "wxTwitterCardProperty", "wxHrefLangProperty"}) {
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxPGProperty))) << name;
    wxObject* made = info->CreateObject();
    auto* property = wxDynamicCast(made, wxPGProperty);
    ASSERT_NE(property, nullptr) << name;
    EXPECT_EQ(property->GetEditorClass(), wxPGEditor_TextCtrlAndButton) << name;
    delete made;
  }
}

TEST_F(ListProps, ListsShowCollectionWhetherEmptyOrNot) {
  const wxString collection = wxGetTranslation("(Collection)");
  for (const wxString& links : {wxString(), wxString("de|https://x.test/de/\nfr|https://x.test/fr/")}) {
    page->m_alternateLinks = links;
    Fill();
    EXPECT_EQ(Prop("hreflang")->GetValueAsString(), collection) << links;
    EXPECT_EQ(Prop("hreflang")->GetValue().GetString(), links);
    EXPECT_EQ(Prop("Twitter Card")->GetValueAsString(), collection);
    // The grid shows the text: the value is never left unspecified.
    EXPECT_FALSE(Prop("hreflang")->IsValueUnspecified());
    EXPECT_FALSE(Prop("Twitter Card")->IsValueUnspecified());
  }
  EXPECT_EQ(Prop("hreflang")->GetParent()->GetLabel(), wxGetTranslation("Meta Tags"));
  EXPECT_EQ(Prop("Twitter Card")->GetParent()->GetLabel(), wxGetTranslation("Social Tags"));
  EXPECT_TRUE(Prop("hreflang")->GetHelpString().StartsWith("The hreflang attribute tells Google"));
  EXPECT_EQ(Prop("Twitter Card")->GetHelpString(),
            "Attach rich photos, videos and media experiences to Tweets.");
}

TEST_F(ListProps, MasterShowsThePathOfTheLinkedPage) {
  struct Case {
    wxString link;
    wxString shown;
  };
  const Case cases[] = {
      {MakePageLink(2), "/master.html"},
      {MakePageLink(4), "/docs/frame.html"},
      {MakePageLink(77), MakePageLink(77)},  // no such page: the link as it is
      {"", ""},
  };
  for (const Case& c : cases) {
    page->m_masterPageLink = c.link;
    Fill();
    EXPECT_EQ(Prop("Page")->GetValueAsString(), c.shown) << c.link;
    EXPECT_EQ(Prop("Page")->GetValue().GetString(), c.link);
  }
  // A page outside any document cannot resolve its link.
  CLoomPage loose;
  wxMasterFrameProperty property("Page", "Page", &loose, MakePageLink(2));
  wxVariant value = property.GetValue();
  EXPECT_EQ(property.ValueToString(value), MakePageLink(2));
}

TEST_F(ListProps, MasterWritesTheLinkBackNotThePath) {
  page->m_masterType = 1;
  Fill();
  std::vector<wxString> seen;
  CoreHooks().masterPageEditor = [&](wxWindow* parent, CLoomPage* p, wxString& value) {
    EXPECT_EQ(parent, grid);
    EXPECT_EQ(p, page);
    seen.push_back(value);
    value = MakePageLink(4);
    return true;
  };
  PressButton("Page");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].empty());
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(page->m_masterPageLink, "smartlink://page00004");
  EXPECT_EQ(Prop("Page")->GetValueAsString(), "/docs/frame.html");

  // Switching the master page off clears the link in the page and the grid.
  ASSERT_TRUE(grid->ChangePropertyValue("Enable Master Page", wxVariant(false)));
  EXPECT_TRUE(page->m_masterPageLink.empty());
  EXPECT_TRUE(Prop("Page")->GetValue().GetString().empty());
}

TEST_F(ListProps, MasterTakesOnlyLinksAsText) {
  page->m_masterPageLink = MakePageLink(2);
  Fill();
  wxPGProperty* p = Prop("Page");
  // The shown path or any other text is no link: the value stays.
  for (const char* text : {"/master.html", "master", "smartlink://parent"}) {
    EXPECT_FALSE(p->SetValueFromString(text)) << text;
    EXPECT_EQ(p->GetValue().GetString(), MakePageLink(2)) << text;
  }
  EXPECT_TRUE(p->SetValueFromString(MakePageLink(4)));
  EXPECT_EQ(p->GetValue().GetString(), MakePageLink(4));
  EXPECT_TRUE(p->SetValueFromString(""));
  EXPECT_TRUE(p->GetValue().GetString().empty());
}

TEST_F(ListProps, EditorHookAnswersTrueAndChangesNothing) {
  page->m_alternateLinks = "en|https://x.test/";
  page->m_masterPageLink = MakePageLink(2);
  Fill();
  wxVariant value("untouched");
  auto* master = dynamic_cast<wxMasterFrameProperty*>(Prop("Page"));
  auto* card = dynamic_cast<wxTwitterCardProperty*>(Prop("Twitter Card"));
  auto* hreflang = dynamic_cast<wxHrefLangProperty*>(Prop("hreflang"));
  ASSERT_TRUE(master && card && hreflang);
  EXPECT_TRUE(master->DisplayEditorDialog(grid, value));
  EXPECT_TRUE(card->DisplayEditorDialog(grid, value));
  EXPECT_TRUE(hreflang->DisplayEditorDialog(grid, value));
  EXPECT_EQ(value.GetString(), "untouched");
  EXPECT_EQ(master->GetValue().GetString(), MakePageLink(2));
  EXPECT_EQ(hreflang->GetValue().GetString(), "en|https://x.test/");
  EXPECT_TRUE(changed.empty());
}

TEST_F(ListProps, ButtonRunsTheEditorAndOnlyTrueReportsAChange) {
  page->m_alternateLinks = "en|https://x.test/";
  Fill();
  bool answer = false;
  int calls = 0;
  CoreHooks().hrefLangEditor = [&](wxWindow*, CLoomPage* p, wxString& value) {
    ++calls;
    EXPECT_EQ(p, page);
    EXPECT_EQ(value, "en|https://x.test/");
    value = "en|https://x.test/\nde|https://x.test/de/";
    return answer;
  };
  PressButton("hreflang");  // cancelled
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(page->m_alternateLinks, "en|https://x.test/");
  EXPECT_EQ(Prop("hreflang")->GetValue().GetString(), "en|https://x.test/");

  answer = true;
  PressButton("hreflang");
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], "hreflang");
  EXPECT_EQ(page->m_alternateLinks, "en|https://x.test/\nde|https://x.test/de/");
  EXPECT_EQ(Prop("hreflang")->GetValueAsString(), wxGetTranslation("(Collection)"));

  // The card has no field in the page; its editor runs and the change
  // still reaches the page's write-back.
  int cardCalls = 0;
  CoreHooks().twitterCardEditor = [&](wxWindow*, CLoomPage* p, wxString&) {
    ++cardCalls;
    EXPECT_EQ(p, page);
    return true;
  };
  PressButton("Twitter Card");
  EXPECT_EQ(cardCalls, 1);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[1], "Twitter Card");
}

TEST_F(ListProps, WithoutAnEditorOrAPageTheButtonDoesNothing) {
  page->m_masterPageLink = MakePageLink(2);
  page->m_alternateLinks = "en|https://x.test/";
  Fill();
  for (const char* name : {"Page", "Twitter Card", "hreflang"}) PressButton(name);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(page->m_masterPageLink, MakePageLink(2));
  EXPECT_EQ(page->m_alternateLinks, "en|https://x.test/");

  // A property made without a page never calls its editor.
  int calls = 0;
  CoreHooks().hrefLangEditor = [&](wxWindow*, CLoomPage*, wxString&) {
    ++calls;
    return true;
  };
  grid->Append(new wxHrefLangProperty("Unbound", "Unbound", nullptr, "x"));
  PressButton("Unbound");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(changed.empty());

  // Events other than the button leave the property alone.
  wxHrefLangProperty* bound = dynamic_cast<wxHrefLangProperty*>(Prop("hreflang"));
  ASSERT_NE(bound, nullptr);
  wxCommandEvent text(wxEVT_TEXT);
  EXPECT_FALSE(bound->OnEvent(grid, nullptr, text));
  EXPECT_EQ(calls, 0);
}

}  // namespace
