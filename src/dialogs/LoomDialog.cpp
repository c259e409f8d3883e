#include "dialogs/LoomDialog.h"

#include "util/gui/DialogHelpers.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/popupwin.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomDialog, wxDialog);
wxIMPLEMENT_DYNAMIC_CLASS(CLoomPanel, wxPanel);

namespace {
int g_codeFontSize = 10;

// Gives every bordered item of the sizer tree the dialog spacing: half the
// related gap around a control or row (two neighbours make the whole gap),
// half the group gap around a group box. The button row made by
// AddOkCancelButtons keeps its own spacing, with the group gap above it.
void ApplySpacing(wxSizer* sizer, const wxSizer* buttonRow, int related, int group) {
  const auto* box = dynamic_cast<wxBoxSizer*>(sizer);
  const bool column = box && box->GetOrientation() == wxVERTICAL;
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->IsSizer() && item->GetSizer() == buttonRow) {
      if (column) {
        item->SetFlag((item->GetFlag() & ~wxALL) | wxTOP);
        item->SetBorder(group - related / 2);
      } else {
        item->SetFlag(item->GetFlag() & ~wxALL);
        item->SetBorder(0);
      }
      continue;
    }
    const bool isGroup = item->IsSizer() && dynamic_cast<wxStaticBoxSizer*>(item->GetSizer());
    // A plain row or column whose every item keeps its own half gap needs
    // none of its own: the gaps would add up to twice the related gap.
    bool itemsSpaced = item->IsSizer() && !isGroup && !item->GetSizer()->GetChildren().empty();
    if (itemsSpaced) {
      for (const wxSizerItem* inner : item->GetSizer()->GetChildren())
        if (inner->GetBorder() <= 0 || (inner->GetFlag() & wxALL) != wxALL) itemsSpaced = false;
    }
    if (item->GetBorder() > 0 && (item->GetFlag() & wxALL))
      item->SetBorder(itemsSpaced ? 0 : isGroup ? group / 2 : related / 2);
    if (item->IsSizer()) ApplySpacing(item->GetSizer(), buttonRow, related, group);
  }
}

wxPopupWindow* FindOpenPopupIn(const wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* popup = wxDynamicCast(child, wxPopupWindow)) {
      if (!popup->IsShown()) continue;
      wxPopupWindow* inner = FindOpenPopupIn(popup);
      return inner ? inner : popup;
    }
    if (child->IsTopLevel()) continue;
    if (wxPopupWindow* found = FindOpenPopupIn(child)) return found;
  }
  return nullptr;
}

bool IsContainer(const wxWindow* window) {
  return wxDynamicCast(window, wxPanel) || wxDynamicCast(window, wxStaticBox);
}

}  // namespace

CLoomDialog::CLoomDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name) {
  Create(parent, id, title, pos, size, style, name);
}

bool CLoomDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name) {
  SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
  if (!wxDialog::Create(parent, id, title, pos, size, style, name)) return false;
  Bind(wxEVT_CHAR_HOOK, &CLoomDialog::OnCharHook, this);
  return true;
}

wxWindow* CLoomDialog::FindFirstFocusable(wxWindow* root) {
  if (!root) return nullptr;
  for (wxWindow* child : root->GetChildren()) {
    if (child->IsTopLevel() || wxDynamicCast(child, wxPopupWindow)) continue;
    if (!child->IsShown() || !child->IsEnabled() || child->GetId() == wxID_CANCEL) continue;
    if (auto* book = wxDynamicCast(child, wxBookCtrlBase)) {
      wxWindow* page = book->GetCurrentPage();
      if (!page || !page->IsEnabled()) continue;
      if (wxWindow* inner = FindFirstFocusable(page)) return inner;
      if (!IsContainer(page) && page->AcceptsFocus()) return page;
      continue;
    }
    if (!IsContainer(child) && child->CanAcceptFocus()) return child;
    if (wxWindow* inner = FindFirstFocusable(child)) return inner;
  }
  return nullptr;
}

bool CLoomDialog::Show(bool show) {
  const bool changed = wxDialog::Show(show);
  if (show) {
    wxWindow* focus = m_initialFocus ? m_initialFocus.get() : FindFirstFocusable(this);
    if (focus) focus->SetFocus();
  }
  return changed;
}

wxPopupWindow* CLoomDialog::FindOpenPopup() const { return FindOpenPopupIn(this); }

bool CLoomDialog::EnterPressesDefault(const wxWindow* focus) {
  if (!focus) return false;
  if (focus->HasFlag(wxWANTS_CHARS)) return false;
  if (const auto* text = wxDynamicCast(focus, wxTextCtrl); text && text->IsMultiLine()) return false;
  if (wxDynamicCast(focus, wxButton)) return false;
  for (const wxWindow* w = focus; w && !w->IsTopLevel(); w = w->GetParent()) {
    if (wxDynamicCast(w, wxStyledTextCtrl) || wxDynamicCast(w, wxPropertyGrid) ||
        wxDynamicCast(w, wxListCtrl))
      return false;
  }
  return true;
}

bool CLoomDialog::PressButton(int id) {
  auto* button = wxDynamicCast(FindWindow(id), wxButton);
  if (!button || !button->IsEnabled()) return false;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  return true;
}

void CLoomDialog::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (event.GetModifiers() != wxMOD_NONE) {
    event.Skip();
    return;
  }
  if (wxPopupWindow* popup = FindOpenPopup()) {
    // An open popup takes the keys: Escape closes it (only it), the other
    // keys go to its control unless they started there already.
    if (key == WXK_ESCAPE) {
      if (auto* transient = wxDynamicCast(popup, wxPopupTransientWindow))
        transient->Dismiss();
      else
        popup->Hide();
      return;
    }
    bool fromPopup = false;
    for (auto* w = wxDynamicCast(event.GetEventObject(), wxWindow); w && !fromPopup; w = w->GetParent())
      fromPopup = w == popup;
    if (!fromPopup) {
      if (wxWindow* target = FindFirstFocusable(popup)) {
        wxKeyEvent down(event);
        down.SetEventType(wxEVT_KEY_DOWN);
        down.SetEventObject(target);
        if (target->GetEventHandler()->ProcessEvent(down)) return;
      }
      if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) return;  // never OK under an open popup
    }
    event.Skip();
    return;
  }
  if (key == WXK_ESCAPE) {
    const int escape = GetEscapeId() == wxID_ANY ? wxID_CANCEL : GetEscapeId();
    if (escape == wxID_NONE) {
      event.Skip();
      return;
    }
    if (!PressButton(escape)) {
      if (IsModal())
        EndModal(wxID_CANCEL);
      else
        Close();
    }
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* target = GetDefaultItem();
    if (focus && wxGetTopLevelParent(focus) == this && target && EnterPressesDefault(focus) &&
        PressButton(target->GetId()))
      return;
  }
  event.Skip();
}

int CLoomDialog::GetCodeFontSize() { return g_codeFontSize; }

void CLoomDialog::SetCodeFontSize(int points) {
  if (points >= 4 && points <= 72) g_codeFontSize = points;
}

void CLoomDialog::AddOkCancelButtons(wxSizer* sizer, int flags) {
  m_buttonRow = CreateOkCancelButtons(this, sizer, flags);
}

void CLoomDialog::FinishLayout(wxSizer* top, const wxSize& preferred) {
  // The top sizer goes inside the outer margin; a top sizer already
  // installed must not be deleted by installing the outer one.
  if (GetSizer() == top) SetSizer(nullptr, false);
  const int related = FromDIP(kRelatedGap);
  ApplySpacing(top, m_buttonRow, related, FromDIP(kGroupGap));
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(top, 1, wxEXPAND | wxALL, FromDIP(kOuterMargin) - related / 2);
  SetSizer(outer);
  outer->SetSizeHints(this);  // fits the dialog and makes that its minimum size

  const int index = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
  const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
  const wxSize limit(std::max(area.width, 200), std::max(area.height, 200));
  const wxSize minimum = GetMinSize();
  const wxSize fittedMinimum(std::min(minimum.x, limit.x), std::min(minimum.y, limit.y));
  if (fittedMinimum != minimum) SetMinSize(fittedMinimum);
  wxSize size = GetSize();
  if (preferred.x > 0) size.x = std::max(size.x, std::min(preferred.x, limit.x * 9 / 10));
  if (preferred.y > 0) size.y = std::max(size.y, std::min(preferred.y, limit.y * 9 / 10));
  size.x = std::min(size.x, limit.x);
  size.y = std::min(size.y, limit.y);
  if (size != GetSize()) SetSize(size);
  Centre(wxBOTH);
}

bool CLoomPanel::TryAfter(wxEvent& event) {
  if (event.IsCommandEvent()) return wxEvtHandler::TryAfter(event);
  return wxPanel::TryAfter(event);
}
