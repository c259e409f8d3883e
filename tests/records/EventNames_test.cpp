// The event names offered per owner kind and page document type.

#include "records/EventNames.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using Names = std::vector<std::string>;

Names Offered(int kind, int docType) {
  wxArrayString list = GetBaseEventNames();
  AddEventNames(list, kind, docType);
  Names out;
  for (const wxString& s : list) out.push_back(s.utf8_string());
  return out;
}

Names Cat(std::initializer_list<Names> parts) {
  Names out;
  for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Names kBase = {"onclick",      "ondblclick",  "onkeydown",  "onkeypress",  "onkeyup",   "onmouseenter",
                     "onmouseleave", "onmouseover", "onmouseout", "onmousedown", "onmouseup", "onmousemove"};
const Names kHtml5 = {"ondrag",          "ondragend",        "ondragenter",    "ondragleave",
                      "ondragover",      "ondragstart",      "ondrop",         "onwheel",
                      "onscroll",        "ontouchcancel",    "ontouchend",     "ontouchmove",
                      "ontouchstart",    "onanimationstart", "onanimationend", "onanimationiteration",
                      "ontransitionend", "ondocumentready"};
const Names kScroll = {"onscrollhide", "onscrollreveal", "onscrollrevealpartial"};
const Names kInput = {"oncontextmenu", "oninput", "oninvalid"};

int Count(const Names& names, const std::string& name) {
  int n = 0;
  for (const std::string& s : names) n += s == name;
  return n;
}

TEST(EventNames, BaseNames) { EXPECT_EQ(Offered(-1, 0).size(), 12u + 3u + 2u); }

TEST(EventNames, AppendKinds) {
  const Names focus4 = {"onblur", "onfocus", "onfocusin", "onfocusout"};
  const Names blurFocus = {"onblur", "onfocus"};
  const Names select = {"onselect", "onfocus", "onfocusin", "onfocusout", "onblur", "onchange"};
  const Names check = {"onfocus", "onfocusin", "onfocusout", "onblur", "onchange"};
  const struct {
    int kind;
    Names plain;  // the kind's own names on a page of another type
    Names html5;  // on an HTML5 page
  } cases[] = {
      {16002, focus4, focus4},
      {16010, focus4, focus4},
      {16005, select, Cat({select, kInput})},
      {16009, select, Cat({select, kInput})},
      {16007, check, Cat({check, kInput})},
      {16008, check, Cat({check, kInput})},
      {16011, {"onsubmit", "onreset"}, {"onsubmit", "onreset", "oncontextmenu", "onchange", "oninput"}},
      {16003, blurFocus, blurFocus},
      {16001, blurFocus, blurFocus},
      {16083, blurFocus, blurFocus},
      {15999, blurFocus, blurFocus},  // outside the tool range: an extension object
      {16173, blurFocus, blurFocus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Offered(c.kind, 1), Cat({kBase, kScroll, c.plain}));
    EXPECT_EQ(Offered(c.kind, 3), Cat({kBase, kHtml5, kScroll, c.html5}));
  }
}

TEST(EventNames, CardItemAndToastGetNoScrollNames) {
  EXPECT_EQ(Offered(16028, 0), Cat({kBase, {"onblur", "onfocus"}}));
  EXPECT_EQ(Offered(16028, 3), Cat({kBase, kHtml5, {"onblur", "onfocus"}}));
  EXPECT_EQ(Offered(16136, 2), Cat({kBase, {"hide", "hidden", "show", "shown"}}));
  EXPECT_EQ(Offered(16136, 3), Cat({kBase, kHtml5, {"hide", "hidden", "show", "shown"}}));
}

TEST(EventNames, Page) {
  EXPECT_EQ(Offered(16000, 1), Cat({kBase, kScroll, {"onload", "onscroll", "onunload", "ondocumentready"}}));
  const Names html5 = Offered(16000, 3);
  EXPECT_EQ(Count(html5, "onscroll"), 1);
  EXPECT_EQ(Count(html5, "ondocumentready"), 1);
  EXPECT_EQ(html5,
            Cat({kBase,
                 kHtml5,
                 kScroll,
                 {"onload", "onunload", "onafterprint", "onbeforeprint", "onbeforeonload", "onblur",
                  "onerror", "onfocus", "onhaschange", "onmessage", "onoffline", "ononline", "onpagehide",
                  "onpageshow", "onpopstate", "onredo", "onresize", "onstorage", "onundo"}}));
}

TEST(EventNames, ReplaceKindsIgnoreTheDocumentType) {
  const struct {
    int kind;
    Names names;
  } cases[] = {
      {16015,
       {"cuechange", "ended", "error", "loaded", "pause", "play", "progress", "seeked", "texttrackchange",
        "timeupdate", "volumechange"}},
      {16019,
       {"onabort",   "oncanplay",    "oncanplaythrough", "ondurationchange",   "onemptied", "onended",
        "onerror",   "onloadeddata", "onloadedmetadata", "onloadstart",        "onpause",   "onplay",
        "onplaying", "onprogress",   "onratechange",     "onreadystatechange", "onseeked",  "onseeking",
        "onstalled", "onsuspend",    "ontimeupdate",     "onvolumechange",     "onwaiting"}},
      {16023, kScroll},
      {16064, {"callback"}},
      {16072,
       {"onbuffering", "onerror", "onended", "onpaused", "onplaying", "onready", "onunstarted",
        "onvideocued"}},
      {16077, {"onclick"}},
      {16108, {"ontimer"}},
      {16154,
       {"complete", "error", "frame", "freeze", "load", "loop", "play", "pause", "ready", "stop", "onclick",
        "onmouseenter", "onmouseleave"}},
      {16169,
       {"onLoad", "onLoadError", "onPlay", "onPause", "onStop", "onLoop", "onStateChange", "onAdvance",
        "RiveEvent"}},
      {16172,
       {"onFixed", "onUnfixed", "onOffScreen", "onOnScreen", "onBottomPassed", "onBottomPassedReverse",
        "onBottomVisible", "onBottomVisibleReverse", "onPassing", "onPassingReverse", "onTopPassed",
        "onTopPassedReverse", "onTopVisible", "onTopVisibleReverse"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int type : {0, 1, 3}) EXPECT_EQ(Offered(c.kind, type), c.names);
  }
}

TEST(EventNames, SlideNames) {
  const Names slides = Offered(16031, 3);
  ASSERT_EQ(slides.size(), 25u);
  EXPECT_EQ(slides.front(), "activate [01]");
  EXPECT_EQ(slides[8], "activate [09]");
  EXPECT_EQ(slides.back(), "activate [25]");

  const Names carousel = Offered(16084, 1);
  ASSERT_EQ(carousel.size(), 75u);
  EXPECT_EQ(Names(carousel.begin(), carousel.begin() + 4),
            (Names{"activate [01]", "beforeActivate [01]", "deactivate [01]", "activate [02]"}));
  EXPECT_EQ(carousel.back(), "deactivate [25]");
}

}  // namespace
