#include "core/ResponsiveCss.h"

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "util/CssWriters.h"

#include <cmath>

namespace loom {

namespace {

ResponsiveCssSource& DefaultSource() {
  static ResponsiveCssSource source;
  return source;
}

struct Endings {
  bool important = false;
  wxString Px(int value) const {
    return wxString::Format("%d", value) + (important ? "px !important;\r\n" : "px;\r\n");
  }
  wxString Percent(int value) const {
    return wxString::Format("%d", value) + (important ? "% !important;\r\n" : "%;\r\n");
  }
  wxString Keyword(const wxString& word) const { return word + (important ? " !important;\r\n" : ";\r\n"); }
};

int PercentOf(int value, int whole) {
  if (whole == 0) return 100;
  return static_cast<int>(std::trunc(value * 100.0 / whole));
}

int ToInt(const wxString& text) {
  long value = 0;
  return text.ToLong(&value) ? static_cast<int>(value) : 0;
}

}  // namespace

wxString ResponsiveCssSource::GetFixedBackgroundCss(const wxString& suffix) const {
  const auto* object = dynamic_cast<const CLoomObject*>(this);
  return object ? object->GetFixedBackgroundCss(suffix) : wxString();
}

void ResponsiveCssSource::PublishBackgroundImage(const wxString& outputFolder, const wxString& suffix) {
  if (auto* object = dynamic_cast<CLoomObject*>(this)) object->PublishBackgroundImage(outputFolder, suffix);
}

ResponsiveCssSource* ResponsiveSourceOf(const CLoomObject* object) {
  return object ? dynamic_cast<ResponsiveCssSource*>(const_cast<CLoomObject*>(object)) : nullptr;
}

wxString BreakpointSortKey(const CBreakPoint& breakpoint) {
  wxString width = wxString::Format("%d", breakpoint.width);
  if (width.length() == 2)
    width = "00" + width;
  else if (width.length() == 3)
    width = "0" + width;
  return width + "." + wxString::Format("%d", breakpoint.orientation);
}

wxString MediaBlockOpening(const CBreakPoint& breakpoint, bool largerThan, int nextWiderWidth, bool narrowest,
                           int pageWidth) {
  wxString text = "@media only screen";
  if (!largerThan) {
    text += wxString::Format(" and (max-width: %dpx)", breakpoint.width);
  } else {
    if (!narrowest) text += wxString::Format(" and (min-width: %dpx)", breakpoint.width);
    if (nextWiderWidth >= 0) {
      text += wxString::Format(" and (max-width: %dpx)", nextWiderWidth - 1);
    } else if (breakpoint.width < pageWidth) {
      text += wxString::Format(" and (max-width: %dpx)", pageWidth - 1);
    }
  }
  if (breakpoint.orientation == 1) text += " and (orientation: landscape)";
  if (breakpoint.orientation == 2) text += " and (orientation: portrait)";
  return text + "\r\n{\r\n";
}

void WriteBreakpointCss(CLoomObject& object, const CBreakPoint& breakpoint, const CBreakPoint& previous,
                        wxString& output, const wxString& outputFolder) {
  ResponsiveCssSource* own = ResponsiveSourceOf(&object);
  ResponsiveCssSource& src = own ? *own : DefaultSource();
  ResponsiveCssFacts facts;
  src.GetResponsiveCssFacts(facts);
  CLoomDoc* doc = object.GetDocument();
  CLoomPage* page = object.GetPage();
  const bool largerThan = page && page->m_breakpointLargerThan;

  bool writeLeft = true, writeTop = true;
  bool writeWidth = src.HasResponsiveSize(), writeHeight = writeWidth;
  bool writeVisibility = doc ? doc->m_includeVisibility : true;
  bool writeDisplay = true;
  bool autoWidth = false, autoHeight = false, percent = false;
  Endings end;
  end.important = doc && doc->m_keepInlineStyles;
  const CObjectKind& kind = KindOf(object);
  const auto is = [&kind](KindRole role) { return kind.Is(role); };

  // Rules of particular kinds.
  if (is(KindRole::Dialog)) {
    writeVisibility = writeDisplay = writeLeft = writeTop = writeHeight = false;
    if (facts.modalMode != "Bootstrap") writeWidth = false;
  } else if (kind.Has(KindTrait::PageSection)) {
    if (facts.mode == "fixed" || facts.mode == "fullscreen" || facts.mode == "floating") {
      writeLeft = writeTop = writeWidth = false;
      writeDisplay = facts.mode == "floating";
    } else {
      writeLeft = writeWidth = writeDisplay = false;
      writeTop = true;
    }
  } else if (is(KindRole::Layer)) {
    writeDisplay = true;
    if (facts.relativeHorizontalSizing) writeWidth = false;
    if (facts.relativeVerticalSizing) writeHeight = false;
    const wxString& m = facts.mode;
    if (m == "default" || m == "header/footer") {
      writeLeft = facts.right.empty();
      writeTop = facts.bottom.empty();
    } else if (m == "sticky layer") {
      writeLeft = writeTop = facts.keepOriginalPosition && facts.delay == 0;
    } else if (m == "docking layer") {
      writeLeft = writeTop = false;
      if (facts.dockMode == "fill") {
        writeWidth = writeHeight = false;
      } else if (facts.dockMode == "dock left" || facts.dockMode == "dock right") {
        writeWidth = true;
        writeHeight = false;
      } else if (facts.dockMode == "dock top" || facts.dockMode == "dock bottom") {
        writeHeight = true;
        writeWidth = false;
      }
    } else if (m == "anchored layer") {
      writeLeft = facts.anchorLeft;
      writeTop = facts.anchorTop;
      if (facts.anchorLeft && facts.anchorRight) writeWidth = false;
      if (facts.anchorTop && facts.anchorBottom) writeHeight = false;
    } else if (m == "floating Layer") {
      writeLeft = writeTop = false;
    } else if (m == "modal layer") {
      writeDisplay = writeLeft = writeTop = writeWidth = writeHeight = false;
    } else if (m == "panel layer") {
      writeLeft = writeTop = true;
    } else if (m == "lightbox") {
      writeLeft = writeTop = writeDisplay = false;
    } else {
      writeLeft = writeTop = true;
    }
  } else {
    writeLeft = writeTop = writeDisplay = true;
  }

  if (is(KindRole::Html)) {
    if (facts.type == "CSS in media query") {
      output += src.GetBreakpointCss(0, 0, breakpoint, previous, outputFolder);
      return;
    }
    if (facts.type != "Use <div> to set position and size of the HTML") return;
  }
  if (kind.Has(KindTrait::PlaysVideo) && facts.fillBrowserWindow)
    writeDisplay = writeLeft = writeTop = writeWidth = writeHeight = false;
  const bool inFlow = object.IsInFlowContainer();
  if (is(KindRole::CssMenu) && inFlow && facts.buttonSize == 2) writeWidth = writeHeight = false;
  if (is(KindRole::SnapScroll) || is(KindRole::Badge))
    writeVisibility = writeDisplay = writeLeft = writeTop = writeWidth = writeHeight = false;
  if (is(KindRole::PayPal) && !facts.hasOwnButtonImage) writeWidth = writeHeight = false;
  if (is(KindRole::Toast)) writeVisibility = writeDisplay = writeLeft = writeTop = writeHeight = false;
  const bool carousel = is(KindRole::Carousel);
  if (carousel) {
    if (facts.type == "full page") {
      writeWidth = writeHeight = false;
    } else if (facts.type == "full width" || facts.type == "full width and floating" ||
               facts.type == "flexible") {
      writeWidth = writeHeight = facts.carouselSizing;
    }
  }
  const bool gridLike = kind.Has(KindTrait::GridLayout);
  if (gridLike) writeLeft = writeTop = writeWidth = writeHeight = false;
  if (inFlow) {
    writeLeft = writeTop = false;
    if (object.IsBlockElement()) {
      writeWidth = false;
      writeHeight = src.KeepsHeightInFlow();
    }
    if (is(KindRole::Bookmark) || is(KindRole::Tabs)) writeWidth = writeHeight = false;
  }
  const bool flexItem = object.IsInFlexContainer();
  if (flexItem) {
    writeLeft = writeTop = false;
    if (object.GetStyle().flexGrow != 0 || object.GetStyle().flexShrink != 0)
      writeWidth = writeHeight = false;
  }

  // The object's state.
  wxRect rect = object.GetRect();
  CLoomStyle state = object.GetStyle();
  bool visible = false;
  if (!breakpoint.GetObjectState(object.GetId(), visible, rect, state)) return;

  // A page footer sits at the bottom of the page.
  if (is(KindRole::PageFooter) && object.GetId() <= 24999 && facts.mode == "default")
    rect.y = breakpoint.pageHeight - rect.height;

  // Flex item sizing.
  if (flexItem) {
    bool widthOk = src.CanWriteFlexWidth(), heightOk = src.CanWriteFlexHeight();
    CLoomObject* flexParent = object.GetFlexParent();
    ResponsiveCssSource* parentSource = ResponsiveSourceOf(flexParent);
    const auto narrow = [&](int direction, int alignItems, bool& wOk, bool& hOk) {
      const bool noGrow = state.flexGrow == 0 && state.flexShrink == 0;
      const bool noStretch = object.GetEffectiveAlignSelf(alignItems) != 3;
      if (direction == 0 || direction == 1) {
        wOk = wOk && noGrow;
        hOk = hOk && noStretch;
      } else if (direction == 2 || direction == 3) {
        wOk = wOk && noStretch;
        hOk = hOk && noGrow;
      }
    };
    if (parentSource && IsKind(flexParent, KindRole::FlexBoxContainer)) {
      const wxString settings = parentSource->GetFlexBreakpointSettings(breakpoint.width);
      if (!settings.empty()) {
        const wxArrayString fields = wxSplit(settings, '|', 0);
        const int direction = fields.size() > 0 ? ToInt(fields[0]) : 0;
        const int alignItems = fields.size() > 3 ? ToInt(fields[3]) : 0;
        widthOk = heightOk = true;
        narrow(direction, alignItems, widthOk, heightOk);
      }
    } else if (parentSource && IsKind(flexParent, KindRole::FlexGrid)) {
      if (!parentSource->GetFlexBreakpointSettings(breakpoint.width).empty()) {
        widthOk = heightOk = true;
        for (const auto& [direction, alignItems] :
             parentSource->GetFlexGroupSettings(breakpoint.width, object.GetId()))
          narrow(direction, alignItems, widthOk, heightOk);
      }
    }
    if (is(KindRole::Text) && facts.overflow == 0) {
      autoHeight = writeHeight;
      writeHeight = false;
      if (widthOk) {
        autoWidth = false;
      } else {
        autoWidth = writeWidth;
        writeWidth = false;
      }
    } else {
      if (!widthOk) {
        autoWidth = writeWidth;
        writeWidth = false;
      }
      if (!heightOk || src.GetSizingMode() == 6) {
        autoHeight = writeHeight;
        writeHeight = false;
      }
    }
    writeLeft = writeTop = false;
    if (is(KindRole::Tabs) || is(KindRole::Accordion)) writeHeight = false;
  }

  // Parent offset.
  int parentWidth = 0, parentHeight = 0;
  {
    const bool masterObject = object.GetId() > 24999;
    CLoomPage* masterPage = doc ? doc->m_masterPage : nullptr;
    int parentKey = object.GetParentId();
    if (masterObject && masterPage) parentKey += kMasterObjectIdOffset;
    wxRect parentRect;
    bool parentVisible = false;
    CLoomStyle parentStyle;
    const bool parentHasRect = breakpoint.GetObjectState(parentKey, parentVisible, parentRect, parentStyle);
    if (parentHasRect) {
      rect.x -= parentRect.x;
      rect.y -= parentRect.y;
    } else {
      parentRect = wxRect();
    }
    CLoomPage* lookIn = masterObject && masterPage ? masterPage : page;
    CLoomObject* parent =
        lookIn && object.GetParentId() >= 0 ? lookIn->FindObjectById(object.GetParentId()) : nullptr;
    if (parent) {
      ResponsiveCssFacts parentFacts;
      if (ResponsiveCssSource* ps = ResponsiveSourceOf(parent)) ps->GetResponsiveCssFacts(parentFacts);
      if (HasTrait(parent, KindTrait::Container)) {
        wxPoint offset(0, 0);
        if (ResponsiveCssSource* ps = ResponsiveSourceOf(parent))
          offset = ps->GetChildOffset(object.GetId(), parentRect, breakpoint.width, breakpoint.orientation);
        const int border = parent->GetBorderWidth(1);
        rect.x -= offset.x + border;
        rect.y -= offset.y + border;
      }
      if (IsKind(parent, KindRole::Carousel) && !parentFacts.carouselSizing &&
          (parentFacts.type == "full width" || parentFacts.type == "full width and floating" ||
           parentFacts.type == "full page"))
        return;
      if (IsKind(parent, KindRole::Layer) &&
          parentFacts.alignment == "stretch content (position and resize child objects relative to layer)") {
        percent = true;
        parentWidth = parentRect.width;
        parentHeight = parentRect.height;
      }
      if (IsKind(parent, KindRole::RollOverLayer)) writeVisibility = false;
    }
  }

  // Panel layers.
  if (is(KindRole::Layer) && facts.mode == "panel layer") {
    visible = false;
    writeVisibility = writeHeight = false;
  }

  // Rectangle corrections.
  if (object.GetRotation() != 0 && !src.HandlesRotation()) {
    // rotated bounds of the state rectangle
    const wxRect saved = object.m_rect;
    object.m_rect = rect;
    wxRect bounds;
    if (object.GetRotatedBounds(bounds)) rect = bounds;
    object.m_rect = saved;
  } else if (is(KindRole::Line)) {
    const wxRect saved = object.m_rect;
    object.m_rect = rect;
    rect = object.GetBoundingRect();
    object.m_rect = saved;
  }

  // Selector.
  const wxString& name = object.GetName();
  const bool wrapper = object.HasWrapperId(name);
  output += "#";
  if (wrapper) output += "lw_";
  output += name;
  const bool bootstrapModal = facts.modalMode == "Bootstrap";
  const bool layer = is(KindRole::Layer);
  if (is(KindRole::Dialog) && bootstrapModal)
    output += " .modal-dialog";
  else if (layer && facts.mode == "modal layer" && bootstrapModal)
    output += " .modal-content";
  output += "\r\n{\r\n";

  // Position.
  if (writeLeft)
    output += "   left: " + (percent ? end.Percent(PercentOf(rect.x, parentWidth)) : end.Px(rect.x));
  if (writeTop)
    output += "   top: " + (percent ? end.Percent(PercentOf(rect.y, parentHeight)) : end.Px(rect.y));

  // Size.
  int width = rect.width, height = rect.height;
  const bool header = kind.Has(KindTrait::PageSection);
  bool subtractsBorder;
  if (layer)
    subtractsBorder = facts.boxSizing == 0;
  else if (header)
    subtractsBorder = false;
  else
    subtractsBorder = !is(KindRole::Button) && !is(KindRole::Table) && !object.IsBorderBox();
  if (subtractsBorder && object.GetBorderStyle(1) != 0) {
    width -= 2 * object.GetBorderWidth(1);
    height -= 2 * object.GetBorderWidth(1);
  }
  const auto& sp = state.padding;  // top, right, bottom, left
  const auto& sm = state.margin;
  const auto clampSet = [](int v) { return v < 0 ? 0 : v; };
  bool marginStep = true;
  if (carousel && (facts.type == "full page" || facts.type == "flexible")) {
    width -= clampSet(sm[3]) + clampSet(sm[1]);
    height -= clampSet(sm[0]) + clampSet(sm[2]);
    marginStep = false;
  } else if (is(KindRole::Tabs) && !is(KindRole::Accordion) && !carousel && !is(KindRole::LayerMenu) &&
             !is(KindRole::RollOverLayer) && !is(KindRole::Dialog)) {
    width -= 2 * facts.tabsBorderWidth;
    height -= 2 * facts.tabsBorderWidth;
    if (facts.layout != "Remove header background" && facts.layout != "Remove entire header" &&
        facts.layout != "Bootstrap Tabs") {
      width -= facts.panelPadding[3] + facts.panelPadding[1];
      height -= facts.panelPadding[0] + facts.panelPadding[2];
    }
  } else if (is(KindRole::Text) || is(KindRole::FlexBoxContainer) || is(KindRole::FlexGrid)) {
    width -= clampSet(sp[3]) + clampSet(sp[1]) + clampSet(sm[3]) + clampSet(sm[1]);
    height -= clampSet(sp[0]) + clampSet(sp[2]) + clampSet(sm[0]) + clampSet(sm[2]);
    marginStep = false;
  } else if (object.IsBorderBox()) {
  } else if (object.HasBreakpointPadding()) {
    width -= clampSet(sp[3]) + clampSet(sp[1]);
    height -= clampSet(sp[0]) + clampSet(sp[2]);
  } else {
    width -= object.GetPaddingLeft() + object.GetPaddingRight();
    height -= object.GetPaddingTop() + object.GetPaddingBottom();
  }
  if (is(KindRole::Dialog) && bootstrapModal) width += clampSet(sm[3]) + clampSet(sm[1]);
  if (layer && facts.mode == "floating Layer") marginStep = false;
  const bool responsiveMargins = object.HasBreakpointMargins();
  if (marginStep) {
    if (responsiveMargins) {
      width -= clampSet(sm[3]) + clampSet(sm[1]);
      height -= clampSet(sm[0]) + clampSet(sm[2]);
    } else {
      width -= object.GetMarginLeft() + object.GetMarginRight();
      height -= object.GetMarginTop() + object.GetMarginBottom();
    }
  }
  if (writeWidth) {
    output += "   width: " + (percent ? end.Percent(PercentOf(width, parentWidth)) : end.Px(width));
  } else if (object.IsBlockElement() && inFlow && responsiveMargins) {
    const int sides = clampSet(sm[3]) + clampSet(sm[1]);
    if (sides != 0)
      output += wxString::Format("   width: calc(100%% - %dpx)", sides) + end.Keyword(wxString());
    else
      output += "   width: " + end.Keyword("100%");
  } else if (flexItem && autoWidth) {
    output += "   width: " + end.Keyword("auto");
  }
  if (writeHeight) {
    output += "   height: " + (percent ? end.Percent(PercentOf(height, parentHeight)) : end.Px(height));
  } else if (flexItem && autoHeight) {
    output += "   height: " + end.Keyword("auto");
  }

  // Visibility.
  if (writeVisibility) {
    output += "   visibility: " + end.Keyword(visible ? "visible" : "hidden");
    if (writeDisplay)
      output += "   display: " + end.Keyword(visible ? object.GetDisplayStyle() : wxString("none"));
  }

  // Spacing and flex values.
  const bool writeColour = !is(KindRole::Text) && !is(KindRole::Form) && !is(KindRole::TextMenu);
  const bool innerElement =
      is(KindRole::Image) || (kind.Has(KindTrait::SizedInnerInput) && facts.inputStyle == 3);
  const bool fullCarousel = carousel && (facts.type == "full page" || facts.type == "flexible");
  if (responsiveMargins && !gridLike && !is(KindRole::Dialog) && !fullCarousel)
    output += CssMargin(sm[0], sm[1], sm[2], sm[3]);
  if (flexItem) {
    const CLoomStyle& mine = object.GetStyle();
    if (largerThan || state.flexGrow != mine.flexGrow || state.flexShrink != mine.flexShrink ||
        state.flexBasis != mine.flexBasis || state.flexOrder != mine.flexOrder ||
        state.flexAlignSelf != mine.flexAlignSelf)
      output += CssFlexItem(state.flexGrow, state.flexShrink, state.flexBasis, state.flexAlignSelf,
                            state.flexOrder, state.flexMinWidth, state.flexMinHeight);
  }
  if (innerElement && wrapper) output += "}\r\n#" + name + "\r\n{\r\n";
  if (object.HasBreakpointPadding() && !gridLike && !is(KindRole::IconButton) && !carousel &&
      !is(KindRole::TabMenu))
    output += CssPadding(sp[0], sp[1], sp[2], sp[3]);

  // Style values.
  if (object.HasBreakpointStyle() && object.GetCssClassName().empty()) {
    CLoomStyle base = object.GetStyle();
    if (previous.width != -1) {
      bool v = false;
      wxRect r;
      CLoomStyle s = base;
      const CBreakPointState* ps = previous.FindObjectState(object.GetId());
      if (ps && ps->HasStyle()) {
        previous.GetObjectState(object.GetId(), v, r, s);
        base = s;
      }
    }
    // A state without a text colour of its own has nothing to write.
    if (writeColour && state.textColour[0].IsOk())
      output += wxString::Format("   color: %s;\r\n", ColourToHtml(state.textColour[0]));
    if (largerThan || (state.fontSize != base.fontSize && !is(KindRole::Text)))
      output += wxString::Format("   font-size: %spx;\r\n", PointsToPixelSize(state.fontSize));
    if (is(KindRole::PhotoGallery)) state.backgroundColour[0] = wxNullColour;
    if (state.backgroundColour[0].IsOk() && (largerThan || !state.HasSameBackground(base, 0))) {
      CLoomStyle saved = object.GetStyle();
      object.GetStyle() = state;
      if (!base.backgroundSize[0].empty() && state.backgroundSize[0].empty())
        object.GetStyle().backgroundSize[0] = "auto";
      if ((base.backgroundSize[0] == "parallax" || base.backgroundSize[0] == "cover") &&
          state.backgroundSize[0] != "parallax")
        object.GetStyle().layoutValues[3] = 28;
      if (base.backgroundSize[0] != "universal-parallax")
        output += own ? own->GetFixedBackgroundCss(wxString()) : object.GetFixedBackgroundCss(wxString());
      object.GetStyle() = saved;
      output.Replace("_bkgrnd.png", wxString::Format("_bkgrnd%d.png", breakpoint.width));
    }
    if (state.borderColour[0] != base.borderColour[0]) {
      CLoomStyle saved = object.GetStyle();
      object.GetStyle() = state;
      if (state.themeBorderCode != 9) output += object.GetBorderCss();
      object.GetStyle() = saved;
    }
    if (largerThan || state.cornerRadius != base.cornerRadius) {
      const int saved = object.m_borderRadius;
      object.m_borderRadius = state.cornerRadius;
      output += object.GetBorderRadiusCss();
      object.m_borderRadius = saved;
    }
    if (largerThan || state.opacity != base.opacity) output += CssOpacity(state.opacity);
    const auto alpha = [](const wxColour& c) { return c.IsOk() ? int(c.Alpha()) : -1; };
    if (state.shadowBlur != base.shadowBlur || state.shadowOffsetX != base.shadowOffsetX ||
        state.shadowOffsetY != base.shadowOffsetY || state.shadowColour != base.shadowColour ||
        alpha(state.shadowColour) != alpha(base.shadowColour) || state.shadowType != base.shadowType)
      output +=
          CssBoxShadow(state.shadowOffsetX, state.shadowOffsetY,
                       state.shadowBlur == 0 ? -1 : state.shadowBlur, state.shadowColour,
                       alpha(state.shadowColour) < 0 ? 255 : alpha(state.shadowColour), state.shadowType, 0);
    if (!outputFolder.empty() && !facts.leaveFilesUnpublished) {
      CLoomStyle saved = object.GetStyle();
      object.GetStyle() = state;
      const wxString suffix = wxString::Format("%d", breakpoint.width);
      if (own)
        own->PublishBackgroundImage(outputFolder, suffix);
      else
        object.PublishBackgroundImage(outputFolder, suffix);
      object.GetStyle() = saved;
    }
  }

  // The end of the rule, then the breakpoint's own CSS.
  output += "}\r\n";
  output += src.GetBreakpointCss(width, height, breakpoint, previous, outputFolder);
}

}  // namespace loom
