// Inline event-handler attributes and e-commerce data attributes, checked as
// text and, in headless Chromium, by clicking elements that carry them.

#include "core/ObjectKind.h"
#include "support/BrowserHarness.h"
#include "core/browser/EventTestKinds.h"
#include "support/TestHelpers.h"
#include "util/Escaping.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LOOM_EVENT_TEST_KINDS();

using eventtest::MakeEvent;
using eventtest::Site;
using Rel = CLoomObject::ContainerRelations;
using Set = CLoomObject::EventTargetSettings;


const char* const kPizza = "12\" pizza & 'co' <b>";
const char* const kPizzaHtml = "12&quot; pizza &amp; 'co' &lt;b&gt;";

// A site at https://shop.example.com with a page "sub/prod.html" (id 12345).
struct ShopSite : Site {
  ShopSite() {
    doc.m_siteAddress = "https://shop.example.com";
    doc.m_ecommerceAccounts = "x|vendor42|pay@example.com";
    auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "sub", 0);
    folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "prod", 12345));
    doc.AddItem(std::move(folder));
    Add<CEventTestKind>("Box");
  }
};

// The 17 shop fields joined by "|".
wxString ShopCode(const wxString& productId, const wxString& success = "smartlink://page12345",
                  const wxString& shipping = "") {
  const wxString fields[17] = {productId,
                               "2",
                               success,
                               "smartlink://page99999",
                               "SAVE",
                               "9.99",
                               "Tasty",
                               "/pics/pizza.jpg",
                               wxString::FromUTF8(kPizza),
                               "1",
                               "EUR",
                               "1",
                               shipping,
                               "",
                               "",
                               "0",
                               ""};
  wxString code;
  for (int i = 0; i < 17; ++i) code += (i ? "|" : "") + fields[i];
  return code;
}

CEventEx Shop(int platform, const wxString& code, const wxString& trigger = "onclick") {
  CEventEx event = MakeEvent(trigger, kEventEcommerce, "");
  event.m_y = platform;
  event.m_code = code;
  return event;
}

class EventAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override { CLoomObject::ResetPublishedNames(); }
  wxString Attributes(std::initializer_list<CEventEx> events) {
    site.owner->m_events.assign(events);
    return site.owner->GetEventAttributes();
  }
  ShopSite site;
};

}  // namespace

TEST_F(EventAttributesTest, NoApplicableEventsGiveNothing) {
  EXPECT_EQ(Attributes({}), "");
  EXPECT_EQ(Attributes({MakeEvent("onscrollreveal", kEventShow, "Box"),
                        MakeEvent("ontouchstart", kEventShow, "Box"), Shop(0, "P-1", "onscrollhide")}),
            "");
}

TEST_F(EventAttributesTest, StatementsJoinPerEventInTheFixedOrder) {
  CEventEx code = MakeEvent("onclick", kEventJavascript, "");
  code.m_code = "doIt();";
  EXPECT_EQ(Attributes({MakeEvent("onclick", kEventShow, "Box"), code}),
            "onclick=\"ShowObject('Box', 1);doIt();return false;\"");
  // Order by name, names without regard to case; only clicks are cancelled.
  EXPECT_EQ(
      Attributes({MakeEvent("onmouseover", kEventHide, "Box"), MakeEvent("OnClick", kEventShow, "Box"),
                  MakeEvent("onchange", kEventShow, "Box"), MakeEvent("onsubmit", kEventHide, "Box"),
                  MakeEvent("ondblclick", kEventHide, "Box")}),
      "onclick=\"ShowObject('Box', 1);return false;\" ondblclick=\"ShowObject('Box', 0);return false;\" "
      "onmouseover=\"ShowObject('Box', 0);\" onsubmit=\"ShowObject('Box', 0);\" "
      "onchange=\"ShowObject('Box', 1);\"");
  // An empty statement still writes the attribute.
  EXPECT_EQ(Attributes({MakeEvent("onclick", kEventSlideShowNext, "Box")}), "onclick=\";return false;\"");
}

TEST_F(EventAttributesTest, AttributeValuesAreEscaped) {
  CEventEx code = MakeEvent("onclick", kEventJavascript, "");
  code.m_code = "alert(\"hi & bye\")";
  EXPECT_EQ(Attributes({code}), "onclick=\"alert(&quot;hi &amp; bye&quot;);return false;\"");
  EXPECT_EQ(Attributes({MakeEvent("onkeyup", kEventShow, "a\"'&<b")}),
            "onkeyup=\"ShowObject('a\\x22\\'\\x26\\x3Cb', 1);\"");
}

TEST_F(EventAttributesTest, CheckBoxesAndRadioButtonsKeepTheirClick) {
  for (int kind : {0, 1, 2}) {
    auto& button = site.Add<CTestButtonKind>(wxString::Format("Button%d", kind));
    button.Set(Set::kButtonKind, kind);
    button.m_events.push_back(MakeEvent("onclick", kEventShow, "Box"));
    EXPECT_EQ(button.GetEventAttributes(), kind == 2 ? "onclick=\"ShowObject('Box', 1);return false;\""
                                                     : "onclick=\"ShowObject('Box', 1);\"");
  }
  auto& flip = site.Add<CTestFlipSwitchKind>("Flip");
  flip.m_events.push_back(MakeEvent("onclick", kEventShow, "Box"));
  EXPECT_EQ(flip.GetEventAttributes(), "onclick=\"ShowObject('Box', 1);\"");
}

TEST_F(EventAttributesTest, EcommerceAttributesOfEveryPlatform) {
  const wxString success = "https://shop.example.com/sub/prod.html";
  const wxString cancel = "https://shop.example.com/";
  const wxString name = kPizzaHtml;
  struct Case {
    int platform;
    wxString code;
    wxString expected;
  };
  const std::vector<Case> cases = {
      {0, ShopCode("P-1"), "data-ecommerce-platform=\"ecwid\" data-ecwid-product-id=\"P-1\""},
      {0, ShopCode(""), "data-ecommerce-platform=\"ecwid-cart\""},
      {1, ShopCode("P-1"),
       "data-ecommerce-platform=\"gumroad\" data-gumroad-single-product=\"true\" data-href=\"P-1\""},
      {2, ShopCode("P-1"),
       "data-ecommerce-platform=\"paddle\" data-theme=\"none\" data-product=\"P-1\" "
       "data-allow-quantity=\"false\" "
       "data-quantity=\"2\" data-coupon=\"SAVE\" data-success=\"" +
           success + "\""},
      {3, ShopCode("P-1"),
       "data-ecommerce-platform=\"paypal\" data-business=\"pay@example.com\" data-item-name=\"" + name +
           "\" data-item-number=\"P-1\" data-amount=\"9.99\" data-currency-code=\"EUR\" data-success-url=\"" +
           success + "\" data-cancel-url=\"" + cancel + "\" data-cmd=\"_xclick\" data-no_shipping=\"0\""},
      {3, ShopCode("P-1", "smartlink://page12345", "4.50"),
       "data-ecommerce-platform=\"paypal\" data-business=\"pay@example.com\" data-item-name=\"" + name +
           "\" data-item-number=\"P-1\" data-amount=\"9.99\" data-currency-code=\"EUR\" data-success-url=\"" +
           success + "\" data-cancel-url=\"" + cancel +
           "\" data-cmd=\"_xclick\" data-shipping=\"4.50\" data-no_shipping=\"0\""},
      {4, ShopCode("P-1"),
       "data-ecommerce-platform=\"snipcart\" class=\"snipcart-add-item\" data-item-id=\"P-1\" "
       "data-item-name=\"" +
           name +
           "\" data-item-price=\"9.99\" data-item-url=\"https://shop.example.com/index.html\" "
           "data-item-description=\"Tasty\" data-item-image=\"images/pizza.jpg\""},
      {4, ShopCode(""), "data-ecommerce-platform=\"snipcart\" class=\"snipcart-checkout\""},
      {5, ShopCode("P-1"),
       "data-ecommerce-platform=\"stripe\" data-stripe-payment-mode=\"payment\" data-stripe-theme=\"none\" "
       "data-stripe-price-id=\"P-1\" data-stripe-quantity=\"2\" data-stripe-success-url=\"" +
           success + "\" data-stripe-cancel-url=\"" + cancel + "\""},
      {6, ShopCode("P-1"),
       "data-ecommerce-platform=\"vibracartpro\" data-product-id=\"P-1\" data-currency=\"EUR\""},
      {7, ShopCode("P-1"),
       "data-ecommerce-platform=\"webmoney\" data-payee-purse=\"P-1\" data-payment-desc=\"" + name +
           "\" data-payment-amount=\"9.99\" data-success-url=\"" + success + "\" data-fail-url=\"" + cancel +
           "\""},
      {8, ShopCode("P-1"), ""},
      {-1, ShopCode("P-1"), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Attributes({Shop(c.platform, c.code)}), c.expected) << "platform " << c.platform;
  }
  // Stripe subscriptions; a site address that ends in "/" keeps one.
  site.doc.m_siteAddress = "https://shop.example.com/";
  CEventEx stripe = Shop(5, ShopCode("P-1", "https://pay.example.net/ok?a=1&b=2"));
  stripe.m_x = 1;
  EXPECT_EQ(Attributes({stripe}),
            "data-ecommerce-platform=\"stripe\" data-stripe-payment-mode=\"subscription\" "
            "data-stripe-theme=\"none\" data-stripe-price-id=\"P-1\" data-stripe-quantity=\"2\" "
            "data-stripe-success-url=\"https://pay.example.net/ok?a=1&amp;b=2\" "
            "data-stripe-cancel-url=\"https://shop.example.com/\"");
}

TEST_F(EventAttributesTest, EcommerceAttributesTakeTheirPlaceAmongTheHandlers) {
  EXPECT_EQ(Attributes({MakeEvent("onclick", kEventShow, "Box"), Shop(0, ""), Shop(6, "V1", "onmouseover"),
                        MakeEvent("onmouseover", kEventHide, "Box")}),
            "data-ecommerce-platform=\"ecwid-cart\" onclick=\"ShowObject('Box', 1);return false;\" "
            "data-ecommerce-platform=\"vibracartpro\" data-product-id=\"V1\" data-currency=\"\" "
            "onmouseover=\"ShowObject('Box', 0);\"");
  // The event list and the document are unchanged.
  EXPECT_EQ(site.owner->m_events.size(), 4u);
  EXPECT_EQ(site.doc.m_siteAddress, "https://shop.example.com");
}

TEST_F(EventAttributesTest, SnipcartItemAddressWithoutAPage) {
  CEventTestKind loose;
  loose.SetDocument(&site.doc);
  loose.m_events.push_back(Shop(4, ShopCode("P-1")));
  EXPECT_TRUE(loose.GetEventAttributes().Contains("data-item-url=\"https://shop.example.com/\""));
}

TEST_F(EventAttributesTest, UsesEcommercePlatform) {
  const char* const names[] = {"ecommerce-ewcid",        "ecommerce-gumroad",  "ecommerce-paddle",
                               "ecommerce-paypal",       "ecommerce-snipcart", "ecommerce-stripe",
                               "ecommerce-vibracartpro", "ecommerce-webmoney"};
  for (int platform = 0; platform < 8; ++platform) {
    const CEventExList events = {MakeEvent("onclick", kEventShow, "Box"), Shop(platform, "", "onanything")};
    for (int asked = 0; asked < 8; ++asked) {
      EXPECT_EQ(CLoomObject::UsesEcommercePlatform(names[asked], events), asked == platform);
    }
    EXPECT_FALSE(CLoomObject::UsesEcommercePlatform("ecommerce-ecwid", events));
    EXPECT_FALSE(CLoomObject::UsesEcommercePlatform("ECOMMERCE-PADDLE", events));
  }
  CEventEx notShop = MakeEvent("onclick", kEventShow, "Box");
  notShop.m_y = 0;
  EXPECT_FALSE(CLoomObject::UsesEcommercePlatform("ecommerce-ewcid", {notShop}));
}

// ---- In the browser -------------------------------------------------------------

TEST_F(EventAttributesTest, ElementsRunTheirActionsInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  const wxString hostile = wxString::FromUTF8("Q\"'&<>\\ z é");
  auto element = [](const wxString& tag, const wxString& extra, CLoomObject& o) {
    const wxString attributes = o.GetEventAttributes();
    return "<" + tag + " id=\"" + HtmlEscape(o.GetName()) + "\" " + extra + (attributes.empty() ? "" : " ") +
           attributes + ">" + (tag == "input" ? "" : "x</" + tag + ">") + "\n";
  };

  // 1: a push element with one event of most kinds, names and values hostile.
  auto& b1 = site.Add<CEventTestKind>("b1");
  site.Add<CTestDialogKind>(hostile + "modal").Relation(Rel::kModal, 1);
  auto add = [&](CLoomObject& o, CEventEx e) { o.m_events.push_back(e); };
  add(b1, MakeEvent("onclick", kEventShow, hostile));
  add(b1, MakeEvent("onclick", kEventHide, "Box"));
  CEventEx effect = MakeEvent("onclick", kEventShowEffect, "Box");
  effect.m_effect = 2;
  effect.m_easing = 3;
  add(b1, effect);
  add(b1, MakeEvent("onclick", kEventToggle, "(self)"));
  CEventEx toggleClass = MakeEvent("onclick", kEventToggleClass, "Box");
  toggleClass.m_value = hostile;
  add(b1, toggleClass);
  CEventEx move = MakeEvent("onclick", kEventMove, "Box");
  move.m_x = 5;
  move.m_y = 6;
  add(b1, move);
  CEventEx image = MakeEvent("onclick", kEventSetImage, "Box");
  image.m_value = "https://ex.com/a'b\".png";
  add(b1, image);
  CEventEx code = MakeEvent("onclick", kEventJavascript, hostile);
  code.m_code = "loomCalls.push('js ' + '$ID$');";
  add(b1, code);
  CEventEx animate = MakeEvent("onclick", kEventAnimateJs, "Box");
  animate.m_left = "1px";
  animate.m_top = "2px";
  animate.m_width = "3px";
  animate.m_height = "4px";
  animate.m_opacity = "0.5";
  animate.m_duration = 700;
  animate.m_angle = "swing";
  add(b1, animate);
  CEventEx rotate = MakeEvent("onclick", kEventRotate, "Box");
  rotate.m_angle = "30";
  add(b1, rotate);
  add(b1, MakeEvent("onclick", kEventCss3AnimationPause, "Box"));
  CEventEx css = MakeEvent("onclick", kEventAnimateCss3, "Box");
  css.m_value = hostile;
  css.m_duration = 900;
  add(b1, css);
  add(b1, MakeEvent("onclick", kEventPrintElement, "Box"));
  CEventEx setClass = MakeEvent("onclick", kEventSetClass, "Box");
  setClass.m_value = hostile;
  add(b1, setClass);
  add(b1, MakeEvent("onclick", kEventShow, hostile + "modal"));
  add(b1, MakeEvent("onclick", kEventMediaPlay, "Box"));

  // 2: values set through selectors and ids that need escaping.
  auto& b2 = site.Add<CEventTestKind>("b2");
  site.Add<CTestEditboxKind>(hostile + "input");
  CEventEx setValue = MakeEvent("onclick", kEventSetValue, hostile + "input");
  setValue.m_value = hostile;
  add(b2, setValue);
  add(b2, MakeEvent("onclick", kEventDisable, hostile + "field"));

  // 3: a check box keeps its click; 4: a link does not follow.
  auto& check = site.Add<CTestButtonKind>("check");
  add(check, MakeEvent("onclick", kEventShow, "Box"));
  auto& link = site.Add<CEventTestKind>("link");
  add(link, MakeEvent("onclick", kEventHide, "Box"));
  // 5: a key press in a form field keeps its default action.
  auto& field = site.Add<CTestEditboxKind>("typing");
  add(field, MakeEvent("onkeydown", kEventShow, "Box"));
  // 6: a shop button whose product name needs escaping.
  auto& shop = site.Add<CEventTestKind>("shop");
  add(shop, Shop(4, ShopCode("P-1")));

  CEventTestKind hostileInput;
  hostileInput.SetName(hostile + "input");
  CEventTestKind hostileField;
  hostileField.SetName(hostile + "field");
  wxString body;
  body += element("button", "class=\"loom-click\" data-step=\"1\"", b1);
  body += element("button", "class=\"loom-click\" data-step=\"2\"", b2);
  body += element("input", "data-report=\"value\"", hostileInput);
  body += element("input", "data-report=\"disabled\"", hostileField);
  body += element("input", "type=\"checkbox\" class=\"loom-click\" data-step=\"3\"", check);
  body += element("a", "href=\"#moved\" class=\"loom-click\" data-step=\"4\"", link);
  body += element("input", "class=\"loom-key\" data-step=\"5\"", field);
  body += element("span", "data-report=\"data-item-name\"", shop);

  const std::string recorder = loomtest::ReadText(loomtest::DataPath("core/events/recorder.js"));
  ASSERT_FALSE(recorder.empty());
  const wxString page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><script>\n" +
                        wxString::FromUTF8(recorder) + "\n</script></head><body>\n" + body +
                        "<pre id=\"loom-result\"></pre>\n<script>loomRun();</script>\n</body></html>\n";
  loomtest::TempDir dir;
  const wxString path = dir.File("events.html");
  ASSERT_TRUE(loomtest::WriteText(path, std::string(page.utf8_str())));

  wxString result;
  std::string error;
  ASSERT_TRUE(loomtest::browser::RunPage(path, result, error)) << error;
  const wxString h = hostile;
  const wxString expected =
      "click 1\n"
      "ShowObject(" +
      h +
      ",1)\n"
      "ShowObject(Box,0)\n"
      "ShowObjectWithEffect(Box,1,bounce,500,easeInQuad)\n"
      "Toggle(b1,blindhorizontal,500)\n"
      "ToggleStyle(Box," +
      h +
      ",500,linear)\n"
      "MoveObject(Box,5,6)\n"
      "SetImage(Box,https://ex.com/a'b\".png)\n"
      "js " +
      h +
      "\n"
      "Animate(Box,1px,2px,3px,4px,0.5,700,swing)\n"
      "Rotate(Box,30)\n"
      "AnimationPause(Box)\n"
      "AnimateCss(Box," +
      h +
      ",500,900)\n"
      "printElement(Box)\n"
      "SetClass(#Box," +
      h + ")\n" +
      // The dialog's id as the selector gets it: CSS-escaped.
      wxString::FromUTF8("$(#Q\\\"\\'\\&\\<\\>\\\\\\ z\\ émodal).modal(show)\n") +
      "PlayAudio(Box)\n"
      "default prevented\n"
      "click 2\n"
      "default prevented\n"
      "click 3\n"
      "ShowObject(Box,1)\n"
      "default kept\n"
      "checked true\n"
      "click 4\n"
      "ShowObject(Box,0)\n"
      "default prevented\n"
      "ShowObject(Box,1)\n"
      "keydown 5 kept\n"
      "report " +
      h + "input value=" + h +
      "\n"
      "report " +
      h +
      "field disabled=true\n"
      "report shop data-item-name=" +
      wxString::FromUTF8(kPizza);
  EXPECT_EQ(std::string(result.utf8_str()), std::string(expected.utf8_str()));
}
