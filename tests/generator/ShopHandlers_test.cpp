// Click handlers of the shop buttons, and the Stripe checkout script: checked
// by php -l and, under php -S on 127.0.0.1 with a stand-in for Stripe on
// another port (requests sent by PHP's own client), refusing every foreign price, bad quantity, bad mode and
// foreign return address before Stripe is called.

#include "generator/HtmlGenerator.h"

#include "GoldenFile.h"
#include "ScriptTestSupport.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "records/EventEx.h"
#include "support/BrowserHarness.h"
#include "support/TestHelpers.h"
#include "support/servers/ServerProcess.h"
#include "util/BuiltinFiles.h"
#include "util/LoomAppServices.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ShopPage : scripttest::SitePage {
  ShopPage() : SitePage("shop") {
    doc.m_ecommerceAccounts =
        "store42|1234567|pay@example.com|snip-key|pk_test_'1|/vibracart//|client-xyz|sk_x";
  }
  // A button on the page with a Stripe event for the price.
  void AddStripeButton(const wxString& name, const wxString& price) {
    auto object = std::make_unique<CLoomObject>();
    object->SetName(name);
    CEventEx event;
    event.m_event = "onclick";
    event.m_action = kEventEcommerce;
    event.m_y = 5;
    event.m_code = price + "|1|||||||||||||||";
    object->m_events.push_back(event);
    state.page->AddObject(std::move(object));
  }
  wxString Handlers() {
    wxString out;
    gen.WriteShopHandlers(state, out);
    return out;
  }
};

}  // namespace

TEST(ShopHandlers, EveryPlatformInTheFixedOrder) {
  ShopPage page;
  CHtmlGenerator& g = page.gen;
  g.m_shopWebmoney = g.m_shopVibracart = g.m_shopStripe = g.m_shopPaypal = g.m_shopPaddle = g.m_shopGumroad =
      g.m_shopEcwid = true;
  g.m_hasPaypalCart = true;
  g.m_cardShipping = true;
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(page.Handlers(), "scripts/shop_all_platforms.txt"));
}

TEST(ShopHandlers, PaypalWithoutTheMiniCartOpensPaypal) {
  ShopPage page;
  page.gen.m_shopPaypal = true;
  const wxString text = page.Handlers();
  EXPECT_TRUE(loomtest::golden::MatchesGoldenFile(text, "scripts/shop_paypal_window.txt"));
  EXPECT_FALSE(text.Contains("data-on0")) << "item options only with the options flag";
  page.gen.m_cardShipping = true;
  EXPECT_TRUE(page.Handlers().Contains("      url += encodeURIComponent($(this).attr('data-os5'));\r\n"));
}

TEST(ShopHandlers, PaddleValueLengthChoosesTheInterface) {
  struct Case {
    const char* value;
    const char* setup;
    const char* checkout;
  };
  const Case cases[] = {
      {"1234567890", "   Paddle.Setup({vendor: 1234567890});\r\n",
       "Paddle.Checkout.open({ product: product,"},
      {"live_123456",
       "   Paddle.Initialize({token: 'live_123456', eventCallback:", "items: [{priceId: product,"},
      // A classic value that is not a number is written as a string.
      {"v'1", "   Paddle.Setup({vendor: 'v\\'1'});\r\n", "Paddle.Checkout.open({ product: product,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ShopPage page;
    page.doc.m_ecommerceAccounts = wxString("x|") + c.value;
    page.gen.m_shopPaddle = true;
    const wxString text = page.Handlers();
    EXPECT_TRUE(text.StartsWith(c.setup)) << text;
    EXPECT_TRUE(text.Contains(c.checkout));
  }
}

TEST(ShopHandlers, HandlersAreValidScript) {
  LOOM_REQUIRE_TOOL("node");
  for (int variant = 0; variant < 4; ++variant) {
    SCOPED_TRACE(variant);
    ShopPage page;
    CHtmlGenerator& g = page.gen;
    g.m_shopWebmoney = g.m_shopVibracart = g.m_shopStripe = g.m_shopPaypal = g.m_shopPaddle =
        g.m_shopGumroad = g.m_shopEcwid = true;
    g.m_hasPaypalCart = variant & 1;
    g.m_cardShipping = variant & 2;
    if (variant & 2) page.doc.m_ecommerceAccounts = "s|live_token_12345";
    std::string error;
    EXPECT_TRUE(
        scripttest::ScriptParses("$(document).ready(function()\n{\n" + page.Handlers() + "});\n", error))
        << error;
  }
}

TEST(ShopHandlers, NoPlatformWritesNothing) {
  ShopPage page;
  page.gen.m_shopSnipcart = true;  // Snipcart works from its own classes
  EXPECT_EQ(page.Handlers(), "");
}

// ---- The Stripe checkout script -------------------------------------------

namespace {

// A page folder with the checkout script of a page with two Stripe buttons,
// served by php -S, and a stand-in for Stripe's API on another port that
// logs every call it gets.
class StripeCheckoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LOOM_REQUIRE_TOOL("php");
    sitePort = loomtest::FreeLoopbackPort();
    stripePort = loomtest::FreeLoopbackPort();
    ASSERT_GT(sitePort, 0);
    ASSERT_GT(stripePort, 0);
    origin = wxString::Format("http://127.0.0.1:%d", sitePort);
    page.doc.m_siteAddress = origin + "/shop/";
    page.doc.m_ecommerceAccounts = "||||pk_test|||sk_test_'q\\b";
    page.gen.m_shopStripe = true;
    page.AddStripeButton("Buy1", "price_one");
    page.AddStripeButton("Buy2", "price_two");
    page.Handlers();
    savedHost = LoomApp().GeneratorPreferences().stripeApiHost;
    LoomApp().GeneratorPreferences().stripeApiHost = wxString::Format("http://127.0.0.1:%d", stripePort);
    ASSERT_TRUE(wxFileName::Mkdir(site.Path() + "/web"));
    ASSERT_TRUE(wxFileName::Mkdir(site.Path() + "/stripe"));
    ASSERT_TRUE(page.gen.WriteStripeCheckout(site.Path() + "/web")) << page.gen.GetFailures()[0];
  }
  void TearDown() override { LoomApp().GeneratorPreferences().stripeApiHost = savedHost; }

  void StartServers() {
    const std::string fake = site.File("stripe/index.php").ToStdString();
    loomtest::WriteText(
        fake,
        "<?php\n"
        "$headers = getallheaders();\n"
        "file_put_contents(__DIR__ . '/calls.log', $_SERVER['REQUEST_URI'] . \"\\n\" .\n"
        "   (isset($headers['Authorization']) ? $headers['Authorization'] : '') . \"\\n\" .\n"
        "   file_get_contents('php://input') . \"\\n\", FILE_APPEND);\n"
        "header('Content-Type: application/json');\n"
        "echo json_encode(array('id' => 'cs_1', 'url' => 'https://checkout.example/pay/cs_1'));\n");
    ASSERT_TRUE(stripe.Start({"php", "-S", "127.0.0.1:" + std::to_string(stripePort), fake},
                             site.File("stripe.log").ToStdString()));
    ASSERT_TRUE(web.Start(
        {"php", "-S", "127.0.0.1:" + std::to_string(sitePort), "-t", site.File("web").ToStdString()},
        site.File("web.log").ToStdString()));
    ASSERT_TRUE(stripe.WaitForPort(stripePort));
    ASSERT_TRUE(web.WaitForPort(sitePort));
  }

  // Posts the JSON text to the script; answers the status and sets `body`.
  // The requests are sent by PHP itself: the method, the address and the
  // body file come as arguments; the reply's status goes to the standard
  // output and its body into a file.
  int Post(const std::string& json, std::string& body, const char* method = "POST") {
    loomtest::WriteText(site.File("request.json"), json);
    loomtest::WriteText(
        site.File("client.php"),
        "<?php\n"
        "$context = stream_context_create(array('http' => array('method' => $argv[1],\n"
        "   'header' => \"Content-Type: application/json\\r\\n\",\n"
        "   'content' => file_get_contents($argv[3]), 'ignore_errors' => true, 'timeout' => 30)));\n"
        "$reply = file_get_contents($argv[2], false, $context);\n"
        "file_put_contents($argv[4], $reply === false ? '' : $reply);\n"
        "preg_match('#^HTTP/\\S+\\s+(\\d+)#', $http_response_header[0], $match);\n"
        "echo $match[1];\n");
    const std::string command = "php " + site.File("client.php").ToStdString() + " " + method +
                                " http://127.0.0.1:" + std::to_string(sitePort) + "/stripe-checkout.php " +
                                site.File("request.json").ToStdString() + " " +
                                site.File("reply.txt").ToStdString();
    std::string status;
    loomtest::RunCommand(command, &status);
    body = loomtest::ReadText(site.File("reply.txt"));
    return std::atoi(status.c_str());
  }

  std::string Request(const std::string& price, const std::string& quantity, const std::string& mode,
                      const std::string& success, const std::string& cancel) {
    return "{\"lineItems\":[{\"price\":" + price + ",\"quantity\":" + quantity + "}],\"mode\":" + mode +
           ",\"successUrl\":" + success + ",\"cancelUrl\":" + cancel + "}";
  }

  ShopPage page;
  loomtest::TempDir site;
  loomtest::ServerProcess web, stripe;
  int sitePort = 0, stripePort = 0;
  wxString origin, savedHost;
};

}  // namespace

TEST_F(StripeCheckoutTest, WrittenPrivatelyAndValidPhp) {
  const wxString path = site.File("web/stripe-checkout.php");
  struct stat info {};
  ASSERT_EQ(::stat(path.fn_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  std::string output;
  EXPECT_EQ(loomtest::RunCommand("php -l " + path.ToStdString() + " 2>&1", &output), 0) << output;
  const std::string text = loomtest::ReadText(path);
  EXPECT_NE(text.find("$secretKey = 'sk_test_\\'q\\\\b';\r\n"), std::string::npos);
  EXPECT_NE(text.find("$allowedPrices = array('price_one', 'price_two');\r\n"), std::string::npos);
  EXPECT_NE(text.find("$siteOrigin = '" + origin.ToStdString() + "';\r\n"), std::string::npos);
  // Only the folder's script is left: no temporary file stays behind.
  wxArrayString files;
  EXPECT_EQ(wxDir::GetAllFiles(site.Path() + "/web", &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN), 1u);
}

TEST_F(StripeCheckoutTest, RefusesForeignRequestsBeforeCallingStripe) {
  StartServers();
  const std::string ok = "\"" + origin.ToStdString() + "/shop/thanks.html\"";
  const std::string host = "127.0.0.1:" + std::to_string(sitePort);
  struct Case {
    std::string what, json, error;
  };
  const Case cases[] = {
      {"foreign price", Request("\"price_other\"", "1", "\"payment\"", ok, ok), "Unknown price"},
      {"price as number", Request("1", "1", "\"payment\"", ok, ok), "Unknown price"},
      {"quantity 0", Request("\"price_one\"", "0", "\"payment\"", ok, ok), "Invalid quantity"},
      {"quantity 1000", Request("\"price_one\"", "1000", "\"payment\"", ok, ok), "Invalid quantity"},
      {"quantity text", Request("\"price_one\"", "\"2\"", "\"payment\"", ok, ok), "Invalid quantity"},
      {"quantity fraction", Request("\"price_one\"", "1.5", "\"payment\"", ok, ok), "Invalid quantity"},
      {"quantity missing", Request("\"price_one\"", "null", "\"payment\"", ok, ok), "Invalid quantity"},
      {"mode", Request("\"price_one\"", "1", "\"setup\"", ok, ok), "Invalid payment mode"},
      {"foreign success", Request("\"price_one\"", "1", "\"payment\"", "\"http://evil.example/x\"", ok),
       "Invalid return address"},
      {"user part", Request("\"price_one\"", "1", "\"payment\"", "\"http://" + host + "@evil.example/\"", ok),
       "Invalid return address"},
      {"other port", Request("\"price_one\"", "1", "\"payment\"", "\"http://127.0.0.1:1/\"", ok),
       "Invalid return address"},
      {"script address", Request("\"price_one\"", "1", "\"subscription\"", "\"javascript:alert(1)\"", ok),
       "Invalid return address"},
      {"foreign cancel", Request("\"price_one\"", "1", "\"payment\"", ok, "\"//evil.example/\""),
       "Invalid return address"},
      {"no items", "{\"lineItems\":[],\"mode\":\"payment\"}", "Invalid items"},
      {"not JSON", "lineItems=1", "Invalid request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string body;
    EXPECT_EQ(Post(c.json, body), 400);
    EXPECT_NE(body.find(c.error), std::string::npos) << body;
  }
  std::string body;
  EXPECT_EQ(Post(Request("\"price_one\"", "1", "\"payment\"", ok, ok), body, "GET"), 405);
  EXPECT_FALSE(wxFileExists(site.File("stripe/calls.log")))
      << loomtest::ReadText(site.File("stripe/calls.log"));

  // A request of the site's own button reaches Stripe with the secret key.
  EXPECT_EQ(Post(Request("\"price_two\"", "3", "\"subscription\"", ok, ok), body), 200) << body;
  EXPECT_EQ(body, "{\"url\":\"https:\\/\\/checkout.example\\/pay\\/cs_1\"}");
  const std::string calls = loomtest::ReadText(site.File("stripe/calls.log"));
  EXPECT_EQ(calls.find("/v1/checkout/sessions\nBearer sk_test_'q\\b\n"), 0u) << calls;
  EXPECT_NE(calls.find("mode=subscription"), std::string::npos) << calls;
  EXPECT_NE(calls.find("line_items%5B0%5D%5Bprice%5D=price_two&line_items%5B0%5D%5Bquantity%5D=3"),
            std::string::npos)
      << calls;
}

TEST(StripeCheckout, NeverWrittenForAPreview) {
  ShopPage page;
  page.gen.m_shopStripe = true;
  page.gen.m_preview = true;
  loomtest::TempDir folder;
  EXPECT_TRUE(page.gen.WriteStripeCheckout(folder.Path()));
  EXPECT_FALSE(wxFileExists(folder.File("stripe-checkout.php")));
  // A folder that cannot hold it fails the generation with the reason.
  page.gen.m_preview = false;
  loomtest::WriteText(folder.File("plain"), "x");
  EXPECT_FALSE(page.gen.WriteStripeCheckout(folder.File("plain")));
  ASSERT_EQ(page.gen.GetFailures().size(), 1u);
  EXPECT_TRUE(page.gen.GetFailures()[0].StartsWith(folder.File("plain/stripe-checkout.php") + ": "));
}

// ---- The handlers at work in Chromium ------------------------------------

namespace {

// The 17 shop fields of a button, joined by "|".
wxString ShopFields(const wxString& product, const wxString& quantity, const wxString& amount,
                    const wxString& name, const wxString& currency) {
  const wxString fields[17] = {product,
                               quantity,
                               "https://shop.example.com/ok.html",
                               "https://shop.example.com/no.html",
                               "",
                               amount,
                               "",
                               "",
                               name,
                               "0",
                               currency,
                               "1",
                               "2.50",
                               "",
                               "",
                               "",
                               ""};
  wxString code;
  for (int i = 0; i < 17; ++i) code += (i ? "|" : "") + fields[i];
  return code;
}

// A page of buttons carrying the shop attributes the event writer gives
// them, the generated handlers, and stand-ins for the platforms' scripts that
// log what they are asked; clicking each button in turn gives the log. The
// Gumroad link is only read: its handler sets the address it follows.
std::string RunShopPage(ShopPage& page, const std::vector<std::pair<wxString, CEventEx>>& buttons) {
  loomtest::TempDir folder;
  std::string jquery;
  if (!GetBuiltinFile("jquery-1.12.4.min.js", jquery)) return "no jQuery";
  loomtest::WriteText(folder.File("jquery.js"), jquery);
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><script src=\"jquery.js\"></script>\n<script>\n"
      "var shopLog = [];\n"
      "window.open = function(url, name) { shopLog.push('open ' + name + ' ' + url); return null; };\n"
      "HTMLFormElement.prototype.submit = function() { shopLog.push('submit ' + this.action + ' ' +"
      " $(this).serialize()); };\n"
      "window.fetch = function(url, options) { shopLog.push('fetch ' + url + ' ' + options.body);"
      " return new Promise(function() {}); };\n"
      "function Stripe(key) { shopLog.push('stripe ' + key); return {}; }\n"
      "function cart_addItem(item) { shopLog.push('vibracart ' + JSON.stringify(item)); }\n"
      "var paypal = { minicart: { cart: { add: function(item) { shopLog.push('cart ' + "
      "JSON.stringify(item)); } } } };\n"
      "$(document).ready(function()\n{\n" +
      std::string(page.Handlers().utf8_str()) + "});\n</script></head><body>\n";
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto object = std::make_unique<CLoomObject>();
    object->SetPage(page.state.page);
    object->SetDocument(&page.doc);
    object->m_events.push_back(buttons[i].second);
    html += "<a id=\"b" + std::to_string(i) + "\" href=\"#\" " +
            std::string(object->GetEventAttributes().utf8_str()) + ">" +
            std::string(buttons[i].first.utf8_str()) + "</a>\n";
  }
  html +=
      "<pre id=\"loom-result\"></pre>\n<script>\n$(document).ready(function() {\n"
      "  $('a').each(function() { if ($(this).attr('data-ecommerce-platform') === 'gumroad')"
      " shopLog.push('gumroad ' + $(this).attr('href')); });\n"
      "  $('a').each(function() { if ($(this).attr('data-ecommerce-platform') !== 'gumroad') this.click(); "
      "});\n"
      "  document.getElementById('loom-result').textContent = encodeURIComponent(shopLog.join('\\n'));\n"
      "});\n</script></body></html>\n";
  loomtest::WriteText(folder.File("page.html"), html);
  wxString result;
  std::string error;
  if (!loomtest::browser::RunPage(folder.File("page.html"), result, error)) return error;
  return std::string(result.utf8_str());
}

CEventEx ShopEvent(int platform, const wxString& code, int x = 0) {
  CEventEx event;
  event.m_event = "onclick";
  event.m_action = kEventEcommerce;
  event.m_y = platform;
  event.m_x = x;
  event.m_code = code;
  return event;
}

}  // namespace

TEST(ShopHandlers, ButtonsCallTheirPlatformsInChromium) {
  LOOM_REQUIRE_TOOL_IF(!loomtest::browser::FindChromium().empty(), "chromium");
  ShopPage page;
  page.doc.m_siteAddress = "https://shop.example.com";
  page.doc.m_ecommerceAccounts = "||seller@example.com||pk_test_9";
  CHtmlGenerator& g = page.gen;
  g.m_shopPaypal = g.m_shopStripe = g.m_shopWebmoney = g.m_shopGumroad = g.m_shopVibracart = true;
  const std::string log =
      RunShopPage(page, {{"paypal", ShopEvent(3, ShopFields("SKU 1", "2", "9.99", "Tea & cake", "EUR"))},
                         {"stripe", ShopEvent(5, ShopFields("price_9", "3", "", "", ""), 1)},
                         {"webmoney", ShopEvent(7, ShopFields("Z123", "", "5", "Gift", ""))},
                         {"gumroad", ShopEvent(1, "#product-x|||||||||1")},
                         {"vibracart", ShopEvent(6, ShopFields("V1", "", "", "", "USD"))}});
  EXPECT_EQ(
      log,
      "stripe pk_test_9\n"
      "gumroad #product-x\n"
      "open _click https://www.paypal.com/cgi-bin/webscr?add=1&cmd=_xclick&business=seller%40example.com"
      "&item_name=Tea%20%26%20cake&item_number=SKU%201&amount=9.99&currency_code=EUR&shipping=2.50"
      "&shipping2=undefined&handling=undefined&no_shipping=undefined"
      "&return=https%3A%2F%2Fshop.example.com%2Fok.html&cancel_return=https%3A%2F%2Fshop.example.com%2Fno."
      "html\n"
      "fetch stripe-checkout.php {\"lineItems\":[{\"price\":\"price_9\",\"quantity\":3}],\"mode\":"
      "\"subscription\",\"successUrl\":\"https://shop.example.com/ok.html\",\"cancelUrl\":"
      "\"https://shop.example.com/no.html\"}\n"
      "submit https://merchant.webmoney.ru/lmi/payment.asp LMI_PAYEE_PURSE=Z123&LMI_PAYMENT_DESC=Gift"
      "&LMI_PAYMENT_AMOUNT=5&LMI_SUCCESS_URL=https%3A%2F%2Fshop.example.com%2Fok.html"
      "&LMI_FAIL_URL=https%3A%2F%2Fshop.example.com%2Fno.html&LMI_SIM_MODE=0\n"
      "vibracart {\"item_number\":\"V1\",\"currency_code\":\"USD\"}");

  ShopPage cart;
  cart.doc.m_siteAddress = "https://shop.example.com";
  cart.gen.m_shopPaypal = cart.gen.m_hasPaypalCart = true;
  EXPECT_EQ(
      RunShopPage(cart, {{"paypal", ShopEvent(3, ShopFields("SKU 2", "", "4.00", "Mug", "GBP"))}}),
      "cart "
      "{\"amount\":\"4.00\",\"currency_code\":\"GBP\",\"business\":\"pay@example.com\",\"item_name\":\"Mug\","
      "\"item_number\":\"SKU 2\",\"shipping\":\"2.50\",\"quantity\":1,"
      "\"return\":\"https://shop.example.com/ok.html\",\"cancel_return\":\"https://shop.example.com/"
      "no.html\"}");
}
