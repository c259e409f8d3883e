// The page's own properties in the "Properties" pane (shown while no object
// is selected): the grid's fill and the write-back of one changed property.
//
// One table of rows (Rows()) holds, for every page property in grid order,
// its untranslated key (its English label, which is the property's name; the
// grid shows the label's translation), how it is filled from the page and how
// a changed value is stored back. The write-back finds the changed row by its
// key, so a translation never breaks it; the fill and the write-back of a
// choice row only have to agree on the order of its entries (the page stores
// the entry index).

#include "controls/ObjectGridProperties.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/PageListProperties.h"
#include "util/CharacterSet.h"
#include "util/LanguageID.h"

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
  [[maybe_unused]] const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() ? value : 0;
}

// ---- Choice entries, in the order whose index the page stores ---------------------

wxArrayString Choices(std::initializer_list<const char*> entries) {
  wxArrayString list;
  for (const char* e : entries) list.Add(*e ? wxGetTranslation(e) : wxString());
  return list;
}

wxArrayString OverflowChoices() { return Choices({"none", "visible", "hidden", "scroll", "auto"}); }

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
  static wxString L(const char* key) { return wxGetTranslation(key); }

 private:
  wxPGProperty* Add(wxPGProperty* p) { return m_grid->Append(p); }
  wxPropertyGrid* m_grid;
};

// ---- The row table ------------------------------------------------------------------

// One row of the page's grid: its key (the property's name, the English label
// untranslated; the grid shows the label's translation), how it is appended
// showing the page's value, and how a changed value is stored back (empty for
// categories and for rows whose editor stores into the page itself).
using Fill = std::function<void(Filler&, CLoomPage&, const char* key)>;
using Apply = std::function<void(CLoomPage&, wxPGProperty&)>;
struct Row {
  const char* key;
  Fill fill;
  Apply apply;
};

using Entries = wxArrayString (*)();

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

// The usual rows: a member shown in a property of its kind and stored back
// as that property gives it.
Row CategoryRow(const char* key) {
  return {key, [](Filler& f, CLoomPage&, const char* k) { f.Category(k); }, nullptr};
}
Row TextRow(const char* key, wxString CLoomPage::*field) {
  return {key, [field](Filler& f, CLoomPage& page, const char* k) { f.Text(k, page.*field); },
          SetText(field)};
}
Row IntRow(const char* key, int CLoomPage::*field) {
  return {key, [field](Filler& f, CLoomPage& page, const char* k) { f.Int(k, page.*field); },
          SetNumber(field)};
}
Row FlagRow(const char* key, bool CLoomPage::*field) {
  return {key, [field](Filler& f, CLoomPage& page, const char* k) { f.Flag(k, page.*field); },
          SetFlag(field)};
}
Row ColourRow(const char* key, wxColour CLoomPage::*field) {
  return {key, [field](Filler& f, CLoomPage& page, const char* k) { f.Colour(k, page.*field); },
          SetColour(field)};
}
// A fixed list; the page stores the chosen entry's index.
Row ChoiceRow(const char* key, Entries entries, int CLoomPage::*field) {
  return {
      key,
      [entries, field](Filler& f, CLoomPage& page, const char* k) { f.Choice(k, entries(), page.*field); },
      SetNumber(field)};
}
// A list with free text; the page stores the text shown.
Row EditableRow(const char* key, Entries entries, wxString CLoomPage::*field) {
  return {
      key,
      [entries, field](Filler& f, CLoomPage& page, const char* k) { f.Editable(k, entries(), page.*field); },
      SetShown(field)};
}

wxArrayString NoEntries() { return wxArrayString(); }

// Field `index` of the "|"-joined favourite icons; the result always has
// three fields. A "|" in a file name would shift the fields, so it is stored
// escaped as in links.
Row FavIconRow(const char* key, int index) {
  return {key,
          [index](Filler& f, CLoomPage& page, const char* k) {
            wxArrayString fields = wxSplit(page.m_favIcons, '|', '\0');
            fields.resize(3);
            f.File(k, fields[static_cast<size_t>(index)]);
          },
          [index](CLoomPage& page, wxPGProperty& p) {
            wxArrayString fields = wxSplit(page.m_favIcons, '|', '\0');
            fields.resize(std::max<size_t>(fields.size(), 3));
            wxString value = TextOf(p);
            value.Replace("|", "%7C");
            fields[static_cast<size_t>(index)] = value;
            fields.resize(3);
            page.m_favIcons = wxJoin(fields, '|', '\0');
          }};
}

void Enable(wxPGProperty& p, const char* key, bool enable) {
  if (wxPropertyGrid* grid = p.GetGrid()) grid->EnableProperty(key, enable);
}

// The rows in grid order.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      CategoryRow("General"),
      TextRow("Title", &CLoomPage::m_title),
      TextRow("Menu Name", &CLoomPage::m_menuName),
      EditableRow("Class", NoEntries, &CLoomPage::m_className),
      {"Character Set",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Choice(k, CCharacterSet::GetChoices(), CCharacterSet::FindChoice(page.m_charset));
       },
       [](CLoomPage& page, wxPGProperty& p) {
         const long index = NumberOf(p);
         page.m_charset = index < 1 ? wxString() : CCharacterSet().GetCharset(static_cast<int>(index - 1));
       }},
      {"Page Language",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Choice(k, CLanguageID::GetChoices(), CLanguageID::FindChoice(page.m_language));
       },
       [](CLoomPage& page, wxPGProperty& p) {
         const long index = NumberOf(p);
         page.m_language = index < 1 ? wxString() : CLanguageID().GetCode(static_cast<int>(index - 1));
       }},
      ChoiceRow(
          "Direction",
          [] {
            return Choices({"Left-to-Right", "Right-to-Left"});
          },
          &CLoomPage::m_textDirection),
      ChoiceRow(
          "Document Type",
          [] {
            return Choices({"None", "HTML 4.01 Transitional", "XHTML 1.0 Transitional", "HTML 5"});
          },
          &CLoomPage::m_documentType),
      EditableRow(
          "File Extension",
          [] {
            return Choices({"html", "htm", "php"});
          },
          &CLoomPage::m_extension),
      FlagRow("Include a byte order mark (BOM)", &CLoomPage::m_byteOrderMark),
      FavIconRow("Favorites Icon", 0),
      FavIconRow("Favorites Icon (32x32)", 1),
      FavIconRow("Favorites Icon (64x64)", 2),
      TextRow("Apple Touch Icons", &CLoomPage::m_appleTouchIcons),

      CategoryRow("Background"),
      {"Background Mode",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Choice(k, Choices({"solid", "image", "gradient", "transparent"}), page.m_backgroundMode);
       },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_backgroundMode = static_cast<int>(NumberOf(p));
         if (page.m_backgroundMode != 1) page.m_backgroundImage.clear();
         page.UpdatePropertyVisibility(p.GetGrid());
       }},
      ColourRow("Background Color", &CLoomPage::m_backgroundColour),
      {"Background Image",
       [](Filler& f, CLoomPage& page, const char* k) { f.File(k, page.m_backgroundImage); },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_backgroundImage = TextOf(p);
         // The view repaints the page background from this field when it next
         // draws; generation publishes the background files again.
         page.m_backgroundChanged = true;
       }},
      EditableRow(
          "Background Size",
          [] {
            return Choices({"", "auto", "cover", "contain"});
          },
          &CLoomPage::m_backgroundSize),
      ChoiceRow(
          "Horizontal Alignment",
          [] {
            return Choices({"left", "center", "right"});
          },
          &CLoomPage::m_backgroundHAlign),
      ChoiceRow(
          "Vertical Alignment",
          [] {
            return Choices({"top", "middle", "bottom"});
          },
          &CLoomPage::m_backgroundVAlign),
      ChoiceRow(
          "Repeat",
          [] {
            return Choices({"repeat in both directions", "repeat horizontally", "repeat vertically",
                            "no repeat", "space", "round"});
          },
          &CLoomPage::m_backgroundRepeat),
      ColourRow("Gradient Color", &CLoomPage::m_gradientColour),
      ChoiceRow(
          "Gradient Style",
          [] {
            return Choices({"horizontal", "vertical"});
          },
          &CLoomPage::m_gradientStyle),
      FlagRow("Use Safari mobile background fix", &CLoomPage::m_safariBackgroundFix),

      CategoryRow("Size"),
      IntRow("Width", &CLoomPage::m_workspaceWidth),
      IntRow("Height", &CLoomPage::m_workspaceHeight),
      {"Automatic Page Size", [](Filler& f, CLoomPage& page, const char* k) { f.Flag(k, page.m_autoSize); },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_autoSize = FlagOf(p);
         Enable(p, "Height", !page.m_autoSize);
         Enable(p, "Width", !page.m_autoSize);
       }},
      FlagRow("Center in Browser Window", &CLoomPage::m_centreInBrowser),
      {"Use 100% page width/height",
       [](Filler& f, CLoomPage& page, const char* k) { f.Flag(k, page.m_fullWidth && page.m_fullHeight); },
       [](CLoomPage& page, wxPGProperty& p) {
         const bool on = FlagOf(p);
         page.m_fullWidth = on;
         page.m_fullHeight = on;
         page.m_centreInBrowser = true;
         Enable(p, "Center in Browser Window", !on);
       }},
      ChoiceRow("Overflow-x", OverflowChoices, &CLoomPage::m_overflowX),
      ChoiceRow("Overflow-y", OverflowChoices, &CLoomPage::m_overflowY),

      CategoryRow("Default Font"),
      EditableRow(
          "Font Family",
          [] {
            return Choices({"Arial", "Courier New", "Georgia", "Tahoma", "Times New Roman", "Verdana"});
          },
          &CLoomPage::m_fontFamily),
      {"Font Size",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Editable(k, Choices({"8px", "10px", "12px", "13px", "14px", "16px", "18px", "24px"}),
                    wxString::Format("%dpx", page.m_fontSize));
       },
       [](CLoomPage& page, wxPGProperty& p) { page.m_fontSize = LeadingInteger(ShownTextOf(p)); }},
      TextRow("Line Height", &CLoomPage::m_lineHeight),
      ColourRow("Text Color", &CLoomPage::m_textColour),

      CategoryRow("Links"),
      ColourRow("Link Color", &CLoomPage::m_linkColour),
      ColourRow("Link Color (active)", &CLoomPage::m_activeLinkColour),
      ColourRow("Link Color (hover)", &CLoomPage::m_hoverLinkColour),
      ColourRow("Link Color (visited)", &CLoomPage::m_visitedLinkColour),
      ChoiceRow(
          "Underline Mode",
          [] {
            return Choices({"never", "always", "hover only"});
          },
          &CLoomPage::m_linkUnderline),

      CategoryRow("Meta Tags"),
      TextRow("Author", &CLoomPage::m_author),
      TextRow("Description", &CLoomPage::m_description),
      TextRow("Generator", &CLoomPage::m_generator),
      TextRow("Keywords", &CLoomPage::m_keywords),
      TextRow("Categories", &CLoomPage::m_categories),
      TextRow("User Defined", &CLoomPage::m_userMeta),
      ChoiceRow(
          "Robots",
          [] {
            return Choices({"", "index, follow", "index, nofollow", "noindex, follow", "noindex, nofollow"});
          },
          &CLoomPage::m_robots),
      ChoiceRow(
          "Revisit After",
          [] {
            return Choices({"", "1 day", "7 days", "31 days", "180 days", "365 days"});
          },
          &CLoomPage::m_revisit),
      TextRow("Expires After", &CLoomPage::m_expires),
      TextRow("Canonical URL", &CLoomPage::m_canonicalUrl),
      FlagRow("Viewport Meta Tag", &CLoomPage::m_viewportMeta),
      {"hreflang",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Own(new wxHrefLangProperty(Filler::L(k), k, &page, page.m_alternateLinks),
               "The hreflang attribute tells Google which language you are using on a specific page, so the "
               "search engine can serve that result to users searching in that language.");
       },
       SetText(&CLoomPage::m_alternateLinks)},

      CategoryRow("Social Tags"),
      TextRow("App ID", &CLoomPage::m_socialAppId),
      TextRow("Open Graph Title", &CLoomPage::m_ogTitle),
      TextRow("Open Graph Description", &CLoomPage::m_ogDescription),
      TextRow("Open Graph Image", &CLoomPage::m_ogImage),
      EditableRow(
          "Open Graph Type",
          [] {
            return Choices({"website", "article", "profile", "book"});
          },
          &CLoomPage::m_ogType),
      TextRow("Open Graph URL", &CLoomPage::m_ogUrl),
      // The card editor edits the page itself.
      {"Twitter Card",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Own(new wxTwitterCardProperty(Filler::L(k), k, &page),
               "Attach rich photos, videos and media experiences to Tweets.");
       },
       nullptr},

      CategoryRow("Redirect"),
      {"Enable Redirect", [](Filler& f, CLoomPage& page, const char* k) { f.Flag(k, page.m_redirect); },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_redirect = FlagOf(p);
         page.UpdatePropertyVisibility(p.GetGrid());
       }},
      IntRow("Delay", &CLoomPage::m_redirectDelay),
      TextRow("URL", &CLoomPage::m_redirectUrl),

      CategoryRow("Master Page"),
      {"Enable Master Page",
       [](Filler& f, CLoomPage& page, const char* k) { f.Flag(k, page.m_enableMasterPage != 0); },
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
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Own(new wxMasterFrameProperty(Filler::L(k), k, &page, page.m_masterPageLink));
       },
       [](CLoomPage& page, wxPGProperty& p) {
         // The property holds the link and only shows the page's path.
         page.m_masterPageLink = TextOf(p);
         page.UpdateMasterPageObject();
       }},
      {"Type",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Choice(k, Choices({"Master Frame (requires content place holder)", "Master Page"}),
                  page.m_masterType);
       },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_masterType = static_cast<int>(NumberOf(p));
         page.UpdateMasterPageObject();
       }},

      CategoryRow("Scripts"),
      ChoiceRow(
          "jQuery Version",
          [] {
            return Choices({"jquery-1.7.2.min.js", "jquery-1.12.4.min.js", "jquery-4.0.0.min.js",
                            "jquery-3.7.1.min.js", "jquery-3.7.1.slim.min.js"});
          },
          &CLoomPage::m_jqueryVersion),
      EditableRow("Lightbox Script", NoEntries, &CLoomPage::m_lightboxScript),

      CategoryRow("Colour Theme"),
      {"Theme",
       [](Filler& f, CLoomPage& page, const char* k) { f.Editable(k, wxArrayString(), page.m_themeName); },
       [](CLoomPage& page, wxPGProperty& p) {
         page.m_themeName = ShownTextOf(p);
         for (size_t i = 0; i < page.GetObjectCount(); ++i) page.GetObject(i)->ApplyTheme();
       }},
      FlagRow("Use Theme", &CLoomPage::m_useTheme),

      CategoryRow("Preloader"),
      {"Preloader Image",
       [](Filler& f, CLoomPage& page, const char* k) {
         f.Editable(k, Choices({"(none)"}),
                    page.m_preloaderImage.empty() ? wxGetTranslation("(none)") : page.m_preloaderImage);
       },
       [](CLoomPage& page, wxPGProperty& p) {
         const wxString shown = ShownTextOf(p);
         page.m_preloaderImage = shown == wxGetTranslation("(none)") ? wxString() : shown;
       }},
      ColourRow("Preloader Overlay", &CLoomPage::m_preloaderOverlay),
      IntRow("Preloader Alpha", &CLoomPage::m_preloaderAlpha),

      CategoryRow("Scrollbar"),
      ColourRow("Thumb Border Color", &CLoomPage::m_thumbBorderColour),
      ColourRow("Thumb Border Color - hover", &CLoomPage::m_thumbBorderHoverColour),
      ColourRow("Thumb Color", &CLoomPage::m_thumbColour),
      ColourRow("Thumb Color - hover", &CLoomPage::m_thumbHoverColour),
      ColourRow("Track Color", &CLoomPage::m_trackColour),
      IntRow("Border Radius", &CLoomPage::m_scrollbarRadius),
      IntRow("Border Width", &CLoomPage::m_scrollbarBorderWidth),
      IntRow("Scrollbar Width", &CLoomPage::m_scrollbarWidth),

      CategoryRow("Debug"),
      FlagRow("Disable CSS media queries", &CLoomPage::m_disableMediaQueries),
      FlagRow("Disable Custom Code", &CLoomPage::m_disableCustomCode),
      FlagRow("Disable HTML/CSS formatting", &CLoomPage::m_disableFormatting),
      FlagRow("Disable scroll events on small screens", &CLoomPage::m_disableScrollOnSmallScreens),
      FlagRow("Disable scroll transitions on small screens",
              &CLoomPage::m_disableScrollTransitionsOnSmallScreens),
      FlagRow("Disable CSS animations and transitions on small screens",
              &CLoomPage::m_disableAnimationsOnSmallScreens),
      FlagRow("Disable CSS animations and transitions for 'prefers-reduced-motion'",
              &CLoomPage::m_disableAnimationsReducedMotion),
      TextRow("Exclude Browsers", &CLoomPage::m_scrollDisableBrowsers),
      TextRow("Minimum Width", &CLoomPage::m_scrollDisableWidth),
  };
  return rows;
}

}  // namespace

void CLoomPage::FillPropertyGrid(wxPropertyGrid* grid) {
  if (!grid) return;
  grid->Clear();
  Filler f(grid);
  for (const Row& row : Rows()) row.fill(f, *this, row.key);

  grid->EnableProperty("Center in Browser Window", !(m_fullWidth && m_fullHeight));
  grid->EnableProperty("Height", !m_autoSize);
  grid->EnableProperty("Width", !m_autoSize);
  UpdatePropertyVisibility(grid);
}

int CLoomPage::OnPropertyChanged(wxPGProperty* property) {
  if (!property) return 1;
  const wxString name = property->GetName();
  for (const Row& row : Rows()) {
    if (name == row.key) {
      if (row.apply) row.apply(*this, *property);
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
  const CObjectKind* kind = FindKindWithRole(KindRole::MasterPage);
  const wxClassInfo* info = kind != nullptr ? kind->classInfo : nullptr;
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
