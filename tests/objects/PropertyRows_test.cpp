// The property rows of every page-object class in a real property grid: each
// row the class fills is changed through the grid to a new valid value, the
// object takes it, and the value survives the object's record.
//
// The classes are found by walking the run-time class information (every
// creatable class derived from CLoomObject), so a new kind is covered without
// naming it here. A row's value is read back generically, by filling a fresh
// grid from the object (and from the object read back from its record) and
// reading the row of the same key there.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/object.h>
#include <wx/propgrid/propgrid.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "support/EventLoop.h"
#include "support/ObjectBytes.h"
#include "util/FormatVersions.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Keys of rows whose value the object keeps but its record does not; they are
// checked on the object only. Every row of the common table is in the record.
const std::set<wxString> kNotInRecord = {};

// Every registered page-object kind, by class name.
std::vector<wxString> PageObjectClasses() {
  std::vector<wxString> names;
  for (const CObjectKind* kind : AllKinds()) names.push_back(kind->className);
  return names;
}

std::unique_ptr<CLoomObject> Create(const wxString& name) {
  wxObject* made = wxCreateDynamicObject(name);
  CLoomObject* object = wxDynamicCast(made, CLoomObject);
  if (!object) delete made;
  return std::unique_ptr<CLoomObject>(object);
}

Bytes Store(CLoomObject& object) { return loomtest::StoreObject(object); }
bool Load(CLoomObject& object, const Bytes& bytes) { return loomtest::LoadObject(object, bytes); }

// A page of its own document holding the object, as the editor has it (the
// "Class" row exists only for an object in a document).
struct OnPage {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomObject* object = nullptr;
  explicit OnPage(std::unique_ptr<CLoomObject> made) { object = item->GetPage()->AddObject(std::move(made)); }
};

// The rows a user edits: a row's parts when it has any (a "Position.X" edit
// is a "Position" edit), else the row itself; categories hold no value.
std::vector<wxString> EditedRows(wxPropertyGrid& grid, const CLoomObject& object) {
  std::vector<wxString> keys;
  for (const CObjectPropertyRow& row : object.GetPropertyRows()) {
    wxPGProperty* property = grid.GetPropertyByName(row.key);
    if (!property || property->IsCategory() || !row.store) continue;
    if (property->GetChildCount() == 0) {
      keys.push_back(row.key);
      continue;
    }
    for (unsigned i = 0; i < property->GetChildCount(); ++i) keys.push_back(property->Item(i)->GetName());
  }
  return keys;
}

// A valid value other than the row's own: a number one step away within the
// row's range, the other truth value, a longer (so new and unused) text.
wxVariant OtherValue(wxPGProperty& property) {
  const wxVariant value = property.GetValue();
  const wxString type = value.GetType();
  if (type == "long") {
    const long now = value.GetLong();
    const wxVariant max = property.GetAttribute(wxPG_ATTR_MAX);
    return wxVariant(!max.IsNull() && now + 1 > max.GetLong() ? now - 1 : now + 1);
  }
  if (type == "bool") return wxVariant(!value.GetBool());
  if (type == "string") return wxVariant(value.GetString() + "Two");
  ADD_FAILURE() << "no other value for a row of type " << type << ": " << property.GetName();
  return value;
}

// The value the grid shows in a row, as text, after filling it from `object`.
std::string Shown(wxPropertyGrid& grid, CLoomObject& object, const wxString& key) {
  grid.Clear();
  object.FillPropertyGrid(&grid);
  wxPGProperty* property = grid.GetPropertyByName(key);
  return property ? property->GetValueAsString().utf8_string() : "<no row>";
}

class PropertyRows : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(40, 40), wxSize(420, 620));
    grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 600));
    shown = new wxPropertyGrid(frame, wxID_ANY, wxPoint(0, 300), wxSize(400, 300));
    shown->Hide();  // only read
    // A committed change goes to the object shown, as the editor's view
    // hands it over.
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
      if (current) taken = current->OnPropertyChanged(event);
    });
    frame->Show();
    loomtest::Pump();
  }
  void TearDown() override {
    frame->Destroy();
    loomtest::Pump();
  }

  wxFrame* frame = nullptr;
  wxPropertyGrid* grid = nullptr;   // the grid the edits go through
  wxPropertyGrid* shown = nullptr;  // filled afresh to read values back
  CLoomObject* current = nullptr;
  bool taken = false;
};

TEST_F(PropertyRows, EveryClassTakesEveryRowAndKeepsItInItsRecord) {
  const std::vector<wxString> classes = PageObjectClasses();
  ASSERT_GT(classes.size(), 40u);  // the base and the page-object kinds
  for (const wxString& name : classes) {
    SCOPED_TRACE(name.ToStdString());
    std::unique_ptr<CLoomObject> made = Create(name);
    ASSERT_NE(made, nullptr);
    made->SetName("Object1");
    made->m_rect = wxRect(10, 20, 200, 100);
    OnPage page(std::move(made));
    CLoomObject& object = *page.object;
    current = &object;

    grid->Clear();
    object.FillPropertyGrid(grid);
    const std::vector<wxString> keys = EditedRows(*grid, object);
    // (ID), Class, Margin's four sides, Opacity, Position's and Size's two
    // parts and Use Theme, at least.
    EXPECT_GE(keys.size(), 12u);

    std::vector<std::pair<wxString, std::string>> expected;  // key, shown text
    for (const wxString& key : keys) {
      SCOPED_TRACE(key.ToStdString());
      wxPGProperty* property = grid->GetPropertyByName(key);
      ASSERT_NE(property, nullptr);
      const std::string before = property->GetValueAsString().utf8_string();
      taken = false;
      object.m_changed = 0;
      ASSERT_TRUE(grid->ChangePropertyValue(property, OtherValue(*property)));
      EXPECT_TRUE(taken);
      EXPECT_EQ(object.m_changed, 1);
      const std::string after = property->GetValueAsString().utf8_string();
      EXPECT_NE(after, before);
      // The object took it: a grid filled from the object shows the new value.
      EXPECT_EQ(Shown(*shown, object, key), after);
      expected.emplace_back(key, after);
    }

    // The object's record, read into a fresh object of the class.
    std::unique_ptr<CLoomObject> fresh = Create(name);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(Load(*fresh, Store(object)));
    OnPage readBack(std::move(fresh));
    for (const auto& [key, text] : expected) {
      if (kNotInRecord.count(key)) continue;
      EXPECT_EQ(Shown(*shown, *readBack.object, key), text) << key;
    }
    grid->Clear();
    current = nullptr;
  }
}

}  // namespace
