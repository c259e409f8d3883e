#include "imaging/SvgPath.h"
#include "imaging/ImagingHooks.h"

#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cctype>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>

wxIMPLEMENT_DYNAMIC_CLASS(CSvgPath, wxObject);

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool StartsNumber(char c) { return c == '+' || c == '-' || c == '.' || IsDigit(c); }

void SkipSpaces(const char*& cursor, const char* end) {
  while (cursor != end && IsSpace(*cursor)) ++cursor;
}

void SkipDigits(const char*& cursor, const char* end) {
  while (cursor != end && IsDigit(*cursor)) ++cursor;
}

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The outline sink over a framework graphics path.
class CGraphicsPathSink : public CSvgOutlineSink {
 public:
  explicit CGraphicsPathSink(wxGraphicsPath& path) : m_path(path) {}
  void GetCurrentPoint(double* x, double* y) const override { m_path.GetCurrentPoint(x, y); }
  void MoveToPoint(double x, double y) override { m_path.MoveToPoint(x, y); }
  void AddLineToPoint(double x, double y) override { m_path.AddLineToPoint(x, y); }
  void AddCurveToPoint(double cx1, double cy1, double cx2, double cy2, double x, double y) override {
    m_path.AddCurveToPoint(cx1, cy1, cx2, cy2, x, y);
  }
  void CloseSubpath() override { m_path.CloseSubpath(); }

 private:
  wxGraphicsPath& m_path;
};

}  // namespace

int SvgPathValueCount(int code) {
  switch (code) {
    case kSvgMoveTo:
    case kSvgMoveBy:
    case kSvgLineTo:
    case kSvgLineBy:
    case kSvgSmoothQuadraticTo:
    case kSvgSmoothQuadraticBy:
      return 2;
    case kSvgHorizontalTo:
    case kSvgHorizontalBy:
    case kSvgVerticalTo:
    case kSvgVerticalBy:
      return 1;
    case kSvgArcTo:
    case kSvgArcBy:
      return 7;
    case kSvgCubicTo:
    case kSvgCubicBy:
      return 6;
    case kSvgSmoothCubicTo:
    case kSvgSmoothCubicBy:
    case kSvgQuadraticTo:
    case kSvgQuadraticBy:
      return 4;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Reader

double SvgStringToDouble(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  // The whole text must be one number: the read succeeds and reaches the end.
  if (stream.fail() || !stream.eof()) Fail("failure to convert from string " + Quoted(text) + " to double");
  return value;
}

bool SvgNumberFollows(const char*& cursor, const char* end) {
  while (cursor != end && (*cursor == ',' || IsSpace(*cursor))) ++cursor;
  return cursor != end && StartsNumber(*cursor);
}

double ReadSvgNumber(const char*& cursor, const char* end) {
  if (cursor == end) Fail("failure to read number, something wrong here");
  SkipSpaces(cursor, end);
  if (cursor == end) Fail("failure to read number, something wrong here");

  const char* start = cursor;
  if (*cursor == '+' || *cursor == '-') ++cursor;
  SkipDigits(cursor, end);
  // An exponent is only taken after a decimal point: "1e5" ends before "e".
  if (cursor != end && *cursor == '.') {
    ++cursor;
    SkipDigits(cursor, end);
    if (cursor != end && (*cursor == 'e' || *cursor == 'E')) {
      ++cursor;
      if (cursor == end) Fail("failure to read number, expected power after exponent symbol");
      if (*cursor == '+' || *cursor == '-') {
        ++cursor;
        if (cursor == end) Fail("failure to read number, expected digits after sign");
      }
      SkipDigits(cursor, end);
    }
  }
  return SvgStringToDouble(std::string(start, cursor));
}

void ReadSvgCoordinatePair(const char*& cursor, const char* end, double& x, double& y) {
  try {
    x = ReadSvgNumber(cursor, end);
  } catch (const std::runtime_error&) {
    Fail("expected x coordinate");
  }
  if (cursor == end) Fail("expected comma or whitespace before y coordinate");
  const char c = *cursor;
  if (c != ',' && !IsSpace(c) && c != '+' && c != '-' && c != '.')
    Fail("expected comma or whitespace before y coordinate, but " + Quoted(std::string(1, c)) + " found");
  bool comma = false;
  while (cursor != end && (*cursor == ',' || IsSpace(*cursor))) {
    const char separator = *cursor++;
    if (separator == ',') {
      if (comma) Fail("expected y coordinate");
      comma = true;
    }
  }
  try {
    y = ReadSvgNumber(cursor, end);
  } catch (const std::runtime_error&) {
    Fail("expected y coordinate");
  }
}

void ParseSvgPathCommand(const char*& cursor, const char* end, std::vector<int>& commands,
                         std::vector<double>& values) {
  SkipSpaces(cursor, end);
  if (cursor == end) return;
  const char letter = *cursor;
  switch (letter) {
    case 'Z':
    case 'z':
      ++cursor;
      commands.push_back(kSvgClose);
      return;

    case 'M':
    case 'm':
    case 'L':
    case 'l': {
      ++cursor;
      int code = letter == 'M'   ? kSvgMoveTo
                 : letter == 'm' ? kSvgMoveBy
                 : letter == 'L' ? kSvgLineTo
                                 : kSvgLineBy;
      do {
        double x, y;
        ReadSvgCoordinatePair(cursor, end, x, y);
        commands.push_back(code);
        values.push_back(x);
        values.push_back(y);
        // Further pairs after a move are lines.
        if (code == kSvgMoveTo) code = kSvgLineTo;
        if (code == kSvgMoveBy) code = kSvgLineBy;
      } while (SvgNumberFollows(cursor, end));
      return;
    }

    case 'H':
    case 'h':
    case 'V':
    case 'v': {
      ++cursor;
      const int code = letter == 'H'   ? kSvgHorizontalTo
                       : letter == 'h' ? kSvgHorizontalBy
                       : letter == 'V' ? kSvgVerticalTo
                                       : kSvgVerticalBy;
      do {
        const double value = ReadSvgNumber(cursor, end);
        commands.push_back(code);
        values.push_back(value);
      } while (SvgNumberFollows(cursor, end));
      return;
    }

    case 'A':
    case 'a': {
      ++cursor;
      const int code = letter == 'A' ? kSvgArcTo : kSvgArcBy;
      do {
        double numbers[7];
        for (int i = 0; i < 7; ++i) {
          if (i > 0 && !SvgNumberFollows(cursor, end)) Fail("expected comma of whitespace after coordinate");
          numbers[i] = ReadSvgNumber(cursor, end);
        }
        // Stored only when complete, so a cut group leaves nothing behind.
        commands.push_back(code);
        values.insert(values.end(), numbers, numbers + 7);
      } while (SvgNumberFollows(cursor, end));
      return;
    }

    case 'C':
    case 'c':
    case 'S':
    case 's':
    case 'Q':
    case 'q':
    case 'T':
    case 't': {
      ++cursor;
      int code = 0;
      int pairs = 0;
      switch (letter) {
        case 'C':
          code = kSvgCubicTo;
          pairs = 3;
          break;
        case 'c':
          code = kSvgCubicBy;
          pairs = 3;
          break;
        case 'S':
          code = kSvgSmoothCubicTo;
          pairs = 2;
          break;
        case 's':
          code = kSvgSmoothCubicBy;
          pairs = 2;
          break;
        case 'Q':
          code = kSvgQuadraticTo;
          pairs = 2;
          break;
        case 'q':
          code = kSvgQuadraticBy;
          pairs = 2;
          break;
        case 'T':
          code = kSvgSmoothQuadraticTo;
          pairs = 1;
          break;
        default:
          code = kSvgSmoothQuadraticBy;
          pairs = 1;
          break;
      }
      do {
        double numbers[6];
        for (int i = 0; i < pairs; ++i) {
          if (i > 0 && !SvgNumberFollows(cursor, end)) Fail("expected comma of whitespace after coordinate");
          ReadSvgCoordinatePair(cursor, end, numbers[2 * i], numbers[2 * i + 1]);
        }
        commands.push_back(code);
        values.insert(values.end(), numbers, numbers + 2 * pairs);
      } while (SvgNumberFollows(cursor, end));
      return;
    }

    default:
      Fail("unexpected command " + Quoted(std::string(1, letter)));
  }
}

void ParseSvgPathData(const char*& cursor, const char* end, std::vector<int>& commands,
                      std::vector<double>& values) {
  const char* start = cursor;
  try {
    while (cursor != end) {
      if (IsSpace(*cursor))
        ++cursor;
      else
        ParseSvgPathCommand(cursor, end, commands, values);
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("failure to read svg path at " + std::to_string(cursor - start) + ": " +
                             error.what());
  }
}

// ---------------------------------------------------------------------------
// CSvgPath

bool CSvgPath::SetPathData(const wxString& data) {
  m_commands.clear();
  m_values.clear();

  std::string message;
  try {
    // Path data is ASCII; the narrow text is what the locale makes of it and
    // ends at its first NUL.
    const wxCharBuffer narrow = data.mb_str(wxConvLibc);
    const char* text = narrow.data();
    if (!data.empty() && (!text || *text == '\0') && data[0] != wxUniChar(0)) {
      // Characters the locale cannot convert are no path data: say so rather
      // than reading nothing and reporting success.
      message = "failure to read svg path at 0: text cannot be converted to narrow characters";
    } else if (text) {
      const char* cursor = text;
      ParseSvgPathData(cursor, text + std::strlen(text), m_commands, m_values);
      return true;
    } else {
      return true;
    }
  } catch (const std::exception& error) {
    message = error.what();
  }

  // The message is UTF-8 where it holds more than ASCII; a stray byte of a
  // multi-byte character must not empty it.
  wxString text = wxString::FromUTF8(message.data(), message.size());
  if (text.empty()) text = wxString::From8BitData(message.data(), message.size());
  const wxString caption = _("Parse SVG Path");
  if (const ErrorReporter& reporter = ImagingHooks().svgPathErrorReporter)
    reporter(text, caption);
  else
    wxLogError("%s: %s", caption, text);
  return false;
}

void CSvgPath::BuildOutline(CSvgOutlineSink& sink) const {
  constexpr double kTwoThirds = 0.6666666666666666;
  size_t next = 0;
  int previous = -1;
  // Second control point of the last cubic curve and control point of the
  // last quadratic curve, absolute, for the smooth forms.
  double cubicX = 0, cubicY = 0;
  double quadX = 0, quadY = 0;

  for (const int code : m_commands) {
    const int count = SvgPathValueCount(code);
    if (code != kSvgClose && (count == 0 || next + count > m_values.size())) break;  // damaged arrays
    const double* v = m_values.data() + next;
    next += count;

    double cx = 0, cy = 0;
    sink.GetCurrentPoint(&cx, &cy);
    const bool relative = (code % 2) == 1 && code != kSvgClose;
    const double ox = relative ? cx : 0;
    const double oy = relative ? cy : 0;

    auto addQuadratic = [&](double qx, double qy, double ex, double ey) {
      sink.AddCurveToPoint(cx + (qx - cx) * kTwoThirds, cy + (qy - cy) * kTwoThirds,
                           ex + (qx - ex) * kTwoThirds, ey + (qy - ey) * kTwoThirds, ex, ey);
      quadX = qx;
      quadY = qy;
    };

    switch (code) {
      case kSvgMoveTo:
      case kSvgMoveBy:
        sink.MoveToPoint(ox + v[0], oy + v[1]);
        break;
      case kSvgLineTo:
      case kSvgLineBy:
        sink.AddLineToPoint(ox + v[0], oy + v[1]);
        break;
      case kSvgHorizontalTo:
      case kSvgHorizontalBy:
        sink.AddLineToPoint(ox + v[0], cy);
        break;
      case kSvgVerticalTo:
      case kSvgVerticalBy:
        sink.AddLineToPoint(cx, oy + v[0]);
        break;
      case kSvgArcTo:
      case kSvgArcBy:
        // Arcs are read but not drawn: the next segment starts where the
        // arc began.
        break;
      case kSvgCubicTo:
      case kSvgCubicBy:
        sink.AddCurveToPoint(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
        cubicX = ox + v[2];
        cubicY = oy + v[3];
        break;
      case kSvgSmoothCubicTo:
      case kSvgSmoothCubicBy: {
        double x1 = cx, y1 = cy;
        if (previous >= kSvgCubicTo && previous <= kSvgSmoothCubicBy) {
          x1 = 2 * cx - cubicX;
          y1 = 2 * cy - cubicY;
        }
        sink.AddCurveToPoint(x1, y1, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
        cubicX = ox + v[0];
        cubicY = oy + v[1];
        break;
      }
      case kSvgQuadraticTo:
      case kSvgQuadraticBy:
        addQuadratic(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
        break;
      case kSvgSmoothQuadraticTo:
      case kSvgSmoothQuadraticBy: {
        double qx = cx, qy = cy;
        if (previous >= kSvgQuadraticTo && previous <= kSvgSmoothQuadraticBy) {
          qx = 2 * cx - quadX;
          qy = 2 * cy - quadY;
        }
        addQuadratic(qx, qy, ox + v[0], oy + v[1]);
        break;
      }
      case kSvgClose:
        sink.CloseSubpath();
        break;
    }
    previous = code;
  }
}

void CSvgPath::AddToGraphicsPath(wxGraphicsPath& path) const {
  CGraphicsPathSink sink(path);
  BuildOutline(sink);
}
