#pragma once
// CAnimation: one CSS animation of a page object or of a card item. It names
// the site-wide key-frame set it plays (CAnimationKeyFrames::m_name) and holds
// the values of the CSS "animation" shorthand as indexes and numbers, not as
// CSS text; the tables behind the indexes are below.
//
// Owners keep their animations in an ordered list (CAnimationList) and store
// it after their transitions as an 'i' count and the records; the layout is
// in docs/file-format.md ("Animation record").

#include "records/Transition.h"

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;
class CAnimationCatalogue;

// Sizes of the index tables (the choices of the animation dialog).
constexpr int kAnimationDirectionCount = 4;  // m_direction 0..3
constexpr int kAnimationTimingCount = 29;    // m_timing 0..28
constexpr int kAnimationFillModeCount = 4;   // m_fillMode 0..3
constexpr int kAnimationPlayStateCount = 2;  // m_playState 0 running, 1 paused

class CAnimation : public wxObject {
 public:
  CAnimation();
  CAnimation(const CAnimation& other);
  CAnimation& operator=(const CAnimation& other);
  ~CAnimation() override;

  // Writes, or reads back in the same order, the string m_name and the ints
  // m_direction, m_duration, m_delay, m_timing, m_iterationCount, m_fillMode,
  // m_playState. No version, count or class name of its own. True when all
  // eight items went through; a failed read stops at the first item that
  // fails (an owner's end marker included) and leaves the fields not yet read
  // as they were.
  virtual bool Serialize(wxSerialize& ar);

  // The record's text in the "animation" shorthand, by the format
  // "%s %dms %s %dms %s %s%s": name, duration, timing function, delay,
  // iteration text, direction, fill mode. Indexes outside their tables are
  // written as index 0 ("linear", "normal", no fill mode).
  wxString GetShorthandText() const;

  bool operator==(const CAnimation& other) const;
  bool operator!=(const CAnimation& other) const { return !(*this == other); }

  // --- The tables ------------------------------------------------------------
  // "normal", "alternate", "reverse", "alternate-reverse"; "normal" outside 0..3.
  static wxString GetDirectionCss(int direction);
  // "" (none), " forwards", " backwards", " both" (with the leading blank);
  // "" outside 0..3.
  static wxString GetFillModeCss(int fillMode);
  // The CSS timing function (GetCssEasing): "linear" ... "cubic-bezier(...)";
  // "linear" outside 0..28.
  static wxString GetTimingCss(int timing);
  // "infinite" for -1, else the decimal text (0 included).
  static wxString GetIterationText(int iterationCount);
  // The labels the animation dialog shows for each table, in index order.
  static wxString GetDirectionLabel(int direction);  // "normal" ... "alternate-reverse"
  static wxString GetTimingLabel(int timing);        // "linear" ... "ease-in-out-back"
  static wxString GetFillModeLabel(int fillMode);    // "none", "forwards", "backwards", "both"
  static wxString GetPlayStateLabel(int playState);  // "running", "paused"
  // Each gives "" outside its table.

  wxString m_name;       // key-frame set played; matched as whole text, case-sensitive
  int m_direction;       // 0..3, default 0
  int m_duration;        // one cycle in milliseconds, default 1000
  int m_delay;           // milliseconds before the start, default 0
  int m_timing;          // 0..28, default 0
  int m_iterationCount;  // cycles; -1 "infinite" (default)
  int m_fillMode;        // 0..3, default 0
  int m_playState;       // 0 running (default), 1 paused

 private:
  wxDECLARE_DYNAMIC_CLASS(CAnimation);
};

// The animations of one owner, in order. Adding a record adds a copy.
using CAnimationList = std::vector<CAnimation>;

// Stores an 'i' count and the records, or reads them back into the emptied
// list. A damaged list ends at the first record that cannot be read whole:
// the list holds the records before it and the result is false. A negative
// count reads no records and fails; a huge one costs nothing beyond the
// records really present.
bool SerializeAnimationList(wxSerialize& ar, CAnimationList& animations);

// An owner's transitions and animations as the page-object base and card
// items store them: the transition list, then the animation list. Reading
// takes both only from projects of format version kVerObjectAnimations or
// later (the archive's GetFormatVersion); older ones hold neither, and the
// lists are then emptied and the result is true. Writing always writes both.
bool SerializeTransitionsAndAnimations(wxSerialize& ar, CTransitionList& transitions,
                                       CAnimationList& animations);

// The CSS declarations of an owner's animations: every animation whose set
// is found in the catalogue (exact name) contributes its shorthand text; the
// texts are joined by ", " into "   animation: ...;\r\n", followed by
// "   animation-play-state: paused;\r\n" when one of the written animations
// is paused. Empty when no animation contributes.
wxString GetAnimationDeclarations(const CAnimationList& animations, const CAnimationCatalogue& sets);
// The same against the application's catalogue (LoomKeyFrameSets()).
wxString GetAnimationDeclarations(const CAnimationList& animations);
