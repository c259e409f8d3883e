#include "records/Condition.h"

#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CCondition, wxObject);

CCondition::CCondition() : m_action(kConditionShow) {}

CCondition::CCondition(const CCondition& other)
    : wxObject(),
      m_condition(other.m_condition),
      m_action(other.m_action),
      m_target(other.m_target),
      m_expression(other.m_expression),
      m_value(other.m_value) {}

CCondition& CCondition::operator=(const CCondition& other) {
  if (this == &other) return *this;
  m_condition = other.m_condition;
  m_action = other.m_action;
  m_target = other.m_target;
  m_expression = other.m_expression;
  m_value = other.m_value;
  return *this;
}

CCondition::~CCondition() = default;

bool CCondition::operator==(const CCondition& o) const {
  return m_condition == o.m_condition && m_action == o.m_action && m_target == o.m_target &&
         m_expression == o.m_expression && m_value == o.m_value;
}

bool CCondition::Serialize(wxSerialize& ar) {
  CRecordWalker io(ar);
  io.String(m_condition).Int(m_action).String(m_target).String(m_expression).String(m_value);
  return io.Ok();
}

wxString CCondition::GetActionText() const {
  switch (m_action) {
    case kConditionShow:
      return _("Show");
    case kConditionHide:
      return _("Hide");
    case kConditionEnable:
      return wxT("Enable");
    case kConditionDisable:
      return wxT("Disable");
    case kConditionCalculate:
      return wxT("Calculate");
    case kConditionJavaScript:
      return wxT("JavaScript");
    case kConditionTriggerChange:
      return wxT("Trigger Change");
    case kConditionSetChoices:
      return wxT("Set Choices");
    case kConditionSetClass:
      return wxT("Set Class");
    default:
      return wxString();
  }
}

bool SerializeConditionList(wxSerialize& ar, CConditionList& conditions) {
  // Reading appends to the list.
  return CRecordWalker(ar).RecordList(conditions).Ok();
}

void SplitConditionRange(const wxString& value, wxString& minimum, wxString& maximum) {
  const int bar = value.Find('|');
  if (bar == wxNOT_FOUND) {
    minimum = value;
    maximum.clear();
    return;
  }
  minimum = value.Left(bar);
  maximum = value.Mid(bar + 1);
}

std::vector<CConditionChoice> ParseConditionChoices(const wxString& expression) {
  std::vector<CConditionChoice> choices;
  wxArrayString options;
  SplitTrimmed(expression, wxT(","), options);
  for (const wxString& option : options) {
    CConditionChoice choice;
    const int equals = option.Find('=');
    if (equals == wxNOT_FOUND) {
      choice.text = option;
      choice.value = option;
    } else {
      choice.text = option.Left(equals).Trim(true).Trim(false);
      choice.value = option.Mid(equals + 1).Trim(true).Trim(false);
    }
    choices.push_back(choice);
  }
  return choices;
}
