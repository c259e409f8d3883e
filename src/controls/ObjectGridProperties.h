#pragma once
// Property classes of the object property grid: the file property that also
// takes web addresses, the colour property shell, the size and point
// properties (composites of two integers), the three collection properties
// (events, validation rules, conditions) and the pop-up window property.
//
// The collection and pop-up window properties have no text editor, only a
// button. What the button opens (the events, validation, conditions and
// pop-up window dialogs) lives above this layer: the application installs one
// handler (CControlsHooks::objectPropertyButtonHandler), which receives the property
// whose button was pressed and answers whether the property changed; the
// property then reports the change to the grid (wxEVT_PG_CHANGED).
//
// Each class registers with the run-time class information, so a default
// instance can be created by name.

#include "records/Condition.h"
#include "records/EventEx.h"
#include "records/PopupWindowInfo.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <functional>

class CLoomDoc;
class CLoomObject;
class CLoomPage;

// Kind numbers preset by the constructors (insert-tool ids the editors read).
inline constexpr int kPropertyKindEvents = 16003;
inline constexpr int kPropertyKindValidate = 16003;
inline constexpr int kPropertyKindConditions = 16005;

// The handler of the buttons of the collection and pop-up window properties;
// true when the property (or what it edits) changed. Installed as
// CControlsHooks::objectPropertyButtonHandler; an empty handler makes the
// buttons do nothing.
using ObjectPropertyButtonHandler = std::function<bool(wxPGProperty& property, wxPropertyGrid* grid)>;

// A file property whose text may also be a web address ("http://" or
// "https://" anywhere in it), kept and shown unchanged. The characters
// ? * | and " cannot be typed.
class wxFilePropertyEx : public wxFileProperty {
 public:
  wxFilePropertyEx(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxString& value = wxString());
  ~wxFilePropertyEx() override;

  bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  wxValidator* DoGetValidator() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxFilePropertyEx);
};

// The colour property with a text field and a button.
class wxColourPropertyEx : public wxColourProperty {
 public:
  wxColourPropertyEx(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                     const wxColour& value = *wxWHITE);
  ~wxColourPropertyEx() override;

  const wxPGEditor* DoGetEditorClass() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxColourPropertyEx);
};

// A size: children named "Width" and "Height" (labelled with their translations).
class wxSizeProperty : public wxPGProperty {
 public:
  wxSizeProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                 const wxSize& value = wxSize());
  ~wxSizeProperty() override;

  wxSize GetSize() const;
  wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
  void RefreshChildren() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxSizeProperty);
};

// A point: children named "X" and "Y" (labelled with their translations).
class wxPointProperty : public wxPGProperty {
 public:
  wxPointProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                  const wxPoint& value = wxPoint());
  ~wxPointProperty() override;

  wxPoint GetPoint() const;
  wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
  void RefreshChildren() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxPointProperty);
};

// What the collection properties share: a button without a text editor, no
// value of their own (the grid shows the "Hint" attribute), the kind number
// and the object whose collection they edit. None of the pointers is owned.
class wxCollectionPropertyParts {
 public:
  int m_kind = 0;
  CLoomObject* m_object = nullptr;
  CLoomDoc* m_document = nullptr;
  CLoomPage* m_page = nullptr;
};

class wxEventsProperty : public wxPGProperty, public wxCollectionPropertyParts {
 public:
  wxEventsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
  ~wxEventsProperty() override;

  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  const wxPGEditor* DoGetEditorClass() const override;
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

  CEventExList* m_events = nullptr;  // the edited list, not owned

 private:
  wxDECLARE_DYNAMIC_CLASS(wxEventsProperty);
};

class wxValidateProperty : public wxPGProperty, public wxCollectionPropertyParts {
 public:
  wxValidateProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
  ~wxValidateProperty() override;

  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  const wxPGEditor* DoGetEditorClass() const override;
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

  void* m_validation = nullptr;  // the edited validation settings of the field, not owned

 private:
  wxDECLARE_DYNAMIC_CLASS(wxValidateProperty);
};

class wxConditionsProperty : public wxPGProperty, public wxCollectionPropertyParts {
 public:
  wxConditionsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
  ~wxConditionsProperty() override;

  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  const wxPGEditor* DoGetEditorClass() const override;
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

  CConditionList* m_conditions = nullptr;  // the edited list, not owned

 private:
  wxDECLARE_DYNAMIC_CLASS(wxConditionsProperty);
};

// Holds its own pop-up window settings; the caller copies the object's
// settings in before appending it and reads them back after a change.
class wxPopupWindowProperty : public wxPGProperty {
 public:
  wxPopupWindowProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
  ~wxPopupWindowProperty() override;

  wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
  const wxPGEditor* DoGetEditorClass() const override;
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

  CPopupWindowInfo m_info;

 private:
  wxDECLARE_DYNAMIC_CLASS(wxPopupWindowProperty);
};
