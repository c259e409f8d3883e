#include "records/MotionEffects.h"

#include "util/TextHelpers.h"

namespace {

const wxChar* const kEntranceClasses[kEntranceAnimationCount] = {
    wxT(""),
    wxT("transform-bounce"),
    wxT("transform-bounce-in"),
    wxT("transform-bounce-in-down"),
    wxT("transform-bounce-in-left"),
    wxT("transform-bounce-in-right"),
    wxT("transform-bounce-in-up"),
    wxT("animate-fade-in"),
    wxT("animate-fade-in-down"),
    wxT("animate-fade-in-left"),
    wxT("animate-fade-in-right"),
    wxT("animate-fade-in-up"),
    wxT("animate-flash"),
    wxT("flip-in"),
    wxT("hole-in"),
    wxT("transform-lightspeed-in"),
    wxT("jello-horizontal"),
    wxT("puff-in"),
    wxT("transform-pulse"),
    wxT("transform-roll-in"),
    wxT("transform-rotate-in"),
    wxT("animate-rotate-in-left"),
    wxT("animate-rotate-in-right"),
    wxT("transform-shake"),
    wxT("slide-down-in"),
    wxT("slide-left-in"),
    wxT("slide-right-in"),
    wxT("slide-up-in"),
    wxT("transform-swing"),
    wxT("swoop-in"),
    wxT("transform-tada"),
    wxT("transform-wobble"),
    wxT("transform-scale-in"),
    wxT("transform-zoom-in-down"),
    wxT("transform-zoom-in-left"),
    wxT("transform-zoom-in-right"),
    wxT("transform-zoom-in-up"),
};

const wxChar* const kEntranceLabels[kEntranceAnimationCount] = {
    wxT("(none)"),         wxT("Bounce"),          wxT("Bounce In"),
    wxT("Bounce In Down"), wxT("Bounce In Left"),  wxT("Bounce In Right"),
    wxT("Bounce In Up"),   wxT("Fade In"),         wxT("Fade In Down"),
    wxT("Fade In Left"),   wxT("Fade In Right"),   wxT("Fade In Up"),
    wxT("Flash"),          wxT("Flip In"),         wxT("Hole In"),
    wxT("Light Speed In"), wxT("Jello"),           wxT("Puff In"),
    wxT("Pulse"),          wxT("Roll In"),         wxT("Rotate In"),
    wxT("Rotate In Left"), wxT("Rotate In Right"), wxT("Shake"),
    wxT("Slide In Down"),  wxT("Slide In Left"),   wxT("Slide In Right"),
    wxT("Slide In Up"),    wxT("Swing"),           wxT("Swoop In"),
    wxT("Tada"),           wxT("Wobble"),          wxT("Zoom In"),
    wxT("Zoom In Down"),   wxT("Zoom In Left"),    wxT("Zoom In Right"),
    wxT("Zoom In Up"),
};

const wxChar* const kReveal = wxT("onscrollreveal");
const wxChar* const kRevealPartial = wxT("onscrollrevealpartial");
const wxChar* const kHide = wxT("onscrollhide");
const wxChar* const kFadeOut = wxT("animate-fade-out");
const wxChar* const kSelf = wxT("(self)");

// Scroll anchor codes of the two ends of a pair.
bool IsStartAnchor(int code) { return code == 2 || code == 3 || code == 6; }
bool IsEndAnchor(int code) { return code == 0 || code == 1 || code == 5; }

// Slot k of the transform pair takes field f of the "R,SX,SY,..." value.
constexpr int kTransformField[4] = {6, 5, 1, 0};

}  // namespace

wxString GetEntranceAnimationClass(int index) {
  if (index < 0 || index >= kEntranceAnimationCount) return wxString();
  return kEntranceClasses[index];
}

wxString GetEntranceAnimationLabel(int index) {
  if (index < 0 || index >= kEntranceAnimationCount) return wxString();
  return kEntranceLabels[index];
}

int GetEntranceDurationMs(int speed) {
  if (speed == kEntranceSlow) return 2000;
  if (speed == kEntranceFast) return 750;
  return 1250;
}

wxString TextOrDefault(const wxString& text, const wxString& defaultText) {
  return text.empty() ? defaultText : text;
}

int StartAnchorCodeFromIndex(int index) {
  switch (index) {
    case 0:
      return 3;
    case 1:
      return 2;
    case 2:
      return 6;
    default:
      return 0;
  }
}

int EndAnchorCodeFromIndex(int index) {
  if (index == 1) return 1;
  if (index == 2) return 5;
  return 0;
}

int StartAnchorIndexFromCode(int code) {
  if (code == 2) return 1;
  if (code == 6) return 2;
  return 0;
}

int EndAnchorIndexFromCode(int code) {
  if (code == 1) return 1;
  if (code == 5) return 2;
  return 0;
}

MotionEffectSlot::MotionEffectSlot() {
  m_start.m_delay = 0;
  m_start.m_duration = 0;
  m_end.m_delay = 0;
  m_end.m_duration = 0;
}

CMotionEffects::CMotionEffects() : m_mouseTrackValue(0), m_tiltValue(0) { ResetDecodedMembers(); }

CMotionEffects::~CMotionEffects() = default;

void CMotionEffects::ResetDecodedMembers() {
  m_enableScrollVertical = false;
  m_enableScrollHorizontal = false;
  m_enableScale = false;
  m_enableRotate = false;
  m_enableTransparency = false;
  m_enableBlur = false;
  m_enableMouseTrack = false;
  m_enableTilt3D = false;
  m_entrance = 0;
  m_entranceDelay = 0;
  m_entranceSpeed = kEntranceNormal;
  m_entrancePlay = kEntrancePlayEntering;
  for (MotionEffectSlot& slot : m_effects) slot = MotionEffectSlot();
}

MotionEffectSlot& CMotionEffects::GetAnchorSlot(int kind) {
  if (kind == kMotionTransparency || kind == kMotionBlur) return m_effects[kind];
  return m_effects[0];
}

wxString CMotionEffects::GetSlotDefaultText(int kind) {
  return (kind == kMotionScale || kind == kMotionTransparency) ? wxString(wxT("1.0")) : wxString(wxT("0"));
}

void CMotionEffects::Decode() {
  ResetDecodedMembers();
  for (int k = 0; k < kMotionEffectCount; ++k) {
    m_effects[k].m_start.m_value = GetSlotDefaultText(k);
    m_effects[k].m_end.m_value = GetSlotDefaultText(k);
  }

  // Transitions: scroll pairs go into the slots, everything else stays.
  CTransitionList kept;
  for (const CTransition& t : m_transitions) {
    const bool start = IsStartAnchor(t.m_delay);
    if (t.m_trigger != kTriggerScroll || (!start && !IsEndAnchor(t.m_delay))) {
      kept.push_back(t);
      continue;
    }
    const int bit = start ? 1 : 2;
    auto take = [&](int k) -> CTransition& {
      MotionEffectSlot& slot = m_effects[k];
      CTransition& target = start ? slot.m_start : slot.m_end;
      target = t;
      slot.m_found |= bit;
      return target;
    };
    if (t.m_property == wxT("transform")) {
      for (int k = 0; k < 4; ++k) take(k).m_value = GetDelimitedField(t.m_value, kTransformField[k], ',');
    } else if (t.m_property == wxT("opacity")) {
      take(kMotionTransparency);
    } else if (t.m_property == wxT("filter") && t.m_value.Contains(wxT("blur"))) {
      CTransition& target = take(kMotionBlur);
      target.m_value.Replace(wxT("blur("), wxT(""));
      target.m_value.Replace(wxT("px)"), wxT(""));
    } else {
      kept.push_back(t);
    }
  }
  m_transitions = kept;

  // An effect is on when both ends were found and they differ.
  bool* const boxes[kMotionEffectCount] = {&m_enableScrollVertical, &m_enableScrollHorizontal, &m_enableScale,
                                           &m_enableRotate,         &m_enableTransparency,     &m_enableBlur};
  for (int k = 0; k < kMotionEffectCount; ++k) {
    const MotionEffectSlot& slot = m_effects[k];
    if (slot.m_found == 3 && slot.m_start.m_value != slot.m_end.m_value) *boxes[k] = true;
  }

  // Events: the entrance animation's reveal and hide pair.
  CEventExList keptEvents;
  for (const CEventEx& e : m_events) {
    if (e.m_target == kSelf && e.m_action == kEventAnimateCss3) {
      if (e.m_event == kReveal || e.m_event == kRevealPartial) {
        int index = -1;
        for (int i = 0; i < kEntranceAnimationCount && index < 0; ++i)
          if (e.m_value == kEntranceClasses[i]) index = i;
        if (index >= 0) {
          m_entrance = index;
          m_entrancePlay = e.m_event == kReveal ? kEntrancePlayFullyVisible : kEntrancePlayEntering;
          m_entranceDelay = e.m_y;
          m_entranceSpeed = e.m_duration == 2000  ? kEntranceSlow
                            : e.m_duration == 750 ? kEntranceFast
                                                  : kEntranceNormal;
          continue;
        }
      } else if (e.m_event == kHide && e.m_value == kFadeOut) {
        continue;  // written again with the entrance animation
      }
    }
    keptEvents.push_back(e);
  }

  m_enableMouseTrack = m_mouseTrackValue != 0;
  m_enableTilt3D = m_tiltValue != 0;
  m_events = keptEvents;
}

void CMotionEffects::Encode() {
  CTransition work;
  work.m_trigger = kTriggerScroll;

  auto append = [&](const CTransition& anchors, const wxString& value) {
    work.m_delay = anchors.m_delay;
    work.m_duration = anchors.m_duration;
    work.m_value = value;
    m_transitions.push_back(work);
  };

  if (m_enableScrollVertical || m_enableScrollHorizontal || m_enableScale || m_enableRotate) {
    work.m_property = wxT("transform");
    auto compose = [&](CTransition MotionEffectSlot::*end) {
      const wxString rotate =
          m_enableRotate ? TextOrDefault((m_effects[kMotionRotate].*end).m_value, "0") : wxString(wxT("0"));
      wxString scale = wxT("1.0,1.0");
      if (m_enableScale) {
        const wxString s = TextOrDefault((m_effects[kMotionScale].*end).m_value, "1.0");
        scale = s + "," + s;
      }
      const wxString x = m_enableScrollHorizontal
                             ? TextOrDefault((m_effects[kMotionScrollHorizontal].*end).m_value, "0")
                             : wxString(wxT("0"));
      const wxString y = m_enableScrollVertical
                             ? TextOrDefault((m_effects[kMotionScrollVertical].*end).m_value, "0")
                             : wxString(wxT("0"));
      return rotate + "," + scale + ",0,0," + x + "," + y;
    };
    append(m_effects[0].m_start, compose(&MotionEffectSlot::m_start));
    append(m_effects[0].m_end, compose(&MotionEffectSlot::m_end));
  }
  if (m_enableTransparency) {
    const MotionEffectSlot& slot = m_effects[kMotionTransparency];
    work.m_property = wxT("opacity");
    append(slot.m_start, TextOrDefault(slot.m_start.m_value, "1"));
    append(slot.m_end, TextOrDefault(slot.m_end.m_value, "1"));
  }
  if (m_enableBlur) {
    const MotionEffectSlot& slot = m_effects[kMotionBlur];
    work.m_property = wxT("filter");
    append(slot.m_start, "blur(" + TextOrDefault(slot.m_start.m_value, "0") + "px)");
    append(slot.m_end, "blur(" + TextOrDefault(slot.m_end.m_value, "0") + "px)");
  }

  if (m_entrance > 0) {
    CEventEx event;
    event.m_event = m_entrancePlay == kEntrancePlayFullyVisible ? kReveal : kRevealPartial;
    event.m_action = kEventAnimateCss3;
    event.m_target = kSelf;
    event.m_value = GetEntranceAnimationClass(m_entrance);
    event.m_y = m_entranceDelay;
    event.m_duration = GetEntranceDurationMs(m_entranceSpeed);
    m_events.push_back(event);
    event.m_event = kHide;
    event.m_value = kFadeOut;
    event.m_duration = 0;
    event.m_y = 0;
    m_events.push_back(event);
  }

  if (!m_enableMouseTrack) m_mouseTrackValue = 0;
  if (!m_enableTilt3D) m_tiltValue = 0;
}
