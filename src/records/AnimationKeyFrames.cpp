#include "records/AnimationKeyFrames.h"

#include "util/CssWriters.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrame, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrames, wxObject);

namespace {

// Property names that take a length: a bare number gets "px".
const wxChar* const kLengthWords[] = {wxT("width"), wxT("height"), wxT("bottom"),  wxT("left"),
                                      wxT("right"), wxT("top"),    wxT("spacing"), wxT("size")};

wxString Field(const wxString& value, int index) { return GetDelimitedField(value, index, ','); }

// A translate or perspective field in CSS: "px" unless it names a unit.
wxString WithPx(const wxString& text) { return HasCssUnit(text) ? text : text + "px"; }

// An empty field would write "translate(px,...)" or "scale(,)", which makes
// the browser drop the whole declaration; it stands for the field's identity
// value instead (the value the editor starts from).
wxString OrIdentity(const wxString& text, const wxChar* identity) {
  return text.empty() ? wxString(identity) : text;
}

bool EndsInNumber(const wxString& value) {
  if (value.empty()) return false;
  const wxUniChar last = value.Last();
  return (last >= '0' && last <= '9') || last == '.';
}

}  // namespace

EAnimatableKind GetAnimatableKind(const wxString& property) {
  if (property == wxT("transform")) return kAnimatableTransform2d;
  if (property == wxT("transform-3d")) return kAnimatableTransform3d;
  if (property.Contains(wxT("color"))) return kAnimatableColour;
  return kAnimatableText;
}

// ---------------------------------------------------------------------------
// CAnimationKeyFrame

CAnimationKeyFrame::CAnimationKeyFrame() : m_position(0), m_property(wxT("all")) {}

CAnimationKeyFrame::CAnimationKeyFrame(int position, const wxString& property, const wxString& value)
    : m_position(position), m_property(property), m_value(value) {}

CAnimationKeyFrame::CAnimationKeyFrame(const CAnimationKeyFrame& other)
    : wxObject(),
      m_position(other.m_position),
      m_property(other.m_property),
      m_value(other.m_value),
      m_reserved(other.m_reserved) {}

CAnimationKeyFrame& CAnimationKeyFrame::operator=(const CAnimationKeyFrame& other) {
  if (this == &other) return *this;
  m_position = other.m_position;
  m_property = other.m_property;
  m_value = other.m_value;
  m_reserved = other.m_reserved;
  return *this;
}

CAnimationKeyFrame::~CAnimationKeyFrame() = default;

bool CAnimationKeyFrame::operator==(const CAnimationKeyFrame& o) const {
  return m_position == o.m_position && m_property == o.m_property && m_value == o.m_value &&
         m_reserved == o.m_reserved;
}

bool CAnimationKeyFrame::Serialize(wxSerialize& ar) {
  CRecordWalker io(ar);
  io.Int(m_position).String(m_property).String(m_value).String(m_reserved);
  return io.Ok();
}

int CAnimationKeyFrame::ReadWholeNumber(const wxString& text) {
  size_t i = 0;
  const size_t n = text.length();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i].GetValue() - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// ---------------------------------------------------------------------------
// CAnimationKeyFrames

CAnimationKeyFrames::CAnimationKeyFrames() : m_name(wxT("Name")) {}

CAnimationKeyFrames::CAnimationKeyFrames(const CAnimationKeyFrames& other)
    : wxObject(), m_name(other.m_name), m_alias(other.m_alias), m_frames(other.m_frames) {}

CAnimationKeyFrames& CAnimationKeyFrames::operator=(const CAnimationKeyFrames& other) {
  if (this == &other) return *this;
  m_name = other.m_name;
  m_alias = other.m_alias;
  m_frames = other.m_frames;
  return *this;
}

CAnimationKeyFrames::~CAnimationKeyFrames() = default;

bool CAnimationKeyFrames::operator==(const CAnimationKeyFrames& o) const {
  return m_name == o.m_name && m_alias == o.m_alias && m_frames == o.m_frames;
}

wxString CAnimationKeyFrames::GetKeyframesCss() const {
  wxString css = wxT("@keyframes ") + m_name + wxT("\r\n{\r\n");
  CKeyframeTransformFlags flags;
  const size_t count = m_frames.size();
  for (size_t i = 0; i < count; ++i) {
    css << wxT("   ") << IntToString(m_frames[i].m_position) << wxT("% { ");
    css << GetFrameDeclaration(m_frames[i], flags) << wxT("; ");
    // Only adjacent frames of the same position share a block.
    while (i + 1 < count && m_frames[i + 1].m_position == m_frames[i].m_position) {
      ++i;
      css << GetFrameDeclaration(m_frames[i], flags) << wxT("; ");
    }
    css << wxT(" }\r\n");
  }
  css << wxT("}\r\n");
  return css;
}

wxString CAnimationKeyFrames::GetFrameDeclaration(const CAnimationKeyFrame& frame,
                                                  CKeyframeTransformFlags& flags) {
  const wxString& property = frame.m_property;
  if (property == wxT("transform")) return GetTransformCss(frame, flags);
  if (property == wxT("transform-3d")) return GetTransform3dCss(frame, flags);

  wxString declaration = property + wxT(": ") + frame.m_value;
  bool length = false;
  for (const wxChar* word : kLengthWords)
    if (property.Contains(word)) length = true;
  // A bare number of a length property gets "px". Values that do not end in a
  // number (keywords such as "auto", functions, units this rule does not
  // know such as "vh") are written as they are: "px" glued to them would
  // make the declaration invalid.
  if (length && !HasCssUnit(frame.m_value) && !property.Contains(wxT("color")) && EndsInNumber(frame.m_value))
    declaration += wxT("px");
  return declaration;
}

wxString CAnimationKeyFrames::GetTransformCss(const CAnimationKeyFrame& frame,
                                              CKeyframeTransformFlags& flags) {
  const wxString& value = frame.m_value;
  const wxString translateX = OrIdentity(Field(value, kTransform2dTranslateX), wxT("0"));
  const wxString translateY = OrIdentity(Field(value, kTransform2dTranslateY), wxT("0"));
  const wxString scaleX = OrIdentity(Field(value, kTransform2dScaleX), wxT("1.0"));
  const wxString scaleY = OrIdentity(Field(value, kTransform2dScaleY), wxT("1.0"));
  const int rotate = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform2dRotate));
  const int skewX = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform2dSkewX));
  const int skewY = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform2dSkewY));

  wxString css = wxT("transform: ");
  if (translateX != wxT("0") || translateY != wxT("0") || flags.translate) {
    css << wxT("translate(") << WithPx(translateX) << ',' << WithPx(translateY) << wxT(") ");
    flags.translate = true;
  }
  css << wxT("rotate(") << IntToString(rotate) << wxT("deg) ");
  if (scaleX != wxT("1.0") || scaleY != wxT("1.0") || flags.scale) {
    css << wxT("scale(") << scaleX << ',' << scaleY << wxT(") ");
    flags.scale = true;
  }
  if (skewX != 0 || flags.skewX) {
    css << wxT("skewX(") << IntToString(skewX) << wxT("deg) ");
    flags.skewX = true;
  }
  if (skewY != 0 || flags.skewY) {
    css << wxT("skewY(") << IntToString(skewY) << wxT("deg)");
    flags.skewY = true;
  }
  return css;
}

wxString CAnimationKeyFrames::GetTransform3dCss(const CAnimationKeyFrame& frame,
                                                CKeyframeTransformFlags& flags) {
  const wxString& value = frame.m_value;
  const int rotateX = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform3dRotateX));
  const int rotateY = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform3dRotateY));
  const int rotateZ = CAnimationKeyFrame::ReadWholeNumber(Field(value, kTransform3dRotateZ));
  const wxString scaleX = OrIdentity(Field(value, kTransform3dScaleX), wxT("1.0"));
  const wxString scaleY = OrIdentity(Field(value, kTransform3dScaleY), wxT("1.0"));
  const wxString scaleZ = OrIdentity(Field(value, kTransform3dScaleZ), wxT("1.0"));
  const wxString translateX = OrIdentity(Field(value, kTransform3dTranslateX), wxT("0"));
  const wxString translateY = OrIdentity(Field(value, kTransform3dTranslateY), wxT("0"));
  const wxString translateZ = OrIdentity(Field(value, kTransform3dTranslateZ), wxT("0"));
  const wxString perspective = Field(value, kTransform3dPerspective);

  wxString css = wxT("transform: ");
  if (!perspective.empty()) css << wxT("perspective(") << WithPx(perspective) << wxT(") ");
  if (translateX != wxT("0") || translateY != wxT("0") || translateZ != wxT("0") || flags.translate) {
    css << wxT("translate3d(") << WithPx(translateX) << ',' << WithPx(translateY) << ',' << WithPx(translateZ)
        << wxT(") ");
    flags.translate = true;
  }
  css << wxT("rotateX(") << IntToString(rotateX) << wxT("deg) ");
  if (rotateY != 0 || flags.rotateY) {
    css << wxT("rotateY(") << IntToString(rotateY) << wxT("deg) ");
    flags.rotateY = true;
  }
  if (rotateZ != 0 || flags.rotateZ) {
    css << wxT("rotateZ(") << IntToString(rotateZ) << wxT("deg) ");
    flags.rotateZ = true;
  }
  if (scaleX != wxT("1.0") || scaleY != wxT("1.0") || scaleZ != wxT("1.0") || flags.scale) {
    css << wxT("scale3d(") << scaleX << ',' << scaleY << ',' << scaleZ << wxT(") ");
    flags.scale = true;
  }
  return css;
}
