#include "records/Animation.h"

#include "records/AnimationCatalogue.h"
#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/StyleTables.h"
#include "util/TextHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CAnimation, wxObject);

namespace {

const wxChar* const kDirections[kAnimationDirectionCount] = {wxT("normal"), wxT("alternate"), wxT("reverse"),
                                                             wxT("alternate-reverse")};

const wxChar* const kFillModes[kAnimationFillModeCount] = {wxT(""), wxT(" forwards"), wxT(" backwards"),
                                                           wxT(" both")};

const wxChar* const kFillModeLabels[kAnimationFillModeCount] = {wxT("none"), wxT("forwards"),
                                                                wxT("backwards"), wxT("both")};

const wxChar* const kPlayStateLabels[kAnimationPlayStateCount] = {wxT("running"), wxT("paused")};

const wxChar* const kTimingLabels[kAnimationTimingCount] = {wxT("linear"),
                                                            wxT("ease"),
                                                            wxT("ease-in"),
                                                            wxT("ease-out"),
                                                            wxT("ease-in-out"),
                                                            wxT("ease-in-quad"),
                                                            wxT("ease-out-quad"),
                                                            wxT("ease-in-out-quad"),
                                                            wxT("ease-in-cubic"),
                                                            wxT("ease-out-cubic"),
                                                            wxT("ease-in-out-cubic"),
                                                            wxT("ease-in-quart"),
                                                            wxT("ease-out-quart"),
                                                            wxT("ease-in-out-quart"),
                                                            wxT("ease-in-quint"),
                                                            wxT("ease-out-quint"),
                                                            wxT("ease-in-out-quint"),
                                                            wxT("ease-in-sine"),
                                                            wxT("ease-out-sine"),
                                                            wxT("ease-in-out-sine"),
                                                            wxT("ease-in-expo"),
                                                            wxT("ease-out-expo"),
                                                            wxT("ease-in-out-expo"),
                                                            wxT("ease-in-circ"),
                                                            wxT("ease-out-circ"),
                                                            wxT("ease-in-out-circ"),
                                                            wxT("ease-in-back"),
                                                            wxT("ease-out-back"),
                                                            wxT("ease-in-out-back")};

bool InRange(int index, int count) { return index >= 0 && index < count; }

}  // namespace

CAnimation::CAnimation()
    : m_direction(0),
      m_duration(1000),
      m_delay(0),
      m_timing(0),
      m_iterationCount(-1),
      m_fillMode(0),
      m_playState(0) {}

CAnimation::CAnimation(const CAnimation& other)
    : wxObject(),
      m_name(other.m_name),  // wxString holds its own characters: a deep copy
      m_direction(other.m_direction),
      m_duration(other.m_duration),
      m_delay(other.m_delay),
      m_timing(other.m_timing),
      m_iterationCount(other.m_iterationCount),
      m_fillMode(other.m_fillMode),
      m_playState(other.m_playState) {}

CAnimation& CAnimation::operator=(const CAnimation& other) {
  if (this == &other) return *this;
  m_name = other.m_name;
  m_direction = other.m_direction;
  m_duration = other.m_duration;
  m_delay = other.m_delay;
  m_timing = other.m_timing;
  m_iterationCount = other.m_iterationCount;
  m_fillMode = other.m_fillMode;
  m_playState = other.m_playState;
  return *this;
}

CAnimation::~CAnimation() = default;

bool CAnimation::operator==(const CAnimation& o) const {
  return m_name == o.m_name && m_direction == o.m_direction && m_duration == o.m_duration &&
         m_delay == o.m_delay && m_timing == o.m_timing && m_iterationCount == o.m_iterationCount &&
         m_fillMode == o.m_fillMode && m_playState == o.m_playState;
}

bool CAnimation::Serialize(wxSerialize& ar) {
  CRecordWalker io(ar);
  io.String(m_name).Int(m_direction).Int(m_duration).Int(m_delay).Int(m_timing);
  io.Int(m_iterationCount).Int(m_fillMode).Int(m_playState);
  return io.Ok();
}

wxString CAnimation::GetDirectionCss(int direction) {
  return kDirections[InRange(direction, kAnimationDirectionCount) ? direction : 0];
}

wxString CAnimation::GetFillModeCss(int fillMode) {
  return kFillModes[InRange(fillMode, kAnimationFillModeCount) ? fillMode : 0];
}

wxString CAnimation::GetTimingCss(int timing) {
  return GetCssEasing(InRange(timing, kAnimationTimingCount) ? timing : 0);
}

wxString CAnimation::GetIterationText(int iterationCount) {
  return iterationCount == -1 ? wxString(wxT("infinite")) : IntToString(iterationCount);
}

wxString CAnimation::GetDirectionLabel(int direction) {
  return InRange(direction, kAnimationDirectionCount) ? wxString(kDirections[direction]) : wxString();
}

wxString CAnimation::GetTimingLabel(int timing) {
  return InRange(timing, kAnimationTimingCount) ? wxString(kTimingLabels[timing]) : wxString();
}

wxString CAnimation::GetFillModeLabel(int fillMode) {
  return InRange(fillMode, kAnimationFillModeCount) ? wxString(kFillModeLabels[fillMode]) : wxString();
}

wxString CAnimation::GetPlayStateLabel(int playState) {
  return InRange(playState, kAnimationPlayStateCount) ? wxString(kPlayStateLabels[playState]) : wxString();
}

wxString CAnimation::GetShorthandText() const {
  // "%s %dms %s %dms %s %s%s", built piece by piece so that no number goes
  // through a locale-dependent formatter.
  wxString text = m_name;
  text << ' ' << IntToString(m_duration) << "ms " << GetTimingCss(m_timing) << ' ' << IntToString(m_delay)
       << "ms " << GetIterationText(m_iterationCount) << ' ' << GetDirectionCss(m_direction)
       << GetFillModeCss(m_fillMode);
  return text;
}

bool SerializeAnimationList(wxSerialize& ar, CAnimationList& animations) {
  if (!ar.IsStoring()) animations.clear();
  return CRecordWalker(ar).RecordList(animations).Ok();
}

bool SerializeTransitionsAndAnimations(wxSerialize& ar, CTransitionList& transitions,
                                       CAnimationList& animations) {
  if (!ar.IsStoring() && ar.GetFormatVersion() < kVerObjectAnimations) {
    transitions.clear();
    animations.clear();
    return true;
  }
  return SerializeTransitionList(ar, transitions) && SerializeAnimationList(ar, animations);
}

wxString GetAnimationDeclarations(const CAnimationList& animations, const CAnimationCatalogue& sets) {
  wxString joined;
  bool paused = false;
  for (const CAnimation& animation : animations) {
    if (!sets.Contains(animation.m_name)) continue;
    if (!joined.empty()) joined += ", ";
    joined += animation.GetShorthandText();
    if (animation.m_playState == 1) paused = true;
  }
  if (joined.empty()) return wxString();
  wxString css = "   animation: " + joined + ";\r\n";
  if (paused) css += "   animation-play-state: paused;\r\n";
  return css;
}

wxString GetAnimationDeclarations(const CAnimationList& animations) {
  return GetAnimationDeclarations(animations, LoomKeyFrameSets());
}
