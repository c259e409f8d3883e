#include "records/Transition.h"

#include "util/RecordWalker.h"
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
  CRecordWalker io(ar);
  io.Int(m_delay).Int(m_duration).Int(m_timing).Int(m_trigger).String(m_property).String(m_value);
  return io.Ok();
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
  if (!ar.IsStoring()) transitions.clear();
  return CRecordWalker(ar).RecordList(transitions).Ok();
}
