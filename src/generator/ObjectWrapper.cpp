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
      return L"text-align:center;";
    case 2:
      return L"text-align:right;";
    case 3:
      return L"text-align:justify;";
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
      return L"isset($_SESSION['username'])";
    case 2:
      return L"!isset($_SESSION['username'])";
    case 3: {
      wxArrayString roles;
      SplitTrimmed(element.m_roles, L"|", roles);
      wxString condition;
      for (const wxString& role : roles) {
        // A blank name is no role: PHP would match it for visitors without one.
        if (role.empty()) continue;
        if (!condition.empty()) condition += L" || ";
        condition += L"$_SESSION['role'] == '" + PhpSingleQuoted(role) + L"'";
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
      margins != 0 ? L"width:calc(100% - " + IntToString(margins) + L"px);" : L"width:100%;";
  const wxString width = IntToString(element.m_rect.width);
  const wxString height = IntToString(element.m_rect.height);
  switch (element.m_sizingMode) {
    case 1:
      text.Replace(L"width:$CX$px;", fullWidth);
      text.Replace(L"height:$CY$px;", wxEmptyString);
      break;
    case 2:
      text.Replace(L"width:$CX$px;", fullWidth);
      text.Replace(L"height:$CY$px;", L"height:auto;");
      break;
    case 3:
      text.Replace(L"width:$CX$px;", fullWidth);
      text.Replace(L"$CY$", height);
      break;
    case 4:
      text.Replace(L"$CX$", width);
      text.Replace(L"height:$CY$px;", wxEmptyString);
      break;
    case 5:
      text.Replace(L"width:$CX$px;", wxEmptyString);
      text.Replace(L"$CY$", height);
      break;
    case 6:
      text.Replace(L"width:$CX$px;", wxEmptyString);
      text.Replace(L"height:$CY$px;", wxEmptyString);
      break;
    default:
      text.Replace(L"$CX$", width);
      text.Replace(L"$CY$", height);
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
      element.m_markup.Replace(L"$Z_INDEX$", counter);
    } else {
      element.m_markup.Replace(L";z-index:$Z_INDEX$", wxEmptyString);
      element.m_markup.Replace(L"z-index:$Z_INDEX$", wxEmptyString);
    }

    wxString text;
    if (!element.m_wrapped) {
      element.m_markup.Replace(L"$LEFT$", IntToString(element.m_rect.x));
      element.m_markup.Replace(L"$TOP$", IntToString(element.m_rect.y));
      element.m_markup.Replace(L"$WIDTH$", IntToString(element.m_rect.width));
      element.m_markup.Replace(L"$HEIGHT$", IntToString(element.m_rect.height));
      text = element.m_markup + L"\r\n";
    } else {
      const wxString attributes = (element.m_affix ? L" data-lw-spy=\"affix\" " : L"") + element.m_attributes;
      const wxString opacity = CssOpacity(element.m_opacity, true);
      const wxString zIndex = m_numberZIndex && element.m_numbered ? L"z-index:" + counter + L";" : wxString();
      const wxString classes =
          element.m_classes.empty() ? wxString() : L" class=\"" + element.m_classes + L"\"";
      const wxString tag =
          m_html5SemanticTags || element.m_tag == L"picture" ? element.m_tag : wxString(L"div");
      const wxString id = L"lw_" + element.m_name;

      if (!m_flowLayout) {
        wxString visibility;
        if (!element.m_visible) visibility = m_hideWithDisplayNone ? L"display:none;" : L"visibility:hidden;";
        const wxString lineBreak = m_htmlFormatting == 1 ? L"\r\n" : L"";
        const wxRect& r = element.m_rect;
        text << L"<" << tag << L" id=\"" << id << L"\" style=\"position:absolute;left:" << IntToString(r.x)
             << L"px;top:" << IntToString(r.y) << L"px;width:" << IntToString(r.width) << L"px;height:"
             << IntToString(r.height) << L"px;" << opacity
             << visibility << alignment << zIndex << element.m_style << L"\"" << classes << attributes
             << L">\r\n"
             << element.m_markup << lineBreak << L"</" << tag << L">\r\n";
      } else {
        // A display value of the object's own style replaces the one the
        // wrapper would write.
        wxString display;
        const int at = element.m_style.Find(L"display:");
        if (at != wxNOT_FOUND) {
          const size_t end = element.m_style.find(';', size_t(at));
          display = end == wxString::npos ? element.m_style.Mid(size_t(at))
                                          : element.m_style.Mid(size_t(at), end - at + 1);
          element.m_style.Replace(display, wxEmptyString);
          // A declaration at the end of the style may lack its ";"; the
          // wrapper's own declarations follow it.
          if (!display.EndsWith(L";")) display += L";";
        }
        const wxString relative = element.m_relative ? L"position:relative;" : L"";
        const wxString value = !element.m_visible          ? L"none"
                               : element.m_sizingMode != 0 ? L"block"
                                                           : L"inline-block";
        text << L"<" << tag << L" id=\"" << id << L"\" style=\"display:" << value << L";" << relative
             << L"width:$CX$px;height:$CY$px;" << opacity << alignment << zIndex << element.m_style << L"\""
             << classes << attributes << L">\r\n"
             << element.m_markup << L"\r\n</" << tag << L">\r\n";
        if (!display.empty())
          text.Replace(element.m_sizingMode != 0 ? L"display:block;" : L"display:inline-block;", display);
        ApplyFlowSize(text, element);
      }
    }

    const wxString condition = AccessCondition(element);
    if (condition.empty())
      m_bodyHtml += text;
    else
      m_bodyHtml << L"<?php if (" << condition << L") { ?>\r\n" << text << L"<?php } ?>\r\n";
    ++g_elementCounter;
  }
  return m_bodyHtml;
}

void CHtmlGenerator::ResetElementCounter() { g_elementCounter = 0; }

int CHtmlGenerator::GetElementCounter() { return g_elementCounter; }

int CHtmlGenerator::NextElementNumber() { return g_elementCounter++; }
