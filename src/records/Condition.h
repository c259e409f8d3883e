#pragma once
// CCondition: one rule of a form field. When the field's value passes the
// test named by m_condition, the action m_action is done to the page object
// named m_target (show, hide, enable, disable, calculate, run a statement,
// fire its change event, replace its choices or switch its class). A form
// field keeps an ordered list of them; the page-object base owns that list,
// copies it with the object and turns it into the field's change handler.

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

// Action kinds of m_action.
enum {
  kConditionShow = 0,
  kConditionHide = 1,
  kConditionEnable = 2,
  kConditionDisable = 3,
  kConditionCalculate = 4,
  kConditionJavaScript = 5,
  kConditionTriggerChange = 6,
  kConditionSetChoices = 7,
  kConditionSetClass = 8,
  kConditionActionCount = 9,
};

// Condition field kinds: which family of condition names a field offers
// (the insert-tool ids of the field kinds).
enum {
  kConditionFieldEditBox = 16005,   // edit box, range input, spinner
  kConditionFieldTextArea = 16006,  // text area
  kConditionFieldCheckBox = 16007,  // check box, flip switch
  kConditionFieldRadio = 16008,     // radio button
  kConditionFieldComboBox = 16009,  // combo box
};

class CCondition : public wxObject {
 public:
  CCondition();
  CCondition(const CCondition& other);
  CCondition& operator=(const CCondition& other);
  ~CCondition() override;

  // Writes, or reads back in the same order, the items m_condition ('s'),
  // m_action ('i', size 4), m_target, m_expression and m_value ('s'). The
  // record has no version of its own. A read stops at the first item that
  // cannot be read (an archive error or an object marker); the fields not yet
  // read keep their values. True when all five items went through.
  virtual bool Serialize(wxSerialize& ar);

  // "Show", "Hide" (translated), "Enable", "Disable", "Calculate",
  // "JavaScript", "Trigger Change", "Set Choices", "Set Class" for kinds
  // 0..8; "" for any other kind.
  wxString GetActionText() const;

  bool operator==(const CCondition& other) const;
  bool operator!=(const CCondition& other) const { return !(*this == other); }

  wxString m_condition;   // the test, e.g. "equal to (choice)"
  int m_action;           // kConditionShow ... kConditionSetClass
  wxString m_target;      // name of the object acted upon
  wxString m_expression;  // Calculate expression, statement, option list or class name
  wxString m_value;       // compare value; "min|max" for "range"

 private:
  wxDECLARE_DYNAMIC_CLASS(CCondition);
};

// The conditions of one form field, in order.
using CConditionList = std::vector<CCondition>;

// Stores an 'i' count and the records, or reads them back, appending to what
// the list already holds. A damaged list ends at the first record that cannot
// be read whole (that record is not appended) and the result is false. A
// negative count reads no records and fails; a count larger than the records
// really present fails at the first missing one, so memory follows the data.
bool SerializeConditionList(wxSerialize& ar, CConditionList& conditions);

// The minimum and the maximum of a "range" compare value ("min|max"); a value
// without "|" gives the whole text as minimum and an empty maximum.
void SplitConditionRange(const wxString& value, wxString& minimum, wxString& maximum);

// One option of a Set Choices list.
struct CConditionChoice {
  wxString text;
  wxString value;
};

// The options of a Set Choices expression: separated by ","; each trimmed and
// cleared of single quotes; "text=value" or a bare text that is also its value.
std::vector<CConditionChoice> ParseConditionChoices(const wxString& expression);
