#include "core/TextStyleSheet.h"

#include <wx/intl.h>
#include <wx/richtext/richtextstyles.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/CoreHooks.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/LoomView.h"
#include "core/Style.h"
#include "util/Escaping.h"

namespace {

bool IsTrue(const wxString& text) { return text.IsSameAs("true", false); }

// The font size text as whole points; 10 when it is empty or no positive number.
int PointSize(const wxString& text) {
  wxString t = text;
  t.Trim(true).Trim(false);
  if (t.empty()) return 10;
  const std::string s(t.ToAscii());
  double value = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  if (res.ec != std::errc() || !(value > 0) || value > 10000) return 10;
  return static_cast<int>(std::lround(value));
}

// The variant of the style for that breakpoint, or the style itself.
const CStyle& SourceFor(const CStyle& style, int width, int orientation) {
  if (width < 0) return style;
  for (const auto& variant : style.responsiveStyles)
    if (variant && variant->breakpointWidth == width && variant->breakpointOrientation == orientation)
      return *variant;
  return style;
}

wxRichTextAttr CharacterAttributes(const CStyle& source) {
  wxRichTextAttr attr;
  attr.SetFontFaceName(source.fontFamily.empty() ? wxString("Arial") : source.fontFamily);
  attr.SetFontPointSize(PointSize(source.fontSize));  // clears a pixel size
  attr.SetFontWeight(IsTrue(source.bold) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  attr.SetFontStyle(IsTrue(source.italic) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  attr.SetFontUnderlined(IsTrue(source.underline));
  attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
  attr.SetTextEffects(IsTrue(source.strikeOut) ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0);
  // A null colour means "not set" in a named style: left unset here too.
  if (source.textColour.IsOk()) attr.SetTextColour(source.textColour);
  if (source.backgroundColour.IsOk()) attr.SetBackgroundColour(source.backgroundColour);
  return attr;
}

void AddListStyles(wxRichTextStyleSheet& sheet) {
  auto* bullets = new wxRichTextListStyleDefinition(_("Bullet List"));
  for (int i = 0; i < 10; ++i) {
    bullets->SetAttributes(i, 60 * (i + 1), 60, wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    bullets->GetLevelAttributes(i)->SetBulletName(i == 1 || i == 3 ? "standard/square" : "standard/circle");
  }
  sheet.AddListStyle(bullets);

  auto* numbers = new wxRichTextListStyleDefinition("Numbered List");
  for (int i = 0; i < 10; ++i) {
    int style = wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT;
    switch (i) {
      case 1:
        style |= wxTEXT_ATTR_BULLET_STYLE_PARENTHESES | wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER;
        break;
      case 2:
        style |= wxTEXT_ATTR_BULLET_STYLE_PARENTHESES | wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER;
        break;
      case 3:
        style |= wxTEXT_ATTR_BULLET_STYLE_PARENTHESES | wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER;
        break;
      default:
        style |= wxTEXT_ATTR_BULLET_STYLE_PERIOD | wxTEXT_ATTR_BULLET_STYLE_ARABIC;
        break;
    }
    numbers->SetAttributes(i, 60 * (i + 1), 60, style);
  }
  sheet.AddListStyle(numbers);
}

}  // namespace

CTextStyleHost* GetTextStyleHost() { return CoreHooks().textStyleHost; }

wxString TextStyleLabel(const CStyle& style) {
  wxString label = style.name;
  if (!style.tag.empty()) {
    int cut = label.Find(" <");
    if (cut != wxNOT_FOUND) label.Truncate(static_cast<size_t>(cut));
    label += " <" + style.tag + ">";
  }
  return label;
}

wxString TextStyleDefinitionName(const wxString& label) {
  wxString name = label;
  size_t open = label.find('<');
  if (open != wxString::npos) {
    size_t close = label.find('>', open + 1);
    name = close == wxString::npos ? label.substr(open + 1) : label.substr(open + 1, close - open - 1);
  }
  return HtmlEscape(name);
}

void FillTextStyleSheet(wxRichTextStyleSheet& sheet, const std::vector<std::unique_ptr<CStyle>>& styles,
                        int breakpointWidth, int breakpointOrientation, wxArrayString* added) {
  sheet.DeleteStyles();
  const size_t count = std::min(styles.size(), static_cast<size_t>(kMaxTextStyles));
  for (size_t i = 0; i < count; ++i) {
    const CStyle* style = styles[i].get();
    if (!style || style->name.Contains(":")) continue;
    const wxString label = TextStyleLabel(*style);
    auto* def = new wxRichTextCharacterStyleDefinition(TextStyleDefinitionName(label));
    def->SetStyle(CharacterAttributes(SourceFor(*style, breakpointWidth, breakpointOrientation)));
    sheet.AddCharacterStyle(def);
    if (added) added->Add(label);
  }
  AddListStyles(sheet);
}

wxRichTextStyleSheet* CLoomDoc::GetTextStyleSheet() {
  if (!m_textStyleSheet) m_textStyleSheet = std::make_shared<wxRichTextStyleSheet>();
  return m_textStyleSheet.get();
}

void CLoomDoc::UpdateTextStyles(bool refillLists) {
  CTextStyleHost* host = GetTextStyleHost();
  if (!host || !host->HasStyleChoice()) return;
  wxRichTextStyleSheet* sheet = GetTextStyleSheet();

  if (refillLists) host->ResetStyleLists(_("(None)"), kStyleMenuFirstId);

  int width = -1;
  int orientation = 0;
  if (CLoomView* view = host->GetView())
    if (CLoomPage* page = view->GetPage()) width = page->GetActiveBreakpoint(orientation);

  wxArrayString labels;
  FillTextStyleSheet(*sheet, m_styles, width, orientation, &labels);
  if (refillLists) {
    for (size_t n = 0; n < labels.size(); ++n)
      host->AppendStyleEntry(labels[n], kStyleMenuFirstId + static_cast<int>(n) + 1);
    host->SelectFirstStyleEntry();
  }

  const TextStyleSheetReceiver& receiver = CoreHooks().textStyleSheetReceiver;
  if (!receiver) return;
  for (const auto& item : m_items) {
    CLoomPage* page = item ? item->GetPage() : nullptr;
    if (!page) continue;
    for (size_t i = 0; i < page->GetObjectCount(); ++i)
      if (CLoomObject* object = page->GetObject(i)) receiver(*object, sheet);
  }
}
