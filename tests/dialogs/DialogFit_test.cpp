// Every dialog of the program opened as a user opens it, under the light
// and the dark look (the dark one in a child run of this program with
// GTK_THEME=Adwaita:dark): it fits its content and the screen, OK is its
// default button, the focus starts inside it and not on Cancel, Escape typed
// on the keyboard from a deep child (a grid, a list, a page of a book)
// cancels it, and Escape with a colour popup open closes only the popup.
// A picture of each dialog in each look is written to
// <build>/artefacts/dialogs/NAME-LOOK.png for a person to look at.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/popupwin.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <vector>

#include "controls/ColourPicker.h"
#include "controls/ColourPickerPopup.h"
#include "controls/GradientCtrl.h"
#include "core/BreakPoint.h"
#include "core/BreakPointEasy.h"
#include "core/LoomDoc.h"
#include "core/Style.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/AddGradientDlg.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/BreakPointEasyDlg.h"
#include "dialogs/GradientManagerDlg.h"
#include "dialogs/GradientManagerMeshDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/ObjectHtmlDlg.h"
#include "dialogs/PageHtmlDlg.h"
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "records/HyperLinkStyle.h"
#include "support/EventLoop.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

namespace {

using loomtest::Pump;
using loomtest::PumpUntil;

// The look this run checks: "light", or "dark" in the child run.
wxString Look() {
  wxString look;
  return wxGetEnv("LOOM_DIALOG_LOOK", &look) ? look : wxString("light");
}

// <build>/artefacts/dialogs, from <build>/tests/dialogs/<this program>.
wxString ArtefactFolder() {
  wxFileName folder(wxStandardPaths::Get().GetExecutablePath());
  folder.RemoveLastDir();
  folder.RemoveLastDir();
  folder.AppendDir("artefacts");
  folder.AppendDir("dialogs");
  folder.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return folder.GetPath();
}

// The pixels of that area of the X display (defined at the end of the file,
// after the X headers, whose macros nothing else must see); a null image
// where the display cannot be read.
wxImage GrabScreenArea(const wxRect& rect);

// The dialog's area of the screen as the display shows it.
void SavePicture(const wxWindow& window, const wxString& name) {
  const wxImage picture = GrabScreenArea(window.GetScreenRect());
  ASSERT_TRUE(picture.IsOk()) << "the display could not be read";
  const wxString path = ArtefactFolder() + "/" + name + "-" + Look() + ".png";
  EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

bool IsInside(const wxWindow* window, const wxWindow* root) {
  for (; window; window = window->GetParent())
    if (window == root) return true;
  return false;
}

// What to do with one dialog while its modal loop runs.
struct Checks {
  wxString name;
  // The control deep inside the dialog that has the focus when Escape is typed.
  std::function<wxWindow*(wxDialog&)> deepChild;
  // A colour button whose popup Escape must close first; none when null.
  std::function<wxColourPicker*(wxDialog&)> colourButton;
  // Further checks of this dialog.
  std::function<void(wxDialog&)> extra;
};

// Types a key on the real keyboard with the pointer over the dialog (with no
// window manager the keyboard goes where the pointer is).
void TypeKey(wxDialog& dlg, int key) {
  wxUIActionSimulator sim;
  const wxRect rect = dlg.GetScreenRect();
  sim.MouseMove(rect.GetLeft() + 2, rect.GetTop() + 2);
  Pump();
  sim.Char(key);
  for (int i = 0; i < 5; ++i) Pump();
}

void Focus(wxWindow* window) {
  window->SetFocus();
  PumpUntil([window] { return IsInside(wxWindow::FindFocus(), window); });
}

void CheckOpenDialog(wxDialog& dlg, const Checks& checks) {
  SCOPED_TRACE(checks.name.utf8_string() + " (" + Look().utf8_string() + ")");
  dlg.Raise();
  PumpUntil([&dlg] { return dlg.IsShownOnScreen(); });
  // Idle time too: lists lay out their rows then.
  for (int i = 0; i < 10; ++i) {
    Pump();
    wxTheApp->ProcessIdle();
  }

  // The size: all the sizer needs, within the screen.
  ASSERT_NE(dlg.GetSizer(), nullptr);
  const wxSize needed = dlg.GetSizer()->GetMinSize();
  EXPECT_GE(dlg.GetClientSize().x, needed.x);
  EXPECT_GE(dlg.GetClientSize().y, needed.y);
  EXPECT_GE(dlg.GetSize().x, dlg.GetMinSize().x);
  EXPECT_GE(dlg.GetSize().y, dlg.GetMinSize().y);
  const int display = wxDisplay::GetFromWindow(&dlg);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetGeometry();
  EXPECT_TRUE(screen.Contains(dlg.GetScreenRect()))
      << "dialog " << dlg.GetScreenRect().x << "," << dlg.GetScreenRect().y << " "
      << dlg.GetScreenRect().width << "x" << dlg.GetScreenRect().height;

  // OK is the default button; the focus starts inside, not on Cancel.
  if (wxWindow* ok = dlg.FindWindow(wxID_OK)) {
    EXPECT_EQ(dlg.GetDefaultItem(), ok);
  }
  wxWindow* focus = wxWindow::FindFocus();
  EXPECT_TRUE(IsInside(focus, &dlg)) << "the focus is outside the dialog";
  if (focus) {
    EXPECT_NE(focus->GetId(), wxID_CANCEL);
  }

  if (checks.extra) checks.extra(dlg);
  dlg.Refresh();
  dlg.Update();
  for (int i = 0; i < 5; ++i) Pump();
  SavePicture(dlg, checks.name);

  wxWindow* deep = checks.deepChild(dlg);
  ASSERT_NE(deep, nullptr);
  if (checks.colourButton) {
    wxColourPicker* button = checks.colourButton(dlg);
    ASSERT_NE(button, nullptr);
    Focus(button);
    wxCommandEvent press(wxEVT_BUTTON, button->GetId());
    press.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(press);
    ASSERT_NE(button->GetPopup(), nullptr);
    EXPECT_TRUE(PumpUntil([button] { return button->GetPopup() && button->GetPopup()->IsShownOnScreen(); }));
    button->GetPopup()->Refresh();
    button->GetPopup()->Update();
    for (int i = 0; i < 10; ++i) Pump();
    SavePicture(dlg, checks.name + "-popup");
    TypeKey(dlg, WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([button] { return button->GetPopup() == nullptr; }))
        << "Escape left the popup open";
    EXPECT_TRUE(dlg.IsModal()) << "Escape meant for the popup closed the dialog";
    if (!dlg.IsModal()) return;

    // The keyboard chooses in the popup: Down on the button opens it, an
    // arrow moves the current cell, Enter takes it.
    Focus(button);
    const wxColour before = button->GetColour();
    TypeKey(dlg, WXK_DOWN);
    ASSERT_TRUE(PumpUntil([button] { return button->GetPopup() && button->GetPopup()->IsShownOnScreen(); }))
        << "Down did not open the popup";
    const wxColour current = button->GetPopup()->GetColourCtrl()->GetColour();
    TypeKey(dlg, current == ColourPaletteColours[0][0] ? WXK_RIGHT : WXK_LEFT);
    TypeKey(dlg, WXK_RETURN);
    EXPECT_TRUE(PumpUntil([button] { return button->GetPopup() == nullptr; })) << "Enter left the popup open";
    EXPECT_NE(button->GetColour(), before) << "the keys chose no colour";
    EXPECT_TRUE(dlg.IsModal()) << "Enter meant for the popup closed the dialog";
    if (!dlg.IsModal()) return;
  }
  Focus(deep);
  EXPECT_TRUE(IsInside(wxWindow::FindFocus(), deep)) << "the deep child did not take the focus";
  TypeKey(dlg, WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([&dlg] { return !dlg.IsModal(); })) << "Escape did not close the dialog";
}

// Runs the checks inside the modal loop of the next dialog that opens; a
// dialog still open afterwards is aborted so that nothing hangs.
class CCheckNextDialog : public wxModalDialogHook {
 public:
  explicit CCheckNextDialog(std::function<void(wxDialog&)> checks) : m_checks(std::move(checks)) {
    Register();
  }
  ~CCheckNextDialog() override { Unregister(); }
  int entered = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    if (++entered == 1) {
      dialog->CallAfter([this, dialog] {
        m_checks(*dialog);
        if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
      });
    } else {
      dialog->CallAfter([dialog] { dialog->EndModal(wxID_ABORT); });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<void(wxDialog&)> m_checks;
};

// Runs the dialog modally under the checks; Escape must have ended it with
// Cancel.
void RunChecked(const Checks& checks, const std::function<int()>& showModal) {
  CCheckNextDialog hook([&checks](wxDialog& dlg) { CheckOpenDialog(dlg, checks); });
  EXPECT_EQ(showModal(), wxID_CANCEL) << checks.name;
  EXPECT_EQ(hook.entered, 1) << checks.name;
}

template <class T>
std::function<wxWindow*(wxDialog&)> ById(int id) {
  return [id](wxDialog& dlg) -> wxWindow* { return wxDynamicCast(dlg.FindWindow(id), T); };
}

template <class T>
T* FindChild(wxWindow* root) {
  for (wxWindow* child : root->GetChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
    if (T* inner = FindChild<T>(child)) return inner;
  }
  return nullptr;
}

// A Style Manager page in a dialog as the Style Manager hosts it: a page of a
// book above the dialog's buttons.
class CPageHost : public CLoomDialog {
 public:
  // The page is made, added to the book, then loaded from the document.
  CPageHost(const wxString& title, const std::function<wxWindow*(wxNotebook*)>& makePage,
            const std::function<void(wxWindow*)>& loadPage)
      : CLoomDialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* book = new wxNotebook(this, wxID_ANY);
    wxWindow* page = makePage(book);
    book->AddPage(page, title);
    loadPage(page);
    top->Add(book, wxSizerFlags(1).Expand().Border(wxALL, 5));
    AddOkCancelButtons(top);
    FinishLayout(top);
  }
};

CGradientColor TwoStops(const wxString& name) {
  CGradientColor g;
  g.m_name = name;
  g.AddColor(wxColour(0, 0, 0), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(230, 120, 20), 255, 0, 0.5, 0.0);
  g.AddColor(wxColour(255, 255, 255), 255, 0, 1.0, 0.0);
  return g;
}

TEST(DialogFit, EveryDialogFitsAndAnswersItsKeys) {
  if (Look() == "dark") {
    ASSERT_TRUE(wxSystemSettings::GetAppearance().IsDark()) << "the dark look did not take effect";
  }
  loomtest::TempDir user;
  const wxString savedUser = LoomApp().GetUserFolder();
  LoomApp().SetUserFolder(user.Path());
  const auto savedGradients = LoomApp().Gradients();
  LoomApp().Gradients() = {TwoStops("Sunrise over the long western hills")};

  CLoomDoc doc;
  auto style = std::make_unique<CStyle>();
  style->name = "headline-with-a-rather-long-name";
  style->textColour = wxColour(20, 40, 120);
  doc.m_styles.push_back(std::move(style));
  auto link = std::make_unique<CHyperLinkStyle>();
  link->m_name = "navigation-links-in-the-page-footer";
  doc.m_hyperLinkStyles.push_back(std::move(link));

  RunChecked({"AddBreakpoint", ById<wxWindow>(CAddBreakPointDlg::kWidthId), nullptr,
              [](wxDialog& dlg) {
                // The width box takes the widest width the dialog allows, with a unit.
                auto* box = wxDynamicCast(dlg.FindWindow(CAddBreakPointDlg::kWidthId), wxComboBox);
                ASSERT_NE(box, nullptr);
                EXPECT_GE(box->GetSize().x, box->GetSizeFromTextSize(box->GetTextExtent("99999px").x).x);
              }},
             [] {
               CAddBreakPointDlg dlg(nullptr);
               return dlg.ShowModal();
             });

  RunChecked({"AddGradient", ById<CGradientCtrl>(CAddGradientDlg::kGradientCtrlId), nullptr, nullptr}, [] {
    CAddGradientDlg dlg(nullptr);
    dlg.m_gradient = TwoStops("Sunrise");
    dlg.LoadGradient();
    return dlg.ShowModal();
  });

  RunChecked({"AddHyperLinkStyle", ById<wxWindow>(CAddHyperLinkStyleDlg::kBlurId),
              [](wxDialog& dlg) {
                return wxDynamicCast(dlg.FindWindow(CAddHyperLinkStyleDlg::kColorId), wxColourPicker);
              },
              nullptr},
             [] {
               CAddHyperLinkStyleDlg dlg(nullptr);
               dlg.m_styleName = "nav";
               dlg.LoadStyle();
               return dlg.ShowModal();
             });

  RunChecked({"AddStyle", ById<wxPropertyGrid>(CAddStyleDlg::kPropertyGridId), nullptr,
              [](wxDialog& dlg) {
                // A good part of the long grid shows at once.
                auto* grid = wxDynamicCast(dlg.FindWindow(CAddStyleDlg::kPropertyGridId), wxPropertyGrid);
                ASSERT_NE(grid, nullptr);
                EXPECT_GE(grid->GetClientSize().y, 20 * grid->GetRowHeight());
              }},
             [] {
               CAddStyleDlg dlg(nullptr, wxID_ANY, "Edit Style");
               dlg.m_style.name = "nav";
               dlg.InitControls();
               return dlg.ShowModal();
             });

  RunChecked({"ManageBreakpoints", ById<wxListCtrl>(CEditBreakPointsDlg::kListId), nullptr, nullptr}, [] {
    CEditBreakPointsDlg dlg(nullptr);
    CBreakPointList list(2);
    list[0].width = 480;
    list[1].width = 1024;
    dlg.AppendBreakPoints(list);
    dlg.FillList();
    return dlg.ShowModal();
  });

  RunChecked({"EasyBreakpoint", ById<wxWindow>(CBreakPointEasyDlg::kMarginTopId), nullptr, nullptr}, [] {
    CBreakPointEasyDlg dlg(nullptr);
    dlg.LoadSettings(CBreakPointEasy());
    dlg.PrepareControls();
    return dlg.ShowModal();
  });

  RunChecked({"MeshGradient", ById<wxWindow>(CGradientManagerMeshDlg::kLayerListId),
              [](wxDialog& dlg) {
                return wxDynamicCast(dlg.FindWindow(CGradientManagerMeshDlg::kBackgroundId), wxColourPicker);
              },
              nullptr},
             [] {
               CGradientManagerMeshDlg dlg(nullptr, wxID_ANY, "Mesh Gradient Editor");
               CGradientColor mesh;
               mesh.m_mesh = true;
               mesh.AddColor(wxColour(10, 20, 30), 100, 0, 0.0, 0.0);
               mesh.AddColor(wxColour(200, 80, 40), 200, 60, 0.3, 0.4);
               dlg.m_gradient = mesh;
               dlg.LoadGradient();
               return dlg.ShowModal();
             });

  // The editor on a page of the book that is not the first: that page is
  // chosen first, as a user would.
  const auto editorOnPage = [](int bookId, size_t page) {
    return [bookId, page](wxDialog& dlg) -> wxWindow* {
      auto* book = wxDynamicCast(dlg.FindWindow(bookId), wxNotebook);
      if (!book || page >= book->GetPageCount()) return nullptr;
      book->SetSelection(page);
      for (int i = 0; i < 5; ++i) Pump();
      return book->GetPage(page);
    };
  };
  RunChecked({"ObjectHtml", editorOnPage(CObjectHtmlDlg::kNotebookId, 1), nullptr, nullptr}, [] {
    CObjectHtmlDlg dlg(nullptr, CObjectHtmlDlg::kPlainObject, "<div id=\"a\"></div>", "", "", "", "", "",
                       false, wxID_ANY, "Object HTML");
    dlg.UpdatePreview();
    return dlg.ShowModal();
  });

  RunChecked({"PageHtml", editorOnPage(CPageHtmlDlg::kNotebookId, 2), nullptr,
              [](wxDialog& dlg) {
                // Every tab label fits the book's width: no tab scrolls out of sight.
                auto* book = wxDynamicCast(dlg.FindWindow(CPageHtmlDlg::kNotebookId), wxNotebook);
                ASSERT_NE(book, nullptr);
                int labels = 0;
                for (size_t i = 0; i < book->GetPageCount(); ++i)
                  labels += book->GetTextExtent(book->GetPageText(i)).x;
                EXPECT_GE(book->GetSize().x, labels + int(book->GetPageCount()) * CPageHtmlDlg::kTabPadding);
              }},
             [] {
               CPageHtmlDlg dlg(nullptr);
               dlg.SetGeneratedHtml("<!doctype html>\r\n<html>\r\n<body>\r\n</body>\r\n</html>\r\n");
               return dlg.ShowModal();
             });

  RunChecked({"SaveAsTemplate", ById<wxWindow>(CSaveAsTemplateDlg::kTemplateListId), nullptr, nullptr}, [] {
    CSaveAsTemplateDlg dlg(nullptr, wxID_ANY, "Save as Template");
    return dlg.ShowModal();
  });

  RunChecked({"StyleManager", ById<wxListCtrl>(CStyleManagerDlg::kListId), nullptr, nullptr},
             [&doc] { return ShowStyleManager(doc) ? wxID_OK : wxID_CANCEL; });

  const auto namesFit = [](wxDialog& dlg) {
    // The list's column shows the whole of every name.
    auto* list = FindChild<wxListCtrl>(&dlg);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetItemCount(), 0);
    for (long row = 0; row < list->GetItemCount(); ++row)
      EXPECT_GT(list->GetColumnWidth(0), list->GetTextExtent(list->GetItemText(row)).x);
  };
  RunChecked(
      {"LinkStyles", [](wxDialog& dlg) -> wxWindow* { return FindChild<wxListCtrl>(&dlg); }, nullptr,
       namesFit},
      [&doc] {
        CPageHost dlg(
            "Link Styles", [](wxNotebook* book) { return new CHyperLinkStyleSheetDlg(book, wxID_ANY); },
            [&doc](wxWindow* page) {
              static_cast<CHyperLinkStyleSheetDlg*>(page)->LoadSheetStyles(doc, CStyleSheetPage::kLinkStyles);
            });
        return dlg.ShowModal();
      });

  RunChecked(
      {"GradientStyles", [](wxDialog& dlg) -> wxWindow* { return FindChild<wxListCtrl>(&dlg); }, nullptr,
       namesFit},
      [&doc] {
        CPageHost dlg(
            "Gradient Styles", [](wxNotebook* book) { return new CGradientManagerDlg(book, wxID_ANY); },
            [&doc](wxWindow* page) {
              static_cast<CGradientManagerDlg*>(page)->LoadSheetStyles(doc, CStyleSheetPage::kGradientStyles);
            });
        return dlg.ShowModal();
      });

  LoomApp().Gradients() = savedGradients;
  LoomApp().SetUserFolder(savedUser);
}

// Enter presses OK from a one-line text, and stays the text's own in a
// multi-line text or code editor.
TEST(DialogFit, EnterPressesOkOutsideMultiLineText) {
  {
    CCheckNextDialog hook([](wxDialog& dlg) {
      auto* name = dlg.FindWindow(CAddGradientDlg::kNameId);
      ASSERT_NE(name, nullptr);
      PumpUntil([&dlg] { return dlg.IsShownOnScreen(); });
      Focus(name);
      TypeKey(dlg, WXK_RETURN);
      PumpUntil([&dlg] { return !dlg.IsModal(); });
    });
    CAddGradientDlg dlg(nullptr);
    dlg.m_gradient = TwoStops("Sunrise");
    dlg.LoadGradient();
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  }
  {
    CCheckNextDialog hook([](wxDialog& dlg) {
      auto* editor = wxDynamicCast(dlg.FindWindow(CObjectHtmlDlg::kBeforeId), wxTextCtrl);
      ASSERT_NE(editor, nullptr);
      PumpUntil([&dlg] { return dlg.IsShownOnScreen(); });
      Focus(editor);
      TypeKey(dlg, WXK_RETURN);
      for (int i = 0; i < 20; ++i) Pump();
      EXPECT_TRUE(dlg.IsModal()) << "Enter in a code editor closed the dialog";
      EXPECT_EQ(editor->GetNumberOfLines(), 2) << "the editor did not take its Enter";
    });
    CObjectHtmlDlg dlg(nullptr, CObjectHtmlDlg::kPlainObject, "<div></div>", "", "", "", "", "", false,
                       wxID_ANY, "Object HTML");
    EXPECT_EQ(dlg.ShowModal(), wxID_ABORT);
  }
  EXPECT_FALSE(CLoomDialog::EnterPressesDefault(nullptr));
}

// The same checks under the dark look: this program again, in a child
// process whose GTK starts with the dark Adwaita theme.
TEST(DialogFit, DarkLookToo) {
  if (Look() != "light") GTEST_SKIP() << "already the child run";
  wxExecuteEnv env;
  wxGetEnvMap(&env.env);
  env.env["GTK_THEME"] = "Adwaita:dark";
  env.env["LOOM_DIALOG_LOOK"] = "dark";
  const wxString command = "\"" + wxStandardPaths::Get().GetExecutablePath() +
                           "\" --gtest_filter=DialogFit.EveryDialogFitsAndAnswersItsKeys";
  wxArrayString output, errors;
  const long code = wxExecute(command, output, errors, wxEXEC_SYNC, &env);
  wxString log;
  for (const wxString& line : output) log << line << "\n";
  for (const wxString& line : errors) log << line << "\n";
  EXPECT_EQ(code, 0) << log.utf8_string();
}

}  // namespace

// ---- Reading the display ----------------------------------------------------------------

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

int LowestBit(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Through the X library the toolkit already loaded: the root window's
// pixels of the area, read on a connection of our own.
wxImage GrabScreenArea(const wxRect& rect) {
  static wxDynamicLibrary x11("libX11.so.6", wxDL_DEFAULT | wxDL_QUIET);
  if (!x11.IsLoaded() || rect.width <= 0 || rect.height <= 0) return wxImage();
  using OpenDisplay = Display* (*)(const char*);
  using CloseDisplay = int (*)(Display*);
  using RootWindow = Window (*)(Display*);
  using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  auto open = reinterpret_cast<OpenDisplay>(x11.GetSymbol("XOpenDisplay"));
  auto close = reinterpret_cast<CloseDisplay>(x11.GetSymbol("XCloseDisplay"));
  auto root = reinterpret_cast<RootWindow>(x11.GetSymbol("XDefaultRootWindow"));
  auto get = reinterpret_cast<GetImage>(x11.GetSymbol("XGetImage"));
  if (!open || !close || !root || !get) return wxImage();
  Display* display = open(nullptr);
  if (!display) return wxImage();
  XImage* pixels = get(display, root(display), rect.x, rect.y, unsigned(rect.width), unsigned(rect.height),
                       AllPlanes, ZPixmap);
  wxImage image;
  if (pixels) {
    image.Create(rect.width, rect.height, false);
    const int rs = LowestBit(pixels->red_mask), gs = LowestBit(pixels->green_mask),
              bs = LowestBit(pixels->blue_mask);
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        const unsigned long p = pixels->f.get_pixel(pixels, x, y);
        image.SetRGB(x, y, static_cast<unsigned char>((p & pixels->red_mask) >> rs),
                     static_cast<unsigned char>((p & pixels->green_mask) >> gs),
                     static_cast<unsigned char>((p & pixels->blue_mask) >> bs));
      }
    }
    pixels->f.destroy_image(pixels);
  }
  close(display);
  return image;
}

}  // namespace
