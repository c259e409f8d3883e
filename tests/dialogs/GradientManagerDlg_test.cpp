// The gradient manager page in a real dialog under a display: loading from
// the application's catalogues, Add / Copy / Edit / Remove through the real
// plain and mesh editors (driven by dialog scripts), the preview following
// the selection and never showing a removed gradient, and the write-back:
// catalogue file in the user folder plus the application's list, nothing
// without it, and the old file kept when the write fails.
#include "dialogs/GradientManagerDlg.h"
#include "controls/GradientCtrl.h"
#include "core/LoomDoc.h"
#include "dialogs/AddGradientDlg.h"
#include "dialogs/GradientManagerMeshDlg.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"
#include "util/GradientCatalogue.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "support/DialogScripts.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;

CGradientColor Plain(const wxString& name, const wxColour& a, const wxColour& b, int alphaB = 255) {
  CGradientColor g;
  g.m_name = name;
  g.AddColor(a, 255, 0, 0.0, 0.0);
  g.AddColor(b, alphaB, 0, 1.0, 0.0);
  return g;
}

CGradientColor Mesh(const wxString& name, const wxColour& base, const wxColour& spot) {
  CGradientColor g;
  g.m_mesh = true;
  g.m_name = name;
  g.AddColor(base, 255, 0, 0.0, 0.0);
  g.AddColor(spot, 200, 40, 0.25, 0.75);
  return g;
}

// Same name, stops and stop values.
void ExpectSameGradient(const CGradientColor& a, const CGradientColor& b) {
  EXPECT_EQ(a.m_name, b.m_name);
  ASSERT_EQ(a.StopCount(), b.StopCount()) << a.m_name;
  for (int i = 0; i < a.StopCount(); ++i) {
    EXPECT_EQ(a.m_colors[i], b.m_colors[i]) << a.m_name << " stop " << i;
    EXPECT_DOUBLE_EQ(a.m_positions[i], b.m_positions[i]) << a.m_name << " stop " << i;
    EXPECT_DOUBLE_EQ(a.m_positionsY[i], b.m_positionsY[i]) << a.m_name << " stop " << i;
    EXPECT_EQ(a.m_sizes[i], b.m_sizes[i]) << a.m_name << " stop " << i;
  }
}

// What a scripted editor saw when it opened.
struct Seen {
  wxString title;
  int id = 0;
  bool mesh = false;
  CGradientColor gradient;
};

// A script for the plain editor: records what it saw, optionally renames in
// the name field, answers the button.
CDialogScripts::Script PlainEditor(Seen* seen, int button, const wxString& rename = wxString()) {
  return [=](wxDialog& dialog) {
    auto* editor = dynamic_cast<CAddGradientDlg*>(&dialog);
    EXPECT_NE(editor, nullptr) << "the plain page must open the plain gradient editor";
    if (!editor) return int(wxID_CANCEL);
    seen->title = dialog.GetTitle();
    seen->id = dialog.GetId();
    seen->gradient = editor->GetGradientCtrl()->GetGradient();
    seen->gradient.m_name = editor->GetNameCtrl()->GetValue();
    if (!rename.empty()) editor->GetNameCtrl()->SetValue(rename);
    return button;
  };
}

// The mesh editor: records, optionally renames and recolours the base.
CDialogScripts::Script MeshEditor(Seen* seen, int button, const wxString& rename = wxString(),
                                  const wxColour& base = wxNullColour) {
  return [=](wxDialog& dialog) {
    auto* editor = dynamic_cast<CGradientManagerMeshDlg*>(&dialog);
    EXPECT_NE(editor, nullptr) << "the mesh page must open the mesh gradient editor";
    if (!editor) return int(wxID_CANCEL);
    seen->title = dialog.GetTitle();
    seen->id = dialog.GetId();
    seen->mesh = true;
    seen->gradient = *editor->GetWorkingGradient();
    seen->gradient.m_name = editor->m_nameField->GetValue();
    if (!rename.empty()) editor->m_nameField->SetValue(rename);
    if (base.IsOk()) editor->GetWorkingGradient()->m_colors[0] = base;
    return button;
  };
}

std::vector<wxString> RowTexts(const CGradientManagerDlg& page) {
  std::vector<wxString> rows;
  for (long i = 0; i < page.GetList()->GetItemCount(); ++i) rows.push_back(page.GetList()->GetItemText(i));
  return rows;
}

std::vector<wxString> RecordNames(const CGradientManagerDlg& page) {
  std::vector<wxString> names;
  for (const auto& g : page.m_gradients) names.push_back(g->m_name);
  return names;
}

struct GradientManager : ::testing::Test {
  loomtest::TempDir user;
  CLoomDoc doc;
  wxDialog* host = nullptr;
  CGradientManagerDlg* page = nullptr;
  std::vector<CGradientColor> savedPlain, savedMesh;
  wxString savedUser;

  void SetUp() override {
    savedPlain = LoomApp().Gradients();
    savedMesh = LoomApp().MeshGradients();
    savedUser = LoomApp().GetUserFolder();
    LoomApp().SetUserFolder(user.Path());
    LoomApp().Gradients() = {Plain("BlackWhite", *wxBLACK, *wxWHITE),
                             Plain("Sunset", wxColour(250, 80, 10), wxColour(90, 0, 120), 128),
                             Plain("Sea", wxColour(0, 60, 140), wxColour(0, 200, 200))};
    LoomApp().MeshGradients() = {Mesh("Nebula", wxColour(30, 41, 59), wxColour(219, 39, 119)),
                                 Mesh("Dusk", wxColour(10, 10, 40), wxColour(250, 200, 0))};
    host = new wxDialog(nullptr, wxID_ANY, "Style Manager", wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  }
  void TearDown() override {
    host->Destroy();
    wxTheApp->ProcessPendingEvents();
    LoomApp().Gradients() = savedPlain;
    LoomApp().MeshGradients() = savedMesh;
    LoomApp().SetUserFolder(savedUser);
  }
  // A page of the given kind inside the host dialog, loaded from the
  // application.
  CGradientManagerDlg* Open(int kind) {
    auto* object = wxClassInfo::FindClass("CGradientManagerDlg")->CreateObject();
    page = wxDynamicCast(object, CGradientManagerDlg);
    EXPECT_NE(page, nullptr);
    EXPECT_TRUE(page->Create(host, wxID_ANY));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, 1, wxEXPAND);
    host->SetSizerAndFit(sizer);
    host->Show();
    page->LoadSheetStyles(doc, kind);
    return page;
  }
  void Press(int id) { PressButton(*page, id); }
  void Select(long row) {
    for (long i = 0; i < page->GetList()->GetItemCount(); ++i)
      page->GetList()->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    if (row >= 0) page->GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
  // Rows and records in step, and the preview shows the selected record.
  void ExpectConsistent() {
    EXPECT_EQ(RowTexts(*page), RecordNames(*page));
    const long row = page->GetSelectedRow();
    if (row >= 0) {
      ExpectSameGradient(page->GetPreview()->m_gradient, *page->m_gradients[row]);
    }
    EXPECT_EQ(page->GetPreview()->m_mesh, page->m_mesh);
  }
};

TEST_F(GradientManager, RegisteredPageLoadsCopiesAndPreviewsFirstRow) {
  Open(CStyleSheetPage::kGradientStyles);
  EXPECT_NE(dynamic_cast<CStyleSheetPage*>(page), nullptr);
  EXPECT_EQ(page->GetName(), "panel");
  EXPECT_FALSE(page->m_mesh);
  EXPECT_EQ(RowTexts(*page), (std::vector<wxString>{"BlackWhite", "Sunset", "Sea"}));
  EXPECT_EQ(page->GetSelectedRow(), 0);
  ExpectSameGradient(page->GetPreview()->m_gradient, LoomApp().Gradients()[0]);
  EXPECT_EQ(page->GetPreview()->GetLabel(), "Style Example");
  // Copies, not the application's records.
  page->m_gradients[0]->m_name = "changed";
  EXPECT_EQ(LoomApp().Gradients()[0].m_name, "BlackWhite");
  page->m_gradients[0]->m_name = "BlackWhite";
  host->Update();  // paints the preview without trouble
  ExpectConsistent();

  // Selecting a row shows it.
  Select(2);
  EXPECT_EQ(page->GetPreview()->m_gradient.m_name, "Sea");
}

TEST_F(GradientManager, PageMadeLikeTheStyleManagerDoesGetsItsControls) {
  // The Style Manager creates pages by class name and calls the panel's
  // Create through a wxPanel pointer.
  auto* panel = wxDynamicCast(wxClassInfo::FindClass("CGradientManagerDlg")->CreateObject(), wxPanel);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->Create(host, wxID_ANY, wxDefaultPosition, wxDefaultSize));
  auto* sheetPage = dynamic_cast<CStyleSheetPage*>(panel);
  ASSERT_NE(sheetPage, nullptr);
  sheetPage->LoadSheetStyles(doc, CStyleSheetPage::kMeshGradients);
  page = static_cast<CGradientManagerDlg*>(panel);
  ASSERT_NE(page->GetList(), nullptr);
  EXPECT_EQ(RowTexts(*page), (std::vector<wxString>{"Nebula", "Dusk"}));
  ASSERT_NE(page->FindWindow(CGradientManagerDlg::kAddId), nullptr);
  ExpectConsistent();
}

TEST_F(GradientManager, PreviewPaintsTheGradientOverItsArea) {
  Open(CStyleSheetPage::kGradientStyles);
  wxPreviewGradientBox* box = page->GetPreview();
  EXPECT_EQ(box->GetMinSize(), wxSize(250, 100));
  EXPECT_EQ(box->GetSize().y, 100);
  const wxImage plain = box->RenderBitmap(wxSize(100, 20)).ConvertToImage();
  ASSERT_TRUE(plain.IsOk());
  EXPECT_LT(plain.GetRed(1, 10), 20);    // black at the left
  EXPECT_GT(plain.GetRed(98, 10), 235);  // white at the right
  EXPECT_NEAR(plain.GetRed(50, 10), 128, 30);

  page->m_mesh = true;
  box->m_mesh = true;
  box->m_gradient = Mesh("m", wxColour(200, 0, 0), wxColour(0, 0, 250));
  const wxImage mesh = box->RenderBitmap(wxSize(100, 100)).ConvertToImage();
  // The corner away from the spot keeps the base colour; the spot's centre is blue.
  EXPECT_EQ(wxColour(mesh.GetRed(99, 0), mesh.GetGreen(99, 0), mesh.GetBlue(99, 0)), wxColour(200, 0, 0));
  EXPECT_GT(mesh.GetBlue(25, 75), 150);
}

TEST_F(GradientManager, EmptyCatalogueShowsNoSelectionAndEmptyPreview) {
  LoomApp().MeshGradients().clear();
  Open(CStyleSheetPage::kMeshGradients);
  EXPECT_TRUE(page->m_mesh);
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);
  EXPECT_EQ(page->GetSelectedRow(), -1);
  EXPECT_EQ(page->GetPreview()->m_gradient.StopCount(), 0);
  host->Update();
  // Without a selection Edit, Copy and Remove do nothing and open nothing.
  CDialogScripts scripts({});
  Press(CGradientManagerDlg::kEditId);
  Press(CGradientManagerDlg::kCopyId);
  Press(CGradientManagerDlg::kRemoveId);
  EXPECT_EQ(scripts.entered, 0);
}

TEST_F(GradientManager, AddCancelChangesNothingAndAddTwiceAppendsInOrder) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(1);
  Seen seen1, seen2, seen3;
  {
    CDialogScripts scripts({PlainEditor(&seen1, wxID_CANCEL)});
    Press(CGradientManagerDlg::kAddId);
    EXPECT_EQ(scripts.entered, 1);
  }
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Sunset", "Sea"}));
  EXPECT_EQ(page->GetSelectedRow(), 1);
  EXPECT_EQ(page->GetPreview()->m_gradient.m_name, "Sunset");
  EXPECT_EQ(seen1.title, "Add Gradient");
  EXPECT_EQ(seen1.id, CGradientManagerDlg::kPlainEditorId);

  {
    CDialogScripts scripts({PlainEditor(&seen2, wxID_OK), PlainEditor(&seen3, wxID_OK)});
    Press(CGradientManagerDlg::kAddId);
    Press(CGradientManagerDlg::kAddId);
    EXPECT_EQ(scripts.entered, 2);
  }
  // The editor started from the new gradient: black at 0, white at 1.
  CGradientColor expected = Plain("New Style", wxColour(0, 0, 0, 255), wxColour(255, 255, 255, 255));
  ExpectSameGradient(seen2.gradient, expected);
  EXPECT_EQ(RecordNames(*page),
            (std::vector<wxString>{"BlackWhite", "Sunset", "Sea", "New Style", "New Style"}));
  EXPECT_EQ(page->GetSelectedRow(), 4);
  ExpectSameGradient(*page->m_gradients[4], expected);
  ExpectConsistent();
}

TEST_F(GradientManager, CopyOpensEditorWithStopsAndAppendsKeepingOriginal) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(1);
  Seen seen;
  {
    CDialogScripts scripts({PlainEditor(&seen, wxID_OK)});
    Press(CGradientManagerDlg::kCopyId);
  }
  EXPECT_EQ(seen.title, "Add Gradient");
  CGradientColor expected = LoomApp().Gradients()[1];
  expected.m_name = "Copy of Sunset";
  ExpectSameGradient(seen.gradient, expected);
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Sunset", "Sea", "Copy of Sunset"}));
  ExpectSameGradient(*page->m_gradients[3], expected);
  ExpectSameGradient(*page->m_gradients[1], LoomApp().Gradients()[1]);
  EXPECT_EQ(page->GetSelectedRow(), 3);
  ExpectConsistent();
}

TEST_F(GradientManager, EditWritesBackOnlyOnOk) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(2);
  Seen cancelled, accepted;
  {
    CDialogScripts scripts(
        {PlainEditor(&cancelled, wxID_CANCEL, "Ignored"), PlainEditor(&accepted, wxID_OK, "Ocean")});
    Press(CGradientManagerDlg::kEditId);
    EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Sunset", "Sea"}));
    Press(CGradientManagerDlg::kEditId);
  }
  EXPECT_EQ(cancelled.title, "Edit Gradient Style");
  ExpectSameGradient(cancelled.gradient, LoomApp().Gradients()[2]);
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Sunset", "Ocean"}));
  EXPECT_EQ(page->GetPreview()->m_gradient.m_name, "Ocean");
  ExpectConsistent();
}

TEST_F(GradientManager, DoubleClickEditsTheSelectedRow) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(1);
  Seen seen;
  CDialogScripts scripts({PlainEditor(&seen, wxID_CANCEL)});
  // Where a report list takes its mouse input: the inner window when there is
  // one, else the list itself.
  wxWindow* target = page->GetList();
  for (wxWindow* child : page->GetList()->GetChildren())
    if (child->GetName() != "wxlistctrlcolumntitles") target = child;
  EXPECT_NE(target, page->GetList()) << "the list's inner window was not found";
  wxMouseEvent click(wxEVT_LEFT_DCLICK);
  click.SetEventObject(target);
  target->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(scripts.entered, 1);
  EXPECT_EQ(seen.title, "Edit Gradient Style");
  EXPECT_EQ(seen.gradient.m_name, "Sunset");
}

TEST_F(GradientManager, RemoveKeepsRowsInStepAndPreviewOffRemovedGradient) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(1);
  Press(CGradientManagerDlg::kRemoveId);
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Sea"}));
  EXPECT_NE(page->GetPreview()->m_gradient.m_name, "Sunset");
  ExpectConsistent();

  // Edit on row 1 edits the former record 2.
  Select(1);
  Seen seen;
  {
    CDialogScripts scripts({PlainEditor(&seen, wxID_OK, "Deep Sea")});
    Press(CGradientManagerDlg::kEditId);
  }
  EXPECT_EQ(seen.gradient.m_name, "Sea");
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"BlackWhite", "Deep Sea"}));

  // Store writes only the remaining two, to the file and the application.
  page->StoreSheetStyles(doc);
  std::vector<CGradientColor> read;
  ASSERT_TRUE(ReadGradientCatalogueFile(user.File("gradients.dat"), false, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].m_name, "BlackWhite");
  EXPECT_EQ(read[1].m_name, "Deep Sea");
  ASSERT_EQ(LoomApp().Gradients().size(), 2u);
  ExpectSameGradient(LoomApp().Gradients()[1], *page->m_gradients[1]);

  // Removing the last rows leaves an empty preview, never a removed one.
  Select(1);
  Press(CGradientManagerDlg::kRemoveId);
  EXPECT_EQ(page->GetPreview()->m_gradient.m_name, "BlackWhite");
  Press(CGradientManagerDlg::kRemoveId);
  EXPECT_EQ(page->GetList()->GetItemCount(), 0);
  EXPECT_TRUE(page->m_gradients.empty());
  EXPECT_EQ(page->GetPreview()->m_gradient.StopCount(), 0);
  host->Update();
}

TEST_F(GradientManager, StoreWritesTheCatalogueFileByteForByte) {
  LoomApp().Gradients() = {Plain("BlackWhite", *wxBLACK, *wxWHITE, 128)};
  Open(CStyleSheetPage::kGradientStyles);
  page->StoreSheetStyles(doc);
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<gradient_styles>\r\n"
      "\t<gradient name=\"BlackWhite\" >\r\n"
      "\t\t<color value=\"#000000\" position=\"0.00\" alpha=\"255\" >\t\t</color>\r\n"
      "\t\t<color value=\"#FFFFFF\" position=\"1.00\" alpha=\"128\" >\t\t</color>\r\n"
      "\t</gradient>\r\n"
      "</gradient_styles>";
  std::string text = loomtest::ReadText(user.File("gradients.dat"));
  // Whether the last line carries its own line end is the writer's business.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(wxFileName::FileExists(user.File("gradients-mesh.dat")));

  // Removing everything writes an empty catalogue and empties the list.
  Press(CGradientManagerDlg::kRemoveId);
  page->StoreSheetStyles(doc);
  std::vector<CGradientColor> read;
  ReadGradientCatalogueFile(user.File("gradients.dat"), false, read);
  EXPECT_TRUE(read.empty());
  EXPECT_TRUE(LoomApp().Gradients().empty());
  EXPECT_NE(loomtest::ReadText(user.File("gradients.dat")).find("<gradient_styles></gradient_styles>"),
            std::string::npos);
}

TEST_F(GradientManager, MeshPageUsesMeshEditorAndMeshFile) {
  Open(CStyleSheetPage::kMeshGradients);
  EXPECT_TRUE(page->m_mesh);
  EXPECT_TRUE(page->GetPreview()->m_mesh);
  EXPECT_EQ(RowTexts(*page), (std::vector<wxString>{"Nebula", "Dusk"}));
  host->Update();

  Seen edit, add, cancelled;
  {
    CDialogScripts scripts({MeshEditor(&edit, wxID_OK, "Night", wxColour(1, 2, 3)), MeshEditor(&add, wxID_OK),
                            MeshEditor(&cancelled, wxID_CANCEL)});
    Select(1);
    Press(CGradientManagerDlg::kEditId);
    Press(CGradientManagerDlg::kAddId);
    Select(0);
    Press(CGradientManagerDlg::kCopyId);
    EXPECT_EQ(scripts.entered, 3);
  }
  EXPECT_EQ(edit.title, "Edit Gradient Mesh");
  ExpectSameGradient(edit.gradient, LoomApp().MeshGradients()[1]);
  EXPECT_EQ(add.title, "Add Gradient");
  EXPECT_EQ(add.gradient.m_name, "New Mesh");
  EXPECT_EQ(cancelled.gradient.m_name, "Copy of Nebula");
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"Nebula", "Night", "New Mesh"}));
  EXPECT_EQ(page->m_gradients[1]->m_colors[0], wxColour(1, 2, 3));
  for (const auto& g : page->m_gradients) EXPECT_TRUE(g->m_mesh) << g->m_name;
  ExpectConsistent();

  page->StoreSheetStyles(doc);
  EXPECT_FALSE(wxFileName::FileExists(user.File("gradients.dat")));
  std::vector<CGradientColor> read;
  ASSERT_TRUE(ReadGradientCatalogueFile(user.File("gradients-mesh.dat"), true, read));
  ASSERT_EQ(read.size(), 3u);
  ASSERT_EQ(LoomApp().MeshGradients().size(), 3u);
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].m_name, page->m_gradients[i]->m_name);
    EXPECT_EQ(LoomApp().MeshGradients()[i].m_name, page->m_gradients[i]->m_name);
    EXPECT_TRUE(LoomApp().MeshGradients()[i].m_mesh);
  }
  EXPECT_EQ(read[1].m_colors[0], wxColour(1, 2, 3));
  // The plain list is not the mesh page's business.
  EXPECT_EQ(LoomApp().Gradients().size(), 3u);
}

TEST_F(GradientManager, WithoutStoreNothingReachesApplicationOrFiles) {
  Open(CStyleSheetPage::kGradientStyles);
  Select(0);
  Seen seen;
  {
    CDialogScripts scripts({PlainEditor(&seen, wxID_OK, "Renamed")});
    Press(CGradientManagerDlg::kEditId);
  }
  Press(CGradientManagerDlg::kRemoveId);
  EXPECT_EQ(RecordNames(*page), (std::vector<wxString>{"Sunset", "Sea"}));
  host->Destroy();  // the Style Manager closed with Cancel
  host = new wxDialog(nullptr, wxID_ANY, "again");
  EXPECT_EQ(LoomApp().Gradients().size(), 3u);
  EXPECT_EQ(LoomApp().Gradients()[0].m_name, "BlackWhite");
  EXPECT_FALSE(wxFileName::FileExists(user.File("gradients.dat")));
}

TEST_F(GradientManager, FailedWriteKeepsTheOldFile) {
  Open(CStyleSheetPage::kGradientStyles);
  page->StoreSheetStyles(doc);
  const std::vector<unsigned char> before = loomtest::ReadBytes(user.File("gradients.dat"));
  ASSERT_FALSE(before.empty());

  // A name the file's encoding cannot carry (a lone surrogate) makes the
  // write fail before anything is touched.
  wxString bad = "Bad";
  bad += wxUniChar(0xD800);
  page->m_gradients[0]->m_name = bad;
  wxString reason;
  EXPECT_FALSE(page->SaveGradients(&reason));
  EXPECT_FALSE(reason.empty());
  page->StoreSheetStyles(doc);
  EXPECT_EQ(loomtest::ReadBytes(user.File("gradients.dat")), before);
  // The edits still reach the application for this run.
  EXPECT_EQ(LoomApp().Gradients()[0].m_name, bad);

  // No leftover temporary files beside it.
  wxArrayString files;
  wxDir::GetAllFiles(user.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
  EXPECT_EQ(files.size(), 1u);
}

}  // namespace
