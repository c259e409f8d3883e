#pragma once
// CTransition: one CSS transition of a page object or a card item: the CSS
// property that changes, the element state that triggers it, the value in
// that state and its duration, delay and timing function. A plain value; the
// page-object style writer turns lists of them into CSS.
//
// For the trigger "scroll" three fields change meaning: m_delay holds the
// scroll position keyword (0 "top" ... 8 "end"), m_duration the scroll offset
// in pixels and m_timing the scroll easing (0 none, 1 "quadratic" ...).

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

// Triggers of m_trigger.
enum {
  kTriggerDefault = 0,
  kTriggerActive = 1,
  kTriggerChecked = 2,
  kTriggerDisabled = 3,
  kTriggerEnabled = 4,
  kTriggerFocus = 5,
  kTriggerHover = 6,
  kTriggerIndeterminate = 7,
  kTriggerTarget = 8,
  kTriggerScroll = 9,
  kTriggerCount = 10,
};

class CTransition : public wxObject {
 public:
  CTransition();
  CTransition(const CTransition& other);
  CTransition& operator=(const CTransition& other);
  ~CTransition() override;

  // Writes, or reads back in the same order, the ints m_delay, m_duration,
  // m_timing, m_trigger and the strings m_property, m_value. True when all
  // six items were written or read; a failed read leaves the fields not yet
  // read as they were. The record has no version of its own.
  virtual bool Serialize(wxSerialize& ar);

  // "(default)", "active" ... "scroll" for triggers 0..9; "" otherwise.
  wxString GetTriggerName() const;
  // The CSS timing function of m_timing 0..28 ("linear", "ease", ...,
  // cubic-bezier curves); "" otherwise.
  wxString GetTimingFunction() const;

  bool operator==(const CTransition& other) const;

  int m_delay;
  int m_duration;
  int m_timing;
  int m_trigger;
  wxString m_property;
  wxString m_value;

 private:
  wxDECLARE_DYNAMIC_CLASS(CTransition);
};

// The transitions of one owner, in order. Adding a record adds a copy.
using CTransitionList = std::vector<CTransition>;

// Stores an 'i' count and the records, or reads them back into the emptied
// list. A damaged list ends at the first record that cannot be read whole:
// the list holds the records before it and the result is false. A negative
// count reads no records and fails.
bool SerializeTransitionList(wxSerialize& ar, CTransitionList& transitions);
