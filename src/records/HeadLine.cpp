#include "records/HeadLine.h"

#include "util/RecordWalker.h"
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
  // The leading number has never gated anything: any value reads the same.
  CRecordWalker io(ar);
  int mark = kHeadLineRecordMark;
  io.Int(mark).String(m_subject).String(m_description).Link(m_link).Link(m_enclosure).DateTime(m_date);
  return io.Ok();
}

bool SerializeHeadLineArray(wxSerialize& ar, CHeadLineArray& headlines) {
  // A negative count reads as an empty list. The list grows only with
  // headlines really read, so a damaged count costs nothing: the first record
  // that fails ends the list.
  CRecordWalker io(ar);
  int count = static_cast<int>(headlines.GetCount());
  if (!io.IsStoring()) {
    headlines.Clear();
    count = 0;
  }
  io.Int(count);
  if (io.IsStoring()) {
    for (size_t i = 0; i < headlines.GetCount(); ++i)
      io.Record([&headlines, i](wxSerialize& a) { return headlines[i].Serialize(a); });
    return io.Ok();
  }
  for (int i = 0; i < count && io.Ok(); ++i) {
    CHeadLine headline;
    io.Record([&headline](wxSerialize& a) { return headline.Serialize(a); });
    if (io.Ok()) headlines.Add(headline);
  }
  return io.Ok();
}
