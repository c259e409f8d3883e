// Fuzz target of the event, transition and pop-up window record readers. The
// first input byte picks the record list and the project format version; the
// rest is an archive stream (header included). Whatever the stream holds, the
// read must end without a crash, and whatever was read must survive a write
// and a second read unchanged, with the same bytes written both times.

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "records/EventEx.h"
#include "records/PopupWindowInfo.h"
#include "records/Transition.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <typename Fill>
Bytes Write(Fill fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    if (!fill(ar)) std::abort();  // writing a value read back must not fail
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// Writes the value, reads it back, writes again: same value, same bytes.
template <typename T, typename Io>
void CheckRoundTrip(T& value, Io io) {
  const Bytes first = Write([&](wxSerialize& ar) { return io(ar, value); });
  T again{};
  wxMemoryInputStream in(first.data(), first.size());
  wxSerialize ar(in);
  if (!io(ar, again) || !(again == value)) std::abort();
  const Bytes second = Write([&](wxSerialize& ar2) { return io(ar2, again); });
  if (second != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    wxInitialize();
    wxLog::EnableLogging(false);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const int versions[] = {INT_MAX, 289, 104, 105};
  const int version = versions[data[0] & 3];
  const int kind = (data[0] >> 2) % 3;
  wxMemoryInputStream in(data + 1, size - 1);
  wxSerialize ar(in);

  switch (kind) {
    case 0: {
      CEventExList events;
      SerializeEventList(ar, events, version);
      for (const CEventEx& e : events) {
        (void)e.GetActionName();
        (void)e.GetTargetText();
        (void)e.GetEffectName();
        (void)e.GetEasingName();
        (void)CShopSettings::Parse(e.m_code).Compose();
      }
      CheckRoundTrip(events, [](wxSerialize& a, CEventExList& l) { return SerializeEventList(a, l); });
      break;
    }
    case 1: {
      CTransitionList transitions;
      SerializeTransitionList(ar, transitions);
      for (const CTransition& t : transitions) {
        (void)t.GetTriggerName();
        (void)t.GetTimingFunction();
      }
      CheckRoundTrip(transitions,
                     [](wxSerialize& a, CTransitionList& l) { return SerializeTransitionList(a, l); });
      break;
    }
    default: {
      CPopupWindowInfo popup;
      popup.Serialize(ar);
      CheckRoundTrip(popup, [](wxSerialize& a, CPopupWindowInfo& p) { return p.Serialize(a); });
      break;
    }
  }
  return 0;
}
