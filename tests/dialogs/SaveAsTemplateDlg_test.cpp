// The "Save as Template" dialog in a real wxApp: categories and templates
// listed from the user's folders, categories added, the remembered category,
// the overwrite question, and the whole command saving a site that loads back.
// Names that are no plain folder or file name, and an empty template name,
// are refused and write nothing.
#include "dialogs/SaveAsTemplateDlg.h"
#include "core/CoreHooks.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/SiteTemplate.h"
#include "support/DialogScripts.h"
#include "support/TestHelpers.h"
#include "util/LoomAppServices.h"

namespace {

using loomtest::CDialogScripts;
using Strings = std::vector<wxString>;

void Touch(const wxString& path) { ASSERT_TRUE(loomtest::WriteText(path, "x")) << path; }
void Folder(const wxString& path) { ASSERT_TRUE(wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL)) << path; }

// Every entry below `folder` (hidden ones too), as paths relative to it.
void Collect(const wxString& folder, const wxString& prefix, std::set<wxString>& out) {
  wxDir dir(folder);
  if (!dir.IsOpened()) return;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_FILES | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name)) {
    out.insert(prefix + name);
    if (wxDirExists(folder + "/" + name)) Collect(folder + "/" + name, prefix + name + "/", out);
  }
}
std::set<wxString> Tree(const wxString& folder) {
  std::set<wxString> out;
  Collect(folder, "", out);
  return out;
}

Strings Items(const wxItemContainerImmutable& control) {
  Strings out;
  for (unsigned i = 0; i < control.GetCount(); ++i) out.push_back(control.GetString(i));
  return out;
}

// Selects the entry as a user does, with the event that follows.
void Choose(wxControlWithItems& control, const wxString& text, wxEventType type) {
  const int index = control.FindString(text, true);
  ASSERT_NE(index, wxNOT_FOUND) << text;
  control.SetSelection(index);
  wxCommandEvent event(type, control.GetId());
  event.SetEventObject(&control);
  event.SetInt(index);
  event.SetString(text);
  control.GetEventHandler()->ProcessEvent(event);
}

// A user folder inside a scratch folder ("root"), the settings in a file of
// their own, and a main frame.
struct Place {
  loomtest::TempDir root, settingsDir;
  wxString user = root.Path() + "/user";
  wxString templates = user + "/templates";
  wxString settingsFile = settingsDir.Path() + "/settings.ini";
  wxString savedUser = LoomApp().GetUserFolder();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
  std::unique_ptr<wxFileConfig> config;

  explicit Place(bool makeTemplates = true) {
    Folder(user);
    if (makeTemplates) Folder(templates);
    LoomApp().SetUserFolder(user);
    wxTheApp->SetTopWindow(frame);
    OpenSettings();
  }
  ~Place() {
    wxConfigBase::Set(nullptr);
    config.reset();
    LoomApp().SetUserFolder(savedUser);
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }
  void OpenSettings() {
    wxConfigBase::Set(nullptr);
    config = std::make_unique<wxFileConfig>("Loomwright 13", "Brantwell", settingsFile, wxString(),
                                            wxCONFIG_USE_LOCAL_FILE);
    wxConfigBase::Set(config.get());
  }
  // The remembered category as the settings file on disk holds it.
  wxString StoredCategory() {
    wxFileConfig disk("Loomwright 13", "Brantwell", settingsFile, wxString(), wxCONFIG_USE_LOCAL_FILE);
    return disk.Read("/Category", "<none>");
  }
};

CSaveAsTemplateDlg& Dlg(wxDialog& dialog) {
  auto* dlg = wxDynamicCast(&dialog, CSaveAsTemplateDlg);
  EXPECT_NE(dlg, nullptr);
  return *dlg;
}

// A script for the category prompt: types the text and presses OK.
CDialogScripts::Script Type(const wxString& text) {
  return [text](wxDialog& dialog) {
    auto* prompt = wxDynamicCast(&dialog, wxTextEntryDialog);
    EXPECT_NE(prompt, nullptr);
    if (prompt) prompt->SetValue(text);
    return wxID_OK;
  };
}

// The generic message box enters the modal hook twice (its own ShowModal and
// the dialog's), so each takes a second script; that one runs once the box
// is closed already and does nothing.
int Unused(wxDialog& dialog) {
  EXPECT_FALSE(dialog.IsModal()) << "a message box script ran while the box was open";
  return wxID_NONE;
}

// A script for a message box: records its text and answers.
CDialogScripts::Script Answer(int button, wxString* text = nullptr) {
  return [button, text](wxDialog& dialog) {
    auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog);
    EXPECT_NE(box, nullptr);
    if (box && text) *text = box->GetMessage();
    return button;
  };
}

TEST(SaveAsTemplateDlg, ListsCategoryFoldersAndTheirTemplates) {
  Place place;
  const wxString& t = place.templates;
  Folder(t + "/shop");
  Folder(t + "/.hidden");
  Folder(t + "/Default");  // the word of the first entry, as a folder of its own
  Folder(t + "/folder.lmrt");
  for (const char* file : {"a.lmrt", "b.lmrt", ".h.lmrt", "c.LMRT", "d.txt", "notes"}) Touch(t + "/" + file);
  Touch(t + "/shop/s.lmrt");
  Touch(t + "/Default/inner.lmrt");

  CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
  const Strings categories = Items(*dlg.GetCategoryChoice());
  ASSERT_EQ(categories.size(), 5u);
  EXPECT_EQ(categories[0], "Default");
  EXPECT_EQ(std::set<wxString>(categories.begin() + 1, categories.end()),
            (std::set<wxString>{"shop", ".hidden", "Default", "folder.lmrt"}));
  EXPECT_EQ(dlg.GetCategoryChoice()->GetSelection(), 0);
  // Files only, exact extension, no hidden ones, sorted by the list.
  EXPECT_EQ(Items(*dlg.GetTemplateList()), (Strings{"a", "b"}));

  Choose(*dlg.GetCategoryChoice(), "shop", wxEVT_CHOICE);
  EXPECT_EQ(Items(*dlg.GetTemplateList()), (Strings{"s"}));
  EXPECT_EQ(place.StoredCategory(), "shop");

  // The second "Default" entry is the sub-folder.
  dlg.GetCategoryChoice()->SetSelection(static_cast<int>(
      std::find(categories.begin() + 1, categories.end(), wxString("Default")) - categories.begin()));
  dlg.FillTemplateList();
  EXPECT_EQ(Items(*dlg.GetTemplateList()), (Strings{"inner"}));

  // Picking a template replaces what was typed.
  Choose(*dlg.GetCategoryChoice(), "Default", wxEVT_CHOICE);
  dlg.GetNameField()->SetValue("typed");
  Choose(*dlg.GetTemplateList(), "b", wxEVT_LISTBOX);
  EXPECT_EQ(dlg.GetNameField()->GetValue(), "b");
}

TEST(SaveAsTemplateDlg, MissingTemplatesFolderIsMadeAndOnlyDefaultIsListed) {
  Place place(false);
  CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
  EXPECT_TRUE(wxDirExists(place.templates));
  EXPECT_EQ(Items(*dlg.GetCategoryChoice()), (Strings{"Default"}));
  EXPECT_EQ(dlg.GetTemplateList()->GetCount(), 0u);
}

TEST(SaveAsTemplateDlg, RemembersTheCategoryListedLast) {
  struct Case {
    const char* stored;  // nullptr: no value yet
    const char* selected;
  };
  for (const Case& c : {Case{nullptr, "Default"}, Case{"SHOP", "shop"}, Case{"shop", "shop"},
                        Case{"gone", "Default"}, Case{"default", "Default"}}) {
    Place place;
    Folder(place.templates + "/shop");
    if (c.stored) {
      place.config->Write("/Category", c.stored);
      place.config->Flush();
    }
    // Opening rewrites the key, even when the dialog is cancelled.
    CDialogScripts scripts({[&](wxDialog& dialog) {
      EXPECT_EQ(Dlg(dialog).GetCategoryChoice()->GetStringSelection(), c.selected) << c.selected;
      return wxID_CANCEL;
    }});
    CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(place.StoredCategory(), c.selected) << (c.stored ? c.stored : "(none)");
  }
  // Choosing another category and cancelling keeps that choice.
  Place place;
  Folder(place.templates + "/shop");
  CDialogScripts scripts({[&](wxDialog& dialog) {
    Choose(*Dlg(dialog).GetCategoryChoice(), "shop", wxEVT_CHOICE);
    return wxID_CANCEL;
  }});
  CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(place.StoredCategory(), "shop");
}

TEST(SaveAsTemplateDlg, AddsCategoriesAndRefusesNamesThatLeaveTheFolder) {
  Place place;
  Folder(place.templates + "/shop");

  // New, existing, differing only in case, empty, prompt cancelled.
  {
    CDialogScripts scripts({[&](wxDialog& dialog) {
                              CSaveAsTemplateDlg& dlg = Dlg(dialog);
                              wxChoice& choice = *dlg.GetCategoryChoice();
                              loomtest::PressButton(dlg, CSaveAsTemplateDlg::kAddCategoryId);
                              EXPECT_TRUE(wxDirExists(place.templates + "/Blog"));
                              EXPECT_EQ(choice.GetStringSelection(), "Blog");
                              EXPECT_EQ(choice.GetString(choice.GetCount() - 1), "Blog");
                              EXPECT_EQ(place.StoredCategory(), "Blog");
                              const unsigned count = choice.GetCount();
                              loomtest::PressButton(dlg, CSaveAsTemplateDlg::kAddCategoryId);  // "shop"
                              EXPECT_EQ(choice.GetCount(), count);
                              EXPECT_EQ(choice.GetStringSelection(), "shop");
                              loomtest::PressButton(dlg, CSaveAsTemplateDlg::kAddCategoryId);  // "SHOP"
                              EXPECT_EQ(choice.GetCount(), count + 1);
                              EXPECT_EQ(choice.GetStringSelection(), "SHOP");
                              EXPECT_TRUE(wxDirExists(place.templates + "/SHOP"));
                              loomtest::PressButton(dlg, CSaveAsTemplateDlg::kAddCategoryId);  // ""
                              loomtest::PressButton(dlg, CSaveAsTemplateDlg::kAddCategoryId);  // cancelled
                              EXPECT_EQ(choice.GetCount(), count + 1);
                              EXPECT_EQ(choice.GetStringSelection(), "SHOP");
                              return wxID_CANCEL;
                            },
                            Type("Blog"), Type("shop"), Type("SHOP"), Type(""),
                            [](wxDialog&) { return wxID_CANCEL; }});
    CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(scripts.entered, 6);
    // Cancel leaves the new folders.
    EXPECT_TRUE(wxDirExists(place.templates + "/Blog"));
  }

  const std::set<wxString> before = Tree(place.root.Path());
  for (const char* hostile :
       {"../out", "a/b", "..", ".", "/tmp/abs", "x\ny", "../../../../tmp/loom-escape"}) {
    wxString message;
    CDialogScripts refuse({[&](wxDialog& dialog) {
                             const unsigned count = Dlg(dialog).GetCategoryChoice()->GetCount();
                             loomtest::PressButton(dialog, CSaveAsTemplateDlg::kAddCategoryId);
                             EXPECT_EQ(Dlg(dialog).GetCategoryChoice()->GetCount(), count) << hostile;
                             return wxID_CANCEL;
                           },
                           Type(hostile), Answer(wxID_OK, &message), Unused});
    CSaveAsTemplateDlg hostileDlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(hostileDlg.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(refuse.entered, 4) << hostile;  // the refusal was shown
    EXPECT_TRUE(message.Contains("category name")) << message;
    EXPECT_EQ(Tree(place.root.Path()), before) << hostile;
  }
  EXPECT_FALSE(wxDirExists("/tmp/loom-escape"));
  EXPECT_FALSE(wxDirExists("/tmp/abs"));
}

TEST(SaveAsTemplateDlg, AsksBeforeReplacingAnExistingTemplate) {
  Place place;
  Folder(place.templates + "/shop");
  Touch(place.templates + "/shop/Mine.lmrt");
  place.config->Write("/Category", "shop");

  {  // No: the dialog stays open with its input.
    wxString question;
    CDialogScripts scripts({[](wxDialog& dialog) {
                              Dlg(dialog).GetNameField()->SetValue("Mine");
                              return wxID_OK;
                            },
                            Answer(wxID_NO, &question), Unused});
    CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(dlg.ShowModal(), wxID_ABORT);  // still open after OK, ended by the script runner
    ASSERT_FALSE(scripts.stayedOpen.empty());
    EXPECT_TRUE(scripts.stayedOpen.back());
    EXPECT_EQ(
        question,
        "A template with the name 'Mine' already exists.\nAre you sure you want to overwrite this template?");
    EXPECT_EQ(dlg.GetNameField()->GetValue(), "Mine");
    EXPECT_EQ(dlg.GetCategory(), "shop");
  }
  {  // Yes ends the dialog with OK.
    CDialogScripts scripts({[](wxDialog& dialog) {
                              Dlg(dialog).GetNameField()->SetValue("Mine");
                              return wxID_OK;
                            },
                            Answer(wxID_YES), Unused});
    CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(scripts.entered, 3);
    EXPECT_EQ(dlg.GetCategory(), "shop");
    EXPECT_EQ(dlg.GetTemplateName(), "Mine");
  }
  // No question: a new name, one differing in case, the same name in "Default".
  for (auto [category, name] :
       {std::pair{"shop", "Other"}, std::pair{"shop", "mine"}, std::pair{"Default", "Mine"}}) {
    CDialogScripts scripts({[category = wxString(category), name = wxString(name)](wxDialog& dialog) {
      Choose(*Dlg(dialog).GetCategoryChoice(), category, wxEVT_CHOICE);
      Dlg(dialog).GetNameField()->SetValue(name);
      return wxID_OK;
    }});
    CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
    EXPECT_EQ(dlg.ShowModal(), wxID_OK) << name;
    EXPECT_EQ(scripts.entered, 1) << name;
    EXPECT_EQ(dlg.GetCategory(), category);
    EXPECT_EQ(dlg.GetTemplateName(), name);
  }
  // A preset name is shown; picking a listed template fills the name field.
  CDialogScripts scripts({[](wxDialog& dialog) {
    EXPECT_EQ(Dlg(dialog).GetNameField()->GetValue(), "Preset");
    return wxID_CANCEL;
  }});
  CSaveAsTemplateDlg dlg(place.frame, wxID_ANY, "Save as Template");
  dlg.SetTemplateName("Preset");
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}

// A small site: one page with a background image.
struct SmallSite {
  loomtest::TempDir files;
  CLoomDoc doc;
  SmallSite() {
    loomtest::WriteText(files.Path() + "/bg.png", "image bytes");
    auto* index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 0));
    index->GetPage()->SetFile(0, files.Path() + "/bg.png");
    doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "about", 1));
  }
};

TEST(SaveAsTemplateDlg, SaveAsTemplateCommandWritesIntoTheChosenCategory) {
  Place place;
  Folder(place.templates + "/shop");
  CoreHooks().saveAsTemplateAsker = &AskSaveAsTemplate;
  SmallSite site;

  struct Case {
    const char* category;
    const char* name;
    const char* file;  // relative to the templates folder
  };
  for (const Case& c : {Case{"shop", "Site1", "shop/Site1.lmrt"}, Case{"Default", "Site2", "Site2.lmrt"}}) {
    Touch(place.templates + "/" + wxFileName(c.file).GetPath() + "/" + c.name + ".jpg");
    CDialogScripts scripts({[&](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Save as Template");
      EXPECT_EQ(dialog.GetParent(), place.frame);
      EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
      Choose(*Dlg(dialog).GetCategoryChoice(), c.category, wxEVT_CHOICE);
      Dlg(dialog).GetNameField()->SetValue(c.name);
      return wxID_OK;
    }});
    EXPECT_TRUE(site.doc.OnFileSaveAsTemplate(place.frame));
    const wxString path = place.templates + "/" + c.file;
    ASSERT_TRUE(wxFileExists(path)) << path;
    EXPECT_FALSE(wxFileExists(wxFileName(path).GetPath() + "/" + c.name + ".jpg"));  // old preview removed

    loomtest::TempDir unpack;
    CLoomDoc loaded;
    loaded.SetTemplateDataFolder(unpack.Path() + "/data");
    wxString reason;
    ASSERT_TRUE(loaded.LoadFromTemplate(path, &reason)) << reason;
    ASSERT_EQ(loaded.GetItems().size(), 2u);
    const wxString image = loaded.GetItems()[0]->GetPage()->GetFile(0);
    EXPECT_TRUE(image.StartsWith(unpack.Path() + "/data/")) << image;
    EXPECT_EQ(loomtest::ReadText(image), "image bytes");
  }

  // Cancel writes nothing; a hostile name is refused and writes nothing either.
  const std::set<wxString> before = Tree(place.root.Path());
  {
    CDialogScripts scripts({[](wxDialog& dialog) {
      Dlg(dialog).GetNameField()->SetValue("Never");
      return wxID_CANCEL;
    }});
    EXPECT_FALSE(site.doc.OnFileSaveAsTemplate(place.frame));
  }
  // An empty name would save a hidden ".lmrt".
  for (const char* hostile : {"../evil", "a/b", "../../../../tmp/loom-evil", "x\ty", ""}) {
    wxString message;
    CDialogScripts scripts({[&](wxDialog& dialog) {
                              Choose(*Dlg(dialog).GetCategoryChoice(), "shop", wxEVT_CHOICE);
                              Dlg(dialog).GetNameField()->SetValue(hostile);
                              return wxID_OK;
                            },
                            Answer(wxID_OK, &message), Unused});
    EXPECT_FALSE(site.doc.OnFileSaveAsTemplate(place.frame)) << hostile;
    EXPECT_EQ(scripts.entered, 3) << hostile;
    EXPECT_TRUE(message.Contains("template name")) << message;
    ASSERT_FALSE(scripts.stayedOpen.empty());
    EXPECT_TRUE(scripts.stayedOpen.back()) << hostile;
  }
  EXPECT_EQ(Tree(place.root.Path()), before);
  EXPECT_FALSE(wxFileExists("/tmp/loom-evil.lmrt"));
  CoreHooks().saveAsTemplateAsker = nullptr;
}

}  // namespace
