#include "records/ClipArt.h"

#include "util/RecordWalker.h"
#include "util/Serialize.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CClipArt, wxObject);

CClipArt::CClipArt() : m_category("Wingdings") {}

CClipArt::CClipArt(const CClipArt& other) : wxObject(), m_category("Wingdings") { Copy(other); }

CClipArt& CClipArt::operator=(const CClipArt& other) {
  if (this != &other) Copy(other);
  return *this;
}

CClipArt::~CClipArt() = default;

bool CClipArt::operator==(const CClipArt& other) const {
  return m_count == other.m_count && m_points == other.m_points && m_types == other.m_types &&
         m_category == other.m_category && m_code == other.m_code && m_name == other.m_name;
}

void CClipArt::Copy(const CClipArt& other) {
  if (this == &other) return;
  m_category = other.m_category;
  m_code = other.m_code;
  Clear();
  m_count = other.m_count;
  if (m_count > 0) {
    m_points = other.m_points;
    m_types = other.m_types;
  }
  m_name = other.m_name;
}

void CClipArt::Clear() {
  m_points.clear();
  m_points.shrink_to_fit();
  m_types.clear();
  m_types.shrink_to_fit();
  m_count = 0;
}

bool CClipArt::SetOutline(const std::vector<wxPoint>& points, const std::vector<int>& types) {
  if (points.size() != types.size() || points.size() > static_cast<size_t>(kMaxPoints)) return false;
  m_points = points;
  m_types = types;
  m_count = static_cast<int>(points.size());
  return true;
}

void CClipArt::AddPoint(const wxPoint& point, int type) {
  if (m_count >= kMaxPoints) return;
  m_points.push_back(point);
  m_types.push_back(type);
  ++m_count;
}

int CClipArt::EntriesOfType(int type) {
  if (type == 2) return 2;
  if (type == 3) return 3;
  return 1;
}

bool CClipArt::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  const bool storing = io.IsStoring();
  if (!storing) Clear();
  io.String(m_category).Int(m_code);
  int count = m_count;
  io.Int(count);
  if (storing) {
    for (int i = 0; i < m_count; ++i) {
      wxPoint& p = m_points[static_cast<size_t>(i)];
      io.IntPair(p.x, p.y).Int(m_types[static_cast<size_t>(i)]);
    }
  } else {
    // A negative count, or one above the bound, is damage that no writer
    // produces: nothing more is read and the record stays without points.
    if (io.Ok() && (count < 0 || count > kMaxPoints)) io.Fail();
    if (io.Ok() && count > 0) {
      // The entries go into fresh lists that grow with what is actually
      // read, so a count larger than the input cannot make the record
      // allocate it.
      std::vector<wxPoint> points;
      std::vector<int> types;
      const size_t reserve = std::min<size_t>(static_cast<size_t>(count), 4096);
      points.reserve(reserve);
      types.reserve(reserve);
      for (int i = 0; i < count && io.Ok(); ++i) {
        int x = 0, y = 0, type = 0;
        io.IntPair(x, y).Int(type);
        if (!io.Ok()) break;
        points.emplace_back(x, y);
        types.push_back(type);
      }
      if (io.Ok()) {
        m_points = std::move(points);
        m_types = std::move(types);
        m_count = count;
      }
    }
  }
  io.String(m_name);
  return io.Ok();
}
