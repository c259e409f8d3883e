#pragma once
// The page's list-like properties in the "Properties" pane: the master page
// it uses, its social (Twitter) card and its alternate-language (hreflang)
// list. Each shows a text with a button beside it; the button runs an editor
// for the page, and when that editor answers true the property takes the
// edited value and the grid reports the change as for any other edit (so
// the page's property write-back runs).
//
// The editors are dialogs of the dialog layer, which sits above this one:
// they are installed at start-up as CCoreHooks' masterPageEditor,
// twitterCardEditor and hrefLangEditor. Without an installed editor the
// button does nothing.
//
// Values the properties hold (wide-string variants):
//   wxMasterFrameProperty  the master-page link ("smartlink://page" + five
//                          digits), shown as the linked page's site path
//   wxHrefLangProperty     the page's alternate-language list text
//   wxTwitterCardProperty  an opaque text the card editor may use; the card
//                          itself is edited in the page by the editor
// The two list properties always show "(Collection)".

#include <wx/propgrid/property.h>

#include <functional>

class CLoomPage;
class wxWindow;

// An editor run by a property's button: parent window, the page the property
// is bound to (never null when called), and the property's value text, which
// the editor may change. True: take the value and report a change.
using PageListEditor = std::function<bool(wxWindow* parent, CLoomPage* page, wxString& value)>;

// Behaviour shared by the three classes (not a property class itself).
namespace pagelist {
// Runs the installed editor for a button event of the property; true when the
// event was a button press that produced a new value (set into the event).
bool RunEditor(wxPGProperty& property, CLoomPage* page, const PageListEditor& editor, wxPropertyGrid* grid,
               wxWindow* primary, wxEvent& event);
}  // namespace pagelist

class wxMasterFrameProperty : public wxPGProperty {
  WX_PG_DECLARE_PROPERTY_CLASS(wxMasterFrameProperty)
 public:
  explicit wxMasterFrameProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                                 CLoomPage* page = nullptr, const wxString& link = wxString());
  ~wxMasterFrameProperty() override;

  // The linked page's path in the site ("/folder/name.html"); a link that
  // names no page of the document shows as it is.
  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  // Text put in by hand: only a page link or an empty text (no master page)
  // is taken; the shown path itself or anything else leaves the value as is.
  bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
  bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

  // Editor-dialog hook: the dialog is opened from OnEvent, so nothing to do.
  virtual bool DisplayEditorDialog(wxPropertyGrid* propgrid, wxVariant& value);

  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }

 private:
  CLoomPage* m_page = nullptr;
};

class wxTwitterCardProperty : public wxPGProperty {
  WX_PG_DECLARE_PROPERTY_CLASS(wxTwitterCardProperty)
 public:
  explicit wxTwitterCardProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                                 CLoomPage* page = nullptr);
  ~wxTwitterCardProperty() override;

  // The translated "(Collection)", whatever the value holds.
  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

  // Editor-dialog hook: the dialog is opened from OnEvent, so nothing to do.
  virtual bool DisplayEditorDialog(wxPropertyGrid* propgrid, wxVariant& value);

  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }

 private:
  CLoomPage* m_page = nullptr;
};

class wxHrefLangProperty : public wxPGProperty {
  WX_PG_DECLARE_PROPERTY_CLASS(wxHrefLangProperty)
 public:
  explicit wxHrefLangProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                              CLoomPage* page = nullptr, const wxString& links = wxString());
  ~wxHrefLangProperty() override;

  // The translated "(Collection)", whatever the value holds.
  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

  // Editor-dialog hook: the dialog is opened from OnEvent, so nothing to do.
  virtual bool DisplayEditorDialog(wxPropertyGrid* propgrid, wxVariant& value);

  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }

 private:
  CLoomPage* m_page = nullptr;
};
