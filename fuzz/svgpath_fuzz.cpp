// Fuzz target of the SVG path-data reader. The bytes are read as path data
// twice: through the narrow reader directly and through CSvgPath as a wide
// text; then the outline is built. Nothing may crash, every error must be a
// runtime error with the reader's prefix, and after any outcome the stored
// numbers must be exactly those the stored codes need.

#include "imaging/ImagingHooks.h"
#include "imaging/SvgPath.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool Consistent(const std::vector<int>& commands, const std::vector<double>& values) {
  size_t needed = 0;
  for (int code : commands) {
    if (code < 0 || code > kSvgClose) return false;
    needed += SvgPathValueCount(code);
  }
  return needed == values.size();
}

// Tracks the current point as a graphics path does.
class PointSink : public CSvgOutlineSink {
 public:
  void GetCurrentPoint(double* x, double* y) const override {
    *x = m_x;
    *y = m_y;
  }
  void MoveToPoint(double x, double y) override { Set(x, y, true); }
  void AddLineToPoint(double x, double y) override { Set(x, y, false); }
  void AddCurveToPoint(double, double, double, double, double x, double y) override { Set(x, y, false); }
  void CloseSubpath() override { Set(m_sx, m_sy, false); }

 private:
  void Set(double x, double y, bool start) {
    m_x = x;
    m_y = y;
    if (start) {
      m_sx = x;
      m_sy = y;
    }
  }
  double m_x = 0, m_y = 0, m_sx = 0, m_sy = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static wxInitializer init;
  wxLog::EnableLogging(false);
  ImagingHooks().svgPathErrorReporter = [](const wxString& message, const wxString&) {
    if (!message.StartsWith("failure to read svg path at ")) abort();
  };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  std::vector<int> commands;
  std::vector<double> values;
  const char* cursor = text;
  bool read = false;
  try {
    ParseSvgPathData(cursor, text + size, commands, values);
    if (cursor != text + size) abort();
    read = true;
  } catch (const std::runtime_error& e) {
    if (std::strncmp(e.what(), "failure to read svg path at ", 28) != 0) abort();
    if (cursor < text || cursor > text + size) abort();
  }
  if (!Consistent(commands, values)) abort();

  CSvgPath path;
  const bool ok = path.SetPathData(wxString::FromUTF8(text, size));
  if (!Consistent(path.m_commands, path.m_values)) abort();
  bool ascii = true;
  for (size_t i = 0; i < size; ++i) ascii = ascii && data[i] > 0 && data[i] < 0x80;
  if (ascii && ok != read) abort();  // the same text reads the same both ways
  if (ascii && path.m_values != values) abort();
  PointSink sink;
  path.BuildOutline(sink);
  std::unique_ptr<CSvgPath> copy(path.Clone());
  if (copy->m_values.size() != path.m_values.size()) abort();
  return 0;
}
