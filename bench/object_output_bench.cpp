// The output every page object shares, over a page of 2,000 objects: layout
// (responsive) CSS, margins, borders, transitions and animations, event
// attributes and scripts, listener and viewport scripts.
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/log.h>

#include <memory>

namespace {

constexpr int kObjects = 2000;

std::unique_ptr<CLoomPage> MakePage() {
  auto page = std::make_unique<CLoomPage>();
  for (int i = 0; i < kObjects; ++i) {
    auto object = std::make_unique<CLoomObject>(wxRect(10 * (i % 40), 30 * (i / 40), 120, 40));
    object->SetId(i + 1);
    object->SetName(wxString::Format("Object%d", i + 1));
    object->m_borderStyle = 3;
    object->m_borderWidth = 1 + i % 3;
    object->m_borderRadius = i % 5;
    object->m_style.margin = {i % 7, 0, i % 3, 4};
    object->m_breakpointEasy.visibility = i % 4 == 0 ? 1 : 0;
    object->m_breakpointEasy.fontSize = i % 3 == 0 ? 14 : -1;
    if (i % 2 == 0) {
      CEventEx click;
      click.m_event = "onclick";
      click.m_action = i % 8;
      click.m_target = wxString::Format("Object%d", (i + 7) % kObjects + 1);
      click.m_value = "images/photo.jpg";
      object->m_events.push_back(click);
    }
    if (i % 3 == 0) {
      CTransition t;
      t.m_property = "opacity";
      t.m_value = "0.5";
      t.m_duration = 300;
      t.m_trigger = i % 10;
      object->m_transitions.push_back(t);
    }
    if (i % 5 == 0) {
      CAnimation a;
      a.m_name = "fadeIn";
      object->m_animations.push_back(a);
    }
    page->AddObject(std::move(object));
  }
  return page;
}

void BM_BaseOutputOf2000Objects(benchmark::State& state) {
  static wxInitializer init;
  wxLogNull quiet;
  auto page = MakePage();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (size_t i = 0; i < page->GetObjectCount(); ++i) {
      CLoomObject* o = page->GetObject(i);
      wxString out = o->GetLayoutCSS();
      out += o->GetMarginCss();
      out += o->GetBorderCss();
      out += o->GetTransitionRules(true);
      out += o->GetAnimationCss();
      out += o->GetStyleAttributes();
      out += o->GetEventAttributes();
      out += o->GetListenerScript();
      out += o->GetViewportScript();
      bytes += out.length();
      benchmark::DoNotOptimize(out);
    }
  }
  state.counters["objects"] = kObjects;
  state.counters["chars"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BaseOutputOf2000Objects)->Unit(benchmark::kMillisecond);

// One output operation at a time, to see where the time goes.
template <typename F>
void RunEach(benchmark::State& state, F f) {
  static wxInitializer init;
  wxLogNull quiet;
  auto page = MakePage();
  for (auto _ : state)
    for (size_t i = 0; i < page->GetObjectCount(); ++i) benchmark::DoNotOptimize(f(page->GetObject(i)));
}
void BM_LayoutCss(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetLayoutCSS(); }); }
void BM_EventAttributes(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetEventAttributes(); }); }
void BM_ListenerScript(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetListenerScript(); }); }
void BM_ViewportScript(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetViewportScript(); }); }
void BM_TransitionRules(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetTransitionRules(true); }); }
void BM_StyleAttributes(benchmark::State& s) { RunEach(s, [](CLoomObject* o) { return o->GetStyleAttributes(); }); }
BENCHMARK(BM_LayoutCss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListenerScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewportScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitionRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleAttributes)->Unit(benchmark::kMillisecond);

}  // namespace
