// CLoomObject: identity, fields and their defaults, the object record, the
// clone and format copy, and the operations whose base behaviour is a simple
// field access or a short rule of its own.

#include "core/LoomObject.h"

#include "core/CoreHooks.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "imaging/SvgImage.h"
#include "records/Theme.h"
#include "records/ThemeLibrary.h"
#include "util/Files.h"
#include "util/FormatVersions.h"
#include "util/Links.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <wx/bitmap.h>

#include <atomic>

wxIMPLEMENT_DYNAMIC_CLASS(CLoomObject, wxObject);
LOOM_REGISTER_KIND(CLoomObject, 0, "Unknown", KindRole::None, {});

namespace {


// The text with every "<?" broken by a word joiner: an answer of an outside
// service is plain text and must never turn into server-side code.
wxString AsPlainText(const wxString& text) {
  wxString out = text;
  out.Replace(wxT("<?"), wxString(wxT("<")) + wxUniChar(0x2060) + wxT("?"));
  return out;
}

}  // namespace

// ---- Construction -----------------------------------------------------------

CLoomObject::CLoomObject() { ResetToDefaults(); }

CLoomObject::CLoomObject(const wxRect& rect) {
  m_rect = rect;
  ResetToDefaults();
}

CLoomObject::~CLoomObject() = default;

void CLoomObject::ResetToDefaults() {
  m_document = nullptr;
  m_view = nullptr;
  m_page = nullptr;
  m_extraObjects = nullptr;
  m_id = m_parentId = m_secondId = -1;
  m_borderStyleExtra = -1;
  m_alignment = m_secondaryAlignment = -1;
  m_rotation = 0;
  m_opacity = 100;
  m_changed = 1;
  m_visible = true;
  m_rectFlag = true;
  m_locked = m_rotateHandles = m_elementIdFlag = false;
  m_modifiedSincePublish[0] = m_modifiedSincePublish[1] = false;
  m_auxiliaryFlag = false;
  m_formatFlags[0] = m_formatFlags[1] = 0;
  m_bold = m_italic = m_underline = false;
  m_options[0] = m_options[1] = 1;
  m_options[2] = m_options[3] = 0;
  m_borderStyle = m_borderWidth = m_borderRadius = 0;
  for (int& v : m_sideValues) v = 0;
  m_beforeTextTransform = m_textTransform = m_afterTextTransform = 0;
  m_afterAlignments = 0;
  m_graphicShadowX = m_graphicShadowY = 0;
  m_graphicShadowOpacity = 50;
  m_graphicShadowColour = CLoomStyle::OpaqueBlack();
  m_sizeMode = 1;
  m_maxWidth = 800;
  m_sizeModeValues[0] = m_sizeModeValues[1] = 32;
  m_sizeModeValues[2] = -1;
  m_syncMode = m_loginVisibility = m_mouseTrackSpeed = m_tiltAngle = 0;
  m_useTheme = false;
  m_cachedHeight = 0;
  m_cachedBitmap.reset();
  m_cacheBitmap.reset();
  m_cache2.reset();
  m_cache3.reset();

  const wxColour& white = CLoomStyle::OpaqueWhite();
  const wxColour& black = CLoomStyle::OpaqueBlack();
  m_style.backgroundColour[0] = white;
  m_style.gradientColour[0] = white;
  m_style.backgroundMode[0] = 0;
  m_style.backgroundRepeat[0] = m_style.backgroundHAlign[0] = m_style.backgroundVAlign[0] = 0;
  m_style.gradientStyle[0] = m_style.patternStyle[0] = 0;
  for (int side = 0; side < CLoomStyle::kSides; ++side) {
    m_style.sideBorderColour[side] = black;
    m_style.sideBorderStyle[side] = 3;
    m_style.cornerRadii[side] = 0;
  }
  m_style.shadowBlur = m_style.shadowOffsetX = m_style.shadowOffsetY = 0;
  m_style.shadowColour = black;
  m_style.padding.fill(0);
  m_style.margin.fill(0);
  m_style.gradientName[0] = wxT("Aqua");
  m_style.flexGrow = m_style.flexShrink = 0;
  m_style.flexBasis.clear();
  m_style.flexAlignSelf = 4;
  m_style.flexOrder.clear();

  for (int d = 0; d < 2; ++d) {
    m_dividerName[d].clear();
    m_dividerFill[d].colour = white;
    m_dividerFill[d].mode = 0;
    m_dividerArrangement[d] = 0;
    m_dividerFlipH[d] = false;
    m_dividerFlipV[d] = (d == 1);
    m_dividerWidth[d] = 100;
    m_dividerHeight[d] = 50;
    m_dividerOffset[d] = wxT("0");
    m_dividerShowOnScroll[d] = false;
    m_dividerSide[d] = false;
    m_dividerDrawing[d].reset();
  }
}

// ---- Identity and capability queries ----------------------------------------

// Both answer from the kind registry: a class states its id and name once,
// where it registers its kind.
wxString CLoomObject::GetTypeName() const { return wxString::FromUTF8(KindOf(*this).typeName); }
int CLoomObject::GetType() const { return KindOf(*this).typeId; }
int CLoomObject::GetThemePart() const { return 1; }
bool CLoomObject::ReservedQuery() const { return false; }
bool CLoomObject::IsLayoutContainer() const { return false; }
bool CLoomObject::IsAnchorTarget() const { return false; }
bool CLoomObject::IsBorderBox() const { return false; }

void CLoomObject::SetRotation(int degrees) {
  m_rotation = degrees;
  m_changed = 1;
}

bool CLoomObject::IsInCardContainer() const { return false; }
void CLoomObject::DuplicateInContainer() {}
bool CLoomObject::CanReplaceImage() const { return false; }
void CLoomObject::AddContextMenuItems(wxMenu* /*menu*/) {}
int CLoomObject::GetTextAlign() const { return m_alignment; }
int CLoomObject::GetSecondaryAlignment() const { return m_secondaryAlignment; }
void CLoomObject::SetTextAlign(int align) { m_alignment = align; }
void CLoomObject::SetSecondaryAlignment(int align) { m_secondaryAlignment = align; }
int CLoomObject::GetOpacity() const { return m_opacity; }

void CLoomObject::SetModifiedSincePublish(bool modified) {
  m_modifiedSincePublish[0] = modified;
  m_modifiedSincePublish[1] = modified;
}

int CLoomObject::GetLinkCount() const { return 0; }
wxString CLoomObject::GetLink(int /*index*/) const { return wxString(); }
void CLoomObject::SetLink(int /*index*/, const wxString& /*link*/) {}

int CLoomObject::GetLinkInfo(wxString& url, wxString& target, wxString& title, int& mode) const {
  url = m_linkUrl;
  target = m_linkTarget;
  title = m_linkTitle;
  mode = m_linkMode;
  return m_linkMode;
}

int CLoomObject::SetLinkInfo(const wxString& url, const wxString& target, const wxString& title, int mode) {
  m_linkUrl = url;
  m_linkTarget = target;
  m_linkTitle = title;
  if (mode != -1) m_linkMode = mode;
  return mode;
}

bool CLoomObject::UsesBootstrap() const { return false; }
bool CLoomObject::UsesStyleClass(const wxString& /*name*/) const { return false; }
wxString CLoomObject::GetWrapperStyle() const { return wxString(); }
wxString CLoomObject::GetWrapperExtraText() const { return wxString(); }
wxString CLoomObject::GetWrapperClasses() const { return wxString(); }
wxString CLoomObject::GetFormFieldName() const { return wxString(); }
void CLoomObject::SetAuxiliaryFlag(bool flag) { m_auxiliaryFlag = flag; }
bool CLoomObject::HitTestContent(const wxPoint& /*point*/, int& /*part*/) { return false; }
void CLoomObject::CollectScriptFiles(wxArrayString& /*files*/) {}
void CLoomObject::ReservedHook() {}
bool CLoomObject::CollectFonts(wxArrayString& fonts) { return AddUniqueString(fonts, m_style.fontName); }
bool CLoomObject::UsesTheme() const { return m_useTheme; }

void CLoomObject::CollectElementIds(wxArrayString& ids) {
  if (!m_elementIdFlag) return;
  ids.Add(HasOuterWrapper() ? wxT("lw_") + m_name : m_name);
}

bool CLoomObject::UsesIconFont() const { return false; }
void CLoomObject::CollectIconFonts(wxArrayString& /*fonts*/) {}
wxString CLoomObject::GetGalleryHeadText() const { return wxString(); }
int CLoomObject::ConvertToStandardObjects() { return 0; }
void CLoomObject::OnDocumentLoaded() {}
int CLoomObject::UsesAffix() const { return 0; }
bool CLoomObject::SupportsEvents() const { return false; }
bool CLoomObject::SupportsAnimations() const { return true; }

void CLoomObject::SetTextColor(const wxColour& colour) {
  for (wxColour& c : m_style.textColour) c = colour;
  UpdateViews();
}

void CLoomObject::SetBackgroundColor(const wxColour& colour) {
  if (!colour.IsOk()) {
    // The choosers' "transparent": only the normal state changes.
    m_style.backgroundMode[0] = CLoomStyle::kBackgroundTransparent;
    m_style.backgroundColour[0] = wxColour(255, 255, 255, wxALPHA_OPAQUE);
  } else {
    for (wxColour& c : m_style.backgroundColour) c = colour;
    if (m_style.backgroundMode[0] == CLoomStyle::kBackgroundTransparent)
      m_style.backgroundMode[0] = CLoomStyle::kBackgroundSolid;
  }
  UpdateViews();
}

bool CLoomObject::SupportsTextColor() const { return false; }
bool CLoomObject::SupportsBackgroundColor() const { return false; }
bool CLoomObject::SupportsFontStyle() const { return false; }
bool CLoomObject::SupportsAlignment() const { return false; }
bool CLoomObject::IsPartSelected() const { return false; }
bool CLoomObject::HasPartFormatting() const { return false; }
wxString CLoomObject::GetFontName() const { return m_style.fontName; }
int CLoomObject::GetFontSize() const { return m_style.fontSize; }
bool CLoomObject::IsBold() const { return m_bold; }
bool CLoomObject::IsItalic() const { return m_italic; }
bool CLoomObject::IsUnderline() const { return m_underline; }
bool CLoomObject::IsPartUnderlined() const { return false; }
int CLoomObject::GetAlignment() const { return m_alignment; }
wxString CLoomObject::GetPartValue() const { return wxString(); }
wxString CLoomObject::GetPartName() const { return wxString(); }
wxString CLoomObject::GetClassName() const { return m_className; }
wxColour CLoomObject::GetTextColor() const { return m_style.textColour[0]; }
wxColour CLoomObject::GetBackgroundColor() const { return m_style.backgroundColour[0]; }
void CLoomObject::SetFontName(const wxString& name) { m_style.fontName = name; }
void CLoomObject::SetFontSize(int size) { m_style.fontSize = size; }
void CLoomObject::SetBold(bool on) { m_bold = on; }
void CLoomObject::SetItalic(bool on) { m_italic = on; }
void CLoomObject::SetUnderline(bool on) { m_underline = on; }
void CLoomObject::SetPartUnderline(bool on) { m_underline = on; }
void CLoomObject::SetAlignment(int align) { m_alignment = align; }
void CLoomObject::SetPartValue(const wxString& /*value*/) {}
void CLoomObject::SetPartName(const wxString& /*name*/) {}
void CLoomObject::SetClassName(const wxString& name) { m_className = name; }
void CLoomObject::ChangeTextCase(int /*mode*/) {}
bool CLoomObject::SupportsMargins() const { return true; }
bool CLoomObject::SupportsPadding() const { return false; }
bool CLoomObject::HasVisibleContent() const { return true; }
bool CLoomObject::IsFormInput() const { return false; }
bool CLoomObject::UsesLoginVisibility() const { return m_loginVisibility != 0; }
bool CLoomObject::IsBlockElement() const { return false; }
bool CLoomObject::StretchesInFlow() const { return false; }

int CLoomObject::GetSizeMode() const {
  if (!IsInFlexContainer() || !HasOuterWrapper()) return m_sizeMode;
  const bool fixedWidth = HasFixedWidth();
  const bool fixedHeight = HasFixedHeight();
  if (fixedWidth && fixedHeight) return 0;
  if (fixedWidth) return 4;
  return fixedHeight ? 5 : 6;
}

namespace {
// The integer value of a size text: its leading integer; -1 when empty.
int SizeTextValue(const wxString& text) {
  if (text.empty()) return -1;
  long value = 0;
  wxString digits;
  size_t i = 0;
  const wxString t = wxString(text).Trim(false);
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) digits += t[i++];
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') digits += t[i++];
  if (!digits.ToLong(&value)) return 0;
  return static_cast<int>(value);
}
}  // namespace

int CLoomObject::GetStyleWidth() const { return SizeTextValue(m_style.flexMinWidth); }
int CLoomObject::GetStyleHeight() const { return SizeTextValue(m_style.flexMinHeight); }
int CLoomObject::GetAutoWidth() const { return -1; }
int CLoomObject::GetAutoHeight() const { return -1; }

void CLoomObject::SetDefaultFont(const wxString& family, int size, const wxColour& colour) {
  if (&family != &m_style.fontName) m_style.fontName = family;
  m_style.fontSize = size;
  m_style.textColour[0] = colour;
}

bool CLoomObject::UsesFile(const wxString& fileName) {
  const int count = GetFileCount();
  for (int i = 0; i < count; ++i) {
    wxString file = GetFile(i);
    if (file.StartsWith(wxT("file://"))) file = GetLinkFilePath(file);
    if (ExtractFileName(file) == fileName) return true;
  }
  wxArrayString scripts;
  CollectScriptFiles(scripts);
  for (const wxString& script : scripts) {
    if (script == fileName) return true;
  }
  return false;
}

int CLoomObject::GetPaddingLeft() const { return m_style.padding[3]; }
int CLoomObject::GetPaddingTop() const { return m_style.padding[0]; }
int CLoomObject::GetPaddingRight() const { return m_style.padding[1]; }
int CLoomObject::GetPaddingBottom() const { return m_style.padding[2]; }
int CLoomObject::GetMarginLeft() const { return m_style.margin[3]; }
int CLoomObject::GetMarginTop() const { return m_style.margin[0]; }
int CLoomObject::GetMarginRight() const { return m_style.margin[1]; }
int CLoomObject::GetMarginBottom() const { return m_style.margin[2]; }
void CLoomObject::GetMenuItems(CMenuBarItem& /*tree*/) {}

int CLoomObject::ReplaceFontName(const wxString& oldName, const wxString& newName) {
  if (m_style.fontName != oldName) return 1;
  m_style.fontName = newName;
  return 0;
}

void CLoomObject::ReplaceFontSize(int oldSize, int newSize) {
  if (m_style.fontSize == oldSize) m_style.fontSize = newSize;
}

void CLoomObject::FindReplace(const wxString& /*find*/, const wxString& /*replace*/, int /*flags*/) {}

void CLoomObject::ReplaceInLinks(const wxString& find, const wxString& replace) {
  if (find.empty()) return;  // an empty text occurs nowhere
  const int count = GetLinkCount();
  for (int i = 0; i < count; ++i) {
    wxString link = GetLink(i);
    if (!link.Contains(find)) continue;
    link.Replace(find, replace, true);
    SetLink(i, link);
  }
}

void CLoomObject::ReplaceFile(const wxString& oldName, const wxString& newName) {
  const int count = GetFileCount();
  for (int i = 0; i < count; ++i) {
    if (GetFile(i) == oldName) SetFile(i, newName);
  }
}

int CLoomObject::RenameStyleClass(const wxString& oldName, const wxString& newName) {
  if (m_className != oldName) return 1;
  m_className = newName;
  return 0;
}

// ---- Geometry-block operations whose base does nothing ----------------------

void CLoomObject::SetContentBackgroundColor(const wxColour& /*colour*/) {}
void CLoomObject::Draw(wxDC& /*dc*/) {}
void CLoomObject::Edit() {}

CLoomObject* CLoomObject::Clone(CLoomDoc* doc, CLoomPage* page) const {
  // An object of the same class; a derived class's Clone calls this one and
  // copies its own fields onto the result.
  wxObject* made = GetClassInfo()->CreateObject();
  CLoomObject* copy = wxDynamicCast(made, CLoomObject);
  if (!copy) {
    delete made;
    copy = new CLoomObject;
  }
  CopyFormatTo(*copy);
  // Everything else the record stores, and the whole style (the format copy
  // has already set the padding and margin exactly, which the style's own
  // assignment keeps where they are not set).
  static_cast<CLoomObjectFields&>(*copy) = *this;
  copy->m_document = doc;
  copy->m_page = page;
  copy->m_assetFolder = m_assetFolder;
  copy->m_changed = 1;
  return copy;
}

void CLoomObject::OnContentClick(CLoomView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/) {}
void CLoomObject::OnContentMouseDown(CLoomView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/) {
}
void CLoomObject::OnContentDoubleClick(CLoomView* /*view*/, wxMouseEvent& /*event*/,
                                       const wxPoint& /*point*/) {}

// ---- Links, wrappers, the record --------------------------------------------

bool CLoomObject::HasLinkContaining(const wxString& text) const {
  const int count = GetLinkCount();
  for (int i = 0; i < count; ++i) {
    if (GetLink(i).Contains(text)) return true;
  }
  return false;
}

bool CLoomObject::UsesZIndex() const { return true; }
bool CLoomObject::HasSpecialItems() const { return false; }
bool CLoomObject::HasOuterWrapper() const { return true; }

bool CLoomObject::Serialize(wxSerialize& ar) {
  // The layout is in docs/file-format.md ("Page-object record"). The base
  // part sits between object markers, so a reader passes over base fields a
  // newer writer added after the ones it knows.
  CRecordWalker io(ar);
  const bool reading = !io.IsStoring();
  if (!ar.EnterObject()) return false;

  int x = m_rect.x, y = m_rect.y, width = m_rect.width, height = m_rect.height;
  io.Int(m_id).Int(m_parentId).Int(m_secondId).String(m_name);
  io.Int(x).Int(y).Int(width).Int(height);
  if (reading && io.Ok()) m_rect = wxRect(x, y, width, height);
  io.Bool(m_rectFlag).Bool(m_visible).Bool(m_locked);
  io.Int(m_rotation).Int(m_opacity);
  io.Int(m_alignment).Int(m_secondaryAlignment).Int(m_afterAlignments);
  io.String(m_className);
  io.Int(m_borderStyle).Int(m_borderStyleExtra).Int(m_borderWidth).Int(m_borderRadius);
  for (int& v : m_sideValues) io.Int(v);
  io.Bool(m_bold).Bool(m_italic).Bool(m_underline);
  io.Byte(m_formatFlags[0]).Byte(m_formatFlags[1]);
  io.Int(m_beforeTextTransform).Int(m_textTransform).Int(m_afterTextTransform);
  io.Link(m_linkUrl).String(m_linkTarget).String(m_linkTitle).Int(m_linkMode);
  io.Record([this](wxSerialize& a) { return m_style.Serialize(a); });
  io.Record([this](wxSerialize& a) { return SerializeEventList(a, m_events, a.GetFormatVersion()); });

  if (io.Has(kVerObjectCustomCode)) {
    io.String(m_beforeTagCode).String(m_insideTagCode).String(m_afterTagCode).String(m_customStyle);
    io.Bool(m_noTagAttributes).Bool(m_elementIdFlag);
  }
  if (io.Has(kVerObjectGraphicShadow)) {
    io.Int(m_graphicShadowX)
        .Int(m_graphicShadowY)
        .Int(m_graphicShadowOpacity)
        .StrictColour(m_graphicShadowColour);
  }
  if (io.Has(kVerObjectSizeMode)) {
    io.Int(m_sizeMode).Int(m_maxWidth);
    for (int& v : m_sizeModeValues) io.Int(v);
  }
  if (io.Has(kVerObjectConditions)) {
    if (reading && io.Ok()) m_conditions.clear();
    io.Record([this](wxSerialize& a) { return SerializeConditionList(a, m_conditions); });
  }
  if (io.Has(kVerObjectOptions)) {
    for (unsigned char& b : m_options) io.Byte(b);
    io.Bool(m_useTheme);
  }
  if (io.Has(kVerObjectSynchronisation)) io.String(m_syncTarget).Int(m_syncMode).Int(m_hostObjectId);
  if (io.Has(kVerObjectDividers)) {
    for (int d = 0; d < 2; ++d) {
      io.String(m_dividerName[d])
          .Int(m_dividerArrangement[d])
          .Bool(m_dividerFlipH[d])
          .Bool(m_dividerFlipV[d]);
      io.Int(m_dividerWidth[d]).Bool(m_dividerShowOnScroll[d]).Bool(m_dividerSide[d]);
      io.Record([this, d](wxSerialize& a) { return m_dividerFill[d].Serialize(a); });
      io.Int(m_dividerHeight[d]);
    }
  }
  if (io.Has(kVerObjectDividerOffset)) io.String(m_dividerOffset[0]).String(m_dividerOffset[1]);
  if (io.Has(kVerObjectLoginVisibility)) io.Int(m_loginVisibility).String(m_loginRoles);
  if (io.Has(kVerObjectPublishFlags)) {
    io.Bool(m_modifiedSincePublish[0]).Bool(m_modifiedSincePublish[1]).Bool(m_auxiliaryFlag);
  }
  if (io.Has(kVerObjectPointerEffects)) io.Int(m_mouseTrackSpeed).Int(m_tiltAngle);
  if (io.Has(kVerObjectAssetFolder)) io.String(m_assetFolder);
  // Then the transitions and animations (the list function knows its own
  // version gate).
  io.Record(
      [this](wxSerialize& a) { return SerializeTransitionsAndAnimations(a, m_transitions, m_animations); });
  // The easy responsive settings close the base part. Older files have none:
  // no breakpoint and the object's own font size, the rest unchanged.
  if (io.Has(kVerObjectBreakpointEasy)) {
    io.Record([this](wxSerialize& a) { return m_breakpointEasy.Serialize(a); });
  } else if (reading) {
    m_breakpointEasy.breakpoint.clear();
    m_breakpointEasy.fontSize = -1;
  }

  if (!io.Ok()) return false;
  if (!ar.LeaveObject()) return false;
  if (reading) {
    m_changed = 1;
    ReleaseCache();
  }
  return ar.IsOk();
}

void CLoomObject::SerializeFiles(wxSerialize& /*ar*/) {}

wxRect CLoomObject::GetBoundingRect() const { return m_rect; }
wxRect CLoomObject::GetDrawRect() const { return GetBoundingRect(); }

// ---- Property-grid hooks whose base does nothing ----------------------------

void CLoomObject::GetStyleStates(wxArrayString& /*states*/) {}
void CLoomObject::AddStyleProperties(wxPropertyGrid* /*grid*/) {}

bool CLoomObject::HasScrollTransition() const {
  for (const CTransition& t : m_transitions) {
    if (t.m_trigger == kTriggerScroll) return true;
  }
  return false;
}

bool CLoomObject::UsesPointerEffect(int which) const {
  if (which == 0) return m_mouseTrackSpeed != 0;
  if (which == 1) return m_tiltAngle != 0;
  return false;
}

void CLoomObject::GetEvents(CEventExList& events) const {
  events.insert(events.end(), m_events.begin(), m_events.end());
}

bool CLoomObject::IsDynamicContent() const { return false; }

int CLoomObject::RenameObjectReferences(const wxString& oldName, const wxString& newName) {
  for (CEventEx& event : m_events) {
    if (event.m_target == oldName) event.m_target = newName;
  }
  for (CCondition& condition : m_conditions) {
    if (condition.m_target == oldName) condition.m_target = newName;
  }
  const int result = m_syncTarget.Cmp(oldName);
  if (result == 0) m_syncTarget = newName;
  return result;
}

void CLoomObject::OnSiteChanged() {}

// ---- Output of the page generator -------------------------------------------

bool CLoomObject::PublishFiles(const wxString& /*output*/, bool /*modifiedOnly*/) { return true; }
wxString CLoomObject::GetHTML(bool /*noCustomCode*/, bool /*flowLayout*/) { return wxString(); }
bool CLoomObject::UsesOwnRectForLayout() const { return false; }

wxString CLoomObject::GetEmbeddedHtml() { return wxString(); }
wxString CLoomObject::GetHeadCode() { return wxString(); }
wxString CLoomObject::GetValidationScript() { return wxString(); }
wxString CLoomObject::GetValidationPhp() { return wxString(); }
wxString CLoomObject::GetPhpTopCode() { return wxString(); }
wxString CLoomObject::GetBodyEndHtml() { return wxString(); }
wxString CLoomObject::GetCSS() { return wxString(); }
bool CLoomObject::IsScriptedInput() const { return false; }
wxString CLoomObject::GetReadyScript() { return wxString(); }
wxString CLoomObject::GetScript() { return wxString(); }
void CLoomObject::CollectWidgetScript(wxString& /*text*/) {}

void CLoomObject::ReleaseCache() {
  m_dividerDrawing[0].reset();
  m_dividerDrawing[1].reset();
  m_cacheBitmap.reset();
  m_cache2.reset();
  m_cache3.reset();
  m_cachedBitmap.reset();
  m_cache4.reset();
}

void CLoomObject::ApplyTheme() {
  if (!m_page || !m_useTheme) return;
  const CTheme* theme = LoomThemes().FindTheme(m_page->m_themeName);
  if (!theme) return;
  const int borderStyle = m_borderStyle;
  const int borderWidth = m_borderWidth;
  const int part = GetThemePart();
  if (part == -1)
    theme->ApplyToStyle(m_style);
  else
    theme->CopyPartToStyle(part, m_style, 0);
  m_borderStyle = borderStyle;
  m_borderWidth = borderWidth;
  ReleaseCache();
}

void CLoomObject::InvalidateCachedHeight() { m_cachedHeight = 0; }
void CLoomObject::OnBreakpointChanged(int /*previous*/, int /*current*/) {}
void CLoomObject::SetChildCell(int /*childId*/, const wxString& /*value*/) {}
void CLoomObject::RemoveChildCell(int /*childId*/) {}
void CLoomObject::RefreshFormFields() {}
void CLoomObject::SynchroniseItems(int /*a*/, int /*b*/) {}
void CLoomObject::InvalidateLayout(bool /*keep*/) {}
int CLoomObject::GetInnerWidth() const { return m_rect.width; }
void CLoomObject::LayoutChildren() {}
bool CLoomObject::HasBreakpointOption() const { return m_options[0] != 0; }
bool CLoomObject::HasBreakpointStyleOption() const { return m_options[2] != 0; }
bool CLoomObject::HasBreakpointStyle() const { return false; }
bool CLoomObject::HasBreakpointPadding() const { return false; }
bool CLoomObject::HasBreakpointMargins() const { return false; }
bool CLoomObject::HasBreakpointState() const { return true; }
bool CLoomObject::HasIdRule() const { return HasOuterWrapper(); }
bool CLoomObject::IsBreakpointFlagSet() const { return m_options[3] != 0; }
bool CLoomObject::CanBeTarget() const { return true; }
bool CLoomObject::SupportsEffects() const { return true; }
bool CLoomObject::SupportsTheme() const { return true; }
bool CLoomObject::CanInsertVariable() const { return false; }
int CLoomObject::GetTextCount() const { return 0; }
wxString CLoomObject::GetText(int /*index*/, int /*format*/) const { return wxString(); }
void CLoomObject::SetText(int /*index*/, const wxString& /*text*/) {}
int CLoomObject::GetInsertTextIndex() const { return 0; }

bool CLoomObject::ContainsText(const wxString& text, bool matchCase) const {
  if (text.empty()) return false;
  const wxString wanted = matchCase ? text : text.Lower();
  const int count = GetTextCount();
  for (int i = 0; i < count; ++i) {
    const wxString own = GetText(i, 15);
    if ((matchCase ? own : own.Lower()).Contains(wanted)) return true;
  }
  return false;
}

bool CLoomObject::TranslateText(const wxString& prompt, wxString& answer) {
  const TextTranslator translator = CoreHooks().textTranslator.load();
  if (!translator) return false;
  return translator(prompt, answer);
}

void CLoomObject::TranslateTexts(const wxString& language) {
  const int count = GetTextCount();
  for (int i = 0; i < count; ++i) {
    wxString text = GetText(i, 15);
    text.Trim(true);
    if (text.length() <= 1 || IsDigits(text) || text.StartsWith(wxT("#"))) continue;
    wxString answer;
    if (!TranslateText(wxT("Translate the following text into ") + language + wxT(": ") + text, answer))
      continue;
    SetText(i, AsPlainText(answer));
  }
  if (count > 0) ReleaseCache();
}

wxString CLoomObject::GetWrapperTag() const { return wxT("div"); }

wxString CLoomObject::GetDisplayStyle() const {
  if (!IsInFlowContainer()) return wxT("inline");
  return IsBlockElement() ? wxT("block") : wxT("inline-block");
}

wxString CLoomObject::GetBreakpointCSS(int /*breakpoint*/) { return wxString(); }
bool CLoomObject::SupportsBreakpoints() const { return true; }
bool CLoomObject::SupportsPositioning() const { return true; }
bool CLoomObject::IsSectionLike() const { return false; }
bool CLoomObject::AutoSizesWithFont() const { return false; }

void CLoomObject::GetThemeSelectors(wxString& first, wxString& second) const {
  if (&first != &m_name) first = m_name;
  if (&second != &m_name) second = m_name;
}

void CLoomObject::DrawEmptyHint(wxDC& /*dc*/) {}

// ---- Format copy ------------------------------------------------------------

void CLoomObject::CopyFormatTo(CLoomObject& target) const {
  if (&target == this) return;  // every step would assign a field to itself
  target.m_opacity = m_opacity;
  target.m_alignment = m_alignment;
  target.m_secondaryAlignment = m_secondaryAlignment;
  target.m_formatFlags[1] = m_formatFlags[1];

  const CLoomStyle& s = m_style;
  CLoomStyle& t = target.m_style;
  for (int i = 0; i < CLoomStyle::kStates; ++i) {
    t.textColour[i] = s.textColour[i];
    t.backgroundColour[i] = s.backgroundColour[i];
    t.backgroundMode[i] = s.backgroundMode[i];
    t.borderColour[i] = s.borderColour[i];
    t.gradientName[i] = s.gradientName[i];
    t.gradientColour[i] = s.gradientColour[i];
    t.backgroundImage[i] = s.backgroundImage[i];
    t.backgroundSize[i] = s.backgroundSize[i];
    t.backgroundText[i] = s.backgroundText[i];
    t.backgroundRepeat[i] = s.backgroundRepeat[i];
    t.backgroundHAlign[i] = s.backgroundHAlign[i];
    t.backgroundVAlign[i] = s.backgroundVAlign[i];
    t.backgroundAlpha[i] = s.backgroundAlpha[i];
    t.backgroundLevel[i] = s.backgroundLevel[i];
    t.gradientStyle[i] = s.gradientStyle[i];
    t.patternStyle[i] = s.patternStyle[i];
    t.borderAlpha[i] = s.borderAlpha[i];
  }
  target.m_afterAlignments = m_afterAlignments;
  target.m_className = m_className;
  target.m_useTheme = m_useTheme;
  t.fontSize = s.fontSize;
  t.fontName = s.fontName;
  target.m_bold = m_bold;
  target.m_italic = m_italic;
  target.m_underline = m_underline;
  target.m_borderStyle = m_borderStyle;
  target.m_borderWidth = m_borderWidth;
  target.m_borderRadius = m_borderRadius;
  t.shadowBlur = s.shadowBlur;
  t.shadowOffsetX = s.shadowOffsetX;
  t.shadowOffsetY = s.shadowOffsetY;
  t.shadowColour = s.shadowColour;
  t.shadowType = s.shadowType;
  t.shadowSpread = s.shadowSpread;
  t.shadowGradientColour = s.shadowGradientColour;
  t.shadowGradientValue = s.shadowGradientValue;
  t.shadowGradientStyle = s.shadowGradientStyle;
  t.shadowGradientName = s.shadowGradientName;
  target.m_beforeTextTransform = m_beforeTextTransform;
  target.m_textTransform = m_textTransform;
  target.m_afterTextTransform = m_afterTextTransform;
  t.extraPair = s.extraPair;
  t.padding = s.padding;
  t.margin = s.margin;
  target.m_breakpointEasy = m_breakpointEasy;
}
