#include "records/Transition.h"

#include "util/Serialize.h"
#include "util/StyleTables.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTransition, wxObject);

namespace {

const wxChar* const kTriggerNames[kTriggerCount] = {
    wxT("(default)"), wxT("active"), wxT("checked"),       wxT("disabled"), wxT("enabled"),
    wxT("focus"),     wxT("hover"),  wxT("indeterminate"), wxT("target"),   wxT("scroll"),
};

}  // namespace

CTransition::CTransition()
    : m_delay(0), m_duration(500), m_timing(0), m_trigger(kTriggerHover), m_property(wxT("all")) {}

CTransition::CTransition(const CTransition& other)
    : wxObject(),
      m_delay(other.m_delay),
      m_duration(other.m_duration),
      m_timing(other.m_timing),
      m_trigger(other.m_trigger),
      m_property(other.m_property),
      m_value(other.m_value) {}

CTransition& CTransition::operator=(const CTransition& other) {
  if (this == &other) return *this;
  m_delay = other.m_delay;
  m_duration = other.m_duration;
  m_timing = other.m_timing;
  m_trigger = other.m_trigger;
  m_property = other.m_property;
  m_value = other.m_value;
  return *this;
}

CTransition::~CTransition() = default;

bool CTransition::operator==(const CTransition& o) const {
  return m_delay == o.m_delay && m_duration == o.m_duration && m_timing == o.m_timing &&
         m_trigger == o.m_trigger && m_property == o.m_property && m_value == o.m_value;
}

bool CTransition::Serialize(wxSerialize& ar) {
  // Each item only while the ones before it went through, so a damaged record
  // stops at its first bad item and keeps the rest of the fields.
  if (ar.IsStoring()) {
    return ar.WriteInt(m_delay) && ar.WriteInt(m_duration) && ar.WriteInt(m_timing) &&
           ar.WriteInt(m_trigger) && ar.WriteString(m_property) && ar.WriteString(m_value);
  }
  return ar.ReadInt(m_delay) && ar.ReadInt(m_duration) && ar.ReadInt(m_timing) && ar.ReadInt(m_trigger) &&
         ar.ReadString(m_property) && ar.ReadString(m_value) && ar.IsOk();
}

wxString CTransition::GetTriggerName() const {
  if (m_trigger < 0 || m_trigger >= kTriggerCount) return wxString();
  return kTriggerNames[m_trigger];
}

wxString CTransition::GetTimingFunction() const {
  // GetCssEasing falls back to "linear" outside its table; here an unknown
  // index names no function.
  if (m_timing < 0 || m_timing >= kCssEasingCount) return wxString();
  return GetCssEasing(m_timing);
}

bool SerializeTransitionList(wxSerialize& ar, CTransitionList& transitions) {
  if (ar.IsStoring()) {
    if (!ar.WriteInt(static_cast<int>(transitions.size()))) return false;
    for (CTransition& transition : transitions) {
      if (!transition.Serialize(ar)) return false;
    }
    return ar.IsOk();
  }
  transitions.clear();
  int count = 0;
  if (!ar.ReadInt(count) || count < 0) return false;
  // The list grows only with records that are really there, whatever the count says.
  for (int i = 0; i < count; ++i) {
    CTransition transition;
    if (!transition.Serialize(ar)) return false;
    transitions.push_back(transition);
  }
  return ar.IsOk();
}
