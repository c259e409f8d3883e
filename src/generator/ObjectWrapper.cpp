// The object wrapper: turns the generator's positioned elements into body
// markup. An element is written bare or inside a wrapper element; the wrapper
// places it absolutely on a page, or by display and size inside a flow-layout
// container. Elements shown only to some visitors are enclosed in a PHP test
// of the session.
#include "generator/HtmlGenerator.h"

#include "util/CssWriters.h"
#include "util/TextHelpers.h"

namespace {
int g_elementCounter = 0;  // one per process: every page numbers from the driver's reset

wxString AlignmentDeclaration(int alignment) {
  switch (alignment) {
    case 1:
      return "text-align:center;";
    case 2:
      return "text-align:right;";
    case 3:
      return "text-align:justify;";
    default:
      return wxString();
  }
}

// A role name inside a single-quoted PHP string.
wxString PhpSingleQuoted(const wxString& text) {
  wxString escaped;
  escaped.reserve(text.length());
  for (wxUniChar c : text) {
    if (c == '\\' || c == '\'') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The PHP condition that shows the element, or empty when everyone sees it.
wxString AccessCondition(const CHtmlObject& element) {
  switch (element.m_accessMode) {
    case 1:
      return "isset($_SESSION['username'])";
    case 2:
      return "!isset($_SESSION['username'])";
    case 3: {
      wxArrayString roles;
      SplitTrimmed(element.m_roles, "|", roles);
      wxString condition;
      for (const wxString& role : roles) {
        // A blank name is no role: PHP would match it for visitors without one.
        if (role.empty()) continue;
        if (!condition.empty()) condition += " || ";
        condition += "$_SESSION['role'] == '" + PhpSingleQuoted(role) + "'";
      }
      return condition;
    }
    default:
      return wxString();
  }
}

// The wrapper's width and height in the flow form, after the sizing mode.
void ApplyFlowSize(wxString& text, const CHtmlObject& element) {
  const int margins = element.m_margins[1] + element.m_margins[3];
  const wxString fullWidth =
      margins != 0 ? "width:calc(100% - " + IntToString(margins) + "px);" : "width:100%;";
  const wxString width = IntToString(element.m_rect.width);
  const wxString height = IntToString(element.m_rect.height);
  switch (element.m_sizingMode) {
    case 1:
      text.Replace("width:$CX$px;", fullWidth);
      text.Replace("height:$CY$px;", wxEmptyString);
      break;
    case 2:
      text.Replace("width:$CX$px;", fullWidth);
      text.Replace("height:$CY$px;", "height:auto;");
      break;
    case 3:
      text.Replace("width:$CX$px;", fullWidth);
      text.Replace("$CY$", height);
      break;
    case 4:
      text.Replace("$CX$", width);
      text.Replace("height:$CY$px;", wxEmptyString);
      break;
    case 5:
      text.Replace("width:$CX$px;", wxEmptyString);
      text.Replace("$CY$", height);
      break;
    case 6:
      text.Replace("width:$CX$px;", wxEmptyString);
      text.Replace("height:$CY$px;", wxEmptyString);
      break;
    default:
      text.Replace("$CX$", width);
      text.Replace("$CY$", height);
      break;
  }
}
}  // namespace

wxString CHtmlGenerator::WriteObject() {
  for (const std::unique_ptr<CHtmlObject>& owned : m_objects) {
    CHtmlObject& element = *owned;
    const wxString alignment = AlignmentDeclaration(element.m_alignment);
    const wxString counter = IntToString(g_elementCounter);

    if (m_numberZIndex) {
      element.m_markup.Replace("$Z_INDEX$", counter);
    } else {
      element.m_markup.Replace(";z-index:$Z_INDEX$", wxEmptyString);
      element.m_markup.Replace("z-index:$Z_INDEX$", wxEmptyString);
    }

    wxString text;
    if (!element.m_wrapped) {
      element.m_markup.Replace("$LEFT$", IntToString(element.m_rect.x));
      element.m_markup.Replace("$TOP$", IntToString(element.m_rect.y));
      element.m_markup.Replace("$WIDTH$", IntToString(element.m_rect.width));
      element.m_markup.Replace("$HEIGHT$", IntToString(element.m_rect.height));
      text = element.m_markup + "\r\n";
    } else {
      const wxString attributes = (element.m_affix ? " data-lw-spy=\"affix\" " : "") + element.m_attributes;
      const wxString opacity = CssOpacity(element.m_opacity, true);
      const wxString zIndex = m_numberZIndex && element.m_numbered ? "z-index:" + counter + ";" : wxString();
      const wxString classes =
          element.m_classes.empty() ? wxString() : " class=\"" + element.m_classes + "\"";
      const wxString tag =
          m_html5SemanticTags || element.m_tag == "picture" ? element.m_tag : wxString("div");
      const wxString id = "lw_" + element.m_name;

      if (!m_flowLayout) {
        wxString visibility;
        if (!element.m_visible) visibility = m_hideWithDisplayNone ? "display:none;" : "visibility:hidden;";
        const wxString lineBreak = m_htmlFormatting == 1 ? "\r\n" : "";
        const wxRect& r = element.m_rect;
        text << "<" << tag << " id=\"" << id << "\" style=\"position:absolute;left:" << r.x
             << "px;top:" << r.y << "px;width:" << r.width << "px;height:" << r.height << "px;" << opacity
             << visibility << alignment << zIndex << element.m_style << "\"" << classes << attributes
             << ">\r\n"
             << element.m_markup << lineBreak << "</" << tag << ">\r\n";
      } else {
        // A display value of the object's own style replaces the one the
        // wrapper would write.
        wxString display;
        const int at = element.m_style.Find("display:");
        if (at != wxNOT_FOUND) {
          const size_t end = element.m_style.find(';', size_t(at));
          display = end == wxString::npos ? element.m_style.Mid(size_t(at))
                                          : element.m_style.Mid(size_t(at), end - at + 1);
          element.m_style.Replace(display, wxEmptyString);
          // A declaration at the end of the style may lack its ";"; the
          // wrapper's own declarations follow it.
          if (!display.EndsWith(";")) display += ";";
        }
        const wxString relative = element.m_relative ? "position:relative;" : "";
        const wxString value = !element.m_visible          ? "none"
                               : element.m_sizingMode != 0 ? "block"
                                                           : "inline-block";
        text << "<" << tag << " id=\"" << id << "\" style=\"display:" << value << ";" << relative
             << "width:$CX$px;height:$CY$px;" << opacity << alignment << zIndex << element.m_style << "\""
             << classes << attributes << ">\r\n"
             << element.m_markup << "\r\n</" << tag << ">\r\n";
        if (!display.empty())
          text.Replace(element.m_sizingMode != 0 ? "display:block;" : "display:inline-block;", display);
        ApplyFlowSize(text, element);
      }
    }

    const wxString condition = AccessCondition(element);
    if (condition.empty())
      m_bodyHtml += text;
    else
      m_bodyHtml << "<?php if (" << condition << ") { ?>\r\n" << text << "<?php } ?>\r\n";
    ++g_elementCounter;
  }
  return m_bodyHtml;
}

void CHtmlGenerator::ResetElementCounter() { g_elementCounter = 0; }

int CHtmlGenerator::GetElementCounter() { return g_elementCounter; }

int CHtmlGenerator::NextElementNumber() { return g_elementCounter++; }
