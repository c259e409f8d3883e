#include "core/BreakPointEasy.h"

#include "core/LoomStyle.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <charconv>
#include <climits>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointEasy, wxObject);

CBreakPointEasy::CBreakPointEasy() : fontSize(-1), visibility(0), alignment(0), columns(0) {}

CBreakPointEasy::CBreakPointEasy(const CBreakPointEasy& other) : CBreakPointEasy() { *this = other; }

CBreakPointEasy& CBreakPointEasy::operator=(const CBreakPointEasy& o) {
  if (this == &o) return *this;
  breakpoint = o.breakpoint;
  fontSize = o.fontSize;
  visibility = o.visibility;
  alignment = o.alignment;
  columns = o.columns;
  paddings = o.paddings;
  margins = o.margins;
  spareText = o.spareText;
  return *this;
}

CBreakPointEasy::~CBreakPointEasy() = default;

bool CBreakPointEasy::Serialize(wxSerialize& archive) {
  CRecordWalker io(archive);
  io.String(breakpoint).Int(fontSize).Int(visibility).Int(alignment);
  io.String(paddings).String(margins).Int(columns).String(spareText);
  return io.Ok();
}

int CBreakPointEasy::GetBreakpointWidth() const {
  // Leading blanks, an optional sign and the digits that follow, as the
  // user may have typed "768 " or "768px"; saturated at the int range.
  const std::string text = breakpoint.ToStdString(wxConvUTF8);
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  if (text[i] == '+') ++i;
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) return (i < text.size() && text[i] == '-') ? INT_MIN : INT_MAX;
  if (ec != std::errc() || end == text.data() + i) return 0;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

wxString CBreakPointEasy::MakeSidesText(const wxString& top, const wxString& right, const wxString& bottom,
                                        const wxString& left) {
  if (top.empty() && right.empty() && bottom.empty() && left.empty()) return wxString();
  // U+00A6 stands in for a "|" typed into a value, so each value stays in its
  // own field.
  auto field = [](wxString value) {
    value.Replace("|", wxString(wxUniChar(0x00A6)));
    return value;
  };
  return field(top) + "|" + field(right) + "|" + field(bottom) + "|" + field(left);
}

wxString CBreakPointEasy::GetSide(const wxString& sides, int i) {
  if (i < 0 || i > 3) return wxString();
  return GetDelimitedField(sides, i);
}
