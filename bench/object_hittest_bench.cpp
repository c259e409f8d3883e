// Hit testing one mouse move over a page of 2,000 objects: every object is
// asked, front to back, whether the 1 x 1 rectangle under the mouse touches
// it (the page's object look-up) and whether the point lies on its body or a
// handle (the canvas). Objects are placed at random from a fixed seed. The
// document's own look-up (ObjectAtPoint) is measured too, over a page where
// layers (real container objects) hold the objects after them.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "objects/layout/WebLayer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kObjects = 2000;

// A page of objects; `turnedShare` of them turned, `nestedShare` of them held
// by an earlier object (chains a few containers deep).
struct Page {
  CLoomDoc doc;
  CLoomPage* page = nullptr;
  std::vector<wxPoint> moves;

  Page(double turnedShare, double nestedShare) {
    CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    page = item->GetPage();
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pos(0, 1800), size(10, 300), angle(-180, 180);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    for (int i = 0; i < kObjects; ++i) {
      auto o = std::make_unique<CLoomObject>(wxRect(pos(rng), pos(rng), size(rng), size(rng)));
      o->SetId(i + 1);
      if (share(rng) < turnedShare) o->m_rotation = angle(rng);
      if (i > 0 && share(rng) < nestedShare) o->SetParentId(std::uniform_int_distribution<int>(1, i)(rng));
      page->AddObject(std::move(o));
    }
    for (int i = 0; i < 64; ++i) moves.emplace_back(pos(rng), pos(rng));
  }
};

void HitTestMouseMove(benchmark::State& state, double turnedShare, double nestedShare) {
  Page p(turnedShare, nestedShare);
  size_t move = 0;
  int hits = 0;
  for (auto _ : state) {
    const wxPoint& at = p.moves[move++ % p.moves.size()];
    const wxRect mouse(at.x, at.y, 1, 1);
    for (size_t i = p.page->GetObjectCount(); i-- > 0;) {
      CLoomObject* o = p.page->GetObject(i);
      hits += o->HitTest(mouse);
      hits += o->HitTestHandles(at, nullptr, true);
      hits += o->HitTestHandles(at, nullptr, false);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// Every tenth object a layer; each object is held by the layer before it.
void BM_ObjectAtPointWithLayers(benchmark::State& state) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  CLoomPage* page = item->GetPage();
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> pos(0, 1800), size(10, 300);
  int layerId = -1;
  for (int i = 0; i < kObjects; ++i) {
    const wxRect rect(pos(rng), pos(rng), size(rng), size(rng));
    std::unique_ptr<CLoomObject> o;
    if (i % 10 == 0) {
      o = std::make_unique<CWebLayer>(wxRect(rect.x, rect.y, rect.width + 200, rect.height + 200));
    } else {
      o = std::make_unique<CLoomObject>(rect);
    }
    o->SetId(i + 1);
    o->SetParentId(layerId);
    if (i % 10 == 0) layerId = i + 1;
    page->AddObject(std::move(o));
  }
  std::vector<wxPoint> moves;
  for (int i = 0; i < 64; ++i) moves.emplace_back(pos(rng), pos(rng));
  size_t move = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(doc.ObjectAtPoint(item, moves[move++ % moves.size()]));
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_MouseMoveFlatUnturned(benchmark::State& state) { HitTestMouseMove(state, 0.0, 0.0); }
void BM_MouseMoveTenPercentTurned(benchmark::State& state) { HitTestMouseMove(state, 0.1, 0.0); }
void BM_MouseMoveTurnedAndNested(benchmark::State& state) { HitTestMouseMove(state, 0.1, 0.5); }

}  // namespace

BENCHMARK(BM_MouseMoveFlatUnturned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveTenPercentTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveTurnedAndNested)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectAtPointWithLayers)->Unit(benchmark::kMicrosecond);
