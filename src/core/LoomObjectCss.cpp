// CLoomObject: the CSS and attribute output every object kind shares: the
// easy breakpoint values and the media block they write, margin, border,
// animation and transition declarations, and the scroll-animation, mouse-track
// and tilt attributes of the wrapper tag.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "records/AnimationCatalogue.h"
#include "records/AnimationKeyFrames.h"
#include "util/CssWriters.h"
#include "util/Escaping.h"
#include "util/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The leading decimal integer of a text, 0 when it holds none.
int LeadingInt(const wxString& text) { return CAnimationKeyFrame::ReadWholeNumber(text); }

// Field i of a comma list; missing fields are empty.
wxString Field(const wxString& list, int i) { return GetDelimitedField(list, i, ','); }

wxString PxUnlessUnit(const wxString& size) { return HasCssUnit(size) ? size : size + L"px"; }

// A plain decimal number ("12", "-3.5", ".5"), blanks around it allowed.
bool IsPlainNumber(const wxString& value) {
  wxString text = value;
  text.Trim(true).Trim(false);
  if (text.empty()) return false;
  size_t i = 0;
  if (text[0] == '-' || text[0] == '+') i = 1;
  bool digits = false, point = false;
  for (; i < text.length(); ++i) {
    const wxUniChar ch = text[i];
    if (ch >= '0' && ch <= '9') {
      digits = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// ---- Scroll-animation attributes ----------------------------------------

const wxChar* const kScrollAnchors[] = {wxT("top"),        wxT("top-bottom"), wxT("bottom"),
                                        wxT("bottom-top"), wxT("center"),     wxT("center-bottom"),
                                        wxT("center-top"), wxT("start"),      wxT("end")};

wxString ScrollAnchorWord(int anchor) {
  return (anchor >= 0 && anchor <= 8) ? wxString(kScrollAnchors[anchor]) : wxString();
}

// The key-frame expansion uses a table of its own: frames are placed
// relative to the top, centre or start of the viewport.
wxString KeyFrameAnchorWord(int anchor) {
  switch (anchor) {
    case 0:
    case 2:
      return L"top";
    case 1:
    case 3:
      return L"top-bottom";
    case 4:
      return L"center";
    case 5:
      return L"center-bottom";
    case 6:
      return L"center-top";
    case 7:
    case 8:
      return L"start";
    default:
      return wxString();
  }
}

wxString ScrollEasing(int timing) {
  switch (timing) {
    case 1:
      return L"[quadratic]";
    case 2:
      return L"[swing]";
    case 3:
      return L"[sqrt]";
    case 4:
      return L"[bounce]";
    default:
      return wxString();
  }
}

bool IsColourProperty(const wxString& property) {
  return property == L"background-color" || property == L"border-top-color" ||
         property == L"border-right-color" || property == L"border-bottom-color" ||
         property == L"border-left-color" || property == L"border-color" || property == L"color";
}

// The declaration of a colour property: "rgba(" texts unchanged, other texts
// through the colour parser. A text the parser cannot read is written as it
// is (the scroll library may still understand "transparent" or "hsl(...)").
wxString ScrollColourDeclaration(const wxString& property, const wxString& easing, const wxString& value,
                                 bool keyFrame) {
  if (value.Contains(L"rgba(")) return property + easing + L":" + value + L";";
  wxColour colour;
  if (!colour.Set(value)) return property + easing + L":" + value + L";";
  if (keyFrame)
    return wxString::Format("%s%s:rgba(%d,%d,%d,1.0);", property, easing, colour.Red(), colour.Green(),
                            colour.Blue());
  return wxString::Format("%s%s:rgb(%d,%d,%d);", property, easing, colour.Red(), colour.Green(),
                          colour.Blue());
}

// An ordered attribute map: insertion order is the written order.
class CAttributeMap {
 public:
  void Add(const wxString& name, const wxString& declaration) {
    for (auto& entry : m_entries) {
      if (entry.first == name) {
        entry.second += declaration;
        return;
      }
    }
    m_entries.emplace_back(name, declaration);
  }
  void Clear() { m_entries.clear(); }
  wxString Write() const {
    wxString text;
    for (const auto& entry : m_entries)
      text += L" " + entry.first + L"=\"" + HtmlEscape(entry.second) + L"\"";
    return text;
  }

 private:
  std::vector<std::pair<wxString, wxString>> m_entries;
};

// Which transform functions appear in every key frame of the object.
struct TransformFunctions {
  bool translate = false, scale = false, skewX = false, skewY = false, rotate = false;
  bool rotateX = false, rotateY = false, rotateZ = false;
};

TransformFunctions ScanTransforms(const CTransitionList& transitions) {
  TransformFunctions f;
  for (const CTransition& t : transitions) {
    if (t.m_trigger != 9) continue;
    const wxString& v = t.m_value;
    if (t.m_property == L"transform") {
      if (Field(v, 5) != L"0" || Field(v, 6) != L"0") f.translate = true;
      if (Field(v, 1) != L"1.0" || Field(v, 2) != L"1.0") f.scale = true;
      if (LeadingInt(Field(v, 3)) != 0) f.skewX = true;
      if (LeadingInt(Field(v, 4)) != 0) f.skewY = true;
      if (LeadingInt(Field(v, 0)) != 0) f.rotate = true;
    } else if (t.m_property == L"transform-3d") {
      if (LeadingInt(Field(v, 0)) != 0) f.rotateX = true;
      if (LeadingInt(Field(v, 1)) != 0) f.rotateY = true;
      if (LeadingInt(Field(v, 2)) != 0) f.rotateZ = true;
    }
  }
  return f;
}

// 3D scale and translate are decided separately (they share the flags'
// names with the 2D ones).
void ScanTransforms3d(const CTransitionList& transitions, bool& scale3d, bool& translate3d) {
  scale3d = translate3d = false;
  for (const CTransition& t : transitions) {
    if (t.m_trigger != 9 || t.m_property != L"transform-3d") continue;
    const wxString& v = t.m_value;
    if (Field(v, 3) != L"1.0" || Field(v, 4) != L"1.0" || Field(v, 5) != L"1.0") scale3d = true;
    if (Field(v, 6) != L"0" || Field(v, 7) != L"0" || Field(v, 8) != L"0") translate3d = true;
  }
}

wxString ScrollTransform2d(const wxString& v, const wxString& easing, const TransformFunctions& f) {
  wxString text = L"transform" + easing + L":";
  if (f.translate)
    text += L"translate(" + PxUnlessUnit(Field(v, 5)) + L"," + PxUnlessUnit(Field(v, 6)) + L")";
  if (f.scale) text += L" scale(" + Field(v, 1) + L"," + Field(v, 2) + L")";
  if (f.skewX) text += L" skewX(" + IntToString(LeadingInt(Field(v, 3))) + L"deg)";
  if (f.skewY) text += L" skewY(" + IntToString(LeadingInt(Field(v, 4))) + L"deg)";
  if (f.rotate) text += L" rotate(" + IntToString(LeadingInt(Field(v, 0))) + L"deg)";
  return text + L";";
}

wxString ScrollTransform3d(const wxString& v, const wxString& easing, const TransformFunctions& f,
                           bool scale3d, bool translate3d) {
  wxString text = L"transform" + easing + L":";
  const wxString perspective = Field(v, 9);
  if (!perspective.empty()) text += L"perspective(" + PxUnlessUnit(perspective) + L") ";
  if (f.rotateX) text += L"rotateX(" + IntToString(LeadingInt(Field(v, 0))) + L"deg)";
  if (f.rotateY) text += L" rotateY(" + IntToString(LeadingInt(Field(v, 1))) + L"deg)";
  if (f.rotateZ) text += L" rotateZ(" + IntToString(LeadingInt(Field(v, 2))) + L"deg)";
  if (scale3d) text += L" scale3d(" + Field(v, 3) + L"," + Field(v, 4) + L"," + Field(v, 5) + L")";
  if (translate3d)
    text += L" translate3d(" + PxUnlessUnit(Field(v, 6)) + L"," + PxUnlessUnit(Field(v, 7)) + L"," +
            PxUnlessUnit(Field(v, 8)) + L")";
  return text + L";";
}

// A key frame's declaration: transforms always name every function.
wxString KeyFrameDeclaration(const CAnimationKeyFrame& frame, const wxString& easing) {
  const wxString& p = frame.m_property;
  const wxString& v = frame.m_value;
  if (p == L"transform") {
    return L"transform" + easing + L":translate(" + PxUnlessUnit(Field(v, 5)) + L"," +
           PxUnlessUnit(Field(v, 6)) + L") scale(" + Field(v, 1) + L"," + Field(v, 2) + L") skewX(" +
           IntToString(LeadingInt(Field(v, 3))) + L"deg) skewY(" + IntToString(LeadingInt(Field(v, 4))) +
           L"deg) rotate(" + IntToString(LeadingInt(Field(v, 0))) + L"deg);";
  }
  if (p == L"transform-3d") {
    return L"transform" + easing + L":rotateX(" + IntToString(LeadingInt(Field(v, 0))) + L"deg) rotateY(" +
           IntToString(LeadingInt(Field(v, 1))) + L"deg) rotateZ(" + IntToString(LeadingInt(Field(v, 2))) +
           L"deg) scale3d(" + Field(v, 3) + L"," + Field(v, 4) + L"," + Field(v, 5) + L") translate3d(" +
           PxUnlessUnit(Field(v, 6)) + L"," + PxUnlessUnit(Field(v, 7)) + L"," + PxUnlessUnit(Field(v, 8)) +
           L");";
  }
  if (IsColourProperty(p)) return ScrollColourDeclaration(p, easing, v, true);
  return wxString::Format("%s%s:%s;", p, easing, v);
}

// ---- Transition rules ---------------------------------------------------

wxString Transform2dText(const wxString& v) {
  wxString text;
  const wxString tx = Field(v, 5), ty = Field(v, 6);
  if (tx != L"0" || ty != L"0") text += L"translate(" + PxUnlessUnit(tx) + L"," + PxUnlessUnit(ty) + L") ";
  text += L"rotate(" + IntToString(LeadingInt(Field(v, 0))) + L"deg) ";
  const wxString sx = Field(v, 1), sy = Field(v, 2);
  if (sx != L"1.0" || sy != L"1.0") text += L"scale(" + sx + L"," + sy + L") ";
  const int skewX = LeadingInt(Field(v, 3)), skewY = LeadingInt(Field(v, 4));
  if (skewX != 0) text += L"skewX(" + IntToString(skewX) + L"deg) ";
  if (skewY != 0) text += L"skewY(" + IntToString(skewY) + L"deg)";
  return text;
}

wxString Transform3dText(const wxString& v) {
  wxString text;
  const wxString perspective = Field(v, 9);
  if (!perspective.empty()) text += L"perspective(" + PxUnlessUnit(perspective) + L") ";
  const wxString x = Field(v, 6), y = Field(v, 7), z = Field(v, 8);
  if (x != L"0" || y != L"0" || z != L"0")
    text += L" translate3d(" + PxUnlessUnit(x) + L"," + PxUnlessUnit(y) + L"," + PxUnlessUnit(z) + L") ";
  text += L"rotateX(" + IntToString(LeadingInt(Field(v, 0))) + L"deg) ";
  const int ry = LeadingInt(Field(v, 1)), rz = LeadingInt(Field(v, 2));
  if (ry != 0) text += L"rotateY(" + IntToString(ry) + L"deg) ";
  if (rz != 0) text += L"rotateZ(" + IntToString(rz) + L"deg) ";
  const wxString sx = Field(v, 3), sy = Field(v, 4), sz = Field(v, 5);
  if (sx != L"1.0" || sy != L"1.0" || sz != L"1.0") text += L"scale3d(" + sx + L"," + sy + L"," + sz + L")";
  return text;
}

bool NeedsPixels(const wxString& property, const wxString& value) {
  static const wxChar* const kLengthWords[] = {wxT("width"), wxT("height"), wxT("bottom"),  wxT("left"),
                                               wxT("right"), wxT("top"),    wxT("spacing"), wxT("size")};
  if (property.Contains(L"color") || HasCssUnit(value)) return false;
  // Only a bare number takes the unit: "auto" or "calc(...)" must stay valid.
  if (!IsPlainNumber(value)) return false;
  for (const wxChar* word : kLengthWords)
    if (property.Contains(word)) return true;
  return false;
}

wxString TransitionRules(const CTransitionList& transitions, const wxString& name, bool wrapperId) {
  wxString css;
  std::vector<int> done;
  for (const CTransition& first : transitions) {
    const int trigger = first.m_trigger;
    if (trigger == 9) continue;
    bool seen = false;
    for (int d : done) seen = seen || d == trigger;
    if (seen) continue;
    done.push_back(trigger);

    css += L"#";
    if (wrapperId) css += L"lw_";
    css += name;
    if (trigger != 0) css += L":" + first.GetTriggerName();
    css += L"\r\n{\r\n";
    wxString entries;
    for (const CTransition& t : transitions) {
      if (t.m_trigger != trigger) continue;
      const wxString& p = t.m_property;
      if (p == L"all") {
        // the property list names everything; no value of its own
      } else if (p == L"transform") {
        css += CssDeclaration(L"transform: " + Transform2dText(t.m_value));
      } else if (p == L"transform-3d") {
        css += CssDeclaration(L"transform: " + Transform3dText(t.m_value));
      } else {
        css += L"   " + p + L": " + t.m_value;
        if (NeedsPixels(p, t.m_value)) css += L"px";
        css += L";\r\n";
      }
      if (!entries.empty()) entries += L", ";
      entries += (p == L"transform-3d" ? wxString(L"transform") : p) + L" " + IntToString(t.m_duration) +
                 L"ms " + t.GetTimingFunction() + L" " + IntToString(t.m_delay) + L"ms";
    }
    css += CssDeclaration(L"transition: " + entries);
    css += L"}\r\n";
  }
  return css;
}

// Area names of a grid-areas text, each once, in reading order.
wxArrayString GridAreaNames(const wxString& areas) {
  wxArrayString names;
  wxArrayString rows = wxSplit(areas, '\n', '\0');
  for (wxString row : rows) {
    row.Trim(true).Trim(false);
    wxString cell;
    auto take = [&]() {
      if (!cell.empty() && cell != L".") AddUniqueString(names, cell);
      cell.clear();
    };
    for (wxUniChar ch : row) {
      if (ch == ' ' || ch == '\t' || ch == '\r')
        take();
      else
        cell += ch;
    }
    take();
  }
  return names;
}

wxString AlignItems(int alignment) {
  switch (alignment) {
    case 1:
      return L"   align-items: flex-start;\r\n";
    case 2:
      return L"   align-items: center;\r\n";
    case 3:
      return L"   align-items: flex-end;\r\n";
    default:
      return wxString();
  }
}

// "%.1f" of a float, locale-independent.
wxString OneDecimal(float value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 1);
  if (result.ec != std::errc()) return wxString();
  return wxString::FromAscii(std::string(buffer, result.ptr).c_str());
}

// The number between "font-size:" and "px" when that text is nothing but a
// decimal number after optional blanks.
bool ReadPixelNumber(const wxString& text, float& value) {
  const std::string s = text.ToStdString(wxConvUTF8);
  size_t i = s.find_first_not_of(" \t\r\n");
  if (i == std::string::npos) return false;
  if (s[i] == '+') ++i;
  if (i >= s.size()) return false;
  const char c = s[i];
  if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) return false;
  double number = 0;
  const auto result = std::from_chars(s.data() + i, s.data() + s.size(), number, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return false;
  value = static_cast<float>(number);
  return true;
}

}  // namespace

// ---- Breakpoint values -----------------------------------------------------

namespace {

bool LayoutRuleApplies(const CLoomObject& object) {
  if (!object.SupportsBreakpoints()) return false;
  const CBreakPointEasy& easy = object.m_breakpointEasy;
  if (easy.breakpoint.empty()) return false;
  const CLoomPage* page = object.GetPage();
  const CLoomPageItem* item = page != nullptr ? page->GetPageItem() : nullptr;
  if (item == nullptr) return false;
  return easy.GetBreakpointWidth() >= item->GetPageWidth();
}

int LayoutMargin(const CLoomObject& object, int field, int own) {
  const wxString& margins = object.m_breakpointEasy.margins;
  if (!LayoutRuleApplies(object) || margins.empty()) return own;
  return LeadingInt(GetDelimitedField(margins, field));
}

}  // namespace

int CLoomObject::GetFontSizeForBreakpoint() const {
  if (LayoutRuleApplies(*this) && m_breakpointEasy.fontSize != -1) return m_breakpointEasy.fontSize;
  return m_style.fontSize;
}

int CLoomObject::GetMarginForBreakpoint() const { return LayoutMargin(*this, 3, m_style.margin[3]); }
int CLoomObject::GetMarginForBreakpoint2() const { return LayoutMargin(*this, 0, m_style.margin[0]); }
int CLoomObject::GetMarginForBreakpoint3() const { return LayoutMargin(*this, 1, m_style.margin[1]); }
int CLoomObject::GetMarginForBreakpoint4() const { return LayoutMargin(*this, 2, m_style.margin[2]); }

wxString CLoomObject::GetMarginCss() const {
  return CssMargin(m_style.margin[0], m_style.margin[1], m_style.margin[2], m_style.margin[3]);
}

bool CLoomObject::IsOfClass(const wxString& className) const {
  const CObjectKind* kind = FindKind(className);
  wxCHECK_MSG(kind != nullptr, false, "no page-object kind is registered as " + className);
  return IsKindOf(kind->classInfo);
}

bool CLoomObject::IsOfClass(const char* className) const {
  // Keyed by the literal's address: kinds register before main, so an answer
  // never changes. One cache per thread, so no lock is needed.
  thread_local std::unordered_map<const char*, const CObjectKind*> cache;
  auto it = cache.find(className);
  if (it == cache.end()) it = cache.emplace(className, FindKind(className)).first;
  wxCHECK_MSG(it->second != nullptr, false, wxString("no page-object kind is registered as ") + className);
  return IsKindOf(it->second->classInfo);
}

bool CLoomObject::HasWrapperId(const wxString& name) const { return NamedObjectNeedsOuterWrapper(name); }

// ---- Scroll and mouse effect attributes --------------------------------------

wxString CLoomObject::GetStyleAttributes() const {
  CAttributeMap attributes;
  const TransformFunctions functions = ScanTransforms(m_transitions);
  bool scale3d = false, translate3d = false;
  ScanTransforms3d(m_transitions, scale3d, translate3d);

  for (const CTransition& t : m_transitions) {
    if (t.m_trigger != 9) continue;
    const int anchor = t.m_delay;
    const int offset = t.m_duration;
    const wxString easing = ScrollEasing(t.m_timing);
    const wxString& p = t.m_property;
    const wxString& v = t.m_value;

    if (p == L"animation-name") {
      // A key-frame set spreads over the scroll range: it replaces whatever
      // the earlier transitions gathered and ends the visit.
      attributes.Clear();
      const CAnimationKeyFrames* set = LoomKeyFrameSets().Find(v);
      if (set != nullptr) {
        for (auto frame = set->m_frames.rbegin(); frame != set->m_frames.rend(); ++frame) {
          const int u = 100 - frame->m_position;
          wxString name = L"data-";
          int n = 0;
          switch (anchor) {
            case 4:
              n = offset + u / 2 - 25;
              break;
            case 5:
              n = u / 2 + offset;
              break;
            case 6:
              name += L"-";
              n = u / 2 + offset;
              break;
            default:
              n = offset + u;
              break;
          }
          name += IntToString(n) + L"p-" + KeyFrameAnchorWord(anchor);
          attributes.Add(name, KeyFrameDeclaration(*frame, easing));
        }
      }
      break;
    }

    wxString name = L"data-";
    if (offset != 0) name += IntToString(offset) + L"-";
    name += ScrollAnchorWord(anchor);

    wxString declaration;
    if (p == L"transform-3d")
      declaration = ScrollTransform3d(v, easing, functions, scale3d, translate3d);
    else if (p == L"transform")
      declaration = ScrollTransform2d(v, easing, functions);
    else if (IsColourProperty(p))
      declaration = ScrollColourDeclaration(p, easing, v, false);
    else
      declaration = wxString::Format("%s%s:%s;", p, easing, v);
    attributes.Add(name, declaration);
  }

  wxString text = attributes.Write();
  if (m_mouseTrackSpeed != 0) text += L" data-mousetrack=\"" + IntToString(m_mouseTrackSpeed) + L"\"";
  if (m_tiltAngle != 0) {
    const long long angle = std::llabs(static_cast<long long>(m_tiltAngle));
    text += " data-3dtilt data-tilt-max=\"" + wxString::Format("%lld", angle) + "\"";
    if (m_tiltAngle < 0) text += L" data-tilt-reverse=\"true\"";
  }
  return text;
}

// ---- Animation, transition and border CSS -----------------------------------

wxString CLoomObject::GetAnimationCss() const {
  if (m_animations.empty()) return wxString();
  return GetAnimationDeclarations(m_animations);
}

wxString CLoomObject::GetTransitionRules(bool wrapperId) const {
  if (m_transitions.empty()) return wxString();
  return TransitionRules(m_transitions, m_name, wrapperId);
}

wxString CLoomObject::GetTransitionRulesFor(const wxString& property, bool wrapperId) const {
  CTransitionList selected;
  for (const CTransition& t : m_transitions)
    if (t.m_property == property) selected.push_back(t);
  if (selected.empty()) return wxString();
  return TransitionRules(selected, m_name, wrapperId);
}

wxString CLoomObject::GetBorderCss() const {
  const wxColour& colour = m_style.borderColour[0];
  if (!colour.IsOk()) return wxString();
  // "   border: %dpx %s #%02X%02X%02X;\r\n", appended directly.
  static const wchar_t kHex[] = L"0123456789ABCDEF";
  wxString text = L"   border: ";
  text.reserve(48);
  text += IntToString(m_borderWidth);
  text += L"px ";
  text += BorderStyleToCss(m_borderStyle);
  text += L" #";
  for (const unsigned char channel : {colour.Red(), colour.Green(), colour.Blue()}) {
    text += kHex[channel >> 4];
    text += kHex[channel & 0x0F];
  }
  text += L";\r\n";
  return text;
}

wxString CLoomObject::GetBorderRadiusCss() const {
  if (m_borderRadius == 0) return wxString();
  return CssBorderRadius(m_borderRadius);
}

void CLoomObject::ShiftCssFontSizes(wxString& css, float amount) {
  static const wxString kKey = L"font-size:";
  if (!css.Contains(kKey)) return;
  wxString result;
  size_t position = 0;
  for (;;) {
    const size_t key = css.find(kKey, position);
    if (key == wxString::npos) break;
    const size_t numberStart = key + kKey.length();
    result += css.substr(position, numberStart - position);
    position = numberStart;
    const size_t px = css.find(L"px", numberStart);
    if (px == wxString::npos) break;
    float value = 0;
    // Only a pixel size is shifted: "1.2em; width: 10" is no number, and
    // that declaration stays as written.
    if (!ReadPixelNumber(css.substr(numberStart, px - numberStart), value)) continue;
    result += OneDecimal(value + amount);
    position = px;
  }
  result += css.substr(position);
  css = result;
}

// ---- Responsive layout CSS ---------------------------------------------------

wxString CLoomObject::GetLayoutCSS() {
  const CBreakPointEasy& easy = m_breakpointEasy;
  if (!SupportsBreakpoints() || easy.breakpoint.empty()) return wxString();

  const wxString& n = m_name;
  const wxString id = NamedObjectNeedsOuterWrapper(n) ? L"lw_" + n : n;
  wxString t, a;
  GetThemeSelectors(t, a);
  const CObjectKind& kind = KindOf(*this);
  const bool fullWidth = IsInFlowContainer() && m_sizeMode == 1;
  const int alignment = easy.alignment;

  wxString css = L"@media all and (max-width:" + easy.breakpoint + L"px) \r\n{\r\n#" + id + L"\r\n{\r\n";

  switch (easy.visibility) {
    case 1:
      css += L"   display: none !important;\r\n";
      break;
    case 2:
    case 3:
      css += L"   display: " + GetDisplayStyle() + L" !important;\r\n";
      if (easy.visibility == 3) css += L"   position: relative !important;\r\n";
      break;
    default:
      break;
  }

  if (!easy.margins.empty()) {
    int m[4];
    for (int i = 0; i < 4; ++i) m[i] = LeadingInt(GetDelimitedField(easy.margins, i));
    css += CssMargin(m[0], m[1], m[2], m[3]);
    if (kind.Is(KindRole::Text) && fullWidth) css += CssWidth(m[1] + m[3]);
  }

  if (alignment != 0 && a == id) css += CssTextAlign(alignment - 1);
  if (t != id) css += L"}\r\n#" + t + L"\r\n{\r\n";

  if (easy.fontSize != -1) {
    css += CssFontSize(easy.fontSize);
    if (AutoSizesWithFont()) {
      css += L"   height: auto !important;\r\n";
      if (!fullWidth) css += L"   width: auto !important;\r\n";
    }
  }

  if (!easy.paddings.empty()) {
    int p[4];
    for (int i = 0; i < 4; ++i) p[i] = LeadingInt(GetDelimitedField(easy.paddings, i));
    css += CssPadding(p[0], p[1], p[2], p[3]);
  }

  if (alignment != 0 && t != id && t == a) css += CssTextAlign(alignment - 1);
  css += L"}\r\n";

  if (alignment != 0 && a != id && a != t) {
    css += L"#" + a + L"\r\n{\r\n";
    if (kind.Is(KindRole::WidgetMenu)) {
      if (alignment == 2)
        css +=
            L"   float: none;\r\n   display: flex;\r\n   flex-direction: row;\r\n   justify-content: "
            L"center;\r\n";
      else if (alignment == 3)
        css += L"   float: right;\r\n";
      else if (alignment == 1)
        css += L"   float: left;\r\n";
    } else if (kind.Has(KindTrait::GridLayout)) {
      if (alignment == 2)
        css += L"   justify-content: center;\r\n";
      else if (alignment == 3)
        css += L"   justify-content: flex-end;\r\n";
      else if (alignment == 1)
        css += L"   justify-content: flex-start;\r\n";
      css += CssTextAlign(alignment - 1);
    } else {
      css += CssTextAlign(alignment - 1);
    }
    css += L"}\r\n";
  }

  LayoutCssFields fields;
  if (const auto* source = dynamic_cast<const LayoutCssSource*>(this)) source->GetLayoutCssFields(fields);

  if (easy.fontSize != -1 && kind.Has(KindTrait::MemberForm)) {
    float extra = 0.0f;
    if (fields.formLayout != 0)
      extra = static_cast<float>(m_style.padding[0] + m_style.padding[2] + 2 * fields.formBorderWidth);
    const int height = static_cast<int>(PointsToPixels(static_cast<float>(easy.fontSize)) + extra);
    css += L"#" + n + L" .input\r\n{\r\n   height: " + IntToString(height) + L"px;\r\n}\r\n";
  }

  const int c = easy.columns;
  if (c != 0) {
    const wxString cText = IntToString(c);
    if (kind.Is(KindRole::PhotoGallery)) {
      css += L"#" + n + L" .thumbnails\r\n{\r\n   grid-template-columns: repeat(" + cText +
             L", minmax(0, 1fr));\r\n}\r\n";
    } else if (kind.Is(KindRole::FlexGrid)) {
      const wxString g = fields.gridInnerElement ? n + L"-grid" : n;
      wxString areas;
      for (const wxString& area : GridAreaNames(fields.gridAreas)) {
        if (!areas.empty()) areas += L"\r\n";
        areas += L"      \"" + area + L"\"";
      }
      css += L"#" + g + L"\r\n{\r\n   grid-template-columns: 1fr;\r\n   grid-template-rows: auto;\r\n" +
             L"   grid-template-areas: " + areas + L";\r\n   grid-column-gap: 0;\r\n   grid-row-gap: " +
             IntToString(fields.gridRowGap) + L"px;\r\n}\r\n#" + g +
             L" > div\r\n{\r\n   box-sizing: border-box;\r\n   width: 100%;\r\n}\r\n";
    } else if (kind.Is(KindRole::CardContainer)) {
      const ContainerRelations* relations = RelationsOf(this);
      const int mode =
          relations != nullptr ? relations->GetRelationSetting(ContainerRelations::kCardMode) : 0;
      css += L"#" + n + L"\r\n{\r\n";
      if (mode == 1)
        css += L"   grid-template-columns: repeat(" + cText + L", 1fr);\r\n";
      else if (mode != 0 && mode != 3 && mode != 4 && mode != 5)
        css += L"   flex-direction: column;\r\n";
      css += AlignItems(alignment);
      css += L"}\r\n";
      if (mode == 4 || mode == 5) {
        const wxString f = FloatToString(2, 100.0f / static_cast<float>(c));
        const long half = std::lround(static_cast<double>(fields.cardColumnGap) / 2.0);
        const wxString maxWidth =
            half < 1 ? f + "%" : "calc(" + f + "% - " + wxString::Format("%ld", 2 * half) + "px)";
        css += L"#" + n + L" .card\r\n{\r\n   flex-basis: " + f + L"%;\r\n   max-width: " + maxWidth +
               L";\r\n}\r\n";
      } else if (mode == 3) {
        const wxString w = c == 1 ? wxString(L"0") : IntToString((c - 1) * fields.cardGutter + 2);
        const wxString width = L"   width: calc((100% - " + w + L"px) / " + cText + L");\r\n";
        css += L"#" + n + L" .grid-item\r\n{\r\n" + width + L"}\r\n#" + n + L" .grid-sizer\r\n{\r\n" + width +
               L"}\r\n";
      }
    } else if (kind.Is(KindRole::FlexBoxContainer)) {
      css += L"#" + n + L"\r\n{\r\n   flex-direction: column;\r\n" + AlignItems(alignment) + L"}\r\n";
    }
  }

  css += L"}\r\n";
  return css;
}
