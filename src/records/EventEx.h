#pragma once
// CEventEx: one event of something on a page (a page object, the page, an
// image-map hot spot, a menu or card item, a dialog button) bound to one
// action. When the browser event named by m_event fires on the owner, the
// action m_action runs, as a rule against the object named by m_target.
//
// Owners keep their events in an ordered, owning list (CEventExList) and
// store them in the archive as an 'i' count followed by the records. The
// record layout, with the format versions that added fields, is in
// docs/file-format.md ("Event record").

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

// Project format versions at which the event record grew.

// Action kinds of m_action.
enum {
  kEventShow = 0,
  kEventHide = 1,
  kEventMove = 2,
  kEventSetImage = 3,
  kEventJavascript = 4,
  kEventMediaPlay = 5,
  kEventMediaPause = 6,
  kEventMediaStop = 7,
  kEventSlideShowNext = 8,
  kEventSlideShowPrevious = 9,
  kEventSetClass = 10,
  kEventShowEffect = 11,
  kEventHideEffect = 12,
  kEventAnimateJs = 13,
  kEventRotate = 14,
  kEventTimerStart = 15,
  kEventTimerStop = 16,
  kEventToggle = 17,
  kEventToggleClass = 18,
  kEventCss3AnimationPause = 19,
  kEventCss3AnimationResume = 20,
  kEventLink = 21,
  kEventAnimateCss3 = 22,
  kEventFormSubmit = 23,
  kEventFormReset = 24,
  kEventDisable = 25,
  kEventEnable = 26,
  kEventEcommerce = 27,
  kEventSetValue = 28,
  kEventToggleDarkScheme = 29,
  kEventPrintDocument = 30,
  kEventPrintElement = 31,
  kEventClipboardCopy = 32,
  kEventClipboardPaste = 33,
  kEventActionCount = 34,
};

constexpr int kEventEffectCount = 21;   // m_effect 0..20
constexpr int kEventEasingCount = 33;   // m_easing 0..32
constexpr int kEventProviderCount = 8;  // m_y of an "Ecommerce" event, 0..7

class CEventEx : public wxObject {
 public:
  CEventEx();
  CEventEx(const CEventEx& other);
  CEventEx& operator=(const CEventEx& other);
  ~CEventEx() override;

  // Writes all 18 items when the archive is storing; otherwise reads them
  // (the newest layout). True when every item was written or read. A failed
  // read leaves the fields not yet read as they were.
  virtual bool Serialize(wxSerialize& ar);
  // The same, reading the layout of the given project format version: below
  // kVerEventEasing the record ends after m_length, below kVerEventAngle
  // after m_easing. Writing ignores the version and writes the newest layout.
  bool Serialize(wxSerialize& ar, int formatVersion);

  // Text of the events list's "Action" column: the action's display name
  // (kinds 0 to 13 translated); "" for an unknown kind.
  wxString GetActionName() const;
  // Text of the events list's "Target" column: the code of a "Javascript"
  // event (cut to 50 characters and "..."), the provider identifier of an
  // "Ecommerce" event with a known provider, else m_target.
  wxString GetTargetText() const;
  // Script name of m_effect ("blindhorizontal" ...), "" outside 0..20.
  wxString GetEffectName() const;
  // jQuery easing name of m_easing ("linear" ...), "" outside 0..32.
  wxString GetEasingName() const;

  // Field-by-field comparison (m_reserved included).
  bool operator==(const CEventEx& other) const;

  wxString m_event;
  int m_action;
  int m_x;
  int m_y;
  wxString m_target;
  wxString m_value;
  wxString m_code;
  int m_easing;
  int m_effect;
  int m_length;
  wxString m_left;
  wxString m_top;
  wxString m_width;
  wxString m_height;
  wxString m_opacity;
  int m_duration;
  int m_reserved;  // carried through storing and copying, used by nothing
  wxString m_angle;

 private:
  wxDECLARE_DYNAMIC_CLASS(CEventEx);
};

// The events of one owner, in order. Adding a record adds a copy.
using CEventExList = std::vector<CEventEx>;

// Stores an 'i' count and the records, or reads them back into the emptied
// list, each record with the layout of formatVersion. A damaged list ends at
// the first record that cannot be read whole: the list then holds the records
// read before it and the result is false. A negative count reads no records
// and fails.
bool SerializeEventList(wxSerialize& ar, CEventExList& events);
bool SerializeEventList(wxSerialize& ar, CEventExList& events, int formatVersion);

// Shop settings of an "Ecommerce" event: the 17 fields that m_code holds,
// joined by "|". Use Compose to build m_code, never join the fields by hand:
// Compose keeps "|" out of every field so the fields after it do not shift.
struct CShopSettings {
  wxString productId;           // 1 "Product ID:"
  wxString quantity;            // 2 "Quantity:"
  wxString successLink;         // 3 web address or "smartlink://page" + five digits
  wxString cancelLink;          // 4 same form
  wxString coupon;              // 5
  wxString price;               // 6
  wxString description;         // 7
  wxString image;               // 8
  wxString name;                // 9
  bool singlePurchase = false;  // 10 "1" / "0"
  wxString currency;            // 11
  int buttonKind = 0;           // 12: 0 "Add to Cart", 1 "Buy Now"
  wxString baseShipping;        // 13
  wxString extraShipping;       // 14
  wxString handling;            // 15
  int addressPrompt = 0;        // 16: 0 prompt, 1 do not prompt, 2 prompt and require
  wxString weight;              // 17

  static constexpr int kFieldCount = 17;

  // The m_code text. A "|" inside an address field (the two links and the
  // image) is written "%7C", which addresses treat alike; inside any other
  // field it becomes U+00A6 BROKEN BAR.
  wxString Compose() const;
  // Splits m_code by position: a missing field reads as empty; the three
  // numeric fields read as decimal numbers (0 when not a number); the single
  // purchase box is set exactly when its field reads 1.
  static CShopSettings Parse(const wxString& code);

  bool operator==(const CShopSettings& other) const = default;
};
