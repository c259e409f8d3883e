#include "dialogs/AddHyperLinkStyleDlg.h"

#include "controls/ColourPicker.h"
#include "dialogs/PagePreviewColours.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/valgen.h>

// After the port's static text, which this header would otherwise hide.
#include <wx/generic/stattextg.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddHyperLinkStyleDlg, CLoomDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CAddHyperLinkStyleDlg, CLoomDialog)
  EVT_CHOICE(CAddHyperLinkStyleDlg::kStateId, CAddHyperLinkStyleDlg::OnStateSelected)
  EVT_CHECKBOX(CAddHyperLinkStyleDlg::kBoldId, CAddHyperLinkStyleDlg::OnBold)
  EVT_CHECKBOX(CAddHyperLinkStyleDlg::kUnderlineId, CAddHyperLinkStyleDlg::OnUnderline)
  EVT_CHECKBOX(CAddHyperLinkStyleDlg::kItalicId, CAddHyperLinkStyleDlg::OnItalic)
  EVT_COLOURPICKEREX_CHANGED(CAddHyperLinkStyleDlg::kColorId, CAddHyperLinkStyleDlg::OnColor)
  EVT_COLOURPICKEREX_CHANGED(CAddHyperLinkStyleDlg::kBackgroundId, CAddHyperLinkStyleDlg::OnBackground)
  EVT_BUTTON(CAddHyperLinkStyleDlg::kTransparentId, CAddHyperLinkStyleDlg::OnTransparent)
  EVT_COLOURPICKEREX_CHANGED(CAddHyperLinkStyleDlg::kShadowColorId, CAddHyperLinkStyleDlg::OnShadowColor)
  EVT_SPINCTRL(CAddHyperLinkStyleDlg::kBlurId, CAddHyperLinkStyleDlg::OnBlur)
  EVT_SPINCTRL(CAddHyperLinkStyleDlg::kOffsetXId, CAddHyperLinkStyleDlg::OnOffsetX)
  EVT_SPINCTRL(CAddHyperLinkStyleDlg::kOffsetYId, CAddHyperLinkStyleDlg::OnOffsetY)
  EVT_SPINCTRL(CAddHyperLinkStyleDlg::kDurationId, CAddHyperLinkStyleDlg::OnDuration)
  EVT_CHOICE(CAddHyperLinkStyleDlg::kTransitionId, CAddHyperLinkStyleDlg::OnTransition)
  EVT_CHOICE(CAddHyperLinkStyleDlg::kTimingId, CAddHyperLinkStyleDlg::OnTiming)
  EVT_TEXT(CAddHyperLinkStyleDlg::kLineWidthId, CAddHyperLinkStyleDlg::OnLineWidth)
  EVT_BUTTON(CAddHyperLinkStyleDlg::kCustomCssId, CAddHyperLinkStyleDlg::OnCustomCss)
wxEND_EVENT_TABLE()
// clang-format on

namespace {
constexpr wchar_t kBrokenBar = 0x00A6;

// The first-column labels are this wide, so that the controls after them line up.
constexpr int kLabelWidthDlu = 50;

void SetFontFlags(wxWindow* sample, bool bold, bool italic, bool underline) {
  wxFont font = sample->GetFont();
  font.SetNumericWeight(bold ? 700 : 400);
  font.SetUnderlined(underline);
  font.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  sample->SetFont(font);
}

}  // namespace

wxString CAddHyperLinkStyleDlg::PreviewSampleText() { return "https://www.example.com/"; }

wxString CAddHyperLinkStyleDlg::CleanStyleName(const wxString& name) {
  wxString clean = name;
  clean.Replace("|", wxString(kBrokenBar));
  return clean;
}

CAddHyperLinkStyleDlg::CAddHyperLinkStyleDlg() { Init(); }

CAddHyperLinkStyleDlg::CAddHyperLinkStyleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style) {
  Init();
  Create(parent, id, caption, pos, size, style);
}

CAddHyperLinkStyleDlg::~CAddHyperLinkStyleDlg() = default;

bool CAddHyperLinkStyleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style) {
  if (!CLoomDialog::Create(parent, id, caption.empty() ? _("Link Style") : caption, pos, size, style))
    return false;
  CreateControls();
  return true;
}

void CAddHyperLinkStyleDlg::Init() {
  m_styleName.clear();
  m_style = CHyperLinkStyle();
  m_isBold = false;
  m_isItalic = false;
  m_isUnderlined = false;
}

void CAddHyperLinkStyleDlg::CreateControls() {
  const auto dlu = [this](int width) { return wxSize(ConvertDialogToPixels(wxSize(width, 0)).x, -1); };
  const wxSizerFlags centred = wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);

  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND | wxALL, 5);

  const auto group = [this, body](const wxString& title) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
    body->Add(box, 0, wxEXPAND | wxALL, 5);
    return box;
  };
  const auto label = [&](wxWindow* parent, wxSizer* row, const wxString& text, bool firstColumn) {
    auto* control = new wxStaticText(parent, wxID_STATIC, text, wxDefaultPosition,
                                     firstColumn ? dlu(kLabelWidthDlu) : wxDefaultSize);
    row->Add(control, centred);
    return control;
  };

  // --- Style ---
  wxStaticBoxSizer* styleGroup = group(_("Style"));
  wxWindow* styleBox = styleGroup->GetStaticBox();

  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  styleGroup->Add(nameRow, 0, wxEXPAND);
  label(styleBox, nameRow, _("&Name:"), true);
  m_nameText = new wxTextCtrl(styleBox, kNameId, wxEmptyString, wxDefaultPosition, dlu(218));
  nameRow->Add(m_nameText, wxSizerFlags(1).Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));

  auto* stateRow = new wxBoxSizer(wxHORIZONTAL);
  styleGroup->Add(stateRow, 0, wxEXPAND);
  label(styleBox, stateRow, _("Sho&w style for:"), true);
  wxArrayString states;
  states.Add(_("Link"));
  states.Add(_("Visited Link"));
  states.Add(_("Active Link"));
  states.Add(_("Hover Link"));
  m_stateChoice = new wxChoice(styleBox, kStateId, wxDefaultPosition, dlu(85), states);
  stateRow->Add(m_stateChoice, centred);
  stateRow->AddStretchSpacer();
  stateRow->Add(new wxButton(styleBox, kCustomCssId, _("Custom CSS")), centred);

  auto* coloursRow = new wxBoxSizer(wxHORIZONTAL);
  styleGroup->Add(coloursRow, 0, wxEXPAND);
  auto* leftColumn = new wxBoxSizer(wxVERTICAL);
  coloursRow->Add(leftColumn, 0, wxALIGN_TOP);
  auto* colorRow = new wxBoxSizer(wxHORIZONTAL);
  leftColumn->Add(colorRow, 0, wxEXPAND);
  label(styleBox, colorRow, _("&Color:"), true);
  m_colorPicker = new wxColourPicker(styleBox, kColorId, dlu(86));
  colorRow->Add(m_colorPicker, centred);
  auto* backgroundRow = new wxBoxSizer(wxHORIZONTAL);
  leftColumn->Add(backgroundRow, 0, wxEXPAND);
  label(styleBox, backgroundRow, _("&Background:"), true);
  m_backgroundPicker = new wxColourPicker(styleBox, kBackgroundId, dlu(86));
  backgroundRow->Add(m_backgroundPicker, centred);
  backgroundRow->Add(new wxButton(styleBox, kTransparentId, _("Transparent")), centred);
  auto* checkColumn = new wxBoxSizer(wxHORIZONTAL);
  coloursRow->Add(checkColumn, 0, wxALIGN_TOP);
  m_boldCheck = new wxCheckBox(styleBox, kBoldId, _("&Bold"));
  m_underlineCheck = new wxCheckBox(styleBox, kUnderlineId, _("&Underline"));
  m_italicCheck = new wxCheckBox(styleBox, kItalicId, _("&Italic"));
  for (wxCheckBox* check : {m_boldCheck, m_underlineCheck, m_italicCheck}) {
    check->SetValue(false);
    checkColumn->Add(check, centred);
  }

  // --- Shadow ---
  const auto spin = [&](wxWindow* parent, int id, int min, int max) {
    auto* control =
        new wxSpinCtrl(parent, id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min, max, 0);
    control->SetIncrement(1);
    // 40 units wide, unless the toolkit's spin buttons need more room than that.
    const int width = dlu(40).x;
    if (control->GetBestSize().x < width) control->SetInitialSize(wxSize(width, -1));
    return control;
  };
  wxStaticBoxSizer* shadowGroup = group(_("Shadow"));
  wxWindow* shadowBox = shadowGroup->GetStaticBox();
  auto* blurRow = new wxBoxSizer(wxHORIZONTAL);
  shadowGroup->Add(blurRow, 0, wxEXPAND);
  label(shadowBox, blurRow, _("Blur:"), true);
  m_blurSpin = spin(shadowBox, kBlurId, kBlurMin, kBlurMax);
  blurRow->Add(m_blurSpin, centred);
  blurRow->AddStretchSpacer();
  label(shadowBox, blurRow, _("Offset x:"), false);
  m_offsetXSpin = spin(shadowBox, kOffsetXId, kOffsetMin, kOffsetMax);
  blurRow->Add(m_offsetXSpin, centred);
  auto* shadowColourRow = new wxBoxSizer(wxHORIZONTAL);
  shadowGroup->Add(shadowColourRow, 0, wxEXPAND);
  label(shadowBox, shadowColourRow, _("Color:"), true);
  m_shadowColorPicker = new wxColourPicker(shadowBox, kShadowColorId, dlu(86));
  shadowColourRow->Add(m_shadowColorPicker, centred);
  shadowColourRow->AddStretchSpacer();
  label(shadowBox, shadowColourRow, _("Offset y:"), false);
  m_offsetYSpin = spin(shadowBox, kOffsetYId, kOffsetMin, kOffsetMax);
  shadowColourRow->Add(m_offsetYSpin, centred);

  // --- Transition ---
  wxStaticBoxSizer* transitionGroup = group(_("Transition"));
  wxWindow* transitionBox = transitionGroup->GetStaticBox();
  auto* effectRow = new wxBoxSizer(wxHORIZONTAL);
  transitionGroup->Add(effectRow, 0, wxEXPAND);
  label(transitionBox, effectRow, _("Transition:"), true);
  wxArrayString effects;
  for (const char* text : {"Default", "Slide from Bottom", "Slide from Center", "Slide from Left",
                           "Slide from Right", "Fade from Bottom", "Fade from Top", "Double Line", "Dots"})
    effects.Add(wxGetTranslation(text));
  m_transitionChoice = new wxChoice(transitionBox, kTransitionId, wxDefaultPosition, dlu(85), effects);
  effectRow->Add(m_transitionChoice, centred);
  effectRow->AddStretchSpacer();
  label(transitionBox, effectRow, _("Duration:"), false);
  m_durationSpin = spin(transitionBox, kDurationId, kDurationMin, kDurationMax);
  effectRow->Add(m_durationSpin, centred);
  auto* timingRow = new wxBoxSizer(wxHORIZONTAL);
  transitionGroup->Add(timingRow, 0, wxEXPAND);
  label(transitionBox, timingRow, _("Timing:"), true);
  wxArrayString timings;
  for (const char* text : {"linear", "ease", "ease-in", "ease-out", "ease-in-out"})
    timings.Add(wxGetTranslation(text));
  m_timingChoice = new wxChoice(transitionBox, kTimingId, wxDefaultPosition, dlu(85), timings);
  timingRow->Add(m_timingChoice, centred);
  timingRow->AddStretchSpacer();
  label(transitionBox, timingRow, _("&Line width:"), false);
  m_lineWidthText = new wxTextCtrl(transitionBox, kLineWidthId, wxEmptyString, wxDefaultPosition, dlu(40));
  timingRow->Add(m_lineWidthText, centred);

  // --- Preview ---
  wxStaticBoxSizer* previewGroup = group(_("Preview"));
  wxWindow* previewBox = previewGroup->GetStaticBox();
  const wxString previewLabels[kHyperLinkStateCount] = {_("Link:"), _("Visited Link:"), _("Active Link:"),
                                                        _("Hover Link:")};
  // The samples are page content: they sit on a strip of the page's own
  // background with its text colour, whatever the theme. The strip takes its
  // colour after its children exist, so that a sample without a background
  // of its own shows the strip's rather than taking a copy of it.
  const CPagePreviewColours pageColours = PagePreviewColours(nullptr);
  auto* pageStrip = new wxPanel(previewBox, wxID_ANY);
  auto* stripRows = new wxBoxSizer(wxVERTICAL);
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    stripRows->Add(row, 0, wxEXPAND);
    label(pageStrip, row, previewLabels[i], true)->SetForegroundColour(pageColours.text);
    m_preview[i] = new wxGenericStaticText(pageStrip, kPreviewFirstId + i, PreviewSampleText());
    row->Add(m_preview[i], centred);
  }
  pageStrip->SetSizer(stripRows);
  pageStrip->SetBackgroundColour(pageColours.background);
  previewGroup->Add(pageStrip, 0, wxEXPAND | wxALL, 5);

  // --- Buttons ---
  AddOkCancelButtons(body);

  m_stateChoice->SetSelection(0);
  m_nameText->SetValidator(wxGenericValidator(&m_styleName));
  m_boldCheck->SetValidator(wxGenericValidator(&m_isBold));
  m_italicCheck->SetValidator(wxGenericValidator(&m_isItalic));
  m_underlineCheck->SetValidator(wxGenericValidator(&m_isUnderlined));
  for (wxGenericStaticText* sample : m_preview)
    sample->Bind(wxEVT_LEFT_DOWN, &CAddHyperLinkStyleDlg::OnPreviewLeftDown, this);

  SetInitialFocus(m_nameText);
  FinishLayout(top);
}

int CAddHyperLinkStyleDlg::GetShownState() const {
  if (!m_stateChoice) return -1;
  const int state = m_stateChoice->GetSelection();
  return state >= 0 && state < kHyperLinkStateCount ? state : -1;
}

bool CAddHyperLinkStyleDlg::TransferDataFromWindow() {
  if (!CLoomDialog::TransferDataFromWindow()) return false;
  const wxString clean = CleanStyleName(m_styleName);
  if (clean != m_styleName) {
    m_styleName = clean;
    if (m_nameText) {
      // Keep the caret where it was: the replacement is one character for one.
      const long caret = m_nameText->GetInsertionPoint();
      m_nameText->ChangeValue(clean);
      m_nameText->SetInsertionPoint(caret);
    }
  }
  return true;
}

void CAddHyperLinkStyleDlg::LoadStyle() {
  if (!m_stateChoice) return;
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    wxGenericStaticText* sample = m_preview[i];
    sample->SetForegroundColour(m_style.m_color[i]);
    if (m_style.m_backgroundColor[i].IsOk()) sample->SetBackgroundColour(m_style.m_backgroundColor[i]);
    SetFontFlags(sample, m_style.m_bold[i], m_style.m_italic[i], m_style.m_underline[i]);
    sample->Refresh();
  }
  ShowLinkState(0);
}

void CAddHyperLinkStyleDlg::ShowLinkState(int state) {
  if (!m_stateChoice) return;
  if (state >= 0 && state < kHyperLinkStateCount) {
    // The pickers announce every colour set here; their handlers write the
    // same value back into this state and repaint its sample.
    m_colorPicker->SetColour(m_style.m_color[state]);
    m_backgroundPicker->SetColour(m_style.m_backgroundColor[state].IsOk() ? m_style.m_backgroundColor[state]
                                                                          : NoBackgroundColour());
    m_isBold = m_style.m_bold[state];
    m_isItalic = m_style.m_italic[state];
    m_isUnderlined = m_style.m_underline[state];
    m_shadowColorPicker->SetColour(m_style.m_shadowColor[state]);
    m_blurSpin->SetValue(m_style.m_blur[state]);
    m_offsetXSpin->SetValue(m_style.m_shadowOffsetX[state]);
    m_offsetYSpin->SetValue(m_style.m_shadowOffsetY[state]);
    // An index outside the lists (a damaged project) shows no item and stays
    // in the style until the user picks one.
    const auto select = [](wxChoice* choice, int index) {
      choice->SetSelection(index >= 0 && index < static_cast<int>(choice->GetCount()) ? index : wxNOT_FOUND);
    };
    select(m_transitionChoice, m_style.m_transition);
    select(m_timingChoice, m_style.m_timing);
  }
  m_durationSpin->SetValue(m_style.m_duration);
  m_lineWidthText->SetValue(m_style.m_lineWidth);
  m_lineWidthText->Enable(m_style.m_transition != kLinkEffectDefault);
  TransferDataToWindow();
}

void CAddHyperLinkStyleDlg::OnStateSelected(wxCommandEvent& event) {
  ShowLinkState(event.GetSelection());
  event.Skip();
}

void CAddHyperLinkStyleDlg::OnPreviewLeftDown(wxMouseEvent& event) {
  const auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  for (int i = 0; i < kHyperLinkStateCount; ++i) {
    if (window && window == m_preview[i]) {
      m_stateChoice->SetSelection(i);
      ShowLinkState(i);
      break;
    }
  }
  event.Skip();
}

void CAddHyperLinkStyleDlg::OnBold(wxCommandEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0) return;
  TransferDataFromWindow();
  m_style.m_bold[state] = m_isBold;
  wxFont font = m_preview[state]->GetFont();
  font.SetNumericWeight(m_isBold ? 700 : 400);
  m_preview[state]->SetFont(font);
}

void CAddHyperLinkStyleDlg::OnUnderline(wxCommandEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0) return;
  TransferDataFromWindow();
  m_style.m_underline[state] = m_isUnderlined;
  wxFont font = m_preview[state]->GetFont();
  font.SetUnderlined(m_isUnderlined);
  m_preview[state]->SetFont(font);
}

void CAddHyperLinkStyleDlg::OnItalic(wxCommandEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0) return;
  TransferDataFromWindow();
  m_style.m_italic[state] = m_isItalic;
  wxFont font = m_preview[state]->GetFont();
  font.SetStyle(m_isItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  m_preview[state]->SetFont(font);
}

void CAddHyperLinkStyleDlg::OnColor(wxColourPickerEventEx& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0 || !m_colorPicker) return;
  const wxColour colour = m_colorPicker->GetColour();
  m_style.m_color[state] = colour;
  m_preview[state]->SetForegroundColour(colour);
  m_preview[state]->Refresh();
}

void CAddHyperLinkStyleDlg::OnBackground(wxColourPickerEventEx& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0 || !m_backgroundPicker) return;
  const wxColour colour = m_backgroundPicker->GetColour();
  if (colour == NoBackgroundColour()) {
    m_style.m_backgroundColor[state] = wxColour();
    m_preview[state]->SetBackgroundColour(wxNullColour);
  } else {
    m_style.m_backgroundColor[state] = colour;
    m_preview[state]->SetBackgroundColour(colour);
  }
  m_preview[state]->Refresh();
}

void CAddHyperLinkStyleDlg::OnTransparent(wxCommandEvent& WXUNUSED(event)) {
  // The picker announces the colour, and its handler clears the background.
  if (m_backgroundPicker) m_backgroundPicker->SetColour(NoBackgroundColour());
}

void CAddHyperLinkStyleDlg::OnShadowColor(wxColourPickerEventEx& event) {
  event.Skip();
  const int state = GetShownState();
  if (state < 0 || !m_shadowColorPicker) return;
  m_style.m_shadowColor[state] = m_shadowColorPicker->GetColour();
}

void CAddHyperLinkStyleDlg::OnBlur(wxSpinEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state >= 0 && m_blurSpin) m_style.m_blur[state] = m_blurSpin->GetValue();
}

void CAddHyperLinkStyleDlg::OnOffsetX(wxSpinEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state >= 0 && m_offsetXSpin) m_style.m_shadowOffsetX[state] = m_offsetXSpin->GetValue();
}

void CAddHyperLinkStyleDlg::OnOffsetY(wxSpinEvent& event) {
  event.Skip();
  const int state = GetShownState();
  if (state >= 0 && m_offsetYSpin) m_style.m_shadowOffsetY[state] = m_offsetYSpin->GetValue();
}

void CAddHyperLinkStyleDlg::OnDuration(wxSpinEvent& event) {
  event.Skip();
  if (m_durationSpin) m_style.m_duration = m_durationSpin->GetValue();
}

void CAddHyperLinkStyleDlg::OnTransition(wxCommandEvent& event) {
  event.Skip();
  m_style.m_transition = event.GetSelection();
  if (m_lineWidthText) m_lineWidthText->Enable(m_style.m_transition != kLinkEffectDefault);
}

void CAddHyperLinkStyleDlg::OnTiming(wxCommandEvent& event) {
  event.Skip();
  m_style.m_timing = event.GetSelection();
}

void CAddHyperLinkStyleDlg::OnLineWidth(wxCommandEvent& event) {
  event.Skip();
  if (m_lineWidthText) m_style.m_lineWidth = m_lineWidthText->GetValue();
}

void CAddHyperLinkStyleDlg::OnCustomCss(wxCommandEvent& WXUNUSED(event)) {
  const int state = GetShownState();
  if (state < 0) return;
  const wxString current =
      m_style.m_customCss.GetCount() >= kHyperLinkStateCount ? m_style.m_customCss[state] : wxString();
  wxTextEntryDialog editor(this, wxEmptyString, "Custom CSS", current,
                           wxOK | wxCANCEL | wxCENTRE | wxTE_MULTILINE);
  if (editor.ShowModal() != wxID_OK) return;
  while (m_style.m_customCss.GetCount() < kHyperLinkStateCount) m_style.m_customCss.Add(wxString());
  m_style.m_customCss[state] = editor.GetValue();
}
