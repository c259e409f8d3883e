// The "Animations/Transitions" category of the named-style grid: the CSS
// animation of a style (one of the application's key-frame sets with its
// timing) and its CSS transition.
//
// Fixed-choice rows store the position of the chosen entry, except the
// key-frame set and the transition property, which store the text the entry
// shows. Those two lists are rebuilt from the same sources when a change
// arrives, so a position maps back to the text the user saw.
#include <wx/intl.h>
#include <wx/longlong.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <cstdint>

#include "core/Style.h"
#include "dialogs/StyleGrid.h"
#include "records/AnimationCatalogue.h"
#include "util/StyleTables.h"

namespace stylegrid {
namespace {

// Row keys (the English labels), in grid order.
constexpr const char* kName = "Animation Name";
constexpr const char* kDirection = "Animation Direction";
constexpr const char* kDuration = "Animation Duration";
constexpr const char* kDelay = "Animation Delay";
constexpr const char* kFillMode = "Animation FillMode";
constexpr const char* kPlayState = "Animation PlayState";
constexpr const char* kTiming = "Animation Timing Function";
constexpr const char* kIterations = "Animation Iteration Count";
constexpr const char* kTransitionDuration = "Transition Duration";
constexpr const char* kTransitionDelay = "Transition Delay";
constexpr const char* kTransitionTiming = "Transition Timing Function";
constexpr const char* kTransitionProperty = "Transition Property";

constexpr int kLongest = 9999;  // top of every integer row (milliseconds or runs)

// The timing rows offer the first five entries of the shared easing list, so
// the stored position is the easing index itself.
constexpr int kTimingCount = 5;

// The CSS properties a transition can name, after the empty entry and "all".
// They are shown translated; "all" and the empty entry are not.
constexpr const char* kTransitionProperties[] = {"animation-delay",
                                                 "animation-direction",
                                                 "animation-duration",
                                                 "animation-fill-mode",
                                                 "animation-iteration-count",
                                                 "animation-name",
                                                 "animation-timing-function",
                                                 "backdrop-filter",
                                                 "background",
                                                 "background-color",
                                                 "background-image",
                                                 "background-position",
                                                 "background-size",
                                                 "border",
                                                 "border-bottom-color",
                                                 "border-bottom-width",
                                                 "border-color",
                                                 "border-left-color",
                                                 "border-left-width",
                                                 "border-radius",
                                                 "border-right-color",
                                                 "border-right-width",
                                                 "border-spacing",
                                                 "border-top-color",
                                                 "border-top-width",
                                                 "border-width",
                                                 "bottom",
                                                 "box-shadow",
                                                 "color",
                                                 "clip",
                                                 "clip-path",
                                                 "display",
                                                 "filter",
                                                 "font-size",
                                                 "font-stretch",
                                                 "font-variation-settings",
                                                 "font-weight",
                                                 "height",
                                                 "left",
                                                 "letter-spacing",
                                                 "line-height",
                                                 "margin",
                                                 "margin-bottom",
                                                 "margin-left",
                                                 "margin-right",
                                                 "margin-top",
                                                 "max-height",
                                                 "max-width",
                                                 "min-height",
                                                 "min-width",
                                                 "opacity",
                                                 "outline-color",
                                                 "outline-offset",
                                                 "outline-width",
                                                 "padding",
                                                 "padding-bottom",
                                                 "padding-left",
                                                 "padding-right",
                                                 "padding-top",
                                                 "position",
                                                 "right",
                                                 "text-indent",
                                                 "text-shadow",
                                                 "top",
                                                 "transform",
                                                 "transform-3d",
                                                 "vertical-align",
                                                 "visibility",
                                                 "width",
                                                 "word-spacing",
                                                 "z-index"};

wxArrayString Untranslated(std::initializer_list<const char*> names) {
  wxArrayString entries;
  for (const char* name : names) entries.Add(wxString::FromUTF8(name));
  return entries;
}

wxArrayString TimingEntries() {
  wxArrayString entries;
  for (int i = 0; i < kTimingCount; ++i) entries.Add(GetCssEasing(i));
  return entries;
}

wxArrayString TransitionEntries() {
  wxArrayString entries;
  entries.Add(wxString());
  entries.Add(wxT("all"));
  for (const char* property : kTransitionProperties)
    entries.Add(wxGetTranslation(wxString::FromUTF8(property)));
  return entries;
}

// The empty entry, then one entry per key-frame set: its name, or, while the
// application shows aliases, its alias (sets without one are left out).
// `sets` receives the set behind each entry (null for the empty entry).
wxArrayString KeyFrameEntries(std::vector<const CAnimationKeyFrames*>* sets = nullptr) {
  const CAnimationCatalogue& catalogue = LoomKeyFrameSets();
  const bool aliases = catalogue.IsDisplayAliases();
  wxArrayString entries;
  entries.Add(wxString());
  if (sets) sets->assign(1, nullptr);
  for (const CAnimationKeyFrames& set : catalogue.GetSets()) {
    if (aliases && set.m_alias.empty()) continue;
    entries.Add(aliases ? set.m_alias : set.m_name);
    if (sets) sets->push_back(&set);
  }
  return entries;
}

// Appends a fixed-choice row whose entries are valued by position. A position
// that no entry has leaves the row without a value (no entry selected); the
// stored number is untouched until the user picks an entry.
void AppendEnum(wxPropertyGrid& grid, const char* english, const wxArrayString& entries, int position) {
  wxPGChoices choices;
  for (size_t i = 0; i < entries.size(); ++i) choices.Add(entries[i], static_cast<int>(i));
  const bool known = position >= 0 && position < static_cast<int>(entries.size());
  auto* property =
      new wxEnumProperty(Label(english), wxString::FromUTF8(english), choices, known ? position : 0);
  if (!known) property->SetValueToUnspecified();
  grid.Append(property);
}

void AppendSpin(wxPropertyGrid& grid, const char* english, int value, int min) {
  const wxString key = wxString::FromUTF8(english);
  grid.Append(new wxIntProperty(Label(english), key, value));
  grid.SetPropertyEditor(key, wxPGEditor_SpinCtrl);
  grid.SetPropertyAttribute(key, wxPG_ATTR_MIN, static_cast<long>(min));
  grid.SetPropertyAttribute(key, wxPG_ATTR_MAX, static_cast<long>(kLongest));
}

// The position of the first entry showing `text`, else 0 (the empty entry).
int PositionOfText(const wxArrayString& entries, const wxString& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return static_cast<int>(i);
  return 0;
}

// The text of the chosen entry: the value itself when it arrives as text,
// else the entry at its position. False when neither gives an entry.
bool ShownText(const wxVariant& value, const wxArrayString& entries, wxString& text) {
  if (value.GetType() == "string") {
    text = value.GetString();
    return true;
  }
  int position = 0;
  if (!LowInt32(value, position) || position < 0 || position >= static_cast<int>(entries.size()))
    return false;
  text = entries[position];
  return true;
}

}  // namespace

void FillAnimation(wxPropertyGrid& grid, const CStyle& variant) {
  // The spin editor exists only once registered; registering twice is harmless.
  wxPropertyGrid::RegisterAdditionalEditors();
  AppendCategory(grid, "Animations/Transitions");

  // The first listed set bearing the name is selected; a name the list does
  // not offer shows the empty entry and stays stored.
  std::vector<const CAnimationKeyFrames*> sets;
  const wxArrayString keyFrames = KeyFrameEntries(&sets);
  int chosen = 0;
  if (!variant.animationName.empty()) {
    for (size_t i = 1; i < sets.size(); ++i) {
      if (sets[i]->m_name == variant.animationName) {
        chosen = static_cast<int>(i);
        break;
      }
    }
  }
  AppendEnum(grid, kName, keyFrames, chosen);
  AppendEnum(grid, kDirection, Untranslated({"normal", "alternate"}), variant.animationDirection);
  AppendSpin(grid, kDuration, variant.animationDuration, 0);
  AppendSpin(grid, kDelay, variant.animationDelay, 0);
  AppendEnum(grid, kFillMode, Untranslated({"none", "forwards", "backwards", "both"}),
             variant.animationFillMode);
  AppendEnum(grid, kPlayState, Untranslated({"running", "paused"}), variant.animationPaused);
  AppendEnum(grid, kTiming, TimingEntries(), variant.animationTiming);
  AppendSpin(grid, kIterations, variant.animationIterations, -1);  // -1: infinite
  AppendSpin(grid, kTransitionDuration, variant.transitionDuration, 0);
  AppendSpin(grid, kTransitionDelay, variant.transitionDelay, 0);
  AppendEnum(grid, kTransitionTiming, TimingEntries(), variant.transitionTiming);
  const wxArrayString properties = TransitionEntries();
  AppendEnum(grid, kTransitionProperty, properties, PositionOfText(properties, variant.transitionProperty));
}

bool StoreAnimation(CStyle& variant, const wxString& key, const wxVariant& value) {
  // The text rows first: they map the chosen position back to its text.
  if (key == kName) {
    wxString text;
    if (value.IsNull() || !ShownText(value, KeyFrameEntries(), text)) return true;
    // Entries show aliases while aliases are on; the style keeps the name.
    // The empty entry means "no animation" in both modes, so it is not looked
    // up (the lookup would answer the first set without an alias).
    if (!text.empty() && LoomKeyFrameSets().IsDisplayAliases()) text = GetKeyFramesNameFromAlias(text);
    variant.animationName = text;
    return true;
  }
  if (key == kTransitionProperty) {
    wxString text;
    if (value.IsNull() || !ShownText(value, TransitionEntries(), text)) return true;
    variant.transitionProperty = text;
    return true;
  }

  struct NumberRow {
    const char* key;
    int CStyleValues::*member;
  };
  static constexpr NumberRow kNumberRows[] = {
      {kDirection, &CStyleValues::animationDirection},
      {kDuration, &CStyleValues::animationDuration},
      {kDelay, &CStyleValues::animationDelay},
      {kFillMode, &CStyleValues::animationFillMode},
      {kPlayState, &CStyleValues::animationPaused},
      {kTiming, &CStyleValues::animationTiming},
      {kIterations, &CStyleValues::animationIterations},
      {kTransitionDuration, &CStyleValues::transitionDuration},
      {kTransitionDelay, &CStyleValues::transitionDelay},
      {kTransitionTiming, &CStyleValues::transitionTiming},
  };
  for (const NumberRow& row : kNumberRows) {
    if (key != row.key) continue;
    // An emptied cell (no number) stores nothing; the old value stays.
    int number = 0;
    if (!value.IsNull() && LowInt32(value, number)) variant.*row.member = number;
    return true;
  }
  return false;
}

}  // namespace stylegrid
