#pragma once
// The colour popup: a palette of 140 named colours (10 rows of 14), an
// optional "Recent Colors" row of 14 and a "More Colors..." button, opened by
// the colour button, the colour property and the format toolbar's colour
// tools. One press chooses: the popup hands the colour to its owner and goes.
// The keyboard works too: the arrow keys move the current cell through the
// palette, Enter or Space chooses it, Escape closes the popup and chooses
// nothing.

#include <wx/colour.h>
#include <wx/control.h>
#include <wx/dc.h>
#include <wx/popupwin.h>
#include <wx/string.h>

#include <array>

class wxColourPicker;
class wxColourPropertyLwr;
class wxColourPickerPopup;
class wxScrolledWindow;

// The palette, built once at program start: names (shown untranslated) and
// their opaque colours, row by row. All 140 colours differ.
inline constexpr int kColourPaletteRows = 10;
inline constexpr int kColourPaletteColumns = 14;
extern const wchar_t* const ColourPaletteNames[kColourPaletteRows][kColourPaletteColumns];
extern const wxColour ColourPaletteColours[kColourPaletteRows][kColourPaletteColumns];

// What the popup needs of the format toolbar whose "Text Color" or
// "Background Color" tool opened it. The toolbar implements it.
class CColourPopupToolbar {
 public:
  virtual ~CColourPopupToolbar() = default;
  // Applies a chosen colour to the selection, as the opening tool says.
  virtual void ApplyColour(const wxColour& colour) = 0;
  // Destroys the toolbar's popup (deferred), clears its link and resets the
  // colour tools.
  virtual void CloseColourPopup() = 0;
  // "More Colors...": stores the colour as the pending colour and starts the
  // toolbar's one-shot 50 ms timer that opens the colour dialog.
  virtual void DeferMoreColours(const wxColour& pending) = 0;
  // The popup is being destroyed while the toolbar still links to it (its
  // parent went first): the toolbar clears its link.
  virtual void ColourPopupDestroyed(wxColourPickerPopup* /*popup*/) {}
};

// Owner-drawn content of the popup: all painting and hit testing.
class wxColourCtrl : public wxControl {
 public:
  static constexpr int kRecentColourCount = 14;
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 213;
  static constexpr int kHeightWithRecent = 261;
  static constexpr int kCellStep = 18;

  struct HitResult {
    wxColour colour;  // the null colour when no swatch was hit
    bool more = false;
    bool recent = false;
    wxString text;  // tooltip: the colour's name, "#RRGGBB" or "More Colors"
  };

  wxColourCtrl() = default;
  wxColourCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
  ~wxColourCtrl() override;

  // The current colour, made opaque; its palette cell is highlighted.
  void SetColour(const wxColour& colour);
  wxColour GetColour() const { return m_colour; }

  HitResult HitTest(int x, int y) const;
  using wxControl::HitTest;

  // Handles one key as described above; false for a key left alone.
  bool HandleKey(int keyCode);
  bool AcceptsFocus() const override { return true; }

  // Top of the "More Colors..." button: 184, or 232 below the recent row.
  int GetMoreTop() const { return m_showRecentColours ? 232 : 184; }
  wxRect GetMoreRect() const;
  // The outer squares (18 x 18) of a palette cell and of a recent cell.
  static wxRect GetCellRect(int row, int column);
  static wxRect GetRecentCellRect(int index);

  void SetPickerOwner(wxColourPicker* owner) { m_pickerOwner = owner; }
  void SetPropertyOwner(wxColourPropertyLwr* owner) { m_propertyOwner = owner; }
  void SetToolbarOwner(CColourPopupToolbar* owner) { m_toolbarOwner = owner; }
  // Forgets every owner without serving it (the owner is going away).
  void ReleaseOwners();
  bool HasOwner() const { return m_pickerOwner || m_propertyOwner || m_toolbarOwner; }
  wxColourPicker* GetPickerOwner() const { return m_pickerOwner; }
  wxColourPropertyLwr* GetPropertyOwner() const { return m_propertyOwner; }
  CColourPopupToolbar* GetToolbarOwner() const { return m_toolbarOwner; }

  // The hover state the painter uses (for tests and the popup).
  wxColour GetHoverColour() const { return m_hoverColour; }
  bool IsHoverOnMore() const { return m_hoverOnMore; }

  // Serves the owner for a dismissal, unless "More Colors..." is being
  // handled: the popup goes, nothing is delivered.
  void ServeDismissal();

  // Paints the whole control (the paint handler draws through a buffer).
  void Draw(wxDC& dc) const;
  // Each channel (background x 207 + highlight x 48) / 256: the fill of the
  // current colour's cell.
  static wxColour SoftColour(const wxColour& background, const wxColour& highlight);

  std::array<wxColour, kRecentColourCount> m_recentColours;
  bool m_showRecentColours = false;

  static std::array<wxColour, kRecentColourCount> DefaultRecentColours();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeaveWindow(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyDown(wxKeyEvent& event);

  // The colour becomes current, is recorded as the site's newest custom
  // colour (with a document) and goes to the owner.
  void Choose(const wxColour& colour);
  void ServeColour();
  void ServeMore();

  wxColour m_colour{255, 255, 255};
  wxColour m_hoverColour;
  bool m_hoverOnMore = false;
  std::array<std::array<wxColour, 14>, 10> m_cellColours;
  std::array<std::array<wxString, 14>, 10> m_cellNames;
  bool m_hoverInRecent = false;
  bool m_morePending = false;
  wxColourPropertyLwr* m_propertyOwner = nullptr;
  CColourPopupToolbar* m_toolbarOwner = nullptr;
  wxColourPicker* m_pickerOwner = nullptr;

  wxDECLARE_EVENT_TABLE();
};

class wxColourPickerPopup : public wxPopupTransientWindow {
 public:
  // The popup's outer size is the control's: 256 x 213, or 256 x 261 with
  // the recent row. The anchor rule uses 256 x 261 either way.
  static constexpr int kAnchorWidth = 256;
  static constexpr int kAnchorHeight = 261;

  wxColourPickerPopup(wxWindow* parent, wxColourPicker* owner, bool showRecentColours);
  wxColourPickerPopup(wxWindow* parent, CColourPopupToolbar* owner, bool showRecentColours);
  wxColourPickerPopup(wxWindow* parent, wxColourPropertyLwr* owner, bool showRecentColours);
  ~wxColourPickerPopup() override;

  wxColourCtrl* GetColourCtrl() const { return m_colourCtrl; }

  // The top-left corner the popup takes under (or above, or right-aligned
  // with) the anchor window.
  static wxPoint AnchorPosition(wxWindow* anchor);
  // The same rule for an anchor whose client area lies at anchor on the
  // screen, on a display of the given geometry: below the anchor; above it
  // when the popup would pass the display's bottom and there is room above;
  // right-aligned with it when it would pass the right edge and the anchor
  // is more than a popup's width from the left.
  static wxPoint AnchorPosition(const wxRect& anchor, const wxRect& display);
  void PlaceUnder(wxWindow* anchor) { Move(AnchorPosition(anchor)); }

  // Always shown without a focus window.
  void Popup(wxWindow* focus = nullptr) override;
  void Dismiss() override;
  bool ProcessLeftDown(wxMouseEvent& event) override;
  void OnDismiss() override;

 private:
  void BuildContent(bool showRecentColours);
  void OnMouse(wxMouseEvent& event);

  wxColourCtrl* m_colourCtrl = nullptr;
  wxScrolledWindow* m_panel = nullptr;

  wxDECLARE_CLASS(wxColourPickerPopup);
  wxDECLARE_EVENT_TABLE();
};
