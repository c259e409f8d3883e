#pragma once
// The kind registry: what core knows of each page-object class. Every class
// describes itself once, in its own .cpp beside wxIMPLEMENT_DYNAMIC_CLASS:
//
//   wxIMPLEMENT_DYNAMIC_CLASS(CWebFlexGrid, CWebLayer);
//   LOOM_REGISTER_KIND(CWebFlexGrid, 96, "FlexGrid", KindRole::FlexGrid, {KindTrait::GridLayout});
//
// Core asks KindOf(object) for a trait (a question it asks of objects, such
// as "is it a text input") or a role (the one special kind a rule is about)
// and never names a class. Both follow the class chain the way IsKindOf does:
// a kind has every role and trait registered for it or for a kind it derives
// from. A class without a kind of its own answers with the kind of its
// nearest registered base (CLoomObject's kind, "Unknown" with type 0, at the
// end of every chain).
//
// Registration happens during static initialisation; the index is built at
// the first question and never changes afterwards, so questions need no lock.

#include <wx/object.h>
#include <wx/string.h>

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <vector>

class CLoomObject;

// The special kinds that core's rules name. A kind registers at most one.
enum class KindRole : unsigned char {
  None,
  Accordion,
  Addon,
  AnimatedHeadline,
  Badge,
  Bookmark,
  Button,
  Card,           // a card (pop-over, modal)
  CardContainer,  // a container of cards
  Carousel,
  ContentPlaceHolder,  // where a master frame takes the content of the pages that use it
  CssMenu,
  Dialog,  // a dialog box with panels; wizards derive from it
  EmbeddedPage,
  FilePublisher,
  FileUpload,
  FlexBoxContainer,
  FlexGrid,
  FlipSwitch,
  FloatingText,  // text that wraps around the objects it holds
  Form,          // a form: the container every other container derives from
  Heading,
  Html,
  IconButton,  // a button with an icon
  Image,
  InlineFrame,
  Label,
  Layer,  // a layer holding other objects
  LayerMenu,
  LayoutGrid,
  LayoutGridPro,  // the row-and-column layout grid
  Line,           // a drawn line
  Logo,
  Lottie,
  MasterPage,
  MergedObject,  // objects merged into one that move together
  NavigationBar,
  OverlayMenu,
  PageFooter,
  PanelMenu,
  PayPal,
  PhotoGallery,
  Picture,
  Polygon,  // a drawn polygon
  Progressbar,
  RollOverLayer,
  Shape,
  SlideShow,
  Slider,
  SnapScroll,
  TabMenu,
  Table,
  Tabs,  // a tab control with panels; accordions, dialogs and carousels derive from it
  Text,
  TextMenu,
  Timer,
  Toast,
  ToolTip,
  Vimeo,
  WidgetMenu,  // the drop-down menu widget
  Wizard,
  YouTube,
  Count
};

// The questions core asks of any kind. A kind registers those that are true
// for it; its derived kinds inherit them.
enum class KindTrait : unsigned char {
  Container,        // holds child objects placed relative to it (forms, and layers derived from them)
  TextInput,        // a form field the user types into or picks a value in (event value scripts)
  SizedInnerInput,  // its responsive size goes on the inner input element
  PlaysVideo,       // an embedded video player (can fill the browser window)
  PageSection,      // a full-width page section: a page header or footer
  PanelContainer,   // shows one child panel at a time (tabs, dialogs, carousels, layer menus)
  GridLayout,       // lays out its children itself in a CSS grid or flex box
  MakesImage,       // publishes an image it generates under its own name
  MemberForm,       // a member login form of the protected area (font size on its fields)
  // Where an effect aimed at the object by name runs (TargetsOuterWrapper),
  // asked in this order:
  AnimatesOwnElement,               // on its own element, even when it has an outer wrapper
  AnimatesWrapper,                  // on its outer wrapper
  AnimatesOwnElementUnlessWrapped,  // on its own element unless AnimatesWrapper answered first
  KeepsHostObjectId,  // keeps its attached-object id while pages are written (ClearObjectIndex)
  Count
};

constexpr std::size_t kKindRoleCount = static_cast<std::size_t>(KindRole::Count);
constexpr std::size_t kKindTraitCount = static_cast<std::size_t>(KindTrait::Count);

// A further type id and type name a kind answers for some of its objects
// (a button that is a check box or a radio button).
struct CKindVariant {
  int typeId = 0;
  const char* typeName = "";
};

struct CObjectKind {
  const wxClassInfo* classInfo = nullptr;
  const char* className = "";
  int typeId = 0;
  const char* typeName = "Unknown";
  KindRole role = KindRole::None;
  std::bitset<kKindTraitCount> ownTraits;
  std::vector<CKindVariant> variants;

  // Resolved when the index is built: the kind of the nearest registered
  // base class, and the roles and traits of the whole chain.
  const CObjectKind* base = nullptr;
  std::bitset<kKindRoleCount> roles;
  std::bitset<kKindTraitCount> traits;

  bool Is(KindRole r) const { return roles.test(static_cast<std::size_t>(r)); }
  bool Has(KindTrait t) const { return traits.test(static_cast<std::size_t>(t)); }
  // The type id and name of variant `index` (0 the kind's own; a missing
  // variant answers the kind's own).
  int TypeIdOf(std::size_t index) const;
  wxString TypeNameOf(std::size_t index) const;
};

// The kind of an object: its class's kind, or that of its nearest registered
// base class. Never fails: CLoomObject's own kind ends every chain.
const CObjectKind& KindOf(const CLoomObject& object);
// Null-safe forms of the two questions core asks most.
bool IsKind(const CLoomObject* object, KindRole role);
bool HasTrait(const CLoomObject* object, KindTrait trait);
// True when the object's own class (not a derived one) registered that role.
bool IsExactlyKind(const CLoomObject* object, KindRole role);

// The kind registered under a class name, or null.
const CObjectKind* FindKind(const wxString& className);
// The kind that registered the role itself (not one derived from it), or null.
const CObjectKind* FindKindWithRole(KindRole role);
// Every registered kind, in no particular order.
std::vector<const CObjectKind*> AllKinds();

// One registration; LOOM_REGISTER_KIND declares a static one.
class CObjectKindRegistration {
 public:
  CObjectKindRegistration(const wxClassInfo* classInfo, const char* className, int typeId,
                          const char* typeName, KindRole role, std::initializer_list<KindTrait> traits,
                          std::initializer_list<CKindVariant> variants = {});
};

#define LOOM_KIND_JOIN2(a, b) a##b
#define LOOM_KIND_JOIN(a, b) LOOM_KIND_JOIN2(a, b)
// Registers the kind of class `cls` (which must have wxIMPLEMENT_DYNAMIC_CLASS
// in the same file). Arguments after the type name: role, {traits}, and
// optionally {variants}.
#define LOOM_REGISTER_KIND(cls, typeId, typeName, ...)                                               \
  static const CObjectKindRegistration LOOM_KIND_JOIN(s_kindOf, cls)(wxCLASSINFO(cls), #cls, typeId, \
                                                                     typeName, __VA_ARGS__)
