// The output every page object shares, over a site of 25 pages of 40 objects
// each inside a document: layout (responsive) CSS, margins, borders,
// transitions and animations, event attributes and scripts, listener and
// viewport scripts. Every object has a breakpoint wider than its page, so the
// layout CSS writes its rules; half of them have events aimed at other
// objects of their page by name. Counted in objects a second.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/log.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPages = 25;
constexpr int kObjectsPerPage = 40;
constexpr int kObjects = kPages * kObjectsPerPage;

void FillPage(CLoomPage* page) {
  page->m_width = 970;
  for (int i = 0; i < kObjectsPerPage; ++i) {
    auto object = std::make_unique<CLoomObject>(wxRect(10 * (i % 8), 30 * (i / 8), 120, 40));
    object->SetId(i + 1);
    object->SetName(wxString::Format("Object%d", i + 1));
    object->m_borderStyle = 3;
    object->m_borderWidth = 1 + i % 3;
    object->m_borderRadius = i % 5;
    object->m_style.margin = {i % 7, 0, i % 3, 4};
    object->m_breakpointEasy.breakpoint = "1200";
    object->m_breakpointEasy.visibility = i % 4 == 0 ? 1 : 0;
    object->m_breakpointEasy.fontSize = i % 3 == 0 ? 14 : -1;
    if (i % 2 == 0) {
      CEventEx click;
      click.m_event = "onclick";
      click.m_action = i % 8;
      click.m_target = wxString::Format("Object%d", (i + 7) % kObjectsPerPage + 1);
      click.m_value = "images/photo.jpg";
      object->m_events.push_back(click);
    }
    if (i % 6 == 0) {
      CEventEx enter;
      enter.m_event = "onmouseenter";
      enter.m_action = 0;
      enter.m_target = wxString::Format("Object%d", (i + 3) % kObjectsPerPage + 1);
      object->m_events.push_back(enter);
      CEventEx leave = enter;
      leave.m_event = "onmouseleave";
      leave.m_action = 1;
      object->m_events.push_back(leave);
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
}

struct Site {
  CLoomDoc doc;
  std::vector<CLoomPage*> pages;
  Site() {
    for (int p = 0; p < kPages; ++p) {
      CLoomPageItem* item = doc.AddItem(
          std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, wxString::Format("page%d", p + 1), p + 1));
      FillPage(item->GetPage());
      pages.push_back(item->GetPage());
    }
  }
};

wxString AllOutput(CLoomObject* o) {
  wxString out = o->GetLayoutCSS();
  out += o->GetMarginCss();
  out += o->GetBorderCss();
  out += o->GetTransitionRules(true);
  out += o->GetAnimationCss();
  out += o->GetStyleAttributes();
  out += o->GetEventAttributes();
  out += o->GetListenerScript();
  out += o->GetViewportScript();
  return out;
}

// Runs `f` over every object of the site, a page at a time.
template <typename F>
void RunSite(benchmark::State& state, F f) {
  static wxInitializer init;
  wxLogNull quiet;
  Site site;
  size_t chars = 0;
  for (auto _ : state) {
    chars = 0;
    for (CLoomPage* page : site.pages) {
      // As the site's writer does: one name index for the page's output.
      CLoomPage::NameIndexScope names(page);
      for (size_t i = 0; i < page->GetObjectCount(); ++i) {
        wxString out = f(page->GetObject(i));
        chars += out.length();
        benchmark::DoNotOptimize(out);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["chars"] = static_cast<double>(chars);
}

void BM_SiteOutput(benchmark::State& s) { RunSite(s, AllOutput); }
BENCHMARK(BM_SiteOutput)->Unit(benchmark::kMillisecond);

// One output operation at a time, to see where the time goes.
void BM_LayoutCss(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetLayoutCSS(); }); }
void BM_EventAttributes(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetEventAttributes(); }); }
void BM_ListenerScript(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetListenerScript(); }); }
void BM_ViewportScript(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetViewportScript(); }); }
void BM_TransitionRules(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetTransitionRules(true); }); }
void BM_StyleAttributes(benchmark::State& s) { RunSite(s, [](CLoomObject* o) { return o->GetStyleAttributes(); }); }
BENCHMARK(BM_LayoutCss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListenerScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewportScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitionRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleAttributes)->Unit(benchmark::kMillisecond);

}  // namespace
