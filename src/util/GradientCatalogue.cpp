#include "util/GradientCatalogue.h"

#include "util/LoomAppServices.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/TextHelpers.h"
#include "util/XmlDocument.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

namespace {

const char kRootName[] = "gradient_styles";
const char kGradientName[] = "gradient";
const char kColorName[] = "color";

// "%.2f" with a decimal point whatever the locale.
wxString TwoDecimals(double value) {
  char buffer[400];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) return "0.00";
  return wxString::FromAscii(buffer, result.ptr - buffer);
}

// The stored value of an attribute whose name matches exactly (the file's
// names are case-sensitive); null when absent.
const wxString* FindAttribute(const CXmlElement& element, const char* name) {
  const size_t n = std::min(element.m_attrNames.size(), element.m_attrValues.size());
  for (size_t i = 0; i < n; ++i)
    if (element.m_attrNames[i] == name) return &element.m_attrValues[i];
  return nullptr;
}

// The leading number of a text as the C library's decimal conversion reads
// it (white space, sign, digits, fraction, exponent), 0 when there is none.
// Both "." and "," are taken as the decimal separator, so files written under
// a locale with a decimal comma read the same. Infinities and NaN are not
// numbers here.
double ParseLeadingDouble(const wxString& text) {
  const std::string s = text.ToStdString(wxConvUTF8);
  size_t i = 0;
  while (i < s.size() &&
         (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f' || s[i] == '\v'))
    ++i;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number += '-';
    ++i;
  }
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    number += s[i++];
    ++digits;
  }
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    size_t j = i + 1;
    std::string fraction;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') fraction += s[j++];
    if (digits > 0 || !fraction.empty()) {
      number += '.';
      number += fraction;
      digits += fraction.size();
      i = j;
    }
  }
  if (digits == 0) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const size_t start = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exponent += s[j++];
    if (j > start) number += exponent;
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the C library gives +-HUGE_VAL or
    // 0; a huge value is held at the largest finite one instead.
    const bool negative = !number.empty() && number[0] == '-';
    const size_t e = number.find('e');
    const bool tiny = e != std::string::npos && number.find('-', e) != std::string::npos;
    if (tiny) return 0.0;
    return negative ? -1.0e308 : 1.0e308;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

// The leading decimal integer of a text (white space, sign, digits) as
// wxAtoi reads it: 0 when the text does not start with a number. Values
// beyond int are held at its range.
int ParseLeadingInt(const wxString& text) {
  const std::string s = text.ToStdString(wxConvUTF8);
  size_t i = 0;
  while (i < s.size() &&
         (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f' || s[i] == '\v'))
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long long value = 0;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    any = true;
    value = std::min<long long>(value * 10 + (s[i++] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (!any) return 0;
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double ReadDouble(const CXmlElement& element, const char* name) {
  const wxString* text = FindAttribute(element, name);
  return text ? ParseLeadingDouble(*text) : 0.0;
}

int ReadInt(const CXmlElement& element, const char* name, int absent) {
  const wxString* text = FindAttribute(element, name);
  if (!text) return absent;
  return ParseLeadingInt(*text);
}

wxString CatalogueDescription(bool mesh) {
  return mesh ? wxString("mesh gradient catalogue") : wxString("gradient catalogue");
}

}  // namespace

wxString GradientCatalogueFileName(bool mesh) { return mesh ? "gradients-mesh.dat" : "gradients.dat"; }

CGradientColor DefaultCatalogueGradient(bool mesh) {
  CGradientColor g;
  g.m_mesh = mesh;
  if (!mesh) {
    g.m_name = "BlackWhite";
    g.AddColor(wxColour(0, 0, 0), 255, 0, 0.0, 0.0);
    g.AddColor(wxColour(255, 255, 255), 255, 0, 1.0, 0.0);
    return g;
  }
  // Positions are single-precision constants widened to double, as the
  // shipped record has always held them (0.8 is 0.800000011920929).
  g.m_name = "Dreamy Nebula";
  g.AddColor(wxColour(30, 41, 59), 255, 0, 0.0, 0.0);
  g.AddColor(wxColour(219, 39, 119), 178, 50, 0.8f, 0.3f);
  g.AddColor(wxColour(79, 70, 229), 204, 47, 0.22f, 0.65f);
  g.AddColor(wxColour(147, 51, 234), 204, 50, 0.67f, 0.83f);
  return g;
}

void BuildGradientCatalogue(CXmlDocument& doc, const std::vector<CGradientColor>& list, bool mesh) {
  doc.Clear();
  doc.SetEncoding("UTF-8");
  doc.m_root.m_name = kRootName;
  for (const CGradientColor& g : list) {
    CXmlElement* gradient = CXmlDocument::AddChild(&doc.m_root, kGradientName);
    gradient->SetAttribute("name", XmlAttributeText(g.m_name));
    const int n = g.StopCount();
    for (int i = 0; i < n; ++i) {
      const wxColour colour = g.m_colors[i].IsOk() ? g.m_colors[i] : wxColour(0, 0, 0);
      CXmlElement* stop = CXmlDocument::AddChild(gradient, kColorName);
      stop->SetAttribute("value", ColourToHtml(colour));
      stop->SetAttribute("position", TwoDecimals(g.m_positions[i]));
      stop->SetAttribute("alpha", IntToString(colour.Alpha()));
      if (mesh) {
        stop->SetAttribute("position-y", TwoDecimals(g.m_positionsY[i]));
        stop->SetAttribute("size", IntToString(g.m_sizes[i]));
      }
    }
  }
}

int ReadGradientCatalogue(CXmlDocument& doc, bool mesh, std::vector<CGradientColor>& list) {
  list.clear();
  int dropped = 0;
  for (CXmlElement* element : doc.m_root.m_children) {
    if (!element || element->m_name != kGradientName) continue;
    if (list.size() >= kMaxCatalogueGradients) break;
    CGradientColor g;
    g.m_mesh = mesh;
    if (const wxString* name = FindAttribute(*element, "name"))
      g.m_name = CXmlDocument::ReplaceUnstorable(CXmlDocument::DecodeEntities(*name));
    for (CXmlElement* stop : element->m_children) {
      if (!stop || stop->m_name != kColorName) continue;
      if (g.StopCount() >= CGradientColor::kMaxStops) {
        ++dropped;
        continue;
      }
      wxColour colour;
      if (const wxString* value = FindAttribute(*stop, "value"))
        colour.Set(CXmlDocument::DecodeEntities(*value));
      // An unreadable colour becomes black (AddColor), keeping the stop's place.
      int alpha = 255;
      if (const wxString* text = FindAttribute(*stop, "alpha"); text && !text->empty())
        alpha = std::clamp(ParseLeadingInt(*text), 0, 255);
      const double position = ReadDouble(*stop, "position");
      const double positionY = mesh ? ReadDouble(*stop, "position-y") : 0.0;
      const int size = mesh ? ReadInt(*stop, "size", 0) : 0;
      g.AddColor(colour, alpha, size, position, positionY);
    }
    list.push_back(g);
  }
  return dropped;
}

bool WriteGradientCatalogueFile(const wxString& path, const std::vector<CGradientColor>& list, bool mesh,
                                wxString* reason) {
  CXmlDocument doc;
  BuildGradientCatalogue(doc, list, mesh);
  if (doc.SaveFile(path)) return true;
  if (reason)
    *reason = wxString::Format("The %s \"%s\" could not be written.", CatalogueDescription(mesh), path);
  return false;
}

bool ReadGradientCatalogueFile(const wxString& path, bool mesh, std::vector<CGradientColor>& list,
                               wxString* reason) {
  list.clear();
  CXmlDocument doc;
  if (!doc.LoadFile(path)) {
    if (reason) *reason = wxString::Format("The %s \"%s\" does not exist.", CatalogueDescription(mesh), path);
    return false;
  }
  const int dropped = ReadGradientCatalogue(doc, mesh, list);
  wxString problem = doc.GetParseError();
  if (problem.empty() && dropped > 0)
    problem = wxString::Format("%d colour stops beyond %d in one gradient were left out", dropped,
                               CGradientColor::kMaxStops);
  if (problem.empty() && list.size() >= kMaxCatalogueGradients) {
    const size_t all = std::count_if(doc.m_root.m_children.begin(), doc.m_root.m_children.end(),
                                     [](const CXmlElement* e) { return e && e->m_name == kGradientName; });
    if (all > list.size())
      problem = wxString::Format("%zu gradients beyond %zu were left out", all - list.size(),
                                 kMaxCatalogueGradients);
  }
  if (problem.empty()) return true;
  wxLogTrace("lw-gradients", "%s: %s", path, problem);
  if (reason)
    *reason = wxString::Format("The %s \"%s\" is damaged (%s); %d gradients were read.",
                               CatalogueDescription(mesh), path, problem, static_cast<int>(list.size()));
  return false;
}

bool SaveUserGradientCatalogue(const std::vector<CGradientColor>& list, bool mesh, wxString* reason) {
  const wxString folder = LoomApp().GetUserFolder();
  if (folder.empty()) {
    if (reason) *reason = "No user folder is set.";
    return false;
  }
  return WriteGradientCatalogueFile(wxFileName(folder, GradientCatalogueFileName(mesh)).GetFullPath(), list,
                                    mesh, reason);
}
