#pragma once
// Motion effects of a page object or card item. They have no record of their
// own; they are stored as ordinary records of the owner:
//
// - a scroll effect is a pair of CTransition records with the trigger
//   "scroll" (9): m_delay the anchor code (start 3, 2 or 6; end 0, 1 or 5),
//   m_duration the anchor offset, m_timing 0, m_property "transform",
//   "opacity" or "filter", m_value the value text. The four transform effects
//   (scroll vertical, scroll horizontal, scale, rotate) share one pair whose
//   value is the 2D transform form "R,SX,SY,0,0,TX,TY"; blur is
//   "blur(N px)" without the blank;
// - the entrance animation is a pair of CEventEx records on "(self)" with the
//   action "Animate (CSS3)" (22): "onscrollreveal" or
//   "onscrollrevealpartial" with the animation name, then "onscrollhide" with
//   "animate-fade-out";
// - the two mouse effects are two signed ints of the owner (0 = off,
//   negative = opposite direction).
//
// CMotionEffects holds the motion-effects dialog's members and translates
// between the records and them: Decode before the dialog is shown, Encode
// after OK. The dialog derives from it and binds its controls to the members.

#include "records/EventEx.h"
#include "records/Transition.h"

#include <wx/string.h>

// Scroll effect kinds: the slot index in CMotionEffects::m_effects.
enum {
  kMotionScrollVertical = 0,
  kMotionScrollHorizontal = 1,
  kMotionScale = 2,
  kMotionRotate = 3,
  kMotionTransparency = 4,
  kMotionBlur = 5,
  kMotionEffectCount = 6,
};

// Entrance animations: index 0 (none) to 36.
constexpr int kEntranceAnimationCount = 37;

// Entrance speed (m_entranceSpeed) and play (m_entrancePlay) choices.
enum { kEntranceSlow = 0, kEntranceNormal = 1, kEntranceFast = 2 };
enum { kEntrancePlayEntering = 0, kEntrancePlayFullyVisible = 1 };

// The animation name of an entrance animation index: "" for 0 (none),
// "transform-bounce" ... "transform-zoom-in-up" for 1..36, "" for any other
// index.
wxString GetEntranceAnimationClass(int index);
// The "Animation:" choice entry of an index: "(none)", "Bounce" ...
// "Zoom In Up" (untranslated); "" outside 0..36.
wxString GetEntranceAnimationLabel(int index);
// Milliseconds of an entrance speed: 0 slow 2000, 2 fast 750, otherwise 1250.
int GetEntranceDurationMs(int speed);

// The text, or the default text when the text is empty.
wxString TextOrDefault(const wxString& text, const wxString& defaultText);

// The two anchor choices of a scroll effect (three entries each) and the
// scroll anchor codes of the transition record (0 "top" ... 8 "end").
// Start: index 0, 1, 2 -> code 3, 2, 6 (other index 0); end: 1 -> 1, 2 -> 5,
// other 0. Back: start code 2 -> 1, 6 -> 2, other 0; end code 1 -> 1,
// 5 -> 2, other 0.
int StartAnchorCodeFromIndex(int index);
int EndAnchorCodeFromIndex(int index);
int StartAnchorIndexFromCode(int code);
int EndAnchorIndexFromCode(int code);

// One scroll effect while the dialog runs: where it starts and ends (anchor
// code in m_delay, offset in m_duration, value text in m_value).
struct MotionEffectSlot {
  MotionEffectSlot();
  CTransition m_start;
  CTransition m_end;
  int m_found = 0;  // while decoding: bit 1 start found, bit 2 end found
};

class CMotionEffects {
 public:
  CMotionEffects();
  virtual ~CMotionEffects();

  // Takes the motion-effect records out of m_transitions and m_events into
  // the members below (check boxes, slots, entrance settings) and sets the
  // mouse check boxes from m_mouseTrackValue and m_tiltValue. Records that do
  // not have a motion-effect form stay in their lists, in order. Every member
  // the records set starts from its default, so decoding twice gives the
  // same result.
  void Decode();
  // Appends the records of the ticked effects to m_transitions (transform,
  // opacity, filter pairs) and of the entrance animation to m_events (reveal,
  // hide), and zeroes the mouse values whose box is not ticked.
  void Encode();

  // The slot holding the anchors of an effect: slot 0 for the four transform
  // kinds, the kind's own slot for transparency and blur.
  MotionEffectSlot& GetAnchorSlot(int kind);
  // The default value text of a slot: "1.0" for scale and transparency,
  // "0" for the others.
  static wxString GetSlotDefaultText(int kind);

  bool m_enableScrollVertical;
  bool m_enableScrollHorizontal;
  bool m_enableScale;
  bool m_enableRotate;
  bool m_enableTransparency;
  bool m_enableBlur;
  bool m_enableMouseTrack;
  bool m_enableTilt3D;
  int m_entrance;         // 0..36, 0 = none
  int m_entranceDelay;    // 0..100, stored in the reveal event's m_y
  int m_entranceSpeed;    // 0 slow, 1 normal (default), 2 fast
  int m_entrancePlay;     // 0 entering the viewport, 1 fully visible
  int m_mouseTrackValue;  // signed; 0 off
  int m_tiltValue;        // signed; 0 off
  CTransitionList m_transitions;
  CEventExList m_events;
  MotionEffectSlot m_effects[kMotionEffectCount];

 private:
  void ResetDecodedMembers();
};
