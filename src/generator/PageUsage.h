#pragma once
// What the objects of a page use (events, actions, links, effects, themes,
// layouts), gathered in one walk over the page: the driver sets the
// generator's usage flags from a page, and the master-frame merge adds those
// of the master page.

#include <bitset>
#include <cstdint>

class CHtmlGenerator;
class CLoomObject;
class CLoomPage;
class CGeneratorObjectInfo;

// The event names (animations, shop platforms, features) whose use by an
// object of the page turns on a part of the page.
enum PageEvent {
  kUsesScrollReveal,
  kUsesEcwid,
  kUsesGumroad,
  kUsesPaddle,
  kUsesSnipcart,
  kUsesStripe,
  kUsesVibracart,
  kUsesWebmoney,
  kUsesPaypal,
  kUsesPaypalSdk,
  kUsesVideoBackground,
  kPageEventCount
};

// What the objects of a page use. One walk asks each object each question
// once, and no more once an earlier object of the page answered yes.
struct CPageUsage {
  std::bitset<kPageEventCount> events;
  uint64_t actions = 0;  // a bit for each action kind used, the page's own events' too
  bool popupLinks = false;
  bool lightboxLinks = false;
  bool specialItems = false;
  bool pointerTracking = false;
  bool tilt = false;
  bool iconFonts = false;
  bool jqueryUiTheme = false;
  bool theme = false;           // the page or one of its objects uses the site's theme
  bool adaptiveLayout = false;  // a layout grid or a flex container

  bool Uses(PageEvent event) const { return events[event]; }
  bool UsesAction(int kind) const { return kind >= 0 && kind < 64 && (actions >> kind & 1) != 0; }
};


CPageUsage GatherPageUsage(const CLoomPage& page);

// Sets the generator's usage flags (features, shops, effects, actions) from
// what the page uses. With `keep` a flag the generator already has stays set,
// so what a master page uses joins the page's own.
void TakeUsageFlags(const CPageUsage& usage, const CLoomPage& page, CHtmlGenerator& g, bool keep);

// The object's generator interface, or null. Whether a class implements it
// holds for every object of the class: the classes that do not are kept, so
// most objects are answered without the cast's search of the class tree.
const CGeneratorObjectInfo* GeneratorInfoOf(const CLoomObject& object);
