// The page's own properties in the "Properties" pane (shown while no object
// is selected): the grid's fill and the write-back of one changed property.
//
// Every page property has an untranslated key, its English label, as its
// name, and shows the translation of that label. The write-back finds the
// changed property's rule by its key, so the two halves only have to agree on
// the keys and on the order of the entries of each choice property (the page
// stores the entry index); a translation never breaks the write-back.

#include "controls/ObjectProperties.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/PageListProperties.h"
#include "util/Charsets.h"
#include "util/Languages.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <charconv>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- Reading a property's value ---------------------------------------------------

wxString TextOf(const wxPGProperty& p) {
  const wxVariant v = p.GetValue();
  return v.IsNull() ? wxString() : v.GetString();
}

wxString ShownTextOf(const wxPGProperty& p) { return p.GetValueAsString(); }

long NumberOf(const wxPGProperty& p) {
  const wxVariant v = p.GetValue();
  long n = 0;
  if (!v.IsNull() && !v.Convert(&n)) n = 0;
  return n;
}

bool FlagOf(const wxPGProperty& p) {
  const wxVariant v = p.GetValue();
  bool b = false;
  if (!v.IsNull() && !v.Convert(&b)) b = false;
  return b;
}

wxColour ColourOf(const wxPGProperty& p) {
  const wxVariant v = p.GetValue();
  if (v.GetType() == "wxColourPropertyValue") {
    wxColourPropertyValue cpv;
    cpv << v;
    return cpv.m_colour;
  }
  if (v.GetType() == "wxColour") {
    wxColour c;
    c << v;
    return c;
  }
  return wxNullColour;
}

// The leading decimal integer of a text ("14px" -> 14); 0 when it has none.
int LeadingInteger(const wxString& text) {
  const std::string s = text.utf8_string();
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  (void)end;
  return ec == std::errc() ? value : 0;
}

// ---- Choice entries, in the order whose index the page stores ---------------------

wxArrayString Choices(std::initializer_list<const char*> entries) {
  wxArrayString list;
  for (const char* e : entries) list.Add(*e ? wxGetTranslation(e) : wxString());
  return list;
}

wxArrayString OverflowChoices() { return Choices({"none", "visible", "hidden", "scroll", "auto"}); }

// ---- The write-back table ---------------------------------------------------------

using Apply = std::function<void(CLoomPage&, wxPGProperty&)>;
struct Rule {
  const char* key;  // the property's name: its English label, untranslated
  Apply apply;
};

template <class T>
Apply SetText(T CLoomPage::*field) {
  return [field](CLoomPage& page, wxPGProperty& p) { page.*field = TextOf(p); };
}
template <class T>
Apply SetShown(T CLoomPage::*field) {
  return [field](CLoomPage& page, wxPGProperty& p) { page.*field = ShownTextOf(p); };
}
template <class T>
Apply SetNumber(T CLoomPage::*field) {
  return [field](CLoomPage& page, wxPGProperty& p) { page.*field = static_cast<T>(NumberOf(p)); };
}
template <class T>
Apply SetFlag(T CLoomPage::*field) {
  return [field](CLoomPage& page, wxPGProperty& p) { page.*field = static_cast<T>(FlagOf(p)); };
}
Apply SetColour(wxColour CLoomPage::*field) {
  return [field](CLoomPage& page, wxPGProperty& p) { page.*field = ColourOf(p); };
}

// Field `index` of the "|"-joined favourite icons; the result always has
// three fields. A "|" in a file name would shift the fields, so it is stored
// escaped as in links.
Apply SetFavIcon(int index) {
  return [index](CLoomPage& page, wxPGProperty& p) {
    wxArrayString fields = wxSplit(page.m_favIcons, '|', '\0');
    fields.resize(std::max<size_t>(fields.size(), 3));
    wxString value = TextOf(p);
    value.Replace("|", "%7C");
    fields[static_cast<size_t>(index)] = value;
    fields.resize(3);
    page.m_favIcons = wxJoin(fields, '|', '\0');
  };
}

void Enable(wxPGProperty& p, const char* key, bool enable) {
  if (wxPropertyGrid* grid = p.GetGrid()) grid->EnableProperty(key, enable);
}

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"Character Set",
       [](CLoomPage& page, wxPGProperty& p) {
         const long index = NumberOf(p);
         page.m_charset = index < 1 ? wxString() : CCharacterSet().GetCharset(static_cast<int>(index - 1));
       }},
      {"Page Language",
       [](CLoomPage& page, wxPGProperty& p) {
         const long index = NumberOf(p);
         page.m_language = index < 1 ? wxString() : CLanguageID().GetCode(static_cast<int>(index - 1));
       }},
      {"Direction", SetNumber(&CLoomPage::m_textDirection)},
      {"Title", SetText(&CLoomPage::m_title)},
      {"Menu Name", SetText(&CLoomPage::m_menuName)},
      {"Favorites Icon", SetFavIcon(0)},
      {"Favorites Icon (32x32)", SetFavIcon(1)},
      {"Favorites Icon (64x64)", SetFavIcon(2)},
      {"Class", SetShown(&CLoomPage::m_className)},
      {"Background Color", SetColour(&CLoomPage::m_backgroundColour)},
      {"Background Image",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_backgroundImage = TextOf(p);
         // The view repaints the page background from this field when it next
         // draws; generation publishes the background files again.
         page.m_backgroundChanged = true;
       }},
      {"Background Size", SetShown(&CLoomPage::m_backgroundSize)},
      {"Horizontal Alignment", SetNumber(&CLoomPage::m_backgroundHAlign)},
      {"Repeat", SetNumber(&CLoomPage::m_backgroundRepeat)},
      {"Vertical Alignment", SetNumber(&CLoomPage::m_backgroundVAlign)},
      {"Gradient Color", SetColour(&CLoomPage::m_gradientColour)},
      {"Gradient Style", SetNumber(&CLoomPage::m_gradientStyle)},
      {"Document Type", SetNumber(&CLoomPage::m_documentType)},
      {"Use Safari mobile background fix", SetFlag(&CLoomPage::m_safariBackgroundFix)},
      {"File Extension", SetShown(&CLoomPage::m_extension)},
      {"Center in Browser Window", SetFlag(&CLoomPage::m_centreInBrowser)},
      {"Use 100% page width/height",
       [](CLoomPage& page, wxPGProperty& p) {
         const bool on = FlagOf(p);
         page.m_fullWidth = on;
         page.m_fullHeight = on;
         page.m_centreInBrowser = true;
         Enable(p, "Center in Browser Window", !on);
       }},
      {"Background Mode",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_backgroundMode = static_cast<int>(NumberOf(p));
         if (page.m_backgroundMode != 1) page.m_backgroundImage.clear();
         page.UpdatePropertyVisibility(p.GetGrid());
       }},
      {"Author", SetText(&CLoomPage::m_author)},
      {"Description", SetText(&CLoomPage::m_description)},
      {"Generator", SetText(&CLoomPage::m_generator)},
      {"Keywords", SetText(&CLoomPage::m_keywords)},
      {"User Defined", SetText(&CLoomPage::m_userMeta)},
      {"App ID", SetText(&CLoomPage::m_socialAppId)},
      {"Open Graph Title", SetText(&CLoomPage::m_ogTitle)},
      {"Open Graph Description", SetText(&CLoomPage::m_ogDescription)},
      {"Open Graph Image", SetText(&CLoomPage::m_ogImage)},
      {"Open Graph Type", SetShown(&CLoomPage::m_ogType)},
      {"Open Graph URL", SetText(&CLoomPage::m_ogUrl)},
      {"hreflang", SetText(&CLoomPage::m_alternateLinks)},
      {"Link Color", SetColour(&CLoomPage::m_linkColour)},
      {"Link Color (active)", SetColour(&CLoomPage::m_activeLinkColour)},
      {"Link Color (hover)", SetColour(&CLoomPage::m_hoverLinkColour)},
      {"Link Color (visited)", SetColour(&CLoomPage::m_visitedLinkColour)},
      {"Underline Mode", SetNumber(&CLoomPage::m_linkUnderline)},
      {"Enable Redirect",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_redirect = FlagOf(p);
         page.UpdatePropertyVisibility(p.GetGrid());
       }},
      {"Delay", SetNumber(&CLoomPage::m_redirectDelay)},
      {"URL", SetText(&CLoomPage::m_redirectUrl)},
      {"Robots", SetNumber(&CLoomPage::m_robots)},
      {"Revisit After", SetNumber(&CLoomPage::m_revisit)},
      {"Expires After", SetText(&CLoomPage::m_expires)},
      {"Enable Master Page",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_enableMasterPage = FlagOf(p) ? 1 : 0;
         page.UpdatePropertyVisibility(p.GetGrid());
         if (!page.m_enableMasterPage) {
           page.m_masterPageLink.clear();
           if (wxPropertyGrid* grid = p.GetGrid())
             if (wxPGProperty* link = grid->GetPropertyByName("Page")) link->SetValueFromString(wxString());
         }
         page.UpdateMasterPageObject();
       }},
      {"Page",
       [](CLoomPage& page, wxPGProperty& p) {
         // The property holds the link and only shows the page's path.
         page.m_masterPageLink = TextOf(p);
         page.UpdateMasterPageObject();
       }},
      {"Type",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_masterType = static_cast<int>(NumberOf(p));
         page.UpdateMasterPageObject();
       }},
      {"jQuery Version", SetNumber(&CLoomPage::m_jqueryVersion)},
      {"Overflow-x", SetNumber(&CLoomPage::m_overflowX)},
      {"Overflow-y", SetNumber(&CLoomPage::m_overflowY)},
      {"Include a byte order mark (BOM)", SetFlag(&CLoomPage::m_byteOrderMark)},
      {"Height", SetNumber(&CLoomPage::m_workspaceHeight)},
      {"Width", SetNumber(&CLoomPage::m_workspaceWidth)},
      {"Automatic Page Size",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_autoSize = FlagOf(p);
         Enable(p, "Height", !page.m_autoSize);
         Enable(p, "Width", !page.m_autoSize);
       }},
      {"Theme",
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_themeName = ShownTextOf(p);
         for (size_t i = 0; i < page.GetObjectCount(); ++i) page.GetObject(i)->ApplyTheme();
       }},
      {"Font Family", SetShown(&CLoomPage::m_fontFamily)},
      {"Font Size",
       [](CLoomPage& page, wxPGProperty& p) { page.m_fontSize = LeadingInteger(ShownTextOf(p)); }},
      {"Line Height", SetText(&CLoomPage::m_lineHeight)},
      {"Text Color", SetColour(&CLoomPage::m_textColour)},
      {"Lightbox Script", SetShown(&CLoomPage::m_lightboxScript)},
      {"Disable CSS media queries", SetFlag(&CLoomPage::m_disableMediaQueries)},
      {"Disable Custom Code", SetFlag(&CLoomPage::m_disableCustomCode)},
      {"Disable HTML/CSS formatting", SetFlag(&CLoomPage::m_disableFormatting)},
      {"Disable scroll events on small screens", SetFlag(&CLoomPage::m_disableScrollOnSmallScreens)},
      {"Disable scroll transitions on small screens",
       SetFlag(&CLoomPage::m_disableScrollTransitionsOnSmallScreens)},
      {"Disable CSS animations and transitions on small screens",
       SetFlag(&CLoomPage::m_disableAnimationsOnSmallScreens)},
      {"Disable CSS animations and transitions for 'prefers-reduced-motion'",
       SetFlag(&CLoomPage::m_disableAnimationsReducedMotion)},
      {"Exclude Browsers", SetText(&CLoomPage::m_scrollDisableBrowsers)},
      {"Minimum Width", SetText(&CLoomPage::m_scrollDisableWidth)},
      {"Preloader Image",
       [](CLoomPage& page, wxPGProperty& p) {
         const wxString shown = ShownTextOf(p);
         page.m_preloaderImage = shown == wxGetTranslation("(none)") ? wxString() : shown;
       }},
      {"Preloader Overlay", SetColour(&CLoomPage::m_preloaderOverlay)},
      {"Preloader Alpha", SetNumber(&CLoomPage::m_preloaderAlpha)},
      {"Canonical URL", SetText(&CLoomPage::m_canonicalUrl)},
      {"Thumb Border Color", SetColour(&CLoomPage::m_thumbBorderColour)},
      {"Thumb Border Color - hover", SetColour(&CLoomPage::m_thumbBorderHoverColour)},
      {"Thumb Color", SetColour(&CLoomPage::m_thumbColour)},
      {"Thumb Color - hover", SetColour(&CLoomPage::m_thumbHoverColour)},
      {"Track Color", SetColour(&CLoomPage::m_trackColour)},
      {"Border Radius", SetNumber(&CLoomPage::m_scrollbarRadius)},
      {"Border Width", SetNumber(&CLoomPage::m_scrollbarBorderWidth)},
      {"Scrollbar Width", SetNumber(&CLoomPage::m_scrollbarWidth)},
      {"Use Theme", SetFlag(&CLoomPage::m_useTheme)},
  };
  return rules;
}

// ---- The fill -----------------------------------------------------------------------

// Appends rows named by their key (the English label) and labelled with its
// translation.
class Filler {
 public:
  explicit Filler(wxPropertyGrid* grid) : m_grid(grid) {}

  void Category(const char* key) { m_grid->Append(new wxPropertyCategory(L(key), key)); }
  void Text(const char* key, const wxString& value) { Add(new wxStringProperty(L(key), key, value)); }
  void File(const char* key, const wxString& value) { Add(new wxFilePropertyEx(L(key), key, value)); }
  void Int(const char* key, int value) { Add(new wxIntProperty(L(key), key, value)); }
  void Flag(const char* key, bool value) {
    wxPGProperty* p = Add(new wxBoolProperty(L(key), key, value));
    p->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
  }
  void Colour(const char* key, const wxColour& value) {
    Add(new wxColourPropertyEx(L(key), key, value.IsOk() ? value : *wxWHITE));
  }
  void Choice(const char* key, const wxArrayString& entries, int index) {
    Add(new wxEnumProperty(L(key), key, entries, wxArrayInt(), index));
  }
  void Editable(const char* key, const wxArrayString& entries, const wxString& value) {
    Add(new wxEditEnumProperty(L(key), key, entries, wxArrayInt(), value));
  }
  // A property of a class of its own, with a help text when one is given.
  void Own(wxPGProperty* p, const char* help = nullptr) {
    Add(p);
    if (help) p->SetHelpString(wxGetTranslation(help));
  }
  // The translated label of a key.
  static wxString Label(const char* key) { return L(key); }

 private:
  static wxString L(const char* key) { return wxGetTranslation(key); }
  wxPGProperty* Add(wxPGProperty* p) { return m_grid->Append(p); }
  wxPropertyGrid* m_grid;
};

}  // namespace

void CLoomPage::FillPropertyGrid(wxPropertyGrid* grid) {
  if (!grid) return;
  grid->Clear();
  Filler f(grid);
  const wxArrayString favIcons = [this] {
    wxArrayString fields = wxSplit(m_favIcons, '|', '\0');
    fields.resize(3);
    return fields;
  }();

  f.Category("General");
  f.Text("Title", m_title);
  f.Text("Menu Name", m_menuName);
  f.Editable("Class", wxArrayString(), m_className);
  f.Choice("Character Set", CCharacterSet::GetChoices(), CCharacterSet::FindChoice(m_charset));
  f.Choice("Page Language", CLanguageID::GetChoices(), CLanguageID::FindChoice(m_language));
  f.Choice("Direction", Choices({"Left-to-Right", "Right-to-Left"}), m_textDirection);
  f.Choice("Document Type", Choices({"None", "HTML 4.01 Transitional", "XHTML 1.0 Transitional", "HTML 5"}),
           m_documentType);
  f.Editable("File Extension", Choices({"html", "htm", "php"}), m_extension);
  f.Flag("Include a byte order mark (BOM)", m_byteOrderMark);
  f.File("Favorites Icon", favIcons[0]);
  f.File("Favorites Icon (32x32)", favIcons[1]);
  f.File("Favorites Icon (64x64)", favIcons[2]);

  f.Category("Background");
  f.Choice("Background Mode", Choices({"solid", "image", "gradient", "transparent"}), m_backgroundMode);
  f.Colour("Background Color", m_backgroundColour);
  f.File("Background Image", m_backgroundImage);
  f.Editable("Background Size", Choices({"", "auto", "cover", "contain"}), m_backgroundSize);
  f.Choice("Horizontal Alignment", Choices({"left", "center", "right"}), m_backgroundHAlign);
  f.Choice("Vertical Alignment", Choices({"top", "middle", "bottom"}), m_backgroundVAlign);
  f.Choice("Repeat",
           Choices({"repeat in both directions", "repeat horizontally", "repeat vertically", "no repeat",
                    "space", "round"}),
           m_backgroundRepeat);
  f.Colour("Gradient Color", m_gradientColour);
  f.Choice("Gradient Style", Choices({"horizontal", "vertical"}), m_gradientStyle);
  f.Flag("Use Safari mobile background fix", m_safariBackgroundFix);

  f.Category("Size");
  f.Int("Width", m_workspaceWidth);
  f.Int("Height", m_workspaceHeight);
  f.Flag("Automatic Page Size", m_autoSize);
  f.Flag("Center in Browser Window", m_centreInBrowser);
  f.Flag("Use 100% page width/height", m_fullWidth && m_fullHeight);
  f.Choice("Overflow-x", OverflowChoices(), m_overflowX);
  f.Choice("Overflow-y", OverflowChoices(), m_overflowY);

  f.Category("Default Font");
  f.Editable("Font Family",
             Choices({"Arial", "Courier New", "Georgia", "Tahoma", "Times New Roman", "Verdana"}),
             m_fontFamily);
  f.Editable("Font Size", Choices({"8px", "10px", "12px", "13px", "14px", "16px", "18px", "24px"}),
             wxString::Format("%dpx", m_fontSize));
  f.Text("Line Height", m_lineHeight);
  f.Colour("Text Color", m_textColour);

  f.Category("Links");
  f.Colour("Link Color", m_linkColour);
  f.Colour("Link Color (active)", m_activeLinkColour);
  f.Colour("Link Color (hover)", m_hoverLinkColour);
  f.Colour("Link Color (visited)", m_visitedLinkColour);
  f.Choice("Underline Mode", Choices({"never", "always", "hover only"}), m_linkUnderline);

  f.Category("Meta Tags");
  f.Text("Author", m_author);
  f.Text("Description", m_description);
  f.Text("Generator", m_generator);
  f.Text("Keywords", m_keywords);
  f.Text("User Defined", m_userMeta);
  f.Choice("Robots",
           Choices({"", "index, follow", "index, nofollow", "noindex, follow", "noindex, nofollow"}),
           m_robots);
  f.Choice("Revisit After", Choices({"", "1 day", "7 days", "31 days", "180 days", "365 days"}), m_revisit);
  f.Text("Expires After", m_expires);
  f.Text("Canonical URL", m_canonicalUrl);
  f.Own(new wxHrefLangProperty(Filler::Label("hreflang"), "hreflang", this, m_alternateLinks),
        "The hreflang attribute tells Google which language you are using on a specific page, so the search "
        "engine can serve that result to users searching in that language.");

  f.Category("Social Tags");
  f.Text("App ID", m_socialAppId);
  f.Text("Open Graph Title", m_ogTitle);
  f.Text("Open Graph Description", m_ogDescription);
  f.Text("Open Graph Image", m_ogImage);
  f.Editable("Open Graph Type", Choices({"website", "article", "profile", "book"}), m_ogType);
  f.Text("Open Graph URL", m_ogUrl);
  f.Own(new wxTwitterCardProperty(Filler::Label("Twitter Card"), "Twitter Card", this),
        "Attach rich photos, videos and media experiences to Tweets.");

  f.Category("Redirect");
  f.Flag("Enable Redirect", m_redirect);
  f.Int("Delay", m_redirectDelay);
  f.Text("URL", m_redirectUrl);

  f.Category("Master Page");
  f.Flag("Enable Master Page", m_enableMasterPage != 0);
  f.Own(new wxMasterFrameProperty(Filler::Label("Page"), "Page", this, m_masterPageLink));
  f.Choice("Type", Choices({"Master Frame (requires content place holder)", "Master Page"}), m_masterType);

  f.Category("Scripts");
  f.Choice("jQuery Version",
           Choices({"jquery-1.7.2.min.js", "jquery-1.12.4.min.js", "jquery-4.0.0.min.js",
                    "jquery-3.7.1.min.js", "jquery-3.7.1.slim.min.js"}),
           m_jqueryVersion);
  f.Editable("Lightbox Script", wxArrayString(), m_lightboxScript);

  f.Category("Colour Theme");
  f.Editable("Theme", wxArrayString(), m_themeName);
  f.Flag("Use Theme", m_useTheme);

  f.Category("Preloader");
  f.Editable("Preloader Image", Choices({"(none)"}),
             m_preloaderImage.empty() ? wxGetTranslation("(none)") : m_preloaderImage);
  f.Colour("Preloader Overlay", m_preloaderOverlay);
  f.Int("Preloader Alpha", m_preloaderAlpha);

  f.Category("Scrollbar");
  f.Colour("Thumb Border Color", m_thumbBorderColour);
  f.Colour("Thumb Border Color - hover", m_thumbBorderHoverColour);
  f.Colour("Thumb Color", m_thumbColour);
  f.Colour("Thumb Color - hover", m_thumbHoverColour);
  f.Colour("Track Color", m_trackColour);
  f.Int("Border Radius", m_scrollbarRadius);
  f.Int("Border Width", m_scrollbarBorderWidth);
  f.Int("Scrollbar Width", m_scrollbarWidth);

  f.Category("Debug");
  f.Flag("Disable CSS media queries", m_disableMediaQueries);
  f.Flag("Disable Custom Code", m_disableCustomCode);
  f.Flag("Disable HTML/CSS formatting", m_disableFormatting);
  f.Flag("Disable scroll events on small screens", m_disableScrollOnSmallScreens);
  f.Flag("Disable scroll transitions on small screens", m_disableScrollTransitionsOnSmallScreens);
  f.Flag("Disable CSS animations and transitions on small screens", m_disableAnimationsOnSmallScreens);
  f.Flag("Disable CSS animations and transitions for 'prefers-reduced-motion'",
         m_disableAnimationsReducedMotion);
  f.Text("Exclude Browsers", m_scrollDisableBrowsers);
  f.Text("Minimum Width", m_scrollDisableWidth);

  grid->EnableProperty("Center in Browser Window", !(m_fullWidth && m_fullHeight));
  grid->EnableProperty("Height", !m_autoSize);
  grid->EnableProperty("Width", !m_autoSize);
  UpdatePropertyVisibility(grid);
}

int CLoomPage::OnPropertyChanged(wxPGProperty* property) {
  if (!property) return 1;
  const wxString name = property->GetName();
  for (const Rule& rule : Rules()) {
    if (name == rule.key) {
      rule.apply(*this, *property);
      break;
    }
  }
  return 1;
}

void CLoomPage::UpdatePropertyVisibility(wxPropertyGrid* grid) {
  if (!grid) return;
  const auto show = [grid](const char* key, bool visible) {
    if (wxPGProperty* p = grid->GetPropertyByName(key)) grid->HideProperty(p, !visible);
  };
  const bool image = m_backgroundMode == 1;
  const bool gradient = m_backgroundMode == 2;
  show("Background Color", m_backgroundMode != 3);
  for (const char* key : {"Background Image", "Background Size", "Horizontal Alignment", "Vertical Alignment",
                          "Repeat", "Use Safari mobile background fix"})
    show(key, image);
  show("Gradient Color", gradient);
  show("Gradient Style", gradient);
  show("Delay", m_redirect);
  show("URL", m_redirect);
  show("Page", m_enableMasterPage != 0);
  show("Type", m_enableMasterPage != 0);
}

void CLoomPage::UpdateMasterPageObject() {
  // The master-page object stands for the master's content on a page of
  // type 1; it exists exactly while the page shows such a master page.
  const wxClassInfo* info = wxClassInfo::FindClass("CWebMasterPage");
  if (!info) return;
  const bool wanted = m_enableMasterPage && m_masterType == 1 && !m_masterPageLink.empty();
  CLoomObject* existing = nullptr;
  for (size_t i = 0; i < GetObjectCount();) {
    CLoomObject* object = GetObject(i);
    if (object->IsKindOf(info)) {
      if (wanted && !existing) {
        existing = object;
      } else {
        RemoveObject(object);  // the returned owner deletes it
        continue;
      }
    }
    ++i;
  }
  if (wanted && !existing) {
    wxObject* created = info->CreateObject();
    auto* object = dynamic_cast<CLoomObject*>(created);
    if (!object) {
      delete created;
      return;
    }
    std::unique_ptr<CLoomObject> owned(object);
    owned->SetName(MakeUniqueObjectName("MasterPage"));
    AddObject(std::move(owned));
  }
}
