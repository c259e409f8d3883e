// Click handlers of the shop buttons, one per platform the page uses, in a
// fixed order: each reads the data attributes of the clicked element and
// calls the platform's own script, which the end of the body loads. And the
// server script "stripe-checkout.php" that turns a Stripe button's request
// into a checkout session.

#include "generator/HtmlGenerator.h"

#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "records/EventEx.h"
#include "util/Escaping.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"
#include "util/TextHelpers.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/uri.h>

#include <initializer_list>

#include <cstdio>
#include <utility>

#include <sys/stat.h>

namespace {

void Lines(wxString& out, std::initializer_list<const char*> lines) {
  for (const char* line : lines) out << line << "\r\n";
}

void HandlerStart(wxString& out, const char* platform) {
  out << "   $('body').on('click','[data-ecommerce-platform=\"" << platform << "\"]', function(e)\r\n"
      << "   {\r\n"
      << "      e.preventDefault();\r\n";
}

wxString ShopField(const CLoomDoc* doc, int index) {
  return doc != nullptr ? GetDelimitedField(doc->m_ecommerceAccounts, index) : wxString();
}

// The PayPal item fields and the attributes they come from, in order; the
// item options (on0/os0 to on5/os5) follow shipping_weight in the mini-cart
// form and no_shipping in the address form.
struct PaypalField {
  const char* name;
  const char* attribute;
};

void PaypalMiniCart(wxString& out, bool itemOptions) {
  out << "      e.stopPropagation();\r\n"
      << "      paypal.minicart.cart.add(\r\n"
      << "      {\r\n";
  wxArrayString fields;
  auto attr = [](const char* name) { return wxString("$(this).attr('") + name + "')"; };
  fields.Add("amount: " + attr("data-amount"));
  fields.Add("currency_code: " + attr("data-currency-code"));
  fields.Add("business: " + attr("data-business"));
  fields.Add("item_name: " + attr("data-item-name"));
  fields.Add("item_number: " + attr("data-item-number"));
  fields.Add("shipping: " + attr("data-shipping"));
  fields.Add("shipping2: " + attr("data-shipping2"));
  fields.Add("handling_cart: " + attr("data-handling"));
  fields.Add("no_shipping: " + attr("data-no_shipping"));
  fields.Add("quantity: $(this).attr('data-quantity') ? $(this).attr('data-quantity') : 1");
  fields.Add("shipping_weight: " + attr("data-weight"));
  if (itemOptions) {
    for (int i = 0; i <= 5; ++i) {
      fields.Add(wxString::Format("on%d: $(this).attr('data-on%d')", i, i));
      fields.Add(wxString::Format("os%d: $(this).attr('data-os%d')", i, i));
    }
  }
  fields.Add("return: " + attr("data-success-url"));
  fields.Add("cancel_return: " + attr("data-cancel-url"));
  for (size_t i = 0; i < fields.size(); ++i) {
    out << "         " << fields[i] << (i + 1 < fields.size() ? "," : "") << "\r\n";
  }
  out << "      });\r\n"
      << "   });\r\n";
}

void PaypalAddress(wxString& out, bool itemOptions) {
  out << "      var url = \"" << LoomApp().GeneratorPreferences().paypalHost
      << "/cgi-bin/webscr?add=1&cmd=\";\r\n"
      << "      url += $(this).attr('data-cmd');\r\n";
  auto pair = [&out](const wxString& indent, const wxString& name, const wxString& attribute) {
    out << indent << "url += \"&" << name << "=\";\r\n"
        << indent << "url += encodeURIComponent($(this).attr('" << attribute << "'));\r\n";
  };
  const wxString indent = "      ";
  pair(indent, "business", "data-business");
  pair(indent, "item_name", "data-item-name");
  pair(indent, "item_number", "data-item-number");
  pair(indent, "amount", "data-amount");
  pair(indent, "currency_code", "data-currency-code");
  out << "      if ($(this).attr('data-quantity'))\r\n"
      << "      {\r\n";
  pair("         ", "quantity", "data-quantity");
  out << "      }\r\n";
  pair(indent, "shipping", "data-shipping");
  pair(indent, "shipping2", "data-shipping2");
  pair(indent, "handling", "data-handling");
  pair(indent, "no_shipping", "data-no_shipping");
  if (itemOptions) {
    for (int i = 0; i <= 5; ++i) {
      pair(indent, wxString::Format("on%d", i), wxString::Format("data-on%d", i));
      pair(indent, wxString::Format("os%d", i), wxString::Format("data-os%d", i));
    }
  }
  pair(indent, "return", "data-success-url");
  pair(indent, "cancel_return", "data-cancel-url");
  out << "      window.open(url, '_click');\r\n"
      << "   });\r\n";
}

// The Stripe buttons' price ids among a list of events.
void CollectStripePrices(const CEventExList& events, wxArrayString& prices) {
  for (const CEventEx& event : events) {
    if (event.m_action != kEventEcommerce || event.m_y != 5) continue;
    const wxString price = GetDelimitedField(event.m_code, 0).Strip(wxString::both);
    if (!price.empty()) AddUniqueString(prices, price);
  }
}

}  // namespace

void CHtmlGenerator::WriteShopHandlers(CPageWriteState& state, wxString& out) {
  // The price ids the checkout script will accept: those of the Stripe
  // buttons of the page's objects and of the page's own events.
  m_stripePriceIds.Clear();
  if (m_shopStripe) {
    if (state.page != nullptr) {
      for (size_t i = 0; i < state.page->GetObjectCount(); ++i) {
        CEventExList events;
        state.page->GetObject(i)->GetEvents(events);
        CollectStripePrices(events, m_stripePriceIds);
      }
    }
    CEventExList pageEvents;
    for (const auto& event : m_pageEvents) {
      if (event) pageEvents.push_back(*event);
    }
    CollectStripePrices(pageEvents, m_stripePriceIds);
  }

  if (m_shopEcwid) {
    HandlerStart(out, "ecwid");
    Lines(out, {"      var productID = $(this).attr('data-ecwid-product-id');",
                "      Ecwid.openPage('product', {id: productID});", "   }), xProduct();"});
    HandlerStart(out, "ecwid-cart");
    Lines(out, {"      Ecwid.openPage('cart');", "   });"});
  }
  if (m_shopGumroad) {
    Lines(out, {"   $('[data-ecommerce-platform=\"gumroad\"]').each(function()", "   {",
                "      $(this).attr('href', $(this).attr('data-href'));", "   });"});
  }
  if (m_shopPaddle) {
    const wxString value = ShopField(m_doc, 1);
    const bool classic = value.length() < 11;
    if (classic) {
      // A classic vendor id is a number; anything else is written as a string.
      out << "   Paddle.Setup({vendor: " << (IsDigits(value) ? value : "'" + JsStringEscape(value) + "'")
          << "});\r\n";
    } else {
      out << "   Paddle.Initialize({token: '" << JsStringEscape(value)
          << "', eventCallback: function(data) { console.log(data); }});\r\n";
    }
    HandlerStart(out, "paddle");
    Lines(out, {"      var product = $(this).attr('data-product');",
                "      var allowQuantity = $(this).attr('data-allow-quantity');",
                "      var quantity = $(this).attr('data-quantity');",
                "      var coupon = $(this).attr('data-coupon');",
                "      var successUrl = $(this).attr('data-success');"});
    if (classic) {
      Lines(
          out,
          {"      Paddle.Checkout.open({ product: product, allowQuantity: allowQuantity, quantity: quantity, "
           "coupon: coupon, success: successUrl });"});
    } else {
      Lines(out, {"      Paddle.Checkout.open({ items: [{priceId: product, quantity: quantity}], "
                  "discountCode: coupon, "
                  "settings: {successUrl: successUrl} });"});
    }
    Lines(out, {"   });"});
  }
  if (m_shopPaypal) {
    HandlerStart(out, "paypal");
    if (m_hasPaypalCart) {
      PaypalMiniCart(out, m_cardShipping);
    } else {
      PaypalAddress(out, m_cardShipping);
    }
  }
  if (m_shopStripe) {
    out << "   var stripe = Stripe('" << JsStringEscape(ShopField(m_doc, 4)) << "');\r\n";
    HandlerStart(out, "stripe");
    Lines(out,
          {"      var mode = $(this).attr('data-stripe-payment-mode');",
           "      var price = $(this).attr('data-stripe-price-id');",
           "      var quantity = parseInt($(this).attr('data-stripe-quantity'));",
           "      var successUrl = $(this).attr('data-stripe-success-url');",
           "      var cancelUrl = $(this).attr('data-stripe-cancel-url');",
           "      fetch('stripe-checkout.php', {",
           "         method: 'POST',",
           "         headers: { 'Content-Type': 'application/json' },",
           "         body: JSON.stringify({ lineItems: [{price: price, quantity: quantity}], mode: mode, "
           "successUrl: successUrl, cancelUrl: cancelUrl })",
           "      })",
           "      .then(function(response) { return response.json(); })",
           "      .then(function(session)",
           "      {",
           "         if (session.url)",
           "         {",
           "            window.location.href = session.url;",
           "         }",
           "         else",
           "         {",
           "            alert(session.error || 'Failed to create checkout session');",
           "         }",
           "      })",
           "      .catch(function(err)",
           "      {",
           "         alert('Error: ' + err);",
           "      });",
           "   });"});
  }
  if (m_shopVibracart) {
    HandlerStart(out, "vibracartpro");
    Lines(out, {"      var product = $(this).attr('data-product-id');",
                "      var currency = $(this).attr('data-currency');", "      if (product === '')", "      {",
                "         showCart();", "      }", "      else", "      {",
                "         cart_addItem({item_number:product,currency_code:currency});", "      }", "   });"});
  }
  if (m_shopWebmoney) {
    HandlerStart(out, "webmoney");
    Lines(out, {"      var payeePurse = $(this).attr('data-payee-purse');",
                "      var paymentDesc = $(this).attr('data-payment-desc')",
                "      var paymentAmount = $(this).attr('data-payment-amount')",
                "      var successUrl = $(this).attr('data-success-url');",
                "      var failUrl = $(this).attr('data-fail-url');"});
    out << "      var webMoneyForm = $('<form>', { 'action': '"
        << LoomApp().GeneratorPreferences().webMoneyHost << "/lmi/payment.asp', 'method' : 'POST' });\r\n";
    const std::pair<const char*, const char*> inputs[] = {{"LMI_PAYEE_PURSE", "payeePurse"},
                                                          {"LMI_PAYMENT_DESC", "paymentDesc"},
                                                          {"LMI_PAYMENT_AMOUNT", "paymentAmount"},
                                                          {"LMI_SUCCESS_URL", "successUrl"},
                                                          {"LMI_FAIL_URL", "failUrl"},
                                                          {"LMI_SIM_MODE", "'0'"}};
    for (const auto& [name, value] : inputs) {
      out << "      webMoneyForm.append($('<input>', { 'name': '" << name << "', 'value': " << value
          << ", 'type': 'hidden' }));\r\n";
    }
    Lines(out, {"      webMoneyForm.hide().appendTo('body');", "      webMoneyForm.submit();", "   });"});
  }
}

// ---- The Stripe checkout script --------------------------------------------

namespace {

// Text for the inside of a single-quoted PHP string.
wxString PhpStringText(const wxString& text) {
  wxString out;
  for (wxUniChar ch : text) {
    if (ch == '\\' || ch == '\'') out += '\\';
    out += ch;
  }
  return out;
}

// "scheme://host[:port]" of an http or https address, lower case, the
// scheme's own port left out; empty for anything else.
wxString OriginOf(const wxString& address) {
  const int colon = address.Find("://");
  if (colon == wxNOT_FOUND) return wxString();
  const wxString scheme = address.Left(colon).Lower();
  if (scheme != "http" && scheme != "https") return wxString();
  wxString rest = address.Mid(colon + 3);
  const size_t end = rest.find_first_of("/?#");
  if (end != wxString::npos) rest.Truncate(end);
  if (rest.empty() || rest.Contains("@") || rest.Contains("\\")) return wxString();
  rest.MakeLower();
  if (rest.EndsWith(scheme == "https" ? ":443" : ":80")) rest.Truncate(rest.rfind(':'));
  return scheme + "://" + rest;
}

const char* const kCheckoutScript = R"php(<?php
// Creates a Stripe checkout session for a buy button of this site and answers
// its address as JSON. Only the prices of the site's own buttons, a whole
// quantity from 1 to $maxQuantity, the modes "payment" and "subscription" and
// return addresses on the site's own origin are accepted; anything else is
// refused before Stripe is asked.
header('Content-Type: application/json; charset=utf-8');

$secretKey = '$SECRET_KEY$';
$stripeApi = '$STRIPE_API$';
$allowedPrices = array($PRICES$);
$siteOrigin = '$SITE_ORIGIN$';
$maxQuantity = 999;
$maxItems = 20;

function refuse($status, $message)
{
   http_response_code($status);
   echo json_encode(array('error' => $message));
   exit;
}

// "scheme://host[:port]" of an http or https address; '' for anything else.
function originOf($url)
{
   $parts = parse_url($url);
   if (!is_array($parts) || !isset($parts['scheme']) || !isset($parts['host'])) return '';
   if (isset($parts['user']) || isset($parts['pass'])) return '';
   $scheme = strtolower($parts['scheme']);
   if ($scheme !== 'http' && $scheme !== 'https') return '';
   $origin = $scheme . '://' . strtolower($parts['host']);
   if (isset($parts['port']) && (int)$parts['port'] !== ($scheme === 'https' ? 443 : 80))
   {
      $origin .= ':' . (int)$parts['port'];
   }
   return $origin;
}

// Without a site address the site is the server this script runs on.
if ($siteOrigin === '')
{
   $https = !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off';
   $host = isset($_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : '';
   $siteOrigin = $host === '' ? '' : originOf(($https ? 'https' : 'http') . '://' . $host . '/');
}

if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') refuse(405, 'Method not allowed');
$request = json_decode(file_get_contents('php://input'), true);
if (!is_array($request)) refuse(400, 'Invalid request');

$mode = isset($request['mode']) ? $request['mode'] : null;
if ($mode !== 'payment' && $mode !== 'subscription') refuse(400, 'Invalid payment mode');

$items = isset($request['lineItems']) ? $request['lineItems'] : null;
if (!is_array($items) || count($items) < 1 || count($items) > $maxItems) refuse(400, 'Invalid items');

$fields = array('mode' => $mode);
$index = 0;
foreach ($items as $item)
{
   if (!is_array($item)) refuse(400, 'Invalid items');
   $price = isset($item['price']) ? $item['price'] : null;
   if (!is_string($price) || !in_array($price, $allowedPrices, true)) refuse(400, 'Unknown price');
   $quantity = isset($item['quantity']) ? $item['quantity'] : null;
   if (!is_int($quantity) || $quantity < 1 || $quantity > $maxQuantity) refuse(400, 'Invalid quantity');
   $fields['line_items[' . $index . '][price]'] = $price;
   $fields['line_items[' . $index . '][quantity]'] = $quantity;
   $index++;
}

foreach (array('successUrl' => 'success_url', 'cancelUrl' => 'cancel_url') as $key => $name)
{
   $url = isset($request[$key]) ? $request[$key] : null;
   if (!is_string($url) || $siteOrigin === '' || originOf($url) !== $siteOrigin) refuse(400, 'Invalid return address');
   $fields[$name] = $url;
}

if ($secretKey === '' || strpbrk($secretKey, "\r\n") !== false) refuse(500, 'Stripe is not set up for this site');
$address = $stripeApi . '/v1/checkout/sessions';
$body = http_build_query($fields);
$reply = false;
$status = 0;
if (function_exists('curl_init'))
{
   $curl = curl_init($address);
   curl_setopt_array($curl, array(
      CURLOPT_POST => true,
      CURLOPT_POSTFIELDS => $body,
      CURLOPT_RETURNTRANSFER => true,
      CURLOPT_HTTPHEADER => array('Authorization: Bearer ' . $secretKey, 'Content-Type: application/x-www-form-urlencoded'),
      CURLOPT_TIMEOUT => 30,
   ));
   $reply = curl_exec($curl);
   $status = (int)curl_getinfo($curl, CURLINFO_HTTP_CODE);
   curl_close($curl);
}
else
{
   $context = stream_context_create(array('http' => array(
      'method' => 'POST',
      'header' => "Authorization: Bearer " . $secretKey . "\r\nContent-Type: application/x-www-form-urlencoded\r\n",
      'content' => $body,
      'timeout' => 30,
      'ignore_errors' => true,
   )));
   $reply = @file_get_contents($address, false, $context);
   if (isset($http_response_header[0]) && preg_match('#^HTTP/\S+\s+(\d+)#', $http_response_header[0], $match))
   {
      $status = (int)$match[1];
   }
}
$session = is_string($reply) ? json_decode($reply, true) : null;
if ($status !== 200 || !is_array($session) || !isset($session['url']) || !is_string($session['url']))
{
   $message = 'Failed to create checkout session';
   if (is_array($session) && isset($session['error']) && is_array($session['error']) && isset($session['error']['message']))
   {
      $message = (string)$session['error']['message'];
   }
   refuse(502, $message);
}
echo json_encode(array('url' => $session['url']));
)php";

}  // namespace

bool CHtmlGenerator::WriteStripeCheckout(const wxString& pageFolder) {
  // The script holds the secret key: never in a preview folder.
  if (m_preview || !m_shopStripe || pageFolder.empty()) return true;

  wxString prices;
  for (const wxString& price : m_stripePriceIds) {
    if (!prices.empty()) prices += ", ";
    prices += "'" + PhpStringText(price) + "'";
  }
  // One pass over the template: an inserted value is never searched again.
  const std::pair<wxString, wxString> values[] = {
      {"'$SECRET_KEY$'", "'" + PhpStringText(ShopField(m_doc, 7)) + "'"},
      {"'$STRIPE_API$'", "'" + PhpStringText(LoomApp().GeneratorPreferences().stripeApiHost) + "'"},
      {"array($PRICES$)", "array(" + prices + ")"},
      {"'$SITE_ORIGIN$'", "'" + PhpStringText(m_doc ? OriginOf(m_doc->m_siteAddress) : wxString()) + "'"}};
  wxString templ = wxString::FromUTF8(kCheckoutScript);
  templ.Replace("\n", "\r\n");
  wxString script;
  size_t at = 0;
  while (at < templ.length()) {
    size_t next = wxString::npos;
    const std::pair<wxString, wxString>* found = nullptr;
    for (const auto& value : values) {
      const size_t pos = templ.find(value.first, at);
      if (pos < next) next = pos, found = &value;
    }
    if (found == nullptr) {
      script += templ.Mid(at);
      break;
    }
    script += templ.Mid(at, next - at) + found->second;
    at = next + found->first.length();
  }

  // Written beside the target under a fresh name, never through a link, and
  // readable by the owner and the group only; then renamed over the target.
  const wxString path = pageFolder + "/stripe-checkout.php";
  const wxScopedCharBuffer utf8 = script.utf8_str();
  wxFile file;
  wxString temp;
  {
    wxLogNull quiet;  // the failure is reported below, with the path
    temp = wxFileName::CreateTempFileName(pageFolder + "/.stripe-checkout", &file);
  }
  if (temp.empty()) {
    ReportFailure(path, wxSysErrorMsgStr());
    return false;
  }
  bool ok = ::fchmod(file.fd(), 0640) == 0 && file.Write(utf8.data(), utf8.length()) && file.Close();
  wxString reason;
  if (!ok) reason = wxSysErrorMsgStr();
  if (ok && ::rename(temp.fn_str(), path.fn_str()) != 0) {
    ok = false;
    reason = wxSysErrorMsgStr();
  }
  if (!ok) {
    wxRemoveFile(temp);
    ReportFailure(path, reason);
  }
  return ok;
}
