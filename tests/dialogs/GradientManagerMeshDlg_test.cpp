// The mesh gradient editor in a real wxApp: it shows the gradient it was
// given, the sliders, colour buttons, list buttons and the preview's events
// edit the preview's working copy, and only StoreGradient after OK hands the
// result back. Names that the catalogue file could not hold are replaced.
#include "dialogs/GradientManagerMeshDlg.h"

#include "controls/ColourPicker.h"
#include "controls/MeshGradientCtrl.h"
#include "util/GradientCatalogue.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "support/DialogScripts.h"
#include "support/TestHelpers.h"

namespace {

using loomtest::CDialogScripts;
using loomtest::PressButton;
using Dlg = CGradientManagerMeshDlg;

// A translucent base and `layers` layers with distinct colours, centres and
// sizes.
CGradientColor MakeMesh(int layers, const wxString& name = "Sunset") {
  CGradientColor g;
  g.m_mesh = true;
  g.m_name = name;
  g.AddColor(wxColour(10, 20, 30), 100, 0, 0.0, 0.0);
  for (int i = 1; i <= layers; ++i)
    g.AddColor(wxColour(16 * i, 200 - 10 * i, 7 * i), 200 + i, 10 + i, 0.05 * i, 0.9 - 0.05 * i);
  return g;
}

std::unique_ptr<Dlg> OpenDialog(const CGradientColor& g) {
  auto dlg = std::make_unique<Dlg>(nullptr, wxID_ANY, "Mesh Gradient Editor", wxDefaultPosition,
                                   wxSize(760, 520), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  dlg->m_gradient = g;
  dlg->SetTitle("Edit Gradient Mesh");
  dlg->LoadGradient();
  return dlg;
}

std::vector<wxString> Rows(const Dlg& dlg) {
  std::vector<wxString> rows;
  for (unsigned i = 0; i < dlg.m_layerList->GetCount(); ++i) rows.push_back(dlg.m_layerList->GetString(i));
  return rows;
}

// Moves a slider as the user does: new value, then its event.
void MoveSlider(wxSlider* slider, int value) {
  slider->SetValue(value);
  wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
  event.SetInt(value);
  event.SetEventObject(slider);
  slider->GetEventHandler()->ProcessEvent(event);
}

// Picks a list row as a click does.
void ClickRow(Dlg& dlg, int row) {
  dlg.m_layerList->SetSelection(row);
  wxCommandEvent event(wxEVT_LISTBOX, Dlg::kLayerListId);
  event.SetInt(row);
  event.SetEventObject(dlg.m_layerList);
  dlg.m_layerList->GetEventHandler()->ProcessEvent(event);
}

// The state that must stay in step: selected index, list row, preview.
void ExpectSelected(const Dlg& dlg, int layer) {
  EXPECT_EQ(dlg.m_selected, layer);
  EXPECT_EQ(dlg.m_layerList->GetSelection(), layer - 1);
  EXPECT_EQ(dlg.m_preview->GetSelection(), layer);
}

TEST(GradientManagerMeshDlg, BuildsItsControls) {
  Dlg dlg(nullptr, wxID_ANY, "Mesh Gradient Editor");
  EXPECT_EQ(dlg.GetName(), "dialog");
  EXPECT_TRUE(dlg.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
  EXPECT_GE(dlg.GetMinSize().x, 680);
  EXPECT_GE(dlg.GetMinSize().y, 480);
  for (int id : {Dlg::kNameId, Dlg::kLayerColourId, Dlg::kBackgroundId, Dlg::kPreviewId, Dlg::kLayerListId,
                 Dlg::kAddId, Dlg::kRemoveId, Dlg::kMoveUpId, Dlg::kMoveDownId, Dlg::kOpacitySliderId,
                 Dlg::kXSliderId, Dlg::kYSliderId, Dlg::kSizeSliderId, Dlg::kOpacityLabelId, Dlg::kXLabelId,
                 Dlg::kYLabelId, Dlg::kSizeLabelId, int(wxID_OK), int(wxID_CANCEL)})
    EXPECT_NE(dlg.FindWindow(id), nullptr) << id;
  EXPECT_EQ(dlg.m_opacityLabel->GetLabel(), "1.00");
  EXPECT_EQ(dlg.m_sizeSlider->GetValue(), 50);
  EXPECT_EQ(dlg.m_opacitySlider->GetValue(), 100);

  // The class factory makes a window-less dialog.
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CGradientManagerMeshDlg"));
  auto* blank = dynamic_cast<Dlg*>(made.get());
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->m_preview, nullptr);
  EXPECT_EQ(blank->m_selected, 0);
}

TEST(GradientManagerMeshDlg, LoadShowsTheGradientAndMakesTheBaseOpaque) {
  const CGradientColor g = MakeMesh(3);
  auto dlg = OpenDialog(g);
  EXPECT_EQ(dlg->m_nameField->GetValue(), "Sunset");
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{"#10BE07", "#20B40E", "#30AA15"}));
  ExpectSelected(*dlg, 1);
  EXPECT_EQ(dlg->m_layerColourButton->GetColour(), wxColour(16, 190, 7, 201));
  EXPECT_EQ(dlg->m_backgroundButton->GetColour(), wxColour(10, 20, 30, 100));
  EXPECT_EQ(dlg->m_opacitySlider->GetValue(), 78);  // 201 / 255 = 78.8 %
  EXPECT_EQ(dlg->m_opacityLabel->GetLabel(), "0.78");
  EXPECT_EQ(dlg->m_xSlider->GetValue(), 5);
  EXPECT_EQ(dlg->m_ySlider->GetValue(), 85);
  EXPECT_EQ(dlg->m_sizeSlider->GetValue(), 11);
  EXPECT_EQ(dlg->m_xLabel->GetLabel(), "5%");
  EXPECT_EQ(dlg->m_yLabel->GetLabel(), "85%");
  EXPECT_EQ(dlg->m_sizeLabel->GetLabel(), "11%");
  EXPECT_EQ(dlg->m_xText, "5%");
  EXPECT_EQ(dlg->m_yText, "85%");

  // The working copy has an opaque base; the caller's record is untouched
  // until StoreGradient, which keeps the base opaque.
  const CGradientColor& work = *dlg->GetWorkingGradient();
  EXPECT_EQ(work.m_colors[0], wxColour(10, 20, 30, 255));
  EXPECT_EQ(dlg->m_gradient.m_colors[0].Alpha(), 100);
  dlg->StoreGradient();
  EXPECT_EQ(dlg->m_gradient.m_colors[0], wxColour(10, 20, 30, 255));
  EXPECT_EQ(dlg->m_gradient.m_count, 4);
  EXPECT_TRUE(dlg->m_gradient.m_mesh);
  EXPECT_EQ(dlg->m_gradient.m_name, "Sunset");
}

TEST(GradientManagerMeshDlg, SlidersWriteTheSelectedLayer) {
  auto dlg = OpenDialog(MakeMesh(2));
  ClickRow(*dlg, 1);
  ExpectSelected(*dlg, 2);
  MoveSlider(dlg->m_opacitySlider, 50);
  const CGradientColor& work = *dlg->GetWorkingGradient();
  EXPECT_EQ(work.m_colors[2], wxColour(32, 180, 14, 127));
  EXPECT_EQ(dlg->m_opacityLabel->GetLabel(), "0.5");
  // Every slider movement writes all four values.
  EXPECT_EQ(work.m_positions[2], static_cast<double>(0.1f));
  EXPECT_EQ(work.m_positionsY[2], static_cast<double>(0.8f));
  EXPECT_EQ(work.m_sizes[2], 12);
  MoveSlider(dlg->m_xSlider, 62);
  MoveSlider(dlg->m_ySlider, 7);
  MoveSlider(dlg->m_sizeSlider, 90);
  EXPECT_EQ(work.m_positions[2], static_cast<double>(0.62f));
  EXPECT_EQ(work.m_positionsY[2], static_cast<double>(0.07f));
  EXPECT_EQ(work.m_sizes[2], 90);
  EXPECT_EQ(dlg->m_xLabel->GetLabel(), "62%");
  EXPECT_EQ(dlg->m_yLabel->GetLabel(), "7%");
  EXPECT_EQ(dlg->m_sizeLabel->GetLabel(), "90%");
  // Layer 1 is untouched.
  EXPECT_EQ(work.m_colors[1].Alpha(), 201);

  // Alpha 127 is shown as opacity 49 when the layer comes back.
  ClickRow(*dlg, 0);
  ClickRow(*dlg, 1);
  EXPECT_EQ(dlg->m_opacitySlider->GetValue(), 49);
  EXPECT_EQ(dlg->m_opacityLabel->GetLabel(), "0.49");
  EXPECT_EQ(dlg->m_xSlider->GetValue(), 62);
  EXPECT_EQ(dlg->m_ySlider->GetValue(), 7);

  // A fully opaque layer reads "1", not the creation text "1.00".
  MoveSlider(dlg->m_opacitySlider, 100);
  ClickRow(*dlg, 0);
  ClickRow(*dlg, 1);
  EXPECT_EQ(dlg->m_opacityLabel->GetLabel(), "1");
}

TEST(GradientManagerMeshDlg, WholePercentCentresReadBackUnchanged) {
  // Every whole percent written by a slider, and every two-decimal centre of
  // the catalogue file, shows the same percent again, so showing a layer and
  // moving a slider never shifts its centre.
  auto dlg = OpenDialog(MakeMesh(1));
  CGradientColor& work = *dlg->GetWorkingGradient();
  for (int v = 0; v <= 100; ++v) {
    MoveSlider(dlg->m_xSlider, v);
    MoveSlider(dlg->m_ySlider, v);
    dlg->UpdateLayerControls();
    ASSERT_EQ(dlg->m_xSlider->GetValue(), v);
    ASSERT_EQ(dlg->m_ySlider->GetValue(), v);
    work.m_positions[1] = v / 100.0;  // as the catalogue reads "0.29"
    dlg->UpdateLayerControls();
    ASSERT_EQ(dlg->m_xSlider->GetValue(), v);
  }
}

TEST(GradientManagerMeshDlg, PreviewEventsFollowTheControl) {
  auto dlg = OpenDialog(MakeMesh(3));
  CGradientColor& work = *dlg->GetWorkingGradient();

  // A press on a handle selects through the control, which notifies the dialog.
  dlg->m_preview->SetSelection(3, true);
  ExpectSelected(*dlg, 3);
  EXPECT_EQ(dlg->m_sizeSlider->GetValue(), 13);

  // A drag puts the centre anywhere; the sliders show whole percents while
  // the record keeps the exact value until a slider moves.
  work.m_positions[3] = 0.3335;
  work.m_positionsY[3] = 0.9999;
  wxCommandEvent moved(wxEVT_MESH_GRADIENT_MOVED, Dlg::kPreviewId);
  moved.SetInt(3);
  moved.SetEventObject(dlg->m_preview);
  dlg->m_preview->GetParent()->GetEventHandler()->ProcessEvent(moved);
  EXPECT_EQ(dlg->m_xSlider->GetValue(), 33);
  EXPECT_EQ(dlg->m_ySlider->GetValue(), 99);
  EXPECT_EQ(dlg->m_xLabel->GetLabel(), "33%");
  EXPECT_EQ(dlg->m_yLabel->GetLabel(), "99%");
  EXPECT_EQ(work.m_positions[3], 0.3335);
  MoveSlider(dlg->m_sizeSlider, 40);
  EXPECT_EQ(work.m_positions[3], static_cast<double>(0.33f));
  EXPECT_EQ(work.m_positionsY[3], static_cast<double>(0.99f));

  // A selection event outside the rows keeps the list and controls as they were.
  wxCommandEvent selected(wxEVT_MESH_GRADIENT_SELECTED, Dlg::kPreviewId);
  selected.SetInt(7);
  dlg->m_preview->GetParent()->GetEventHandler()->ProcessEvent(selected);
  EXPECT_EQ(dlg->m_layerList->GetSelection(), 2);
  EXPECT_EQ(dlg->m_sizeSlider->GetValue(), 40);
}

TEST(GradientManagerMeshDlg, ColourButtons) {
  auto dlg = OpenDialog(MakeMesh(2));
  CGradientColor& work = *dlg->GetWorkingGradient();
  ClickRow(*dlg, 1);
  // The layer keeps its alpha; the list row shows the new colour.
  dlg->m_layerColourButton->SetColour(wxColour(0xAB, 0xCD, 0xEF, 5));
  EXPECT_EQ(work.m_colors[2], wxColour(0xAB, 0xCD, 0xEF, 202));
  EXPECT_EQ(Rows(*dlg)[1], "#ABCDEF");
  ExpectSelected(*dlg, 2);
  // The base colour is always opaque and only reaches the caller on store.
  dlg->m_backgroundButton->SetColour(wxColour(1, 2, 3, 9));
  EXPECT_EQ(work.m_colors[0], wxColour(1, 2, 3, 255));
  EXPECT_EQ(dlg->m_gradient.m_colors[0], wxColour(10, 20, 30, 100));
  dlg->StoreGradient();
  EXPECT_EQ(dlg->m_gradient.m_colors[0], wxColour(1, 2, 3, 255));
  EXPECT_EQ(dlg->m_gradient.m_colors[2], wxColour(0xAB, 0xCD, 0xEF, 202));
}

TEST(GradientManagerMeshDlg, RecordsWithoutLayersChangeNothing) {
  CGradientColor none;
  none.m_mesh = true;
  for (const CGradientColor& g : {MakeMesh(0), none}) {
    auto dlg = OpenDialog(g);
    EXPECT_EQ(dlg->m_layerList->GetCount(), 0u);
    EXPECT_EQ(dlg->m_selected, 0);
    EXPECT_EQ(dlg->m_layerColourButton->GetColour(), wxColour(255, 255, 255));
    MoveSlider(dlg->m_opacitySlider, 20);
    MoveSlider(dlg->m_xSlider, 30);
    PressButton(*dlg, Dlg::kAddId);
    PressButton(*dlg, Dlg::kRemoveId);
    PressButton(*dlg, Dlg::kMoveUpId);
    PressButton(*dlg, Dlg::kMoveDownId);
    dlg->m_layerColourButton->SetColour(*wxRED);
    EXPECT_EQ(dlg->m_opacityLabel->GetLabel(), "1.00");
    EXPECT_EQ(dlg->m_xLabel->GetLabel(), "0%");
    EXPECT_EQ(dlg->m_yLabel->GetLabel(), "0%");
    EXPECT_EQ(dlg->m_sizeLabel->GetLabel(), "50%");
    dlg->StoreGradient();
    EXPECT_EQ(dlg->m_gradient.m_count, g.m_count);
    if (g.m_count == 1) {
      EXPECT_EQ(dlg->m_gradient.m_colors[0], wxColour(10, 20, 30, 255));
    }
  }
}

TEST(GradientManagerMeshDlg, AddCopiesALayerUpToTheLimit) {
  auto dlg = OpenDialog(MakeMesh(2));
  CGradientColor& work = *dlg->GetWorkingGradient();
  // No selected layer: layer 1 is copied, on top, with the same centre.
  dlg->m_layerList->SetSelection(wxNOT_FOUND);
  dlg->m_selected = 0;
  PressButton(*dlg, Dlg::kAddId);
  ASSERT_EQ(work.m_count, 4);
  EXPECT_EQ(work.m_colors[3], work.m_colors[1]);
  EXPECT_EQ(work.m_positions[3], work.m_positions[1]);
  EXPECT_EQ(work.m_positionsY[3], work.m_positionsY[1]);
  EXPECT_EQ(work.m_sizes[3], work.m_sizes[1]);
  ExpectSelected(*dlg, 3);
  EXPECT_EQ(Rows(*dlg).size(), 3u);

  for (int i = 0; i < 20; ++i) PressButton(*dlg, Dlg::kAddId);
  EXPECT_EQ(work.m_count, CGradientColor::kMaxStops);
  EXPECT_EQ(Rows(*dlg).size(), 15u);
  ExpectSelected(*dlg, 15);
}

TEST(GradientManagerMeshDlg, RemoveKeepsTheRowOrTakesTheNewLast) {
  auto dlg = OpenDialog(MakeMesh(4));
  CGradientColor& work = *dlg->GetWorkingGradient();
  const std::vector<wxString> before = Rows(*dlg);

  ClickRow(*dlg, 1);
  PressButton(*dlg, Dlg::kRemoveId);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[0], before[2], before[3]}));
  ExpectSelected(*dlg, 2);
  EXPECT_EQ(work.m_sizes[2], 13);  // the old layer 3 moved down

  ClickRow(*dlg, 2);
  PressButton(*dlg, Dlg::kRemoveId);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[0], before[2]}));
  ExpectSelected(*dlg, 2);

  PressButton(*dlg, Dlg::kRemoveId);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[0]}));
  ExpectSelected(*dlg, 1);
  // The last layer stays.
  PressButton(*dlg, Dlg::kRemoveId);
  EXPECT_EQ(work.m_count, 2);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[0]}));
}

TEST(GradientManagerMeshDlg, MovesChangeThePaintingOrder) {
  auto dlg = OpenDialog(MakeMesh(3));
  CGradientColor& work = *dlg->GetWorkingGradient();
  const std::vector<wxString> before = Rows(*dlg);

  ClickRow(*dlg, 0);
  PressButton(*dlg, Dlg::kMoveUpId);  // first row: nothing
  EXPECT_EQ(Rows(*dlg), before);
  ExpectSelected(*dlg, 1);

  PressButton(*dlg, Dlg::kMoveDownId);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[1], before[0], before[2]}));
  ExpectSelected(*dlg, 2);
  EXPECT_EQ(work.m_sizes[2], 11);
  EXPECT_EQ(dlg->m_sizeSlider->GetValue(), 11);

  ClickRow(*dlg, 2);
  PressButton(*dlg, Dlg::kMoveDownId);  // last row: nothing
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[1], before[0], before[2]}));
  PressButton(*dlg, Dlg::kMoveUpId);
  EXPECT_EQ(Rows(*dlg), (std::vector<wxString>{before[1], before[2], before[0]}));
  ExpectSelected(*dlg, 2);
  EXPECT_EQ(work.m_sizes[3], 11);
  EXPECT_EQ(work.m_colors[0], wxColour(10, 20, 30, 255));  // the base never moves
}

TEST(GradientManagerMeshDlg, OkWritesBackAndCancelLeavesTheCallerAlone) {
  const CGradientColor original = MakeMesh(2, "Old name");
  for (const int button : {int(wxID_OK), int(wxID_CANCEL)}) {
    CGradientColor callerCopy = original;
    auto dlg = OpenDialog(callerCopy);
    bool renamedAtOnce = false;
    CDialogScripts scripts({[button, &renamedAtOnce](wxDialog& d) {
      auto& m = dynamic_cast<Dlg&>(d);
      EXPECT_EQ(m.m_nameField->GetValue(), "Old name");
      m.m_nameField->SetValue("New name");
      renamedAtOnce = m.m_gradient.m_name == "New name";
      MoveSlider(m.m_sizeSlider, 77);
      return button;
    }});
    const int result = dlg->ShowModal();
    EXPECT_EQ(result, button);
    EXPECT_TRUE(renamedAtOnce);
    if (result == wxID_OK) {
      dlg->StoreGradient();
      callerCopy = dlg->m_gradient;
    }
    if (button == wxID_OK) {
      EXPECT_EQ(callerCopy.m_name, "New name");
      EXPECT_EQ(callerCopy.m_sizes[1], 77);
    } else {
      EXPECT_EQ(callerCopy.m_name, "Old name");
      EXPECT_EQ(callerCopy.m_sizes[1], 11);
    }
  }
}

TEST(GradientManagerMeshDlg, NamesTheCatalogueCannotHoldAreReplaced) {
  struct Case {
    wxString typed;
    wxString kept;
  };
  const std::vector<Case> cases = {
      {"Plain & <\"quoted\"> | name", "Plain & <\"quoted\"> | name"},
      {wxString("Bell\x07here"), "Bell here"},
      {wxString::FromUTF8("Nul\x01\x1F\xC3\xA9"), wxString::FromUTF8("Nul  \xC3\xA9")},
      {wxString(wxUniChar(0xFFFE)) + "x", " x"},
      {"Tab\tkept", "Tab\tkept"},
  };
  loomtest::TempDir dir;
  for (const Case& c : cases) {
    // Typed into the field.
    auto dlg = OpenDialog(MakeMesh(1));
    dlg->m_nameField->SetValue(c.typed);
    EXPECT_EQ(dlg->m_gradient.m_name, c.kept);
    dlg->StoreGradient();
    EXPECT_EQ(dlg->m_gradient.m_name, c.kept);

    // Handed in by the caller.
    auto loaded = OpenDialog(MakeMesh(1, c.typed));
    loaded->StoreGradient();
    EXPECT_EQ(loaded->m_gradient.m_name, c.kept);

    // What the dialog hands back survives the catalogue file.
    const wxString path = dir.File("gradients-mesh.dat");
    wxString reason;
    ASSERT_TRUE(WriteGradientCatalogueFile(path, {dlg->m_gradient}, true, &reason)) << reason;
    std::vector<CGradientColor> back;
    ASSERT_TRUE(ReadGradientCatalogueFile(path, true, back, &reason)) << reason;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].m_name, c.kept);
  }
}

}  // namespace
