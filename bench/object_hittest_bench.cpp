// Hit testing one mouse move over a page of 2,000 objects: the document's
// object look-up (ObjectAtPoint), which the canvas asks for the object under
// the mouse, timed per move. Objects are placed at random from a fixed seed;
// the containers among them are real layers and flex-box containers, holding
// objects placed after them (chains a few containers deep). A page where every
// layer holds the next one (a chain 200 deep) is measured too.
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kObjects = 2000;

// A page of objects: `turnedShare` of them turned, `containerShare` of them
// containers, `nestedShare` of them held by an earlier container.
struct Page {
  CLoomDoc doc;
  CLoomPageItem* item = nullptr;
  std::vector<wxPoint> moves;

  Page(double turnedShare, double containerShare, double nestedShare) {
    item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
    CLoomPage* page = item->GetPage();
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pos(0, 1800), size(10, 300), angle(-180, 180);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::vector<int> containers;
    for (int i = 0; i < kObjects; ++i) {
      const wxRect rect(pos(rng), pos(rng), size(rng), size(rng));
      std::unique_ptr<CLoomObject> o;
      const bool container = share(rng) < containerShare;
      if (container && i % 2 == 0)
        o = std::make_unique<CWebLayer>(rect);
      else if (container)
        o = std::make_unique<CWebFlexBoxContainer>(rect);
      else
        o = std::make_unique<CLoomObject>(rect);
      o->SetId(i + 1);
      if (share(rng) < turnedShare) o->m_rotation = angle(rng);
      if (!containers.empty() && share(rng) < nestedShare)
        o->SetParentId(containers[std::uniform_int_distribution<size_t>(0, containers.size() - 1)(rng)]);
      if (container) containers.push_back(i + 1);
      page->AddObject(std::move(o));
    }
    for (int i = 0; i < 64; ++i) moves.emplace_back(pos(rng), pos(rng));
  }
};

void MouseMove(benchmark::State& state, double turnedShare, double containerShare, double nestedShare) {
  Page p(turnedShare, containerShare, nestedShare);
  size_t move = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.doc.ObjectAtPoint(p.item, p.moves[move++ % p.moves.size()]));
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

void BM_MouseMoveFlatUnturned(benchmark::State& state) { MouseMove(state, 0.0, 0.0, 0.0); }
void BM_MouseMoveTenPercentTurned(benchmark::State& state) { MouseMove(state, 0.1, 0.0, 0.0); }
void BM_MouseMoveTurnedAndNested(benchmark::State& state) { MouseMove(state, 0.1, 0.1, 0.5); }

}  // namespace

BENCHMARK(BM_MouseMoveFlatUnturned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveTenPercentTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveTurnedAndNested)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectAtPointWithLayers)->Unit(benchmark::kMicrosecond);
