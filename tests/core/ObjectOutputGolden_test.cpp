// The text every page object writes (layout CSS, margin, border, transition,
// animation and style attributes, event attributes, listener and viewport
// scripts) for a page of varied objects, compared byte for byte with a stored
// copy (tests/data/core/output/object_output.txt). With LOOM_UPDATE_GOLDEN (as
// for every stored expected text) or LOOM_WRITE_GOLDEN set in the environment
// the test writes the copy instead.

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kObjects = 48;

const char* const kEventNames[] = {"onclick",    "onmouseenter", "onmouseleave",
                                   "ondblclick", "onchange",     "onkeyup"};
const char* const kProperties[] = {
    "opacity", "width", "background-color", "transform", "transform-3d", "left", "color", "all"};
const char* const kValues[] = {
    "0.5", "120", "#FF8000", "15,1.2,0.8,5,0,10,20", "10,20,30,1.0,1.5,1.0,5,6,7,800", "12", "red", ""};

void FillPage(CLoomPage* page) {
  page->m_width = 970;
  for (int i = 0; i < kObjects; ++i) {
    auto o = std::make_unique<CLoomObject>(wxRect(10 * (i % 8), 30 * (i / 8), 120, 40));
    o->SetId(i + 1);
    o->SetName(wxString::Format("Object%d", i + 1));
    o->m_borderStyle = i % 9;
    o->m_borderWidth = i % 4;
    o->m_borderRadius = i % 5;
    o->m_style.margin = {i % 7, i % 2, i % 3, 4};
    o->m_style.borderColour[0] = wxColour((i * 37) % 256, (i * 11) % 256, (i * 5) % 256);
    CBreakPointEasy& easy = o->m_breakpointEasy;
    easy.breakpoint = i % 6 == 5 ? "" : "1200";
    easy.visibility = i % 4;
    easy.fontSize = i % 3 == 0 ? 14 : -1;
    easy.alignment = i % 5;
    easy.columns = i % 4;
    if (i % 2 == 0) easy.margins = wxString::Format("%d|%d|%d|%d", i % 5, 2, i % 3, 1);
    if (i % 3 == 1) easy.paddings = "4|3|2|1";
    o->m_mouseTrackSpeed = i % 7 == 0 ? 3 : 0;
    o->m_tiltAngle = i % 9 == 0 ? -(i % 20) : 0;
    // Every action, aimed at another object of the page by name.
    for (int e = 0; e < 2; ++e) {
      CEventEx event;
      event.m_event = kEventNames[(i + e) % 6];
      event.m_action = (i * 2 + e) % kEventActionCount;
      event.m_target = wxString::Format("Object%d", (i + 7 * (e + 1)) % kObjects + 1);
      event.m_value = "images/photo.jpg";
      event.m_code = "doIt();";
      event.m_x = 10 + i;
      event.m_y = i % kEventProviderCount;
      event.m_effect = i % kEventEffectCount;
      event.m_easing = i % kEventEasingCount;
      event.m_duration = 100 * (i % 4);
      event.m_left = "5";
      event.m_top = "6";
      event.m_angle = "45";
      o->m_events.push_back(event);
    }
    for (int t = 0; t < 2; ++t) {
      CTransition transition;
      const int k = (i + 3 * t) % 8;
      transition.m_property = kProperties[k];
      transition.m_value = kValues[k];
      transition.m_duration = 100 + 50 * t;
      transition.m_delay = i % 3 == 0 ? 0 : 20 * t;
      transition.m_timing = (i + t) % 5;
      transition.m_trigger = (i + t) % 10;
      o->m_transitions.push_back(transition);
    }
    if (i % 5 == 0) {
      CAnimation a;
      a.m_name = "fadeIn";
      o->m_animations.push_back(a);
    }
    page->AddObject(std::move(o));
  }
}

std::string AllOutput(CLoomPage& page) {
  CLoomPage::NameIndexScope names(&page);
  wxString out;
  for (size_t i = 0; i < page.GetObjectCount(); ++i) {
    CLoomObject* o = page.GetObject(i);
    out += "== " + o->GetName() + "\n";
    out += o->GetLayoutCSS();
    out += o->GetMarginCss();
    out += o->GetBorderCss();
    out += o->GetTransitionRules(true);
    out += o->GetTransitionRules(false);
    out += o->GetAnimationCss();
    out += o->GetStyleAttributes();
    out += "\n";
    out += o->GetEventAttributes();
    out += "\n";
    out += o->GetListenerScript();
    out += o->GetViewportScript();
  }
  const wxScopedCharBuffer utf8 = out.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first differing line with three lines of context, in unified form.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = Lines(expected), b = Lines(actual);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t from = i > 3 ? i - 3 : 0;
  std::ostringstream diff;
  diff << "@@ line " << i + 1 << " @@\n";
  for (size_t k = from; k < i; ++k) diff << " " << a[k] << "\n";
  for (size_t k = i; k < a.size() && k < i + 4; ++k) diff << "-" << a[k] << "\n";
  for (size_t k = i; k < b.size() && k < i + 4; ++k) diff << "+" << b[k] << "\n";
  return diff.str();
}

TEST(ObjectOutputGolden, VariedPageWritesTheStoredText) {
  CLoomDoc doc;
  CLoomPageItem* item = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 1));
  FillPage(item->GetPage());
  const std::string actual = AllOutput(*item->GetPage());
  const wxString path = wxString(LOOM_TEST_DATA_DIR) + "/core/output/object_output.txt";
  if (std::getenv("LOOM_UPDATE_GOLDEN") != nullptr || std::getenv("LOOM_WRITE_GOLDEN") != nullptr) {
    wxFFile out(path, "wb");
    ASSERT_TRUE(out.IsOpened());
    ASSERT_TRUE(out.Write(actual.data(), actual.size()) == actual.size());
    return;
  }
  wxFFile in(path, "rb");
  ASSERT_TRUE(in.IsOpened()) << path;
  std::string expected(size_t(in.Length()), '\0');
  ASSERT_EQ(in.Read(expected.data(), expected.size()), expected.size());
  EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
}

}  // namespace
