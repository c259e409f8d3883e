#pragma once
// Driving modal dialogs from GUI tests: CDialogScripts runs one script per
// modal dialog, in the order the dialogs open, once their modal loop runs; a
// script edits the controls and answers the button to press. A dialog still
// modal after that is aborted (wxID_ABORT) so no test hangs, and a dialog
// that opens with no script left is aborted too. CDialogScript runs one script
// for every modal dialog that opens while it lives.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <deque>
#include <functional>
#include <vector>

namespace loomtest {

// Sends a button-click event for the child window of that id, as a click does.
inline void PressButton(wxWindow& window, int id) {
  wxWindow* button = window.FindWindow(id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

class CDialogScripts : public wxModalDialogHook {
 public:
  using Script = std::function<int(wxDialog&)>;
  explicit CDialogScripts(std::vector<Script> scripts) : m_scripts(scripts.begin(), scripts.end()) {
    Register();
  }
  CDialogScripts(Script every, bool) : m_every(std::move(every)) { Register(); }
  ~CDialogScripts() override { Unregister(); }
  int entered = 0;
  std::vector<bool> stayedOpen;  // per pressed button: still modal afterwards

 protected:
  int Enter(wxDialog* dialog) override {
    ++entered;
    if (m_every) m_scripts.push_back(m_every);
    if (m_scripts.empty()) {
      dialog->CallAfter([dialog] { dialog->EndModal(wxID_ABORT); });
      return wxID_NONE;
    }
    Script script = m_scripts.front();
    m_scripts.pop_front();
    dialog->CallAfter([this, dialog, script] {
      const int button = script(*dialog);
      if (dialog->IsModal()) PressButton(*dialog, button);
      stayedOpen.push_back(dialog->IsModal());
      if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
    });
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::deque<Script> m_scripts;
  Script m_every;
};

class CDialogScript : public CDialogScripts {
 public:
  explicit CDialogScript(Script every) : CDialogScripts(std::move(every), true) {}
};

}  // namespace loomtest
