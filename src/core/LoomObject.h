#pragma once
// CLoomObject: the base class of every page object. The editor, the canvas,
// the page generator, the property grid and the document talk to page objects
// only through the virtual operations declared here; the base answers each
// with a modest default that derived classes override.
//
// The class is registered by name ("CLoomObject"), like every page-object
// class, so project files, blocks and the clipboard can recreate an object
// from the class name stored before its record.
//
// The implementation is split by concern: LoomObject.cpp (identity, fields,
// record, clone, the simple operations), LoomObjectGeometry.cpp (rectangle,
// handles, hit tests), LoomObjectContainers.cpp (parents, children, page
// queries), LoomObjectStyles.cpp (theme-style lookups, colour commands),
// LoomObjectFiles.cpp (files and smart links), LoomObjectEvents.cpp (event actions,
// event attributes, e-commerce buttons, event queries and page scripts),
// LoomObjectCss.cpp (responsive, animation, transition, border, scroll and mouse
// effect output), LoomObjectDividers.cpp (section dividers and background video),
// LoomObjectCanvas.cpp (canvas drawing support), LoomObjectProperties.cpp (property
// grid). Each block of declarations below names the file that defines it.

#include "core/BorderStyle.h"
#include "core/BreakPointEasy.h"
#include "core/LoomStyle.h"
#include "core/ObjectPropertyRows.h"
#include "records/Animation.h"
#include "records/Condition.h"
#include "records/EventEx.h"
#include "records/Transition.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CLoomDoc;
class CLoomPage;
class CLoomView;
class CMenuBarItem;
class CSvgImage;
class wxBitmap;
class wxDC;
class wxImage;
class wxMenu;
class wxMouseEvent;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxSerialize;

enum class KindRole : unsigned char;  // ObjectKind.h

class CLoomObject;
using CLoomObjectList = std::vector<CLoomObject*>;  // not owning

// Objects merged from a master page carry their id plus this offset.
constexpr int kMasterObjectIdOffset = 25000;

// The plain fields of every page object, public like the records they
// resemble: the property grid, the generator, the document and the derived
// classes read and write them directly. A clone copies them with one
// assignment; the caches, back-pointers and canvas state stay in the class.
struct CLoomObjectFields {
  // Base values kept, stored and copied by position; the subsystems that read
  // them give them their meaning.
  bool m_rectFlag = true;                   // the flag stored after the rectangle
  int m_borderStyleExtra = -1;              // the integer stored after the border style
  int m_sideValues[4] = {0, 0, 0, 0};       // the per-side values before the font flags
  unsigned char m_formatFlags[2] = {0, 0};  // the two formatting flag bytes
  int m_beforeTextTransform = 0;            // the integers beside the text transform
  int m_afterTextTransform = 0;
  int m_afterAlignments = 0;               // the integer that follows the alignments
  int m_sizeModeValues[3] = {32, 32, -1};  // the three integers after the size mode

  wxRect m_rect;
  int m_id = -1;
  int m_parentId = -1;
  int m_secondId = -1;
  int m_hostObjectId = -1;
  wxString m_name;
  bool m_locked = false;
  bool m_noTagAttributes = false;
  bool m_visible = true;
  bool m_elementIdFlag = false;
  bool m_modifiedSincePublish[2] = {false, false};  // own files, event files
  wxString m_afterTagCode;
  wxString m_insideTagCode;
  wxString m_beforeTagCode;
  int m_rotation = 0;
  int m_opacity = 100;
  int m_alignment = -1;
  int m_secondaryAlignment = -1;
  int m_textTransform = 0;
  int m_graphicShadowX = 0;
  int m_graphicShadowY = 0;
  int m_graphicShadowOpacity = 50;
  wxColour m_graphicShadowColour = CLoomStyle::OpaqueBlack();
  wxString m_className;
  int m_borderStyle = 0;
  int m_borderWidth = 0;
  int m_borderRadius = 0;
  bool m_bold = false;
  bool m_italic = false;
  bool m_underline = false;
  wxString m_customStyle;
  wxString m_linkUrl;
  wxString m_linkTarget;
  wxString m_linkTitle;
  int m_linkMode = 0;
  int m_maxWidth = 800;
  int m_sizeMode = 1;
  CBreakPointEasy m_breakpointEasy;
  wxString m_syncTarget;
  int m_syncMode = 0;
  // Section dividers: index 0 the top, 1 the bottom divider.
  wxString m_dividerName[2];
  int m_dividerArrangement[2] = {0, 0};
  bool m_dividerFlipH[2] = {false, false};
  bool m_dividerFlipV[2] = {false, true};
  int m_dividerWidth[2] = {100, 100};
  bool m_dividerShowOnScroll[2] = {false, false};
  bool m_dividerSide[2] = {false, false};
  CBackgroundStyle m_dividerFill[2];
  CLoomStyle m_style;
  int m_dividerHeight[2] = {50, 50};
  wxString m_dividerOffset[2] = {L"0", L"0"};
  CEventExList m_events;
  CAnimationList m_animations;
  CTransitionList m_transitions;
  CConditionList m_conditions;
  int m_mouseTrackSpeed = 0;
  int m_tiltAngle = 0;
  int m_loginVisibility = 0;
  wxString m_loginRoles;
  bool m_useTheme = false;
  // The four option bytes read by the breakpoint writers.
  unsigned char m_options[4] = {1, 0, 0, 0};
  bool m_auxiliaryFlag = false;
};

class CLoomObject : public wxObject, public CLoomObjectFields {
 public:
  CLoomObject();
  explicit CLoomObject(const wxRect& rect);
  CLoomObject(const CLoomObject&) = delete;
  CLoomObject& operator=(const CLoomObject&) = delete;
  ~CLoomObject() override;

  // ---- Identity and capability queries (LoomObject.cpp) --------------------
  // The type name and id its kind registered (ObjectKind.h); "Unknown" and 0
  // for the base. New objects' names start with the type name.
  virtual wxString GetTypeName() const;
  virtual int GetType() const;
  virtual int GetThemePart() const;           // which theme part ApplyTheme copies (-1 all)
  virtual bool IsVisibleInContainer() const;  // LoomObjectGeometry.cpp
  virtual bool ReservedQuery() const;
  virtual bool IsLayoutContainer() const;
  virtual bool IsAnchorTarget() const;
  virtual bool IsBorderBox() const;
  virtual void SetRotation(int degrees);
  virtual bool IsInCardContainer() const;
  virtual void DuplicateInContainer();
  virtual bool CanReplaceImage() const;
  virtual void AddContextMenuItems(wxMenu* menu);
  virtual int GetTextAlign() const;
  virtual int GetSecondaryAlignment() const;
  virtual void SetTextAlign(int align);
  virtual void SetSecondaryAlignment(int align);
  virtual int GetOpacity() const;
  virtual void SetModifiedSincePublish(bool modified);
  // Files the object refers to (LoomObjectFiles.cpp).
  virtual void CollectFiles(std::vector<wxString*>& files);
  virtual int GetFileCount();
  virtual wxString GetFile(int index);
  virtual void SetFile(int index, const wxString& file);
  virtual int GetLinkCount() const;
  virtual wxString GetLink(int index) const;
  virtual void SetLink(int index, const wxString& link);
  virtual int GetLinkInfo(wxString& url, wxString& target, wxString& title, int& mode) const;
  virtual int SetLinkInfo(const wxString& url, const wxString& target, const wxString& title, int mode);
  // Colour commands (LoomObjectStyles.cpp).
  virtual void AdjustColors(int command, const std::vector<double>& parameters);
  virtual void CollectClassNames(wxArrayString& names);
  virtual bool UsesBootstrap() const;
  virtual bool UsesStyleClass(const wxString& name) const;
  virtual wxString GetWrapperStyle() const;
  virtual wxString GetWrapperExtraText() const;
  virtual wxString GetWrapperClasses() const;
  virtual wxString GetFormFieldName() const;
  virtual void SetAuxiliaryFlag(bool flag);
  virtual bool HitTestContent(const wxPoint& point, int& part);
  virtual void CollectScriptFiles(wxArrayString& files);
  virtual void ReservedHook();
  virtual bool CollectFonts(wxArrayString& fonts);
  virtual bool UsesTheme() const;
  virtual void CollectElementIds(wxArrayString& ids);
  virtual bool UsesIconFont() const;
  virtual void CollectIconFonts(wxArrayString& fonts);
  virtual wxString GetGalleryHeadText() const;
  virtual int ConvertToStandardObjects();
  virtual void OnDocumentLoaded();
  virtual int UsesAffix() const;
  virtual bool SupportsEvents() const;
  virtual bool SupportsAnimations() const;
  virtual void SetTextColor(const wxColour& colour);
  virtual void SetBackgroundColor(const wxColour& colour);
  virtual bool SupportsTextColor() const;
  virtual bool SupportsBackgroundColor() const;
  virtual bool SupportsFontStyle() const;
  virtual bool SupportsAlignment() const;
  virtual bool IsPartSelected() const;
  virtual bool HasPartFormatting() const;
  virtual wxString GetFontName() const;
  virtual int GetFontSize() const;
  virtual bool IsBold() const;
  virtual bool IsItalic() const;
  virtual bool IsUnderline() const;
  virtual bool IsPartUnderlined() const;
  virtual int GetAlignment() const;
  virtual wxString GetPartValue() const;
  virtual wxString GetPartName() const;
  virtual wxString GetClassName() const;
  virtual wxColour GetTextColor() const;
  virtual wxColour GetBackgroundColor() const;
  virtual void SetFontName(const wxString& name);
  virtual void SetFontSize(int size);
  virtual void SetBold(bool on);
  virtual void SetItalic(bool on);
  virtual void SetUnderline(bool on);
  virtual void SetPartUnderline(bool on);
  virtual void SetAlignment(int align);
  virtual void SetPartValue(const wxString& value);
  virtual void SetPartName(const wxString& name);
  virtual void SetClassName(const wxString& name);
  virtual void ChangeTextCase(int mode);
  virtual bool SupportsMargins() const;
  virtual bool SupportsPadding() const;
  virtual bool HasFixedWidth() const;   // LoomObjectContainers.cpp
  virtual bool HasFixedHeight() const;  // LoomObjectContainers.cpp
  virtual bool HasVisibleContent() const;
  virtual bool IsFormInput() const;
  virtual bool UsesLoginVisibility() const;
  virtual bool IsBlockElement() const;
  virtual bool StretchesInFlow() const;
  virtual int GetSizeMode() const;
  virtual int GetStyleWidth() const;
  virtual int GetStyleHeight() const;
  virtual int GetAutoWidth() const;
  virtual int GetAutoHeight() const;
  virtual void SetDefaultFont(const wxString& family, int size, const wxColour& colour);
  virtual bool UsesFile(const wxString& fileName);
  virtual int GetBorderWidth(int state) const;       // LoomObjectStyles.cpp (top)
  virtual int GetBorderWidthRight(int state) const;  // all five share GetBorderWidth's body
  virtual int GetBorderWidthBottom(int state) const;
  virtual int GetBorderWidthLeft(int state) const;
  virtual int GetPaddingLeft() const;
  virtual int GetPaddingTop() const;
  virtual int GetPaddingRight() const;
  virtual int GetPaddingBottom() const;
  virtual int GetMarginLeft() const;
  virtual int GetMarginTop() const;
  virtual int GetMarginRight() const;
  virtual int GetMarginBottom() const;
  virtual void GetMenuItems(CMenuBarItem& tree);
  virtual void ReplaceColor(const wxColour& oldColour, const wxColour& newColour,
                            int kinds);  // LoomObjectStyles.cpp
  virtual int ReplaceFontName(const wxString& oldName, const wxString& newName);
  virtual void ReplaceFontSize(int oldSize, int newSize);
  virtual void FindReplace(const wxString& find, const wxString& replace, int flags);
  virtual void ReplaceInLinks(const wxString& find, const wxString& replace);
  virtual void ReplaceFile(const wxString& oldName, const wxString& newName);
  virtual int RenameStyleClass(const wxString& oldName, const wxString& newName);

  // ---- Geometry, handles, hit tests, drawing (LoomObjectGeometry.cpp) ----------
  virtual int GetHandleCount() const;
  virtual wxPoint GetHandlePosition(int handle) const;
  virtual wxCursor GetHandleCursor(int handle) const;
  virtual void SetContentBackgroundColor(const wxColour& colour);
  virtual wxColour GetVisibleBackgroundColor() const;
  virtual void Draw(wxDC& dc);
  virtual void DrawHandles(wxDC& dc, bool flag);
  virtual void SetRect(const wxRect& rect, CLoomView* view);
  virtual int HitTestHandles(const wxPoint& point, CLoomView* view, bool withHandles);
  // HitTest is OutlineTouches (the turned outline covers a pixel of the
  // rectangle) for a shown object; an override answers false wherever
  // OutlineTouches does, so a look-up may ask that first.
  virtual bool HitTest(const wxRect& rect);
  bool OutlineTouches(const wxRect& rect) const;
  virtual bool HitTestBounds(const wxRect& rect);
  virtual void MoveHandle(int handle, const wxPoint& point, CLoomView* view);
  virtual void BeginInPlaceEdit(CLoomView* view);
  virtual void Edit();
  virtual void EditCustomHtml();                                     // LoomObjectProperties.cpp
  virtual CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const;  // LoomObject.cpp
  virtual void DetachAndDelete(CLoomPage* page);
  virtual void OnContentClick(CLoomView* view, wxMouseEvent& event, const wxPoint& point);
  virtual void OnContentMouseDown(CLoomView* view, wxMouseEvent& event, const wxPoint& point);
  virtual void OnContentDoubleClick(CLoomView* view, wxMouseEvent& event, const wxPoint& point);

  // ---- Events and their scripts (LoomObjectEvents.cpp) ------------------------
  virtual bool UsesAction(int actionKind) const;
  virtual void CollectEventScriptFiles(wxArrayString& files);
  virtual bool PublishEventFiles(const wxString& publishFolder);
  virtual bool UsesEvent(const wxString& eventName) const;

  // ---- Canvas drawing support (LoomObjectCanvas.cpp) --------------------------
  virtual void DrawImageFile(wxDC& dc, const wxRect& rect, wxImage& image, wxBitmap*& bitmap,
                             const wxString& fileName);

  virtual bool HasLinkContaining(const wxString& text) const;
  virtual bool UsesZIndex() const;
  virtual bool HasSpecialItems() const;
  virtual bool HasOuterWrapper() const;

  // ---- The record (LoomObject.cpp) ----------------------------------------
  // Reads or writes the object record in the archive's direction; a derived
  // class serialises its base first. Reading tests the archive's format
  // version. False when a read failed (the object stays usable).
  virtual bool Serialize(wxSerialize& ar);
  virtual void SerializeFiles(wxSerialize& ar);

  virtual wxRect GetBoundingRect() const;
  virtual wxRect GetDrawRect() const;
  virtual int GetShadowExtent() const;  // LoomObjectGeometry.cpp

  // ---- Property grid (LoomObjectProperties.cpp) -------------------------------
  // The rows of the class's property grid, in grid order (ObjectPropertyRows.h);
  // a derived kind answers JoinPropertyRows(Base::GetPropertyRows(), its rows).
  virtual const CObjectPropertyRows& GetPropertyRows() const;
  virtual void FillPropertyGrid(wxPropertyGrid* grid);
  virtual bool OnPropertyChanged(wxPropertyGridEvent& event);
  virtual void AddSynchronisationProperties(wxPropertyGrid* grid);
  virtual void GetStyleStates(wxArrayString& states);
  virtual void AddStyleProperties(wxPropertyGrid* grid);

  virtual int GetBorderStyle(int state) const;       // LoomObjectStyles.cpp
  virtual int GetBorderWidthFifth(int state) const;  // LoomObjectStyles.cpp
  virtual bool HasScrollTransition() const;
  virtual wxString GetViewportScript();  // LoomObjectEvents.cpp
  virtual bool UsesPointerEffect(int which) const;
  virtual void GetEvents(CEventExList& events) const;
  virtual bool IsDynamicContent() const;
  virtual int RenameObjectReferences(const wxString& oldName, const wxString& newName);
  virtual void OnSiteChanged();
  virtual void DrawOverlay(wxDC& dc);  // LoomObjectCanvas.cpp

  // ---- Output of the page generator ---------------------------------------
  virtual bool PublishFiles(const wxString& output, bool modifiedOnly);
  // The object's markup. noCustomCode leaves out the custom code texts (the
  // Object HTML dialog asks that way); flowLayout tells that the objects of
  // the page or container are laid out in flow. May hold the placeholders
  // "$ID$", "$LEFT$", "$TOP$", "$WIDTH$", "$HEIGHT$", "$Z_INDEX$", "$CX$", "$CY$".
  virtual wxString GetHTML(bool noCustomCode, bool flowLayout);
  // The generator places the object by its own rectangle instead of its
  // drawn extent.
  virtual bool UsesOwnRectForLayout() const;
  virtual wxString GetEmbeddedHtml();
  virtual wxString GetHeadCode();
  virtual wxString GetValidationScript();
  virtual wxString GetValidationPhp();
  virtual wxString GetPhpTopCode();
  virtual wxString GetBodyEndHtml();
  virtual wxString GetCSS();
  virtual bool IsScriptedInput() const;
  virtual wxString GetReadyScript();
  virtual wxString GetScript();
  virtual bool NeedsOuterWrapper() const;                            // LoomObjectContainers.cpp
  virtual wxString GetClassSwitchScript(const wxString& className);  // LoomObjectEvents.cpp
  virtual void CollectWidgetScript(wxString& text);
  virtual wxString GetListenerScript();  // LoomObjectEvents.cpp
  virtual void ReleaseCache();
  virtual void ApplyTheme();
  virtual void InvalidateCachedHeight();
  virtual wxColour GetInheritedBackgroundColor() const;  // LoomObjectGeometry.cpp
  virtual void OnBreakpointChanged(int previous, int current);
  virtual void SetChildCell(int childId, const wxString& value);
  virtual void RemoveChildCell(int childId);
  virtual void RefreshFormFields();
  virtual void SynchroniseItems(int a, int b);
  virtual void InvalidateLayout(bool keep);
  virtual int GetParentInnerWidth() const;  // LoomObjectGeometry.cpp
  virtual int GetInnerWidth() const;
  virtual void LayoutChildren();
  virtual bool HasBreakpointOption() const;
  virtual bool HasBreakpointStyleOption() const;
  virtual bool HasBreakpointStyle() const;
  virtual bool HasBreakpointPadding() const;
  virtual bool HasBreakpointMargins() const;
  virtual bool HasBreakpointState() const;
  virtual bool HasIdRule() const;
  virtual bool IsBreakpointFlagSet() const;
  virtual bool CanBeTarget() const;
  virtual bool SupportsEffects() const;
  virtual bool SupportsTheme() const;
  virtual bool CanInsertVariable() const;
  virtual int GetTextCount() const;
  virtual wxString GetText(int index, int format) const;
  virtual void SetText(int index, const wxString& text);
  virtual int GetInsertTextIndex() const;
  virtual bool ContainsText(const wxString& text, bool matchCase) const;
  virtual void TranslateTexts(const wxString& language);
  virtual wxString GetWrapperTag() const;
  virtual wxString GetDisplayStyle() const;
  virtual wxString GetBreakpointCSS(int breakpoint);
  virtual wxString GetLayoutCSS();  // LoomObjectCss.cpp
  virtual bool SupportsBreakpoints() const;
  virtual bool SupportsPositioning() const;
  virtual bool IsSectionLike() const;
  virtual bool AutoSizesWithFont() const;
  virtual void GetThemeSelectors(wxString& first, wxString& second) const;
  virtual wxSize GetFlexItemSize(int width, int height, int ignored, int widthMode,
                                 int heightMode);  // LoomObjectGeometry.cpp

  // Non-virtual helper two painters call; does nothing in the base.
  void DrawEmptyHint(wxDC& dc);

  // ---- Back-pointers and identity ------------------------------------------
  CLoomDoc* GetDocument() const { return m_document; }
  void SetDocument(CLoomDoc* doc) { m_document = doc; }
  CLoomPage* GetPage() const { return m_page; }
  void SetPage(CLoomPage* page) { m_page = page; }
  CLoomView* GetView() const { return m_view; }
  void SetView(CLoomView* view) { m_view = view; }
  int GetId() const { return m_id; }
  void SetId(int id) { m_id = id; }
  int GetParentId() const { return m_parentId; }
  void SetParentId(int id) { m_parentId = id; }
  const wxString& GetName() const { return m_name; }
  void SetName(const wxString& name) { m_name = name; }
  const wxRect& GetRect() const { return m_rect; }
  int GetRotation() const { return m_rotation; }
  // The visible flag, and every container up the parent chain visible
  // (LoomObjectContainers.cpp).
  bool IsVisible() const;
  void SetVisible(bool visible) { m_visible = visible; }
  bool IsLocked() const { return m_locked; }
  void SetLocked(bool locked) { m_locked = locked; }
  CLoomStyle& GetStyle() { return m_style; }
  const CLoomStyle& GetStyle() const { return m_style; }

  // Per-concern helpers declared by the files that define them.
  // @@geometry-begin (LoomObjectGeometry.cpp, LoomObjectCanvas.cpp)
  // -- Geometry (LoomObjectGeometry.cpp). Rectangles have inclusive corners (the
  // right edge is x + width - 1); the rotation turns the object about its
  // centre, clockwise on screen for a positive angle. Handles are numbered 1
  // to 8 clockwise from the top-left corner; 9 is the extra button of cards
  // and replaceable images; 0 is no handle.
  // (x + width / 2, y + height / 2), each division truncating.
  wxPoint GetCentre() const;
  // The four inclusive corners, from the top-left clockwise, turned about the
  // centre by `degrees`.
  void GetTurnedOutline(wxPoint outline[4], int degrees) const;
  // The square of the handle in page coordinates: 6 x 6 around the (turned)
  // handle position; handle 9 the 24 x 24 button of cards and images.
  wxRect GetHandleRect(int handle, CLoomView* view) const;
  // The stock cursor GetHandleCursor makes for the handle (wxCURSOR_NONE for
  // the default cursor).
  wxStockCursor GetHandleStockCursor(int handle) const;
  // The bounding box of the turned outline, the rectangle itself when not
  // turned. Always true.
  bool GetRotatedBounds(wxRect& bounds) const;
  // Stores the rectangle through SetRect after the size mode's rules.
  void ApplySizeMode(const wxRect& rect, CLoomView* view);
  // The rectangle in window coordinates through the object's view; unchanged
  // without a view.
  void PageToDevice(wxRect& rect) const;
  // Flex items (the flexbox containers rely on these): the cross-axis
  // alignment (align-self, "auto" taking the container's align-items; 3 is
  // stretch), and the size along an axis (direction 0/1 row: width, 2/3
  // column: height), at least the paddings of that axis.
  int GetEffectiveAlignSelf(int containerAlignItems) const;
  double GetFlexMainSize(int direction, double size) const;

  // -- Canvas drawing support (LoomObjectCanvas.cpp). Painting never changes the
  // document.
  // The object name in a small box of the colour at the rectangle's top-left
  // corner (never larger than the rectangle). The default GUI font, white text
  // and a transparent text background stay selected.
  void DrawNameTag(wxDC& dc, const wxRect& rect, const wxColour& colour);
  // The cached drawing bitmap becomes the built-in XPM picture (its size in
  // m_bitmapWidth / m_bitmapHeight), masked with the colour unless that is
  // opaque white.
  void SetBitmap(const char* const* xpm, const wxColour& maskColour);
  // Deletes the cached bitmap (m_cachedBitmap).
  void ClearCachedBitmap();
  // Loads a local image file ("jpeg", "gif", "jpg", "bmp", "ico", "tiff",
  // "png") into the bitmap. A file that failed is remembered and not tried
  // again until another file loads.
  bool UpdateCachedImage(wxBitmap& bitmap, const wxString& fileName);
  // 1 centre -> wxALIGN_CENTRE_HORIZONTAL, 2 right -> wxALIGN_RIGHT, else 0.
  static int ToWxAlignment(int alignment);
  // Alpha 255: the colour unchanged (its own alpha kept); else its red, green
  // and blue with that alpha.
  static wxColour ColourWithAlpha(const wxColour& colour, int alpha);
  // The start, end and middle stops of a gradient brush from the record
  // (positions mirrored when reversed), each colour given the alpha.
  static void FillGradientStops(class wxGraphicsGradientStops& stops, const class CGradientColor& gradient,
                                bool reversed, int alpha);
  // A painter's cached background bitmap and the key it was made for.
  struct BackgroundCache {
    BackgroundCache();
    ~BackgroundCache();
    BackgroundCache(const BackgroundCache&) = delete;
    BackgroundCache& operator=(const BackgroundCache&) = delete;
    std::unique_ptr<wxBitmap> bitmap;
    wxRect rect;
    wxString fileName;
    int values[3] = {0, 0, 0};
    wxString text;
  };
  // A new fully transparent bitmap of the rectangle's size (times the main
  // window's content scale) and the new key.
  static void ResetBackgroundCache(BackgroundCache& cache, const wxRect& rect, const wxString& fileName,
                                   int value1, int value2, int value3, const wxString& text);
  // The local file a painter draws for an image reference, without ever
  // waiting for the network: a local path as it is; a web address (http or
  // https) is downloaded once a session, in the background with a short
  // time-out, into a session folder. Empty while that download runs or after
  // it failed (`pending` tells which); the painter draws a placeholder then.
  static wxString GetPaintImagePath(const wxString& fileName, bool* pending = nullptr);
  // Called on the main thread whenever such a download ends, so the canvas can
  // repaint; none by default (CCoreHooks::imageArrivedHandler).
  using ImageArrivedHandler = void (*)();
  // Draws the grey placeholder of an image that is not (yet) available.
  static void DrawImagePlaceholder(wxDC& dc, const wxRect& rect);
  // @@geometry-end
  // @@containers-begin (LoomObjectContainers.cpp)
  // -- Container relations and page queries. Containment is expressed by ids
  // only: the parent id names the container (-1: the page). The container
  // and widget classes live in the objects layer; the base recognises them
  // by registered class name and reads what it needs of them through
  // ContainerRelations, which those classes implement beside CLoomObject.
  // A class answers only the settings that are its own; the rest answer 0.
  class ContainerRelations {
   public:
    enum Setting {
      kTabLayout,      // CWebjQueryTabs family: tab layout value (1 flow)
      kActivePanel,    // CWebjQueryTabs family: active panel index (-1 none)
      kCarouselFlag1,  // CWebCarousel: the two layout flags
      kCarouselFlag2,
      kModal,           // CWebjQueryDialog, CWebLayer: modal flag
      kLayerLayout,     // CWebLayer family: layer layout value (1, 2 flow)
      kLayerMode,       // CWebLayer family: layer mode (5 floating, 6 modal ...)
      kGridLayoutMode,  // CWebFlexGrid: 0 flex, 1 flow
      kCardMode,        // CWebBootstrapCardContainer: 1 flow; 2 and 6..9 paged
      kCardPage,        // CWebBootstrapCardContainer: current page index (-1 none)
      kCardsPerPage,    // CWebBootstrapCardContainer: cards per page
      kFlexDirection,   // flexbox containers: 0 row, 1 row-reverse, 2 column, 3 column-reverse
      kAlignItems,      // flexbox containers: align-items (3 stretch)
      kWrapperOption,   // CWebFlexBoxContainer, CWebCarousel: the wrapper option
      kSlideShowMode,   // CWebSlideShow: mode
      kWrapMode,        // CWebFloatingText: 2 wraps text around shapes
      kCardModalMode,   // CWebBootstrapCard: modal mode
    };
    virtual ~ContainerRelations() = default;
    virtual int GetRelationSetting(Setting /*setting*/) const { return 0; }
    // Child ids in order: the whole child list for panel -1, else the list
    // of that panel (tabs family).
    virtual std::vector<int> GetRelationChildIds(int /*panel*/) const { return {}; }
    // Layout grids and flex grids: whether the child is shown in the current
    // layout.
    virtual bool ShowsChild(int /*childId*/) const { return true; }
    // CWebFlexGrid: the direction and align-items of the child's cell.
    virtual void GetChildCellFlex(int /*childId*/, int& direction, int& alignItems) const {
      direction = 0;
      alignItems = 0;
    }
    // CWebForm and every container: drops the child id (false when absent).
    virtual bool RemoveChild(int /*childId*/) { return false; }
    // CWebjQueryButton: published as a plain HTML button.
    virtual bool IsPlainButton() const { return false; }
    // CWebFloatingText: drops the cached text pieces (count 0, current -1).
    virtual void ResetTextPieces() {}
    // CWebEmbeddedPage (and CWebMasterPage): the page it shows, or null.
    virtual CLoomPage* GetShownPage() const { return nullptr; }
  };
  // The object's ContainerRelations, or null when its class has none.
  static ContainerRelations* RelationsOf(const CLoomObject* object);

  // Asks the document to update all its views; nothing without a document.
  void UpdateViews();
  // The object with the parent id on the object's page; null for -1.
  CLoomObject* GetParent() const;
  // The parent as the layout questions see it: for a shifted master-page
  // object (id above 24999, found on the master page) the master-page object
  // with the parent id + 25000.
  CLoomObject* GetLayoutParent() const;
  bool IsInFlowContainer() const;
  CLoomObject* GetFlexParent() const;
  bool IsInFlexContainer() const;
  // Name searches: the page's objects in order (an embedded page offering the
  // objects of the page it shows, one level), then the current master page's
  // the same way. Names compare exactly.
  CLoomObject* FindNamedObject(const wxString& name) const;
  bool IsJQueryButtonTarget(const wxString& name) const;
  bool FindObjectByName(const wxString& name, KindRole role) const;
  // kind: a layer mode number, or 'B', 'M' or 'X'.
  bool IsNamedTargetOfKind(const wxString& name, int kind) const;
  bool UsesDisplayToggle(const wxString& name) const;
  bool NamedObjectNeedsOuterWrapper(const wxString& name) const;
  bool TargetsOuterWrapper(const wxString& name) const;
  // The extra-object list (an id above 25000 also matching id + 25000), then
  // the page, then the current master page.
  CLoomObject* FindObjectByIdEverywhere(int id) const;
  // The site-tree item whose children hold the target, depth-first from the
  // item (or from the document's top-level items).
  class CLoomPageItem* FindParentPageItem(class CLoomPageItem* from, const class CLoomPageItem* target) const;
  bool LinksToOwnPage(const wxString& link) const;
  bool IsHtml5Page() const;
  bool IsXhtmlPage() const;
  bool IsPageUtf8() const;
  bool PageHasBreakpoints() const;
  bool IsPageLayoutOption() const;
  bool HasTransitionFor(const wxString& property) const;
  // "display:none;" or "visibility:hidden;" by the document's option.
  wxString GetHiddenStyle() const;
  wxString GetCssClassName() const;
  bool HasThemeStyle() const;
  void ResetWrapParent();
  bool UseImageSizeAttributes() const;
  bool UseMicrodata() const;
  bool UseSemanticTags() const;
  bool AreIconFontsDisabled() const;
  // The easy breakpoint's alignment - 1 (0 left, 1 centre, 2 right) while it
  // applies to the page in hand and is set; else the default.
  int GetBreakpointAlignment(int defaultValue) const;
  // The runs between tabs, carriage returns and blanks (not line feeds).
  static void SplitAtBlanks(const wxString& text, wxArrayString& list);
  // The badge attached to the object (the first CWebBadge whose target name
  // is the object name), or null.
  CLoomObject* FindBadge() const;
  bool HasBadge() const;
  // @@containers-end
  // @@styles-begin (LoomObjectStyles.cpp)
  // -- Theme-style lookups. "With a class name or the use-theme flag" the
  // effective values come from the named style (or the page theme's style)
  // that FindThemeStyle finds; otherwise from the object's own fields.
  // The style the name (or, with useTheme, the page theme's part `state`)
  // stands for; a name holding ":hover" falls back to the part before it.
  // Null without a document. The document owns the result: read it at once.
  class CStyle* FindThemeStyle(const wxString& name, int state, bool useTheme) const;
  int GetBorderRadius(int state) const;
  wxColour GetThemeBorderColor(int state) const;
  wxColour GetThemeTextColor(int state) const;
  wxColour GetThemeBackgroundColor(int state) const;
  wxString GetThemeFontName() const;
  int GetThemeFontSize() const;
  // The named style's font (owned by the style), or null.
  const class wxFont* GetStyleFont() const;
  // Puts the named style's family, size and flags onto the font.
  void ApplyClassFont(class wxFont& font) const;
  // What GetThemeStyleValues reports. The caller fills in its defaults;
  // a value the style does not define keeps the caller's value.
  struct ThemeStyleValues {
    int backgroundKind = 2;  // 0 colour, 1 image, 2 nothing, 3 gradient, 4 named gradient, 6/7 pattern
    wxColour backgroundColour;
    wxColour gradientColour;
    int gradientValue = 0;
    wxString gradientText;
    int patternValue = 0;
    wxString patternText;
    wxString imageText;
    int imageRepeat = 0, imageHAlign = 0, imageVAlign = 0;
    wxString imageSize;
    wxColour borderColour;
    int borderWidth = 0;
    int borderStyle = 0;  // set to 0 only when the style's code is 0 (not set)
    int cornerRadius = 0;
    wxColour textColour;
    wxString fontFamily;
    int fontSize = 0;
    bool bold = false;
  };
  bool GetThemeStyleValues(const wxString& name, ThemeStyleValues& values, int state, bool useTheme) const;
  bool HasShadow() const;
  bool HasGradientShadow() const;
  void DrawAttachedBadge(wxDC& dc);
  void DrawInverted(wxDC& dc);
  static void InvertBitmap(wxBitmap& bitmap);
  // Badge objects implement this: the name of the object they are attached to.
  class BadgeTarget {
   public:
    virtual ~BadgeTarget() = default;
    virtual wxString GetBadgeTargetName() const = 0;
    virtual void SetBadgeTargetName(const wxString& name) = 0;
  };
  // Face name of a web font family the system lacks (the application's web
  // font catalogue); "" when unknown. Installed by the application
  // (CCoreHooks::webFontFaceFinder).
  using WebFontFaceFinder = wxString (*)(const wxString& family);

  // -- Colour commands (command ids of the colour menu).
  enum {
    kColourGrayscale = 16431,
    kColourInvertLuminance = 16432,
    kColourBrightnessContrast = 16433,
    kColourHueSaturation = 16434,
    kColourInvert = 16435,
    kColourSepia = 16436,
    kColourReplace = 16437,
    kColourTemperatureTint = 16438,
    kColourFromImage = 16439,
  };
  // Colour kinds of ReplaceColor.
  enum {
    kColourKindAny = 0,
    kColourKindBackground = 1,
    kColourKindBorder = 2,
    kColourKindOther = 3,  // drop shadow of graphics, box shadow
    kColourKindText = 4,
  };
  static void AdjustColor(wxColour& colour, int command, int kind, const std::vector<double>& parameters);
  static bool ReplaceColorIfEqual(wxColour& field, const wxColour& oldColour, const wxColour& newColour,
                                  int kindFilter, int fieldKind);
  static double ColourDistance(const wxColour& a, const wxColour& b);
  static wxColour ScaleColour(const wxColour& colour, double factor);
  static wxColour AddToChannels(const wxColour& colour, int amount);
  static int MixChannel(int a, int b, double factor);
  static void LightenColour(int& red, int& green, int& blue, double amount);
  static double HueToRgb(double p, double q, double t);
  static wxColour HslToRgb(double h, double s, double l);
  static void RgbToHsl(const wxColour& colour, double& h, double& s, double& l);
  static wxColour ShadeColour(const wxColour& colour, double amount);
  static wxColour NearestColour(const wxColour& colour, const std::vector<wxColour>& palette);
  static int Clamp(int value, int low, int high);
  static double Clamp(double value, double low, double high);
  static int BrightenChannel(int channel, int percent);
  static int ContrastChannel(int channel, int percent);
  // @@styles-end
  // @@files-begin (LoomObjectFiles.cpp, LoomObjectDividers.cpp)
  // -- Files and their publication (LoomObjectFiles.cpp). Only regular files that
  // are not hidden (no component of the path begins with ".") are published.
  // The n-th "file://" link of the object (from 0) gets "file://" + path,
  // keeping any popup or lightbox wrapper; sets the changed flag.
  void ReplaceFileLink(int n, const wxString& path);
  // The publish folder of the file (the object's asset folder, else the folder
  // of its file type; empty for none), relative and without trailing "/".
  wxString GetTargetFolder(const wxString& fileOrAddress) const;
  // The publish folder of the file; makes sure output (+ "/" + folder) exists.
  // Empty (and nothing created) when the folder is not a safe relative path.
  wxString GetPublishFileName(const wxString& outputFolder, const wxString& filePath);
  // The name under which the local file is published in its publish folder:
  // its own name, unless a different file of that name (compared without
  // regard to case) was given it first, which gives "name_2.ext" and so on.
  // The same file always keeps the same name within the program run.
  wxString GetPublishedName(const wxString& filePath) const;
  // The relative address of the published file: folder + "/" + published
  // name, or the published name alone without a folder (no "./").
  wxString GetPublishedPath(const wxString& filePath) const;
  // Forgets the published names (the publisher calls it before a new site).
  static void ResetPublishedNames();
  // Copies one local file into its publish folder under its published name.
  // True for a web address (nothing to copy); false when the file is missing,
  // not a regular file, hidden, or cannot be copied, with the reason.
  bool PublishFile(const wxString& outputFolder, const wxString& filePath, wxString* reason = nullptr);
  // Publishes the local file of one "file://" link (any wrapper taken off).
  void PublishLinkedFile(const wxString& outputFolder, const wxString& link);
  // Publishes the local files of every "file://" link in an HTML text.
  void PublishLinkedFiles(const wxString& text, const wxString& outputFolder);
  // page item name + "_" + object name + "_bkgrnd.png".
  wxString GetBackgroundImageName() const;
  // The background declarations of the current style (slot 0) for the
  // object's rule: colour, image with repeat, position, attachment and size,
  // CSS gradient, or the generated picture "..._bkgrnd" + suffix + ".png"
  // (core/BackgroundCss.h).
  wxString GetFixedBackgroundCss(const wxString& suffix) const;
  // Draws the generated picture of a gradient (without CSS gradients) or
  // pattern background of the current style into its publish folder under
  // the output folder, the suffix added to its name. True when the
  // background needs none or the picture was written.
  bool PublishBackgroundImage(const wxString& outputFolder, const wxString& suffix);
  // Writes the one-pixel "placeholder.gif" into the publish folder of the file.
  void PublishPlaceholderImage(const wxString& outputFolder, const wxString& filePath);
  // -- Smart links (LoomObjectFiles.cpp).
  // A "file://" link made relative to its publish folder ("./images/a.jpg");
  // any other link through ResolveSmartLink.
  wxString ResolveLink(const wxString& link) const;
  // The link with its "smartlink://" target resolved for the object's page.
  static wxString ResolveSmartLink(const CLoomObject* object, const wxString& link);
  // Rewrites every "smartlink://" (smart) or "file://" link of the HTML text
  // that ends at a double quote.
  static void ResolveLinksInText(const CLoomObject* object, wxString& text, bool smart);
  // -- Badges (LoomObjectProperties.cpp). The markup of the badge attached to the
  // object, or "". The badge class provides the writer of its markup
  // (CCoreHooks::badgeMarkupWriter).
  wxString GetBadgeHtml();
  using BadgeMarkupWriter = wxString (*)(CLoomObject& badge);
  // -- The "Object HTML" editor (LoomObjectProperties.cpp). EditCustomHtml hands
  // these texts to the installed editor (CCoreHooks::customHtmlEditor, the
  // dialog of the application) and stores them back, marking the page
  // modified, when it answers true.
  struct CustomHtmlTexts {
    wxString preview;  // the object's generated HTML
    wxString before, inside, after, style;
    bool hideElementPages = false;  // no "Inside Tag" and "Custom Style" pages
  };
  using CustomHtmlEditor = bool (*)(CustomHtmlTexts& texts);
  // -- Section dividers and background video (LoomObjectDividers.cpp).
  // position 0 top, 1 bottom.
  wxString GetDividerHtml(int position);
  // The SVG text of a divider ("" when there is none).
  static wxString GetDividerSvg(const wxString& name);
  wxString GetDividerScrollScript() const;
  // Draws one divider into the object's rectangle; never changes the object.
  void DrawWaves(wxDC& dc, int position, const wxRect& rect);
  wxString GetBackgroundVideoHtml() const;
  wxString GetVideoTag(const wxString& source, const wxString& posterFile, const wxString& id,
                       const wxString& title) const;
  // The object's own publish folder for all its files (empty: by file type).
  // Not part of the object record.
  wxString m_assetFolder;
  // @@files-end
  // @@events-begin (LoomObjectEvents.cpp)
  // The JavaScript statement of one event of this object, without a trailing
  // ";"; empty for "Ecommerce" and for unknown action kinds. Names and values
  // are written as JavaScript string literals (escaped), ids in selectors are
  // CSS-escaped; the code of a "Javascript" action is written as it is.
  wxString GetActionScript(const CEventEx& event);
  // The inline event-handler attributes and e-commerce data attributes of the
  // object's element: attributes separated by one blank, no blank at either
  // end; empty without applicable events. Attribute values are HTML-escaped.
  wxString GetEventAttributes();
  // True when an "Ecommerce" event of the list uses the platform of the
  // feature name ("ecommerce-ewcid", "ecommerce-gumroad", ...).
  static bool UsesEcommercePlatform(const wxString& featureName, const CEventExList& events);

  // Settings of particular object kinds that event statements depend on.
  // Those classes live in the objects layer and implement this interface
  // beside CLoomObject; each answers only its own keys, the rest 0 / "".
  class EventTargetSettings {
   public:
    enum Setting {
      kCarouselFullPage,     // CWebCarousel: published as full-page sections
      kCarouselBootstrap,    // CWebCarousel: published as a Bootstrap carousel
      kCarouselEffectMode,   // CWebCarousel: 0-4 "carousel", 5+ "carouseleffects"
      kCardContainerLayout,  // CWebBootstrapCardContainer: layout mode (6-9 Swiper)
      kSlideShowEngine,      // CWebSlideShow: 8 Swiper, 4 Bootstrap
      kLogoAnimatedText,     // CWebLogo: animated as text
      kHeadlineSvg,          // CWebAnimatedHeadline: animated as SVG
      kTooltipStyle,         // CWebjQueryToolTip: 1 Bootstrap
      kFileUploadButton,     // CWebFileUpload: published with its own button
      kProgressbarStyle,     // CWebjQueryProgressbar: display style
      kButtonKind,           // CWebButton: 0 check box, 1 radio button, 2+ push buttons
      kTooltipTarget,        // text, CWebjQueryToolTip: the object the tooltip belongs to
      kCardPopoverElement,   // text, CWebBootstrapCard: element that shows its popover
    };
    virtual ~EventTargetSettings() = default;
    virtual int GetEventTargetSetting(Setting /*setting*/) const { return 0; }
    virtual wxString GetEventTargetText(Setting /*setting*/) const { return wxString(); }
  };
  // The object's EventTargetSettings, or null when its class has none.
  static const EventTargetSettings* EventSettingsOf(const CLoomObject* object);
  // @@events-end
  // @@css-begin (LoomObjectCss.cpp)
  // -- Values of the easy breakpoint settings that apply to the page in hand:
  // the layout value while the page is no wider than the layout width, else
  // the object's own.
  int GetFontSizeForBreakpoint() const;
  int GetMarginForBreakpoint() const;   // left
  int GetMarginForBreakpoint2() const;  // top
  int GetMarginForBreakpoint3() const;  // right
  int GetMarginForBreakpoint4() const;  // bottom
  // "   margin: ...;\r\n" of the object's own margins.
  wxString GetMarginCss() const;

  // -- Scroll-animation, mouse-track and tilt attributes of the wrapper tag
  // (each with a leading blank), or "".
  wxString GetStyleAttributes() const;

  // -- Whether the object of that name (on this object's page, in the pages
  // it embeds, or on the master page in use) is written inside an outer
  // element with the id "lw_" + name, so rules aimed at it address that
  // element. False when no object has the name.
  bool HasWrapperId(const wxString& name) const;

  // -- Animation, transition and border declarations.
  wxString GetAnimationCss() const;
  wxString GetTransitionRules(bool wrapperId) const;
  wxString GetTransitionRulesFor(const wxString& property, bool wrapperId) const;
  wxString GetBorderCss() const;
  wxString GetBorderRadiusCss() const;
  // Adds `amount` to every "font-size:<n>px" of a CSS text.
  static void ShiftCssFontSizes(wxString& css, float amount);

  // Class values the layout CSS reads of the flex grid, the card container
  // and the login family; those classes implement LayoutCssSource (the card
  // container's layout mode comes through ContainerRelations::kCardMode).
  struct LayoutCssFields {
    wxString gridAreas;             // flex grid: rows at line feeds, cells at blanks
    int gridRowGap = 0;             // flex grid row gap, pixels
    bool gridInnerElement = false;  // flex grid writes its grid into "<name>-grid"
    int cardGutter = 0;             // masonry gutter, pixels
    int cardColumnGap = 0;          // "Column Gap", pixels
    int formLayout = 0;             // login family "Layout" (0 off)
    int formBorderWidth = 0;        // login family "Border Width"
  };
  class LayoutCssSource {
   public:
    virtual ~LayoutCssSource() = default;
    virtual void GetLayoutCssFields(LayoutCssFields& fields) const = 0;
  };
  // Whether the object is of the kind registered under that class name or of
  // a class derived from it. A name no kind is registered under is a fault
  // of the caller: it fails an assertion and answers false. The literal form
  // remembers each name's kind. Core itself asks KindOf (ObjectKind.h).
  bool IsOfClass(const wxString& className) const;
  bool IsOfClass(const char* className) const;
  // @@css-end
  // @@base-begin (LoomObject.cpp, LoomObjectProperties.cpp)
  // Every field at its default (the constructors call it).
  void ResetToDefaults();
  // Copies the format (style, font, borders, effects) onto another object.
  void CopyFormatTo(CLoomObject& target) const;
  // The outside translation service the text commands use: asked with a
  // prompt, it answers true and the translated text, or false. No service is
  // installed by default (every request answers false); the assistant
  // subsystem installs one (CCoreHooks::textTranslator). Answers are plain
  // text: TranslateTexts stores them
  // so that no "<?" in an answer can ever be taken for server-side code.
  using TextTranslator = bool (*)(const wxString& prompt, wxString& answer);
  static bool TranslateText(const wxString& prompt, wxString& answer);
  // @@base-end

  // ---- Fields, in the order of the object ----------------------------------
  // Public like the records they resemble: the property grid, the generator,
  // the document and the derived classes read and write them directly.
  // The caches, the back-pointers and the canvas state; a clone starts its own.
  int m_bitmapWidth = 0;
  int m_bitmapHeight = 0;
  std::unique_ptr<wxBitmap> m_cacheBitmap;  // drawing caches of the canvas painters
  std::unique_ptr<wxObject> m_cache2;
  std::unique_ptr<wxObject> m_cache3;
  std::unique_ptr<wxObject> m_cache4;
  CLoomDoc* m_document = nullptr;  // not owned
  CLoomView* m_view = nullptr;     // not owned
  CLoomPage* m_page = nullptr;     // not owned
  CLoomObjectList* m_extraObjects = nullptr;  // not owned; searched first by id look-ups
  bool m_rotateHandles = false;
  int m_changed = 1;
  std::unique_ptr<CSvgImage> m_dividerDrawing[2];
  std::unique_ptr<wxBitmap> m_cachedBitmap;
  wxString m_failedImageFile;
  int m_cachedHeight = 0;
  bool m_scrollView = false;  // not stored

 private:
  wxDECLARE_DYNAMIC_CLASS(CLoomObject);
};
