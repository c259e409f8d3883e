// The object property classes and the common property page in a real
// property grid, the "Object HTML" texts and badges, and the canvas drawing
// of section dividers.
#include "controls/ObjectGridProperties.h"
#include "controls/ControlsHooks.h"
#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/TestHelpers.h"
#include "support/Translations.h"
#include "util/LoomAppServices.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/valtext.h>

#include <memory>

namespace {

// A badge class for the tests, registering the badge role.
class CTestBadgeKind : public CLoomObject, public CLoomObject::BadgeTarget {
 public:
  wxString m_target;
  wxString GetBadgeTargetName() const override { return m_target; }
  void SetBadgeTargetName(const wxString& name) override { m_target = name; }
  wxDECLARE_DYNAMIC_CLASS(CTestBadgeKind);
};
LOOMTEST_STAND_IN(CTestBadgeKind, CLoomObject);
LOOM_REGISTER_KIND(CTestBadgeKind, 0, "Unknown", KindRole::Badge, {});

// A kind with a row of its own, appended after the common rows.
class CColumnsObject : public CLoomObject {
 public:
  int m_columns = 3;
  const CObjectPropertyRows& GetPropertyRows() const override {
    static const CObjectPropertyRows rows = JoinPropertyRows(
        CLoomObject::GetPropertyRows(),
        {{"Columns", "Columns",
          [](const CLoomObject& o, wxPropertyGrid& grid, const wxString& key, const wxString& label) {
            return grid.Append(
                new wxIntProperty(label, key, static_cast<const CColumnsObject&>(o).m_columns));
          },
          [](CLoomObject& o, wxPGProperty& property, const CObjectPropertyRow& row) {
            static_cast<CColumnsObject&>(o).m_columns =
                static_cast<int>(row.Clamp(property.GetValue().GetLong()));
            return true;
          },
          1, 12, "The number of columns."}});
    return rows;
  }
};



std::string S(const wxString& text) { return std::string(text.utf8_str()); }

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(40, 40), wxSize(420, 520));
    grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 500));
    frame->Bind(wxEVT_PG_CHANGED,
                [this](wxPropertyGridEvent& event) { changed.push_back(event.GetPropertyName()); });
    frame->Show();
    Pump();
  }
  void TearDown() override {
    ControlsHooks().objectPropertyButtonHandler = nullptr;
    frame->Destroy();
    Pump();
  }
  // Selects the property and presses its editor's button, as a click does.
  void PressButton(wxPGProperty* property) {
    grid->SelectProperty(property, true);
    Pump();
    wxWindow* button = grid->GetEditorControlSecondary();
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    Pump();
  }
  // Hands a change of the named row to the object as the main frame does.
  bool Change(CLoomObject& object, const wxString& name, wxVariant value) {
    grid->SetPropertyValue(name, value);
    wxPropertyGridEvent event(wxEVT_PG_CHANGED);
    event.SetPropertyGrid(grid);
    event.SetProperty(grid->GetProperty(name));
    return object.OnPropertyChanged(event);
  }

  wxFrame* frame = nullptr;
  wxPropertyGrid* grid = nullptr;
  std::vector<wxString> changed;
};

// ---- The property classes -------------------------------------------------------

TEST(ObjectPropertyClasses, RegisteredWithDefaultCreators) {
  const struct {
    const char* name;
    wxClassInfo* base;
  } classes[] = {
      {"wxFilePropertyEx", wxCLASSINFO(wxFileProperty)},
      {"wxColourPropertyEx", wxCLASSINFO(wxColourProperty)},
      {"wxSizeProperty", wxCLASSINFO(wxPGProperty)},
      {"wxPointProperty", wxCLASSINFO(wxPGProperty)},
      {"wxEventsProperty", wxCLASSINFO(wxPGProperty)},
      {"wxValidateProperty", wxCLASSINFO(wxPGProperty)},
      {"wxConditionsProperty", wxCLASSINFO(wxPGProperty)},
      {"wxPopupWindowProperty", wxCLASSINFO(wxPGProperty)},
  };
  for (const auto& c : classes) {
    std::unique_ptr<wxObject> object(wxCreateDynamicObject(c.name));
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_TRUE(object->IsKindOf(c.base)) << c.name;
    auto* property = wxDynamicCast(object.get(), wxPGProperty);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetLabel(), property->GetName()) << c.name;
  }
}

TEST(ObjectPropertyClasses, CollectionShells) {
  wxEventsProperty events("Events", "Events");
  wxValidateProperty validate("Validation", "Validation");
  wxConditionsProperty conditions("Conditions", "Conditions");
  wxPopupWindowProperty popup("Popup", "Popup");
  EXPECT_EQ(events.m_kind, 16003);
  EXPECT_EQ(validate.m_kind, 16003);
  EXPECT_EQ(conditions.m_kind, 16005);
  EXPECT_EQ(events.m_events, nullptr);
  EXPECT_EQ(validate.m_validation, nullptr);
  EXPECT_EQ(conditions.m_conditions, nullptr);
  EXPECT_EQ(events.m_object, nullptr);
  EXPECT_TRUE(popup.m_info == CPopupWindowInfo());
  for (wxPGProperty* p : std::initializer_list<wxPGProperty*>{&events, &validate, &conditions, &popup}) {
    EXPECT_TRUE(p->HasFlag(wxPG_PROP_NOEDITOR)) << p->GetName();
    EXPECT_EQ(p->DoGetEditorClass(), wxPGEditor_TextCtrlAndButton);
    wxVariant value = p->GetValue();
    EXPECT_EQ(p->ValueToString(value), "");
  }
  wxFilePropertyEx file("File", "File");
  EXPECT_EQ(file.DoGetEditorClass(), wxPGEditor_TextCtrlAndButton);
  wxColourPropertyEx colour("Colour", "Colour", wxColour(1, 2, 3));
  EXPECT_EQ(colour.DoGetEditorClass(), wxPGEditor_TextCtrlAndButton);
}

TEST(ObjectPropertyClasses, FilePropertyTakesAddressesAndNames) {
  wxFilePropertyEx names("File", "File", "/home/u/pics/a.jpg");
  wxVariant v = names.GetValue();
  // A web address is kept and shown unchanged.
  EXPECT_TRUE(names.StringToValue(v, "see https://example.com/b.jpg"));
  EXPECT_EQ(S(v.GetString()), "see https://example.com/b.jpg");
  EXPECT_EQ(S(names.ValueToString(v, 0)), "see https://example.com/b.jpg");
  // Names only: the same name changes nothing; another keeps the folder.
  v = names.GetValue();
  EXPECT_FALSE(names.StringToValue(v, "a.jpg"));
  EXPECT_TRUE(names.StringToValue(v, "b.png"));
  EXPECT_EQ(S(v.GetString()), "/home/u/pics/b.png");
  wxVariant path("/home/u/pics/c.gif");
  EXPECT_EQ(S(names.ValueToString(path, 0)), "c.gif");
  EXPECT_EQ(S(names.ValueToString(path, wxPG_FULL_VALUE)), "/home/u/pics/c.gif");
  wxVariant folderOnly("/home/u/pics/");
  EXPECT_EQ(S(names.ValueToString(folderOnly, 0)), "");

  // Full names: a different text is taken as it is.
  wxFilePropertyEx full("Full", "Full", "/home/u/pics/a.jpg");
  full.ChangeFlag(wxPG_PROP_SHOW_FULL_FILENAME, true);
  v = full.GetValue();
  EXPECT_FALSE(full.StringToValue(v, "/home/u/pics/a.jpg"));
  EXPECT_TRUE(full.StringToValue(v, "/tmp/z.jpg"));
  EXPECT_EQ(S(v.GetString()), "/tmp/z.jpg");
  EXPECT_EQ(S(full.ValueToString(path, 0)), "/home/u/pics/c.gif");
  full.SetAttribute(wxPG_FILE_SHOW_RELATIVE_PATH, "/home/u");
  EXPECT_EQ(S(full.ValueToString(path, 0)), "pics/c.gif");

  // One validator for every file property, refusing ? * | and ".
  auto* validator = wxDynamicCast(names.DoGetValidator(), wxTextValidator);
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(validator, full.DoGetValidator());
  EXPECT_TRUE(validator->HasFlag(wxFILTER_EXCLUDE_CHAR_LIST));
  for (const char* bad : {"a?.jpg", "*.jpg", "a|b", "say \"x\""})
    EXPECT_NE(validator->IsValid(bad), "") << bad;
  EXPECT_EQ(validator->IsValid("/home/u/my pics/a-b_c.jpg"), "");
}

TEST_F(GridTest, SizeAndPointCompositesFollowTheirParts) {
  auto* size =
      static_cast<wxSizeProperty*>(grid->Append(new wxSizeProperty("Size", wxPG_LABEL, wxSize(10, 20))));
  auto* point =
      static_cast<wxPointProperty*>(grid->Append(new wxPointProperty("Position", wxPG_LABEL, wxPoint(1, 2))));
  EXPECT_EQ(size->GetSize(), wxSize(10, 20));
  EXPECT_EQ(grid->GetPropertyValueAsInt("Size.Width"), 10);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Position.Y"), 2);
  grid->SetPropertyValue("Size.Width", 50);
  EXPECT_EQ(size->GetSize(), wxSize(50, 20));
  grid->SetPropertyValue("Position.X", -7);
  EXPECT_EQ(point->GetPoint(), wxPoint(-7, 2));
  grid->SetPropertyValue("Size", WXVARIANT(wxSize(3, 4)));
  EXPECT_EQ(grid->GetPropertyValueAsInt("Size.Height"), 4);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Size.Width"), 3);
}

TEST_F(GridTest, ButtonsGoToTheInstalledHandler) {
  auto* events = static_cast<wxEventsProperty*>(grid->Append(new wxEventsProperty("Events")));
  grid->Append(new wxStringProperty("Other", wxPG_LABEL, "x"));
  CEventExList list;
  events->m_events = &list;

  PressButton(events);  // no handler: nothing happens
  EXPECT_TRUE(changed.empty());

  int calls = 0;
  bool answer = false;
  ControlsHooks().objectPropertyButtonHandler = [&](wxPGProperty& property, wxPropertyGrid* g) {
    ++calls;
    EXPECT_EQ(&property, events);
    EXPECT_EQ(g, grid);
    static_cast<wxEventsProperty&>(property).m_events->push_back(CEventEx());
    return answer;
  };
  PressButton(events);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(changed.empty()) << "an unchanged collection is not reported";
  answer = true;
  PressButton(events);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(list.size(), 2u);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], "Events");
}

// ---- The common property page ---------------------------------------------------

struct PageFixture {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomObject* object = Add("Box1");
  CLoomObject* other = Add("Box2");
  CLoomObject* Add(const wxString& name) {
    CLoomObject* o = item->GetPage()->AddObject(std::make_unique<CLoomObject>());
    o->SetName(name);
    return o;
  }
};

TEST_F(GridTest, CommonPageShowsTheObject) {
  PageFixture f;
  f.object->m_rect = wxRect(10, 20, 300, 40);
  f.object->m_opacity = 80;
  f.object->m_className = "Heading";
  f.object->m_style.margin = {1, 2, 3, 4};
  f.object->FillPropertyGrid(grid);

  EXPECT_TRUE(grid->GetProperty("General")->IsCategory());
  EXPECT_EQ(S(grid->GetPropertyValueAsString("(ID)")), "Box1");
  EXPECT_EQ(S(grid->GetPropertyValueAsString("Class")), "Heading");
  EXPECT_EQ(grid->GetPropertyValueAsInt("Margin.left"), 4);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Opacity"), 80);
  EXPECT_EQ(grid->GetProperty("Opacity")->GetEditorClass(), wxPGEditor_SpinCtrl);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Position.Y"), 20);
  EXPECT_EQ(grid->GetPropertyValueAsInt("Size.Width"), 300);
  EXPECT_FALSE(grid->GetPropertyValueAsBool("Use Theme"));
  EXPECT_EQ(S(grid->GetPropertyHelpString("(ID)")), "Specifies the ID of the object.");

  // Without a document there is no class row.
  grid->Clear();
  CLoomObject detached;
  detached.FillPropertyGrid(grid);
  EXPECT_EQ(grid->GetProperty("Class"), nullptr);
  EXPECT_NE(grid->GetProperty("Size"), nullptr);
}

TEST_F(GridTest, EditsOfTheCommonPage) {
  PageFixture f;
  f.other->m_syncTarget = "Box1";
  f.object->m_rect = wxRect(10, 20, 300, 40);
  f.object->FillPropertyGrid(grid);

  f.object->m_cachedHeight = 33;
  EXPECT_TRUE(Change(*f.object, "Opacity", 150));
  EXPECT_EQ(f.object->m_opacity, 100);
  EXPECT_EQ(f.object->m_cachedHeight, 0);
  EXPECT_TRUE(Change(*f.object, "Position.X", 55));
  EXPECT_EQ(f.object->m_rect, wxRect(55, 20, 300, 40));
  EXPECT_TRUE(Change(*f.object, "Size.Height", 90));
  EXPECT_EQ(f.object->m_rect, wxRect(55, 20, 300, 90));
  EXPECT_TRUE(Change(*f.object, "Margin.top", 12));
  EXPECT_EQ(f.object->m_style.margin[0], 12);
  EXPECT_TRUE(Change(*f.object, "Use Theme", true));
  EXPECT_TRUE(f.object->m_useTheme);
  EXPECT_TRUE(Change(*f.object, "Class", wxString("Note")));
  EXPECT_EQ(f.object->m_className, "Note");

  // A name already used on the page, or none, is refused and shown again.
  EXPECT_TRUE(Change(*f.object, "(ID)", wxString("Box2")));
  EXPECT_EQ(f.object->GetName(), "Box1");
  EXPECT_EQ(S(grid->GetPropertyValueAsString("(ID)")), "Box1");
  EXPECT_TRUE(Change(*f.object, "(ID)", wxString("  ")));
  EXPECT_EQ(f.object->GetName(), "Box1");
  // A new name follows into the references of the page's objects.
  EXPECT_TRUE(Change(*f.object, "(ID)", wxString("Hero")));
  EXPECT_EQ(f.object->GetName(), "Hero");
  EXPECT_EQ(f.other->m_syncTarget, "Hero");

  grid->Append(new wxStringProperty("Unknown", wxPG_LABEL, "x"));
  f.object->m_cachedHeight = 33;
  EXPECT_FALSE(Change(*f.object, "Unknown", wxString("y")));
  EXPECT_EQ(f.object->m_cachedHeight, 0);
}

TEST_F(GridTest, ADerivedKindAppendsItsOwnRows) {
  PageFixture f;
  auto* object =
      static_cast<CColumnsObject*>(f.item->GetPage()->AddObject(std::make_unique<CColumnsObject>()));
  object->SetName("Grid1");
  object->FillPropertyGrid(grid);

  // The common rows first, then the kind's own, in the same category.
  wxPGProperty* general = grid->GetProperty("General");
  ASSERT_NE(general, nullptr);
  ASSERT_GE(general->GetChildCount(), 2u);
  EXPECT_EQ(general->Item(general->GetChildCount() - 2)->GetName(), "Use Theme");
  wxPGProperty* columns = general->Last();
  EXPECT_EQ(columns->GetName(), "Columns");
  EXPECT_EQ(columns->GetValue().GetLong(), 3);
  EXPECT_EQ(columns->GetEditorClass(), wxPGEditor_SpinCtrl);
  EXPECT_EQ(columns->GetAttribute(wxPG_ATTR_MIN).GetLong(), 1);
  EXPECT_EQ(columns->GetAttribute(wxPG_ATTR_MAX).GetLong(), 12);
  EXPECT_EQ(S(columns->GetHelpString()), "The number of columns.");

  // Its write-back clamps into the row's range; the common rows still work.
  object->m_changed = 0;
  EXPECT_TRUE(Change(*object, "Columns", 40));
  EXPECT_EQ(object->m_columns, 12);
  EXPECT_EQ(object->m_changed, 1);
  EXPECT_TRUE(Change(*object, "Columns", 0));
  EXPECT_EQ(object->m_columns, 1);
  EXPECT_TRUE(Change(*object, "Opacity", 40));
  EXPECT_EQ(object->m_opacity, 40);
}

// Rows are named by their English keys and show their translations (help
// texts too); the write-back goes by key whatever the language.
TEST_F(GridTest, TranslatedLabelsKeepUntranslatedKeys) {
  loomtest::CTestTranslations french(
      {{"General", "G\xc3\xa9n\xc3\xa9ral"},
       {"Opacity", "Opacit\xc3\xa9"},
       {"Size", "Taille"},
       {"Width", "Largeur"},
       {"Use Theme", "Utiliser le th\xc3\xa8me"},
       {"Sets the transparency of the object.", "R\xc3\xa8gle la transparence de l'objet."}});
  if (!french.Installed()) GTEST_SKIP() << "translations already installed";
  PageFixture f;
  f.object->m_rect = wxRect(10, 20, 300, 40);
  f.object->FillPropertyGrid(grid);

  EXPECT_EQ(S(grid->GetProperty("General")->GetLabel()), "G\xc3\xa9n\xc3\xa9ral");
  EXPECT_EQ(S(grid->GetProperty("Opacity")->GetLabel()), "Opacit\xc3\xa9");
  EXPECT_EQ(S(grid->GetPropertyHelpString("Opacity")), "R\xc3\xa8gle la transparence de l'objet.");
  EXPECT_EQ(S(grid->GetProperty("Size")->GetLabel()), "Taille");
  EXPECT_EQ(S(grid->GetProperty("Size.Width")->GetLabel()), "Largeur");
  EXPECT_EQ(S(grid->GetProperty("(ID)")->GetLabel()), "(ID)");

  EXPECT_TRUE(Change(*f.object, "Opacity", 150));
  EXPECT_EQ(f.object->m_opacity, 100);
  EXPECT_TRUE(Change(*f.object, "Size.Width", 120));
  EXPECT_EQ(f.object->m_rect, wxRect(10, 20, 120, 40));
  EXPECT_TRUE(Change(*f.object, "Use Theme", true));
  EXPECT_TRUE(f.object->m_useTheme);
  EXPECT_TRUE(Change(*f.object, "(ID)", wxString("Hero")));
  EXPECT_EQ(f.object->GetName(), "Hero");
}

TEST_F(GridTest, SynchronisationRowsFollowTheMode) {
  CLoomObject object;
  object.AddSynchronisationProperties(grid);  // no category: nothing happens
  grid->Append(new wxPropertyCategory("Synchronisation"));
  for (const char* name : {"Target", "Level", "Synchronize With"}) grid->Append(new wxStringProperty(name));
  const struct {
    int mode;
    bool target, level, with;
  } cases[] = {
      {0, false, false, false}, {1, true, true, false}, {2, true, false, true}, {3, false, false, false}};
  for (const auto& c : cases) {
    object.m_syncMode = c.mode;
    object.AddSynchronisationProperties(grid);
    EXPECT_EQ(grid->IsPropertyEnabled("Target"), c.target) << c.mode;
    EXPECT_EQ(grid->IsPropertyEnabled("Level"), c.level) << c.mode;
    EXPECT_EQ(grid->IsPropertyEnabled("Synchronize With"), c.with) << c.mode;
  }
}

// ---- "Object HTML" texts and badges --------------------------------------------------

CLoomObject::CustomHtmlTexts g_seen;
bool g_answer = false;
bool FakeEditor(CLoomObject::CustomHtmlTexts& texts) {
  g_seen = texts;
  if (g_answer) texts.before = "<!-- new -->";
  return g_answer;
}

TEST(ObjectHtml, EditedTextsAreStoredOnlyAfterOk) {
  PageFixture f;
  f.object->m_beforeTagCode = "<b>";
  f.object->m_insideTagCode = "data-x=\"1\"";
  f.object->m_afterTagCode = "</b>";
  f.object->m_customStyle = "color:red;";
  f.object->m_noTagAttributes = true;

  f.object->EditCustomHtml();  // no editor installed
  EXPECT_FALSE(f.doc.IsModified());

  CoreHooks().customHtmlEditor = &FakeEditor;
  g_answer = false;
  f.object->EditCustomHtml();
  EXPECT_EQ(g_seen.inside, "data-x=\"1\"");
  EXPECT_EQ(g_seen.style, "color:red;");
  EXPECT_TRUE(g_seen.hideElementPages);
  EXPECT_EQ(f.object->m_beforeTagCode, "<b>");
  EXPECT_FALSE(f.doc.IsModified());

  g_answer = true;
  f.object->EditCustomHtml();
  EXPECT_EQ(f.object->m_beforeTagCode, "<!-- new -->");
  EXPECT_EQ(f.object->m_afterTagCode, "</b>");
  EXPECT_TRUE(f.doc.IsModified());
  CoreHooks().customHtmlEditor = nullptr;
}

wxString FakeBadgeMarkup(CLoomObject& badge) { return "<div id=\"" + badge.GetName() + "\"></div>"; }

TEST(ObjectHtml, BadgeMarkupOfTheFirstBadgeOnly) {
  PageFixture f;
  EXPECT_EQ(f.object->GetBadgeHtml(), "");
  for (const char* name : {"Badge1", "Badge2"}) {
    auto badge = std::make_unique<CTestBadgeKind>();
    badge->SetName(name);
    badge->m_target = "Box1";
    f.item->GetPage()->AddObject(std::move(badge));
  }
  CoreHooks().badgeMarkupWriter = &FakeBadgeMarkup;
  EXPECT_EQ(f.object->GetBadgeHtml(), "<div id=\"Badge1\"></div>");
  EXPECT_EQ(f.other->GetBadgeHtml(), "");
  CoreHooks().badgeMarkupWriter = nullptr;
}

// ---- Section dividers on the canvas -------------------------------------------------

class DividerDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    appFolder = LoomApp().GetAppFolder();
    LoomApp().SetAppFolder(loomtest::DataPath("core/files/app"));
    bitmap.Create(200, 100, 24);
    Clear();
    object.m_rect = wxRect(0, 0, 200, 100);
    object.m_dividerName[1] = "slope";
    object.m_dividerHeight[1] = 20;
    object.m_dividerFill[1].mode = 0;
    object.m_dividerFill[1].colour = wxColour(255, 0, 0);
  }
  void TearDown() override { LoomApp().SetAppFolder(appFolder); }
  void Clear() {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
  }
  void Draw(int position) {
    wxMemoryDC dc(bitmap);
    object.DrawWaves(dc, position, object.m_rect);
  }
  bool IsRed(int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
  }
  bool IsWhite(int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
  }
  wxString appFolder;
  wxBitmap bitmap;
  CLoomObject object;
};

TEST_F(DividerDrawing, BottomDividerIsDrawnInItsBand) {
  Draw(1);
  EXPECT_TRUE(IsRed(195, 97));  // the slope fills the lower right corner
  EXPECT_TRUE(IsWhite(5, 82));  // and leaves the upper left of its band
  EXPECT_TRUE(IsWhite(195, 50));
  EXPECT_EQ(object.m_dividerName[1], "slope");

  Clear();
  object.m_dividerOffset[1] = "10px";  // moved 10 pixels into the object
  Draw(1);
  EXPECT_TRUE(IsRed(195, 87));
  EXPECT_TRUE(IsWhite(195, 97));

  Clear();
  object.m_dividerOffset[1] = "-50";  // half the height out of the object: clipped
  Draw(1);
  for (int y = 0; y < 100; y += 3) EXPECT_TRUE(IsWhite(195, y)) << y;
}

TEST_F(DividerDrawing, MissingFilesDrawNothingAndChangeNothing) {
  object.m_dividerName[1] = "missing";
  object.m_dividerName[0] = "../secret";
  Draw(1);
  Draw(0);
  EXPECT_EQ(object.m_dividerName[1], "missing");
  EXPECT_EQ(object.m_dividerName[0], "../secret");
  const wxImage image = bitmap.ConvertToImage();
  for (int y = 0; y < 100; y += 7)
    for (int x = 0; x < 200; x += 7) ASSERT_TRUE(IsWhite(x, y)) << x << "," << y;
}

}  // namespace
