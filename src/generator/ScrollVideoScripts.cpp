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
  return object.NeedsOuterWrapper() ? "lw_" + object.GetName() : object.GetName();
}

bool PageHasScrollAnimation(const CLoomPage* page) {
  if (page == nullptr) return false;
  for (size_t i = 0; i < page->GetObjectCount(); ++i)
    if (page->GetObject(i)->HasScrollTransition()) return true;
  return false;
}

}  // namespace

void CHtmlGenerator::CollectScrollAndVideo(CPageWriteState& state, CLoomObject& object,
                                           const wxString& /*markup*/) {
  const CLoomStyle& style = object.GetStyle();
  const wxString& mode = style.backgroundSize[0];
  if (mode == "parallax") {
    wxString options;
    wxString speed;
    if (FindVariable(m_siteVariables, "$PARALLAX_SPEED$", speed)) options = "speed:" + speed;
    if (state.page != nullptr && state.page->m_disableScrollTransitionsOnSmallScreens &&
        !state.page->m_scrollDisableWidth.empty()) {
      if (!options.empty()) options += ",";
      options += "minWidth:" + state.page->m_scrollDisableWidth;
    }
    if (!options.empty()) options = "{" + options + "}";
    state.readyScript += "   $('#" + EffectId(object) + "').parallax(" + options + ");\r\n";
    state.parallax = true;
  } else if (mode == "universal-parallax") {
    state.universalParallax = true;
  }
  if (mode == "parallax" || mode == "fixed" || mode == "cover") {
    if (!state.safariSelectors.empty()) state.safariSelectors += ",";
    state.safariSelectors += "#" + EffectId(object);
  }

  if (style.backgroundMode[0] == CLoomStyle::kBackgroundVideo && !KindOf(object).Is(KindRole::Shape)) {
    const wxString& video = style.backgroundImage[0];
    if (video.Contains("youtube.") || video.Contains("youtu.be") || video.Contains("vimeo."))
      state.videoBackgroundCalls += "   ResponsiveVideo('" + object.GetName() + "-video');\r\n";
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

  const bool forceHeight = HasVariable(m_siteVariables, "$SKROLLR_FORCEHEIGHT$");
  const bool smooth = HasVariable(m_siteVariables, "$SKROLLR_SMOOTHSCROLLING$");
  const bool mobileCheck = HasVariable(m_siteVariables, "$SKROLLR_MOBILECHECK$");
  wxString text;
  text += "   function skrollrInit()\r\n";
  text += "   {\r\n";
  text += wxString("      skrollr.init({forceHeight: ") + (forceHeight ? "true" : "false") +
          (mobileCheck ? "" : ", mobileCheck: function() { return false; }") +
          ", smoothScrolling: " + (smooth ? "true" : "false") + "});\r\n";
  text += "   }\r\n";

  const CLoomPage* page = state.page;
  const bool smallScreens = page != nullptr && page->m_disableScrollTransitionsOnSmallScreens;
  const wxString width = page != nullptr ? page->m_scrollDisableWidth : wxString();
  const wxString browsers = page != nullptr ? page->m_scrollDisableBrowsers : wxString();
  const bool reducedMotion = page != nullptr && page->m_disableAnimationsReducedMotion;
  if (page == nullptr || (!reducedMotion && (!smallScreens || (width.empty() && browsers.empty())))) {
    text += "   skrollrInit();\r\n";
  } else {
    if (!browsers.empty())
      text +=
          "   var validBrowser = !(/" + browsers + "/i).test(navigator.userAgent || navigator.vendor);\r\n";
    if (reducedMotion) {
      text += "   var mediaQuery = window.matchMedia('(prefers-reduced-motion: reduce)');\r\n";
      text += "   var reducedMotion = (!mediaQuery || mediaQuery.matches);\r\n";
    }
    wxArrayString terms;
    if (smallScreens && !width.empty()) terms.Add("$(window).width() > " + width);
    if (smallScreens && !browsers.empty()) terms.Add("validBrowser");
    if (reducedMotion) terms.Add("!reducedMotion");
    wxString condition;
    for (const wxString& term : terms) condition += (condition.empty() ? "" : " && ") + term;
    text += "   if (" + condition + ")\r\n";
    text += "   {\r\n";
    text += "      skrollrInit();\r\n";
    text += "   }\r\n";
    if (smallScreens && !width.empty()) {
      text += "   $(window).on('resize', function()\r\n";
      text += "   {\r\n";
      text += "      var _skrollr = skrollr.get();\r\n";
      text += "      var windowWidth = $(window).width();\r\n";
      text += "      if (windowWidth <= " + width + " && _skrollr !== undefined)\r\n";
      text += "      {\r\n";
      text += "         _skrollr.destroy();\r\n";
      text += "      } \r\n";
      text += "      else\r\n";
      text += "      if (windowWidth > " + width + " && _skrollr === undefined" +
              (browsers.empty() ? "" : " && validBrowser") + ")\r\n";
      text += "      {\r\n";
      text += "         skrollrInit();\r\n";
      text += "      }\r\n";
      text += "   });\r\n";
    }
  }
  state.skrollrStart = text;
  state.readyScript += text;
}

namespace {

// The player states of the YouTube events, in the order of their buffers;
// the last two have no state.
struct YouTubeEventName {
  const char* name;
  const char* state;
};
constexpr YouTubeEventName kYouTubeEvents[] = {
    {"onunstarted", "-1"}, {"onended", "0"},     {"onplaying", "1"}, {"onpaused", "2"},
    {"onbuffering", "3"},  {"onvideocued", "5"}, {"onerror", ""},    {"onready", ""},
};
constexpr size_t kYouTubeEventCount = sizeof kYouTubeEvents / sizeof kYouTubeEvents[0];
constexpr size_t kOnError = 6;
constexpr size_t kOnReady = 7;

void CollectYouTubePlayer(CPageWriteState& state, CLoomObject& object, const CEventExList& events) {
  const wxString name = object.GetName();
  const wxString ident = MakeIdentifier(name);
  state.youTubePlayers += "var player" + ident + ";\r\n";

  wxString buffers[kYouTubeEventCount];
  for (const CEventEx& event : events) {
    for (size_t i = 0; i < kYouTubeEventCount; ++i) {
      if (event.m_event != kYouTubeEvents[i].name) continue;
      buffers[i] += (i == kOnError || i == kOnReady) ? "   " : "         ";
      buffers[i] += object.GetActionScript(event) + ";\r\n";
    }
  }
  wxString cases;
  for (size_t i = 0; i < kOnError; ++i) {
    if (buffers[i].empty()) continue;
    cases += wxString("      case ") + kYouTubeEvents[i].state + ":\r\n" + buffers[i] + "         break;\r\n";
  }

  if (!cases.empty())
    state.youTubeHandlers += "function onStateChange" + ident + "(event) {\r\n   switch(event.data) {\r\n" +
                             cases + "   }\r\n}\r\n";
  if (!buffers[kOnError].empty())
    state.youTubeHandlers += "function onError" + ident + "(event) {\r\n" + buffers[kOnError] + "}\r\n";
  if (!buffers[kOnReady].empty())
    state.youTubeHandlers += "function onReady" + ident + "(event) {\r\n" + buffers[kOnReady] + "}\r\n";

  wxString entries;
  if (!cases.empty()) entries += "         'onStateChange': onStateChange" + ident + ",\r\n";
  if (!buffers[kOnError].empty()) entries += "         'onError': onError" + ident + ",\r\n";
  if (!buffers[kOnReady].empty()) {
    entries += "         'onReady': onReady" + ident + "\r\n";
  } else if (entries.EndsWith(",\r\n")) {
    entries.RemoveLast(3);
    entries += "\r\n";
  }
  state.youTubeCreation += "   player" + ident + " = new YT.Player('" + name + "', {\r\n      events: {\r\n" +
                           entries + "      }\r\n   });\r\n";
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
      !FindVariable(m_siteVariables, "$SCROLLREVEAL_AUTOHIDE$", autoHide) || autoHide != "false";
  if (hides) {
    for (const CEventEx& event : events) {
      if (event.m_action != kEventAnimateCss3) continue;
      if (event.m_event != "onscrollreveal" && event.m_event != "onscrollrevealpartial") continue;
      wxString target = event.m_target == "(self)" ? object.GetName() : event.m_target;
      if (object.TargetsOuterWrapper(target)) target = "lw_" + target;
      if (target != "(None)") m_scrollRevealIds.Add(target);
    }
  }
}
