#include "records/HeadLine.h"

#include "util/Serialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CHeadLine, wxObject);
WX_DEFINE_OBJARRAY(CHeadLineArray);

namespace {

wxDateTime NowToTheSecond() {
  wxDateTime now = wxDateTime::Now();
  now.SetMillisecond(0);
  return now;
}

}  // namespace

CHeadLine::CHeadLine() : m_link(wxT("http://")), m_date(NowToTheSecond()) {}

CHeadLine::CHeadLine(const CHeadLine& other)
    : wxObject(),
      m_subject(other.m_subject),
      m_description(other.m_description),
      m_link(other.m_link),
      m_enclosure(other.m_enclosure),
      m_date(other.m_date) {}

CHeadLine& CHeadLine::operator=(const CHeadLine& other) {
  if (this != &other) {
    m_subject = other.m_subject;
    m_description = other.m_description;
    m_link = other.m_link;
    m_enclosure = other.m_enclosure;
    m_date = other.m_date;
  }
  return *this;
}

CHeadLine::~CHeadLine() = default;

bool CHeadLine::operator==(const CHeadLine& other) const {
  if (m_date.IsValid() != other.m_date.IsValid()) return false;
  if (m_date.IsValid() && !m_date.IsEqualTo(other.m_date)) return false;
  return m_subject == other.m_subject && m_description == other.m_description && m_link == other.m_link &&
         m_enclosure == other.m_enclosure;
}

bool CHeadLine::Serialize(wxSerialize& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(kHeadLineRecordMark);
    ar.WriteString(m_subject);
    ar.WriteString(m_description);
    ar.WriteString(m_link);
    ar.WriteString(m_enclosure);
    ar.WriteDateTime(m_date);
    return ar.IsOk();
  }
  // The leading number has never gated anything: any value reads the same.
  // The first failed read ends the record (an object marker fails a read
  // without recording an error, so IsOk alone would not tell).
  int mark = 0;
  return ar.ReadInt(mark) && ar.ReadString(m_subject) && ar.ReadString(m_description) &&
         ar.ReadString(m_link) && ar.ReadString(m_enclosure) && ar.ReadDateTime(m_date) && ar.IsOk();
}

bool SerializeHeadLineArray(wxSerialize& ar, CHeadLineArray& headlines) {
  if (ar.IsStoring()) {
    ar.WriteInt(static_cast<int>(headlines.GetCount()));
    for (size_t i = 0; i < headlines.GetCount(); ++i) headlines[i].Serialize(ar);
    return ar.IsOk();
  }
  headlines.Clear();
  int count = 0;
  if (!ar.ReadInt(count)) return false;
  // The list grows only with headlines really read, so a damaged count costs
  // nothing: the first record that fails ends the list.
  for (int i = 0; i < count; ++i) {
    CHeadLine headline;
    if (!headline.Serialize(ar)) return false;
    headlines.Add(headline);
  }
  return ar.IsOk();
}
