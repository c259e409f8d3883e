#include "records/Condition.h"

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
  // One item after the other, each only while the ones before it went
  // through: a damaged record stops at its first bad item.
  if (ar.IsStoring()) {
    return ar.WriteString(m_condition) && ar.WriteInt(m_action) && ar.WriteString(m_target) &&
           ar.WriteString(m_expression) && ar.WriteString(m_value);
  }
  return ar.ReadString(m_condition) && ar.ReadInt(m_action) && ar.ReadString(m_target) &&
         ar.ReadString(m_expression) && ar.ReadString(m_value) && ar.IsOk();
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
  if (ar.IsStoring()) {
    if (!ar.WriteInt(static_cast<int>(conditions.size()))) return false;
    for (CCondition& condition : conditions) {
      if (!condition.Serialize(ar)) return false;
    }
    return ar.IsOk();
  }
  int count = 0;
  if (!ar.ReadInt(count) || count < 0) return false;
  // The list grows only with records that are really there, whatever the count says.
  for (int i = 0; i < count; ++i) {
    CCondition condition;
    if (!condition.Serialize(ar)) return false;
    conditions.push_back(condition);
  }
  return ar.IsOk();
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
