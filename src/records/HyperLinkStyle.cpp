#include "records/HyperLinkStyle.h"

#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHyperLinkStyle, wxObject);

namespace {

const char* const kEffectNames[kHyperLinkEffectCount] = {
    "Default",         "Slide from Bottom", "Slide from Center",
    "Slide from Left", "Slide from Right",  "Fade from Bottom",
    "Fade from Top",   "Double Line",       "Dots",
};

const char* const kTimingNames[kHyperLinkTimingCount] = {"linear", "ease", "ease-in", "ease-out",
                                                         "ease-in-out"};

}  // namespace

wxString HyperLinkEffectName(int effect) {
  if (effect < 0 || effect >= kHyperLinkEffectCount) return wxString();
  return kEffectNames[effect];
}

wxString HyperLinkTimingName(int timing) {
  if (timing < 0 || timing >= kHyperLinkTimingCount) return wxString();
  return kTimingNames[timing];
}

CHyperLinkStyle::CHyperLinkStyle() {
  m_color[static_cast<int>(HyperLinkState::Link)] = wxColour(0, 0, 255);
  m_color[static_cast<int>(HyperLinkState::Visited)] = wxColour(128, 0, 128);
  m_color[static_cast<int>(HyperLinkState::Active)] = wxColour(255, 0, 0);
  m_color[static_cast<int>(HyperLinkState::Hover)] = wxColour(0, 0, 255);
  for (int s = 0; s < kHyperLinkStateCount; ++s) {
    m_backgroundColor[s] = wxNullColour;
    m_bold[s] = false;
    m_italic[s] = false;
    m_underline[s] = true;
    m_shadowColor[s] = wxColour(0, 0, 0);
    m_shadowOpacity[s] = 255;
    m_shadowOffsetX[s] = 0;
    m_shadowOffsetY[s] = 0;
    m_blur[s] = 0;
  }
}

CHyperLinkStyle::CHyperLinkStyle(const CHyperLinkStyle& other) : wxObject() { *this = other; }

CHyperLinkStyle& CHyperLinkStyle::operator=(const CHyperLinkStyle& other) {
  if (this == &other) return *this;
  m_name = other.m_name;
  for (int s = 0; s < kHyperLinkStateCount; ++s) {
    m_color[s] = other.m_color[s];
    m_backgroundColor[s] = other.m_backgroundColor[s];
    m_bold[s] = other.m_bold[s];
    m_italic[s] = other.m_italic[s];
    m_underline[s] = other.m_underline[s];
    m_shadowColor[s] = other.m_shadowColor[s];
    m_shadowOpacity[s] = other.m_shadowOpacity[s];
    m_shadowOffsetX[s] = other.m_shadowOffsetX[s];
    m_shadowOffsetY[s] = other.m_shadowOffsetY[s];
    m_blur[s] = other.m_blur[s];
  }
  m_customCss = other.m_customCss;
  m_transition = other.m_transition;
  m_duration = other.m_duration;
  m_timing = other.m_timing;
  m_lineWidth = other.m_lineWidth;
  m_reverseTransition = other.m_reverseTransition;
  return *this;
}

CHyperLinkStyle::~CHyperLinkStyle() = default;

bool CHyperLinkStyle::Serialize(wxSerialize& archive) {
  return Serialize(archive, archive.GetFormatVersion());
}

bool CHyperLinkStyle::Serialize(wxSerialize& ar, int formatVersion) {
  // Colours through SerializeColour's lenient form; writing always lays down
  // the newest layout, reading follows the version given.
  CRecordWalker io(ar);
  const bool storing = io.IsStoring();
  io.String(m_name);
  for (wxColour& c : m_color) io.LenientColour(c);
  for (wxColour& c : m_backgroundColor) io.LenientColour(c);
  for (bool& b : m_bold) io.Bool(b);
  for (bool& b : m_italic) io.Bool(b);
  for (bool& b : m_underline) io.Bool(b);
  io.ArrayString(m_customCss);
  if (!storing && formatVersion < kVerLinkStyleShadowAndEffect) return io.Ok();

  for (int s = 0; s < kHyperLinkStateCount; ++s) {
    io.LenientColour(m_shadowColor[s]);
    io.Int(m_shadowOpacity[s]).Int(m_shadowOffsetX[s]).Int(m_shadowOffsetY[s]).Int(m_blur[s]);
  }
  io.Int(m_duration).Int(m_timing).Int(m_transition).String(m_lineWidth);
  if (!storing && formatVersion < kVerLinkStyleReverseTransition) return io.Ok();

  io.Bool(m_reverseTransition);
  return io.Ok();
}
