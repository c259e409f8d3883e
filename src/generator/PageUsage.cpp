#include "generator/PageUsage.h"

#include "generator/GeneratorObjectInfo.h"
#include "generator/HtmlGenerator.h"

#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "records/EventEx.h"

#include <array>
#include <typeinfo>
#include <unordered_set>

const CGeneratorObjectInfo* GeneratorInfoOf(const CLoomObject& object) {
  static thread_local std::unordered_set<const std::type_info*> without;
  // Pages hold runs of objects of one class: the last class answered
  // without it is checked first.
  static thread_local const std::type_info* lastWithout = nullptr;
  const std::type_info* type = &typeid(object);
  if (type == lastWithout) return nullptr;
  if (without.count(type) != 0) {
    lastWithout = type;
    return nullptr;
  }
  const auto* info = dynamic_cast<const CGeneratorObjectInfo*>(&object);
  if (info == nullptr) {
    without.insert(type);
    lastWithout = type;
  }
  return info;
}


namespace {

const std::array<wxString, kPageEventCount>& PageEventNames() {
  static const std::array<wxString, kPageEventCount> names = {
      L"onscrollreveal",     L"ecommerce-ewcid",      L"ecommerce-gumroad",      L"ecommerce-paddle",
      L"ecommerce-snipcart", L"ecommerce-stripe",     L"ecommerce-vibracartpro", L"ecommerce-webmoney",
      L"ecommerce-paypal",   L"ecommerce-paypal-sdk", L"video-background"};
  return names;
}

// The actions whose use turns on a script of the page.
constexpr int kPageActions[] = {
    kEventShow,     kEventHide,        kEventCss3AnimationResume, kEventCss3AnimationPause, kEventAnimateCss3,
    kEventMove,     kEventSetImage,    kEventMediaPlay,           kEventMediaPause,         kEventMediaStop,
    kEventSetClass, kEventShowEffect,  kEventHideEffect,          kEventAnimateJs,          kEventRotate,
    kEventToggle,   kEventToggleClass, kEventToggleDarkScheme};
static_assert(kEventActionCount <= 64, "the action kinds fit a bit mask");

const wxString kPopupLink = L"javascript:popupwnd(";
const wxString kLightboxLink = L"javascript:displaylightbox(";

}  // namespace

CPageUsage GatherPageUsage(const CLoomPage& page) {
  CPageUsage usage;
  usage.theme = page.m_useTheme;
  for (const CEventEx& event : page.m_events)
    if (event.m_action >= 0 && event.m_action < 64) usage.actions |= uint64_t(1) << event.m_action;
  const auto& eventNames = PageEventNames();
  // Asks the question unless the answer is already yes.
  auto ask = [](bool& answer, auto question) { answer = answer || question(); };
  for (size_t i = 0; i < page.GetObjectCount(); ++i) {
    const CLoomObject& o = *page.GetObject(i);
    for (size_t n = 0; n < eventNames.size(); ++n)
      if (!usage.events[n] && o.UsesEvent(eventNames[n])) usage.events.set(n);
    for (int kind : kPageActions)
      if (!usage.UsesAction(kind) && o.UsesAction(kind)) usage.actions |= uint64_t(1) << kind;
    ask(usage.popupLinks, [&] { return o.HasLinkContaining(kPopupLink); });
    ask(usage.lightboxLinks, [&] { return o.HasLinkContaining(kLightboxLink); });
    ask(usage.specialItems, [&] { return o.HasSpecialItems(); });
    ask(usage.pointerTracking, [&] { return o.UsesPointerEffect(0); });
    ask(usage.tilt, [&] { return o.UsesPointerEffect(1); });
    ask(usage.iconFonts, [&] { return o.UsesIconFont(); });
    ask(usage.jqueryUiTheme, [&] {
      const auto* info = GeneratorInfoOf(o);
      return info && info->UsesJQueryUiTheme();
    });
    ask(usage.theme, [&] { return o.UsesTheme(); });
    ask(usage.adaptiveLayout, [&] {
      const CObjectKind& kind = KindOf(o);
      return kind.Is(KindRole::LayoutGrid) || kind.Is(KindRole::FlexBoxContainer) ||
             kind.Is(KindRole::FlexGrid);
    });
  }
  return usage;
}


void TakeUsageFlags(const CPageUsage& usage, const CLoomPage& page, CHtmlGenerator& g, bool keep) {
  auto take = [keep](bool& flag, bool used) { flag = (keep && flag) || used; };
  take(g.m_usesPopupWindows, usage.popupLinks);
  take(g.m_usesLightboxLinks, usage.lightboxLinks);
  take(g.m_usesScrollReveal, usage.Uses(kUsesScrollReveal));
  take(g.m_shopEcwid, usage.Uses(kUsesEcwid));
  take(g.m_shopGumroad, usage.Uses(kUsesGumroad));
  take(g.m_shopPaddle, usage.Uses(kUsesPaddle));
  take(g.m_shopSnipcart, usage.Uses(kUsesSnipcart));
  take(g.m_shopStripe, usage.Uses(kUsesStripe));
  take(g.m_shopVibracart, usage.Uses(kUsesVibracart));
  // The mini cart is asked about only where the cart is used.
  if (g.m_shopVibracart && !(keep && g.m_shopVibracartMini)) {
    bool mini = false;
    for (size_t i = 0; i < page.GetObjectCount() && !mini; ++i)
      mini = page.GetObject(i)->UsesEvent(L"ecommerce-vibracartpro-mini");
    g.m_shopVibracartMini = mini;
  }
  take(g.m_shopWebmoney, usage.Uses(kUsesWebmoney));
  take(g.m_shopPaypal, usage.Uses(kUsesPaypal));
  take(g.m_shopPaypalSdk, usage.Uses(kUsesPaypalSdk));
  take(g.m_cardShipping, usage.specialItems);
  take(g.m_usesVideoBackground, usage.Uses(kUsesVideoBackground));
  take(g.m_usesMouseTrack, usage.pointerTracking);
  take(g.m_uses3dTilt, usage.tilt);

  take(g.m_actShowHide, usage.UsesAction(kEventShow) || usage.UsesAction(kEventHide) ||
                            usage.UsesAction(kEventCss3AnimationResume) ||
                            usage.UsesAction(kEventCss3AnimationPause) || usage.UsesAction(kEventAnimateCss3));
  take(g.m_actMove, usage.UsesAction(kEventMove));
  take(g.m_actSetImage, usage.UsesAction(kEventSetImage));
  take(g.m_actMediaPlay, usage.UsesAction(kEventMediaPlay));
  take(g.m_actMediaPause, usage.UsesAction(kEventMediaPause));
  take(g.m_actMediaStop, usage.UsesAction(kEventMediaStop));
  take(g.m_actSetClass, usage.UsesAction(kEventSetClass));
  take(g.m_actEffect, usage.UsesAction(kEventShowEffect) || usage.UsesAction(kEventHideEffect));
  take(g.m_actAnimate, usage.UsesAction(kEventAnimateJs));
  take(g.m_actRotate, usage.UsesAction(kEventRotate));
  take(g.m_actToggle, usage.UsesAction(kEventToggle));
  take(g.m_actToggleClass, usage.UsesAction(kEventToggleClass));
  take(g.m_actToggleDarkScheme, usage.UsesAction(kEventToggleDarkScheme));
}
