// Passes over a parsed HTML tree: plain text, the text inside elements of one
// name, finding an element, and rescaling pixel positions to percentages.
// A tree may be very deep, so every pass below a node keeps its own stack.

#include "markup/HtmlParser.h"

#include "util/TextHelpers.h"

#include <wx/tokenzr.h>

#include <climits>
#include <cmath>
#include <cwctype>

using Html = CHtmlParser;

namespace {

const wxString kEverything = wxS("*");

bool IsElement(const Html::CHtmlNode& node) { return node.GetNodeType() == Html::kNodeElement; }

// The integer at the start of the text: white space, an optional sign and
// digits (a fraction is cut at its point); 0 when there is none. Saturates.
long long LeadingInteger(const wxString& text) {
  size_t i = 0;
  while (i < text.length() && std::iswspace(static_cast<wint_t>(text[i].GetValue()))) ++i;
  bool negative = false;
  if (i < text.length() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < LLONG_MAX / 100) value = value * 10 + (text[i].GetValue() - '0');
  }
  return negative ? -value : value;
}

// n as a percentage of the reference, cut toward zero; 100 for a reference 0.
wxString Percent(long long n, int reference) {
  if (reference == 0) return wxS("100%");
  double percent = std::trunc(static_cast<double>(n) * 100.0 / reference);
  if (percent > INT_MAX) percent = INT_MAX;
  if (percent < INT_MIN) percent = INT_MIN;
  return IntToString(static_cast<int>(percent)) + wxS("%");
}

// One declaration of a style attribute, rescaled when its property is
// exactly left, top, width or height (letter case aside); other declarations,
// margin-left and line-height among them, come back unchanged.
wxString ScaleDeclaration(const wxString& piece, int width, int height) {
  const int colon = piece.Find(':');
  if (colon == wxNOT_FOUND) return piece;
  wxString property = piece.Left(colon);
  property.Trim(true).Trim(false);
  property.MakeLower();
  int reference;
  if (property == wxS("left") || property == wxS("width")) {
    reference = width;
  } else if (property == wxS("top") || property == wxS("height")) {
    reference = height;
  } else {
    return piece;
  }
  wxString value = piece.Mid(colon + 1);
  value.Replace(wxS(" "), wxEmptyString);
  value.Replace(wxS("px"), wxEmptyString);
  return property + wxS(":") + Percent(LeadingInteger(value), reference);
}

}  // namespace

// --- Plain text ----------------------------------------------------------------

void Html::CHtmlText::AppendText(wxString& text) const { text += m_text; }

void Html::CHtmlElement::AppendText(wxString& text) const {
  WalkNodes(GetChildren(), [&text](CHtmlNode& node) {
    if (IsElement(node)) return true;
    node.AppendText(text);
    return false;
  });
}

void Html::CHtmlNodeCollection::AppendText(wxString& text) const {
  for (CHtmlNode* node : m_items) node->AppendText(text);
}

// --- Text inside elements of one name ------------------------------------------

void Html::CHtmlText::Collect(wxString& text, const wxString& filter) const {
  if (filter == kEverything) text += m_text;
}

void Html::CHtmlElement::Collect(wxString& text, const wxString& filter) const {
  // Each pending child carries the filter it receives: "*" once it lies
  // inside an element of the wanted name, the name itself otherwise.
  struct Pending {
    const CHtmlNode* node;
    const wxString* filter;
  };
  std::vector<Pending> stack;
  auto push = [&stack](const CHtmlElement& element, const wxString* filter) {
    const CHtmlNodeCollection& children = element.GetChildren();
    for (size_t i = children.GetCount(); i-- > 0;) {
      const CHtmlNode* child = children.Item(i);
      const bool named = IsElement(*child) && static_cast<const CHtmlElement*>(child)->GetName() == *filter;
      stack.push_back({child, named ? &kEverything : filter});
    }
  };
  push(*this, &filter);
  while (!stack.empty()) {
    const Pending item = stack.back();
    stack.pop_back();
    if (IsElement(*item.node)) {
      push(*static_cast<const CHtmlElement*>(item.node), item.filter);
    } else {
      item.node->Collect(text, *item.filter);
    }
  }
}

void Html::CHtmlNodeCollection::Collect(wxString& text, const wxString& tag) const {
  for (CHtmlNode* node : m_items) {
    const bool named = IsElement(*node) && static_cast<CHtmlElement*>(node)->GetName() == tag;
    node->Collect(text, named ? kEverything : tag);
  }
}

// --- Finding an element ------------------------------------------------------------

Html::CHtmlElement* Html::CHtmlNodeCollection::FindElement(const wxString& name) const {
  for (CHtmlNode* node : m_items) {
    if (!IsElement(*node)) continue;
    auto* element = static_cast<CHtmlElement*>(node);
    if (element->GetName().CmpNoCase(name) == 0) return element;
    const CHtmlNodeCollection& children = element->GetChildren();
    for (size_t i = 0; i < children.GetCount(); ++i) {
      const CHtmlNode* child = children.Item(i);
      if (IsElement(*child) && static_cast<const CHtmlElement*>(child)->GetName().CmpNoCase(name) == 0) {
        return element;
      }
    }
  }
  return nullptr;
}

// --- Position scaling ------------------------------------------------------------------

void Html::CHtmlElement::ScaleOwnAttributes(int width, int height) {
  for (size_t i = 0; i < m_attributes.GetCount(); ++i) {
    CHtmlAttribute* attribute = m_attributes.Item(i);
    const wxString name = attribute->GetName().Lower();
    if (name == wxS("style")) {
      // Split as SplitTrimmed splits (an empty piece between two semicolons
      // stays, a final semicolon adds none) but keep the single quotes: a
      // declaration other than the four is written back as it stood.
      wxStringTokenizer pieces(attribute->GetValue(), wxS(";"), wxTOKEN_DEFAULT);
      wxString value;
      while (pieces.HasMoreTokens()) {
        wxString piece = pieces.GetNextToken();
        piece.Trim(true).Trim(false);
        value += ScaleDeclaration(piece, width, height) + wxS(";");
      }
      attribute->SetValue(value);
    } else if (name == wxS("width") || name == wxS("height")) {
      wxString value = attribute->GetValue();
      value.Replace(wxS("px"), wxEmptyString);
      attribute->SetValue(Percent(LeadingInteger(value), name == wxS("width") ? width : height));
    }
  }
}

void Html::CHtmlElement::ScalePositions(int width, int height) {
  ScaleOwnAttributes(width, height);
  // Everything below the element is scaled against 0 x 0, that is to 100%.
  WalkNodes(GetChildren(), [](CHtmlNode& node) {
    if (IsElement(node)) {
      static_cast<CHtmlElement&>(node).ScaleOwnAttributes(0, 0);
      return true;
    }
    node.ScalePositions(0, 0);
    return false;
  });
}

void Html::CHtmlNodeCollection::ScalePositions(int width, int height) {
  for (CHtmlNode* node : m_items) node->ScalePositions(width, height);
}
