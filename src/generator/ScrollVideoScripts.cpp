#include "generator/HtmlGenerator.h"

#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "generator/PageWriterQueries.h"
#include "util/TextHelpers.h"

namespace {

// The key is present among the site variables (values are not read).
bool HasVariable(const wxArrayString& variables, const wxString& key) {
  for (const wxString& entry : variables)
    if (GetDelimitedField(entry, 0) == key) return true;
  return false;
}

// The value of the first entry with the key; false when there is none.
bool FindVariable(const wxArrayString& variables, const wxString& key, wxString& value) {
  for (const wxString& entry : variables) {
    if (GetDelimitedField(entry, 0) == key) {
      value = GetDelimitedField(entry, 1);
      return true;
    }
  }
  return false;
}

// Scripts address the object's effects on its wrapper when it has one.
wxString EffectId(const CLoomObject& object) {
  return object.NeedsOuterWrapper() ? L"lw_" + object.GetName() : object.GetName();
}

bool PageHasScrollAnimation(const CLoomPage* page) {
  if (page == nullptr) return false;
  for (size_t i = 0; i < page->GetObjectCount(); ++i)
    if (page->GetObject(i)->HasScrollTransition()) return true;
  return false;
}

}  // namespace

void CHtmlGenerator::CollectScrollAndVideo(CPageWriteState& state, CLoomObject& object) {
  const CLoomStyle& style = object.GetStyle();
  const wxString& mode = style.backgroundSize[0];
  if (mode == L"parallax") {
    wxString options;
    wxString speed;
    if (FindVariable(m_siteVariables, L"$PARALLAX_SPEED$", speed)) options = L"speed:" + speed;
    if (state.page != nullptr && state.page->m_disableScrollTransitionsOnSmallScreens &&
        !state.page->m_scrollDisableWidth.empty()) {
      if (!options.empty()) options += L",";
      options += L"minWidth:" + state.page->m_scrollDisableWidth;
    }
    if (!options.empty()) options = L"{" + options + L"}";
    state.readyScript += L"   $('#" + EffectId(object) + L"').parallax(" + options + L");\r\n";
    state.parallax = true;
  } else if (mode == L"universal-parallax") {
    state.universalParallax = true;
  }
  if (mode == L"parallax" || mode == L"fixed" || mode == L"cover") {
    if (!state.safariSelectors.empty()) state.safariSelectors += L",";
    state.safariSelectors += L"#" + EffectId(object);
  }

  if (style.backgroundMode[0] == CLoomStyle::kBackgroundVideo && !KindOf(object).Is(KindRole::Shape)) {
    const wxString& video = style.backgroundImage[0];
    if (video.Contains(L"youtube.") || video.Contains(L"youtu.be") || video.Contains(L"vimeo."))
      state.videoBackgroundCalls += L"   ResponsiveVideo('" + object.GetName() + L"-video');\r\n";
  }
}

void CHtmlGenerator::CollectSkrollr(CPageWriteState& state, CLoomObject& object) {
  if (!state.skrollrStart.empty()) return;
  bool animated = object.HasScrollTransition();
  if (!animated && KindOf(object).Is(KindRole::EmbeddedPage)) {
    const CLoomObject::ContainerRelations* relations = CLoomObject::RelationsOf(&object);
    animated = relations != nullptr && PageHasScrollAnimation(relations->GetShownPage());
  }
  if (!animated) return;

  const bool forceHeight = HasVariable(m_siteVariables, L"$SKROLLR_FORCEHEIGHT$");
  const bool smooth = HasVariable(m_siteVariables, L"$SKROLLR_SMOOTHSCROLLING$");
  const bool mobileCheck = HasVariable(m_siteVariables, L"$SKROLLR_MOBILECHECK$");
  wxString text;
  text += L"   function skrollrInit()\r\n";
  text += L"   {\r\n";
  text += wxString(L"      skrollr.init({forceHeight: ") + (forceHeight ? L"true" : L"false") +
          (mobileCheck ? L"" : L", mobileCheck: function() { return false; }") +
          L", smoothScrolling: " + (smooth ? L"true" : L"false") + L"});\r\n";
  text += L"   }\r\n";

  const CLoomPage* page = state.page;
  const bool smallScreens = page != nullptr && page->m_disableScrollTransitionsOnSmallScreens;
  const wxString width = page != nullptr ? page->m_scrollDisableWidth : wxString();
  const wxString browsers = page != nullptr ? page->m_scrollDisableBrowsers : wxString();
  const bool reducedMotion = page != nullptr && page->m_disableAnimationsReducedMotion;
  if (page == nullptr || (!reducedMotion && (!smallScreens || (width.empty() && browsers.empty())))) {
    text += L"   skrollrInit();\r\n";
  } else {
    if (!browsers.empty())
      text +=
          L"   var validBrowser = !(/" + browsers + L"/i).test(navigator.userAgent || navigator.vendor);\r\n";
    if (reducedMotion) {
      text += L"   var mediaQuery = window.matchMedia('(prefers-reduced-motion: reduce)');\r\n";
      text += L"   var reducedMotion = (!mediaQuery || mediaQuery.matches);\r\n";
    }
    wxArrayString terms;
    if (smallScreens && !width.empty()) terms.Add(L"$(window).width() > " + width);
    if (smallScreens && !browsers.empty()) terms.Add(L"validBrowser");
    if (reducedMotion) terms.Add(L"!reducedMotion");
    wxString condition;
    for (const wxString& term : terms) condition += (condition.empty() ? L"" : L" && ") + term;
    text += L"   if (" + condition + L")\r\n";
    text += L"   {\r\n";
    text += L"      skrollrInit();\r\n";
    text += L"   }\r\n";
    if (smallScreens && !width.empty()) {
      text += L"   $(window).on('resize', function()\r\n";
      text += L"   {\r\n";
      text += L"      var _skrollr = skrollr.get();\r\n";
      text += L"      var windowWidth = $(window).width();\r\n";
      text += L"      if (windowWidth <= " + width + L" && _skrollr !== undefined)\r\n";
      text += L"      {\r\n";
      text += L"         _skrollr.destroy();\r\n";
      text += L"      } \r\n";
      text += L"      else\r\n";
      text += L"      if (windowWidth > " + width + L" && _skrollr === undefined" +
              (browsers.empty() ? L"" : L" && validBrowser") + L")\r\n";
      text += L"      {\r\n";
      text += L"         skrollrInit();\r\n";
      text += L"      }\r\n";
      text += L"   });\r\n";
    }
  }
  state.skrollrStart = text;
  state.readyScript += text;
}

namespace {

// The player states of the YouTube events, in the order of their buffers;
// the last two have no state.
struct YouTubeEventName {
  const wchar_t* name;
  const wchar_t* state;
};
constexpr YouTubeEventName kYouTubeEvents[] = {
    {L"onunstarted", L"-1"}, {L"onended", L"0"},     {L"onplaying", L"1"}, {L"onpaused", L"2"},
    {L"onbuffering", L"3"},  {L"onvideocued", L"5"}, {L"onerror", L""},    {L"onready", L""},
};
constexpr size_t kYouTubeEventCount = sizeof kYouTubeEvents / sizeof kYouTubeEvents[0];
constexpr size_t kOnError = 6;
constexpr size_t kOnReady = 7;

void CollectYouTubePlayer(CPageWriteState& state, CLoomObject& object, const CEventExList& events) {
  const wxString name = object.GetName();
  const wxString ident = MakeIdentifier(name);
  state.youTubePlayers += L"var player" + ident + L";\r\n";

  wxString buffers[kYouTubeEventCount];
  for (const CEventEx& event : events) {
    for (size_t i = 0; i < kYouTubeEventCount; ++i) {
      if (event.m_event != kYouTubeEvents[i].name) continue;
      buffers[i] += (i == kOnError || i == kOnReady) ? L"   " : L"         ";
      buffers[i] += object.GetActionScript(event) + L";\r\n";
    }
  }
  wxString cases;
  for (size_t i = 0; i < kOnError; ++i) {
    if (buffers[i].empty()) continue;
    cases += wxString(L"      case ") + kYouTubeEvents[i].state + L":\r\n" + buffers[i] + L"         break;\r\n";
  }

  if (!cases.empty())
    state.youTubeHandlers += L"function onStateChange" + ident + L"(event) {\r\n   switch(event.data) {\r\n" +
                             cases + L"   }\r\n}\r\n";
  if (!buffers[kOnError].empty())
    state.youTubeHandlers += L"function onError" + ident + L"(event) {\r\n" + buffers[kOnError] + L"}\r\n";
  if (!buffers[kOnReady].empty())
    state.youTubeHandlers += L"function onReady" + ident + L"(event) {\r\n" + buffers[kOnReady] + L"}\r\n";

  wxString entries;
  if (!cases.empty()) entries += L"         'onStateChange': onStateChange" + ident + L",\r\n";
  if (!buffers[kOnError].empty()) entries += L"         'onError': onError" + ident + L",\r\n";
  if (!buffers[kOnReady].empty()) {
    entries += L"         'onReady': onReady" + ident + L"\r\n";
  } else if (entries.EndsWith(L",\r\n")) {
    entries.RemoveLast(3);
    entries += L"\r\n";
  }
  state.youTubeCreation += L"   player" + ident + L" = new YT.Player('" + name + L"', {\r\n      events: {\r\n" +
                           entries + L"      }\r\n   });\r\n";
}

}  // namespace

void CHtmlGenerator::CollectYouTubeAndReveal(CPageWriteState& state, CLoomObject& object) {
  CEventExList events;
  object.GetEvents(events);
  if (KindOf(object).Is(KindRole::YouTube) &&
      (!events.empty() || PageWriterQueriesOf(object).IsJsApiEnabled()))
    CollectYouTubePlayer(state, object, events);

  // Scroll-reveal ids: elements hidden until an "Animate (CSS3)" event on
  // scrolling shows them, unless the site switches the hiding off.
  wxString autoHide;
  const bool hides =
      !FindVariable(m_siteVariables, L"$SCROLLREVEAL_AUTOHIDE$", autoHide) || autoHide != L"false";
  if (hides) {
    for (const CEventEx& event : events) {
      if (event.m_action != kEventAnimateCss3) continue;
      if (event.m_event != L"onscrollreveal" && event.m_event != L"onscrollrevealpartial") continue;
      wxString target = event.m_target == L"(self)" ? object.GetName() : event.m_target;
      if (object.TargetsOuterWrapper(target)) target = L"lw_" + target;
      if (target != L"(None)") m_scrollRevealIds.Add(target);
    }
  }
}
