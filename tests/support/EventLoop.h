#pragma once
// Letting a GUI test's events run: Pump handles what is pending (and yields
// to the toolkit once); PumpUntil pumps until the condition holds or a second
// has passed, and answers whether it held. SendMouse hands a window a mouse
// event at a client point, the left button held except on its release.

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>

namespace loomtest {

inline void Pump() {
  wxTheApp->ProcessPendingEvents();
  wxYield();
}

inline bool PumpUntil(const std::function<bool()>& condition) {
  wxStopWatch watch;
  while (!condition()) {
    if (watch.Time() > 1000) return false;
    Pump();
    wxMilliSleep(2);
  }
  return true;
}

inline void SendMouse(wxWindow* window, wxEventType type, int x, int y) {
  wxMouseEvent event(type);
  event.SetPosition(wxPoint(x, y));
  event.SetEventObject(window);
  event.SetId(window->GetId());
  if (type != wxEVT_LEFT_UP) event.SetLeftDown(true);
  window->GetEventHandler()->ProcessEvent(event);
}

}  // namespace loomtest
