#include "controls/ColourContext.h"

#include "controls/ControlsHooks.h"

#include <wx/app.h>
#include <wx/colourdata.h>
#include <wx/settings.h>

#include <algorithm>

CColourContext::CColourContext() : m_customColours(DefaultCustomColours()) {}

CColourContext::CustomColours CColourContext::DefaultCustomColours() {
  CustomColours colours;
  for (int i = 0; i < kCustomColourCount; ++i) {
    const unsigned char level = static_cast<unsigned char>(16 * i);
    colours[i] = wxColour(level, level, level, 255);
  }
  return colours;
}

void CColourContext::AddCustomColour(const wxColour& colour) {
  if (!colour.IsOk() || !HasDocument()) return;
  CustomColours colours = GetCustomColours();
  auto found = std::find(colours.begin(), colours.end(), colour);
  // Shift everything before the old place (or the whole list, dropping the
  // last) one down and put the colour in front.
  auto end = found == colours.end() ? colours.end() - 1 : found;
  std::move_backward(colours.begin(), end, end + 1);
  colours[0] = colour;
  SetCustomColours(colours);
}

bool CColourContext::GetRecentColours(RecentColours& recent) const {
  if (!HasDocument()) return false;
  const CustomColours colours = GetCustomColours();
  std::copy_n(colours.begin(), kRecentColourCount, recent.begin());
  return true;
}

void CColourContext::FillColourData(wxColourData& data) const {
  if (!HasDocument()) return;
  const CustomColours colours = GetCustomColours();
  for (int i = 0; i < kCustomColourCount && i < static_cast<int>(wxColourData::NUM_CUSTOM); ++i)
    data.SetCustomColour(i, colours[i]);
}

wxWindow* CColourContext::GetDialogParent() const { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

bool CColourContext::IsDarkMode() const {
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  return text.GetLuminance() - window.GetLuminance() > 0.2;
}

CColourContext& ColourContext() {
  static CColourContext fallback;
  CColourContext* context = ControlsHooks().colourContext;
  return context ? *context : fallback;
}
