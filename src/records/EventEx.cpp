#include "records/EventEx.h"

#include <wx/intl.h>

#include <charconv>
#include <climits>
#include <string>

#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEventEx, wxObject);

namespace {

// Display names of the action kinds. The first 14 go through the translation
// catalogue (wxTRANSLATE marks them for the catalogue), the later ones are
// shown as they stand.
const char* const kActionNames[kEventActionCount] = {
    wxTRANSLATE("Show"),
    wxTRANSLATE("Hide"),
    wxTRANSLATE("Move"),
    wxTRANSLATE("SetImage"),
    wxTRANSLATE("Javascript"),
    wxTRANSLATE("Media Play"),
    wxTRANSLATE("Media Pause"),
    wxTRANSLATE("Media Stop"),
    wxTRANSLATE("SlideShow Next"),
    wxTRANSLATE("SlideShow Previous"),
    wxTRANSLATE("Set Class"),
    wxTRANSLATE("Show with Effect"),
    wxTRANSLATE("Hide with Effect"),
    wxTRANSLATE("Animate (JavaScript)"),
    "Rotate",
    "Timer Start",
    "Timer Stop",
    "Toggle",
    "Toggle Class",
    "CSS3 Animation Pause",
    "CSS3 Animation Resume",
    "Link",
    "Animate (CSS3)",
    "Form Submit",
    "Form Reset",
    "Disable",
    "Enable",
    "Ecommerce",
    "Set Value",
    "Toggle Dark Color Scheme",
    "Print Document",
    "Print Element",
    "Clipboard Copy Text",
    "Clipboard Paste Text",
};
constexpr int kTranslatedActions = 14;

const wxChar* const kEffectNames[kEventEffectCount] = {
    wxT("blindhorizontal"), wxT("blindvertical"), wxT("bounce"),     wxT("cliphorizontal"),
    wxT("clipvertical"),    wxT("dropleft"),      wxT("dropright"),  wxT("dropup"),
    wxT("dropdown"),        wxT("explode"),       wxT("fade"),       wxT("fold"),
    wxT("highlight"),       wxT("puff"),          wxT("pulsate"),    wxT("scale"),
    wxT("shake"),           wxT("slideleft"),     wxT("slideright"), wxT("slideup"),
    wxT("slidedown"),
};

const wxChar* const kEasingNames[kEventEasingCount] = {
    wxT("linear"),          wxT("swing"),          wxT("jswing"),           wxT("easeInQuad"),
    wxT("easeOutQuad"),     wxT("easeInOutQuad"),  wxT("easeInCubic"),      wxT("easeOutCubic"),
    wxT("easeInOutCubic"),  wxT("easeInQuart"),    wxT("easeOutQuart"),     wxT("easeInOutQuart"),
    wxT("easeInQuint"),     wxT("easeOutQuint"),   wxT("easeInOutQuint"),   wxT("easeInSine"),
    wxT("easeOutSine"),     wxT("easeInOutSine"),  wxT("easeInExpo"),       wxT("easeOutExpo"),
    wxT("easeInOutExpo"),   wxT("easeInCirc"),     wxT("easeOutCirc"),      wxT("easeInOutCirc"),
    wxT("easeInElastic"),   wxT("easeOutElastic"), wxT("easeInOutElastic"), wxT("easeInBack"),
    wxT("easeOutBack"),     wxT("easeInOutBack"),  wxT("easeInBounce"),     wxT("easeOutBounce"),
    wxT("easeInOutBounce"),
};

const wxChar* const kProviderIds[kEventProviderCount] = {
    wxT("ecwid"),    wxT("gumroad"), wxT("paddle"),       wxT("paypal"),
    wxT("snipcart"), wxT("stripe"),  wxT("vibracartpro"), wxT("webmoney"),
};

constexpr size_t kTargetCodeLength = 50;

// Replaces the item separator inside one shop field.
wxString KeepSeparatorOut(const wxString& field, const wxString& replacement) {
  wxString out = field;
  out.Replace(wxT("|"), replacement);
  return out;
}

// Decimal value of a whole field ("" or anything else gives 0).
int FieldNumber(const wxString& field) {
  const std::string s = field.ToStdString(wxConvUTF8);
  int value = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return 0;
  return value;
}

}  // namespace

CEventEx::CEventEx()
    : m_action(0), m_x(0), m_y(0), m_easing(0), m_effect(0), m_length(500), m_duration(500), m_reserved(0) {}

CEventEx::CEventEx(const CEventEx& other)
    : wxObject(),
      m_event(other.m_event),
      m_action(other.m_action),
      m_x(other.m_x),
      m_y(other.m_y),
      m_target(other.m_target),
      m_value(other.m_value),
      m_code(other.m_code),
      m_easing(other.m_easing),
      m_effect(other.m_effect),
      m_length(other.m_length),
      m_left(other.m_left),
      m_top(other.m_top),
      m_width(other.m_width),
      m_height(other.m_height),
      m_opacity(other.m_opacity),
      m_duration(other.m_duration),
      m_reserved(other.m_reserved),
      m_angle(other.m_angle) {}

CEventEx& CEventEx::operator=(const CEventEx& other) {
  if (this == &other) return *this;
  m_event = other.m_event;
  m_action = other.m_action;
  m_x = other.m_x;
  m_y = other.m_y;
  m_target = other.m_target;
  m_value = other.m_value;
  m_code = other.m_code;
  m_easing = other.m_easing;
  m_effect = other.m_effect;
  m_length = other.m_length;
  m_left = other.m_left;
  m_top = other.m_top;
  m_width = other.m_width;
  m_height = other.m_height;
  m_opacity = other.m_opacity;
  m_duration = other.m_duration;
  m_reserved = other.m_reserved;
  m_angle = other.m_angle;
  return *this;
}

CEventEx::~CEventEx() = default;

bool CEventEx::operator==(const CEventEx& o) const {
  return m_event == o.m_event && m_action == o.m_action && m_x == o.m_x && m_y == o.m_y &&
         m_target == o.m_target && m_value == o.m_value && m_code == o.m_code && m_easing == o.m_easing &&
         m_effect == o.m_effect && m_length == o.m_length && m_left == o.m_left && m_top == o.m_top &&
         m_width == o.m_width && m_height == o.m_height && m_opacity == o.m_opacity &&
         m_duration == o.m_duration && m_reserved == o.m_reserved && m_angle == o.m_angle;
}

bool CEventEx::Serialize(wxSerialize& ar) { return Serialize(ar, ar.GetFormatVersion()); }

bool CEventEx::Serialize(wxSerialize& ar, int formatVersion) {
  // Writing always lays down the newest layout; reading follows the version
  // given, which a list read may take from elsewhere than the archive.
  CRecordWalker io(ar);
  const bool storing = io.IsStoring();
  io.String(m_event).Int(m_action).Int(m_x).Int(m_y);
  io.String(m_target).String(m_value).String(m_code);
  io.String(m_left).String(m_top).String(m_width).String(m_height).String(m_opacity);
  io.Int(m_duration).Int(m_reserved).Int(m_effect).Int(m_length);
  if (storing || formatVersion >= kVerEventEasing) io.Int(m_easing);
  if (storing || formatVersion >= kVerEventAngle) io.String(m_angle);
  return io.Ok();
}

wxString CEventEx::GetActionName() const {
  if (m_action < 0 || m_action >= kEventActionCount) return wxString();
  if (m_action < kTranslatedActions) return wxGetTranslation(kActionNames[m_action]);
  return wxString::FromAscii(kActionNames[m_action]);
}

wxString CEventEx::GetTargetText() const {
  if (m_action == kEventJavascript) {
    if (m_code.length() > kTargetCodeLength) return m_code.Left(kTargetCodeLength) + wxT("...");
    return m_code;
  }
  if (m_action == kEventEcommerce && m_y >= 0 && m_y < kEventProviderCount) return kProviderIds[m_y];
  return m_target;
}

wxString CEventEx::GetEffectName() const {
  if (m_effect < 0 || m_effect >= kEventEffectCount) return wxString();
  return kEffectNames[m_effect];
}

wxString CEventEx::GetEasingName() const {
  if (m_easing < 0 || m_easing >= kEventEasingCount) return wxString();
  return kEasingNames[m_easing];
}

bool SerializeEventList(wxSerialize& ar, CEventExList& events) {
  return SerializeEventList(ar, events, ar.GetFormatVersion());
}

bool SerializeEventList(wxSerialize& ar, CEventExList& events, int formatVersion) {
  if (!ar.IsStoring()) events.clear();
  return CRecordWalker(ar)
      .RecordList(events, [formatVersion](CEventEx& event,
                                          wxSerialize& a) { return event.Serialize(a, formatVersion); })
      .Ok();
}

wxString CShopSettings::Compose() const {
  const wxString kAddressBar = wxT("%7C");
  const wxString kTextBar = wxString(wxUniChar(0x00A6));
  const wxString fields[kFieldCount] = {
      KeepSeparatorOut(productId, kTextBar),      KeepSeparatorOut(quantity, kTextBar),
      KeepSeparatorOut(successLink, kAddressBar), KeepSeparatorOut(cancelLink, kAddressBar),
      KeepSeparatorOut(coupon, kTextBar),         KeepSeparatorOut(price, kTextBar),
      KeepSeparatorOut(description, kTextBar),    KeepSeparatorOut(image, kAddressBar),
      KeepSeparatorOut(name, kTextBar),           singlePurchase ? wxT("1") : wxT("0"),
      KeepSeparatorOut(currency, kTextBar),       IntToString(buttonKind),
      KeepSeparatorOut(baseShipping, kTextBar),   KeepSeparatorOut(extraShipping, kTextBar),
      KeepSeparatorOut(handling, kTextBar),       IntToString(addressPrompt),
      KeepSeparatorOut(weight, kTextBar),
  };
  wxString code;
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) code += wxT('|');
    code += fields[i];
  }
  return code;
}

CShopSettings CShopSettings::Parse(const wxString& code) {
  // Split by position, as the editor does: a missing field reads as empty.
  wxString fields[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) fields[i] = GetDelimitedField(code, i, wxT('|'));
  CShopSettings s;
  s.productId = fields[0];
  s.quantity = fields[1];
  s.successLink = fields[2];
  s.cancelLink = fields[3];
  s.coupon = fields[4];
  s.price = fields[5];
  s.description = fields[6];
  s.image = fields[7];
  s.name = fields[8];
  s.singlePurchase = FieldNumber(fields[9]) == 1;
  s.currency = fields[10];
  s.buttonKind = FieldNumber(fields[11]);
  s.baseShipping = fields[12];
  s.extraShipping = fields[13];
  s.handling = fields[14];
  s.addressPrompt = FieldNumber(fields[15]);
  s.weight = fields[16];
  return s;
}
