#pragma once
// What the colour button, the colour popup and the colour property need of
// the open site and the main window: the site's 16 custom colours (newest
// first, the first 14 shown as "Recent Colors"), whether a site is open at
// all, the parent of the full colour dialog and the dark-mode test.
//
// The controls never reach the document or the frame directly. The
// application installs its own context derived from CColourContext; without
// one, a default context keeps the custom colours in memory.

#include <wx/colour.h>

#include <array>

class wxColourData;
class wxWindow;

class CColourContext {
 public:
  static constexpr int kCustomColourCount = 16;
  static constexpr int kRecentColourCount = 14;
  using CustomColours = std::array<wxColour, kCustomColourCount>;
  using RecentColours = std::array<wxColour, kRecentColourCount>;

  // Starts with a site open and the grey ramp of a new site: entry i is
  // (16 i, 16 i, 16 i), opaque.
  CColourContext();
  virtual ~CColourContext() = default;

  // True while a site is open (the main frame has a view). Without one no
  // colour is recorded and the popups show their default greys.
  virtual bool HasDocument() const { return m_hasDocument; }
  void SetHasDocument(bool open) { m_hasDocument = open; }

  // The open site's 16 custom colours, newest first.
  virtual CustomColours GetCustomColours() const { return m_customColours; }
  virtual void SetCustomColours(const CustomColours& colours) { m_customColours = colours; }

  // Puts a colour first: an invalid colour changes nothing; a colour already
  // in the list moves to the front; a new one goes in front and the last
  // drops out. Does nothing without a site.
  virtual void AddCustomColour(const wxColour& colour);

  // The first 14 custom colours; false (and the array untouched) without a
  // site.
  bool GetRecentColours(RecentColours& recent) const;

  // Seeds the 16 custom colours of colour-dialog data from the site's list;
  // nothing without a site.
  void FillColourData(wxColourData& data) const;

  // The parent of the full colour dialog: the main frame. The default is the
  // application's top window (null when there is none).
  virtual wxWindow* GetDialogParent() const;

  // A dark desktop theme: the luminance of the window text colour exceeds
  // that of the window background by more than 0.2.
  virtual bool IsDarkMode() const;

  // The grey ramp a new site starts with.
  static CustomColours DefaultCustomColours();

 private:
  bool m_hasDocument = true;
  CustomColours m_customColours;
};

// The one colour context: the one installed in ControlsHooks().colourContext,
// else a default one.
CColourContext& ColourContext();
