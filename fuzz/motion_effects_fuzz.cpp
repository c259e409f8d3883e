// Fuzz target of the motion effects: the input is an archive stream (header
// included) holding an object's transition list and event list, read as a
// project file holds them, and the two mouse values. The records are decoded
// into the dialog's members and encoded back; whatever the records held,
// decoding what was encoded must give the same members, and encoding those
// again the same records.

#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "records/MotionEffects.h"
#include "util/Serialize.h"

namespace {

bool SameMembers(const CMotionEffects& a, const CMotionEffects& b) {
  if (a.m_enableScrollVertical != b.m_enableScrollVertical ||
      a.m_enableScrollHorizontal != b.m_enableScrollHorizontal || a.m_enableScale != b.m_enableScale ||
      a.m_enableRotate != b.m_enableRotate || a.m_enableTransparency != b.m_enableTransparency ||
      a.m_enableBlur != b.m_enableBlur || a.m_enableMouseTrack != b.m_enableMouseTrack ||
      a.m_enableTilt3D != b.m_enableTilt3D || a.m_entrance != b.m_entrance ||
      a.m_entranceDelay != b.m_entranceDelay || a.m_entranceSpeed != b.m_entranceSpeed ||
      a.m_entrancePlay != b.m_entrancePlay || a.m_mouseTrackValue != b.m_mouseTrackValue ||
      a.m_tiltValue != b.m_tiltValue)
    return false;
  for (int i = 0; i < kMotionEffectCount; ++i)
    if (!(a.m_effects[i].m_start == b.m_effects[i].m_start) ||
        !(a.m_effects[i].m_end == b.m_effects[i].m_end))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)loomfuzz::RunFolder();
  CMotionEffects effects;
  {
    wxMemoryInputStream in(data, size);
    wxSerialize ar(in);
    if (!ar.IsOk()) return 0;
    if (SerializeTransitionList(ar, effects.m_transitions)) (void)SerializeEventList(ar, effects.m_events);
    int mouse = 0, tilt = 0;
    if (ar.ReadInt(mouse) && ar.ReadInt(tilt)) {
      effects.m_mouseTrackValue = mouse;
      effects.m_tiltValue = tilt;
    }
  }
  effects.Decode();
  effects.Decode();  // decoding twice changes nothing
  effects.Encode();

  CMotionEffects second;
  second.m_transitions = effects.m_transitions;
  second.m_events = effects.m_events;
  second.m_mouseTrackValue = effects.m_mouseTrackValue;
  second.m_tiltValue = effects.m_tiltValue;
  second.Decode();
  if (!SameMembers(effects, second)) std::abort();
  second.Encode();
  if (second.m_transitions != effects.m_transitions || second.m_events != effects.m_events) std::abort();
  (void)GetEntranceAnimationClass(second.m_entrance);
  (void)GetEntranceAnimationLabel(second.m_entrance);
  (void)GetEntranceDurationMs(second.m_entranceSpeed);
  return 0;
}
