#include "generator/HtmlGenerator.h"

#include "core/LinkStrings.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"
#include "core/ObjectKind.h"
#include "core/Style.h"
#include "generator/PageWriterQueries.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const wxString kLightboxLink = L"javascript:displaylightbox(";

// The PHP of captcha checks runs before any other object code.
bool IsCaptchaPhp(const wxString& php) {
  return php.Contains(L"recaptchalib.php") || php.Contains(L"'g-recaptcha-response'") ||
         php.Contains(L"'h-captcha-response'") || php.Contains(L"captcha_answer");
}

void AppendUnlessContained(wxString& collected, const wxString& code) {
  if (!code.empty() && !collected.Contains(code)) collected += code;
}

void SetShadowFlag(CPageWriteState& state, const CLoomObject& object) {
  if (!object.HasShadow() && !object.HasGradientShadow()) return;
  switch (PageWriterQueriesOf(object).GetShadowAnimation()) {
    case 1:
      state.shadowRotate = true;
      break;
    case 2:
      state.shadowPulse = true;
      break;
    case 3:
      state.shadowFlash = true;
      break;
    case 4:
      state.shadowHeartbeat = true;
      break;
    case 5:
      state.shadowVanish = true;
      break;
    default:
      break;
  }
}

CLoomPage* ShownPage(const CLoomObject& object) {
  const CLoomObject::ContainerRelations* relations = CLoomObject::RelationsOf(&object);
  return relations != nullptr ? relations->GetShownPage() : nullptr;
}

// True for a plain file or folder that is not a symbolic link.
bool IsPlainEntry(const wxString& path, bool folder) {
  struct stat info;
  if (lstat(path.fn_str(), &info) != 0) return false;
  return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// Copies the files of the folder into the target, overwriting, and, while
// levels remain, its sub-folders the same way. Links are not followed.
void CopyFolderLevels(const wxString& source, const wxString& target, int levels, bool skipIni) {
  wxDir dir(source);
  if (!dir.IsOpened()) return;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name)) {
    if (skipIni && name == L"lightbox.ini") continue;
    const wxString from = source + L"/" + name;
    if (IsPlainEntry(from, false)) wxCopyFile(from, target + L"/" + name, true);
  }
  if (levels <= 1) return;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_HIDDEN); more;
       more = dir.GetNext(&name)) {
    const wxString from = source + L"/" + name;
    if (!IsPlainEntry(from, true)) continue;
    const wxString to = target + L"/" + name;
    if (MakeDirectory(to)) CopyFolderLevels(from, to, levels - 1, false);
  }
}

// Publishes the site's lightbox style: its folder of the application's
// "lightbox" folder (for "fancybox" the user's own copy when there is one),
// three levels deep, without its "lightbox.ini".
void PublishLightboxStyle(const wxString& style, const wxString& outputFolder) {
  wxString target, source;
  if (!SafeJoinPath(outputFolder, style, target)) return;
  if (!SafeJoinPath(LoomApp().GetAppFolder() + L"/lightbox", style, source)) return;
  if (style == L"fancybox") {
    const wxString own = LoomApp().GetUserFolder() + L"/lightbox/fancybox";
    if (!LoomApp().GetUserFolder().empty() && IsPlainEntry(own, true)) source = own;
  }
  if (!IsPlainEntry(source, true)) return;
  if (!MakeDirectory(target)) return;
  CopyFolderLevels(source, target, 3, true);
}

// A master-page object that stands for a footer of the master page.
bool IsMasterFooter(const CLoomObject& object) {
  const CObjectKind& kind = KindOf(object);
  const CPageWriterQueries& queries = PageWriterQueriesOf(object);
  if (kind.Is(KindRole::PageFooter)) return queries.GetFooterMode() == 0;
  if (kind.Is(KindRole::LayoutGridPro) || kind.Is(KindRole::FlexBoxContainer) ||
      kind.Is(KindRole::FlexGrid)) {
    const int position = queries.GetSectionPosition();
    return position == kSectionFooterFixed || position == kSectionFooterFloating;
  }
  return false;
}

// Copies the image of each named style and of each of its breakpoint
// variants into the publish folder of its type.
void PublishStyleImages(CHtmlGenerator& generator, const wxString& outputFolder) {
  auto publish = [&](const wxString& image) {
    if (image.empty() || !IsPlainEntry(image, false)) return;
    const wxString folder = generator.GetPublishFolder(outputFolder, image);
    const wxString target = folder.empty() ? outputFolder : outputFolder + L"/" + folder;
    wxCopyFile(image, target + L"/" + ExtractFileName(image), true);
  };
  for (const auto& style : generator.GetStyles()) {
    publish(style->backgroundImage);
    for (const auto& variant : style->responsiveStyles) publish(variant->backgroundImage);
  }
}

void ReplaceNumber(wxString& markup, const wxString& placeholder, int value) {
  markup.Replace(placeholder, wxString::Format(L"%d", value));
}

}  // namespace

void CHtmlGenerator::CollectObjects(CPageWriteState& state, CLoomObjectList& objects) {
  const bool publishing = !state.outputFolder.empty();
  bool masterSeen = false;
  bool lightboxPublished = false;
  bool stylesPublished = false;
  // The master-page footer appended for the walk, and what it looked like.
  CLoomObject* appendedFooter = nullptr;
  wxRect footerRect;
  // Master pages switched back to their default layout, restored afterwards.
  std::vector<std::pair<CLoomPage*, int>> reselected;

  for (size_t index = 0; index < objects.size(); ++index) {
    CLoomObject& object = *objects[index];
    const CObjectKind& kind = KindOf(object);
    CPageWriterQueries& queries = PageWriterQueriesOf(object);

    // 1. The display rectangle.
    wxRect rect = DisplayRect(object);

    // 2. The markup; a form may look up objects of the whole list.
    const bool isForm = kind.Is(KindRole::Form);
    CLoomObjectList* lent = object.m_extraObjects;
    if (isForm) object.m_extraObjects = &objects;
    wxString markup = object.GetHTML(m_noCustomCode, false);
    if (isForm) object.m_extraObjects = lent;

    // 3. Head code, each block once.
    AppendUnlessContained(state.headCode, object.GetHeadCode());
    const bool lightboxLinks = object.HasLinkContaining(kLightboxLink);
    if (lightboxLinks) AppendUnlessContained(state.headCode, BuildIncludeTags(m_lightboxKind, &object));

    // 4. PHP: captcha checks first.
    const wxString php = object.GetPhpTopCode();
    if (php.empty()) {
      // Most objects have none.
    } else if (IsCaptchaPhp(php)) {
      state.phpCode.Prepend(php);
    } else {
      state.phpCode += php;
    }

    // 5, 6, 7.
    state.sessionNeeded = state.sessionNeeded || object.UsesLoginVisibility();
    SetShadowFlag(state, object);
    m_bodyEndHtml += object.GetBodyEndHtml();

    // 8.
    state.listenerScript += object.GetListenerScript();
    object.CollectWidgetScript(state.widgetList);
    object.CollectElementIds(m_darkInvertIds);
    state.afterStyleHtml += object.GetGalleryHeadText();

    // 9.
    state.readyScript += object.GetReadyScript();
    CEventExList events;
    object.GetEvents(events);
    for (const CEventEx& event : events)
      if (event.m_event == L"ondocumentready")
        state.readyScript += L"   " + object.GetActionScript(event) + L";\r\n";
    state.plainScript += object.GetScript();
    state.readyScript += object.GetViewportScript();

    // 10, 11: parallax, Safari selectors, background video, skrollr; the
    // objects of an embedded page set the shadow flags too.
    CollectScrollAndVideo(state, object);
    if (kind.Is(KindRole::EmbeddedPage)) {
      if (CLoomPage* shown = ShownPage(object))
        for (size_t i = 0; i < shown->GetObjectCount(); ++i) SetShadowFlag(state, *shown->GetObject(i));
    }
    CollectSkrollr(state, object);

    // 12.
    state.objectCss += object.GetCSS();
    state.objectCss += object.GetLayoutCSS();

    // 13. Objects written outside the layout container.
    bool handled = false;
    const bool atPageLevel = object.GetParentId() == -1;
    if (queries.IsScriptObject() && !object.HasOuterWrapper()) {
      m_bodyEndHtml += markup;
      handled = true;
    } else if (m_centerHorizontal && kind.Is(KindRole::Carousel) && queries.IsFullWidthCarousel()) {
      const wxRect& own = object.GetRect();
      wxString visibility;
      if (!object.IsVisible()) visibility = m_hideWithDisplayNone ? L"display:none;" : L"visibility:hidden;";
      m_bodyEndHtml += wxString::Format(
          L"<div id=\"%s%s\" "
          L"style=\"position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;z-index:$Z_INDEX$;%s%s\"%s>"
          L"\r\n%s</div>\r\n",
          L"lw_", object.GetName(), own.x, own.y, own.width, own.height, visibility, object.GetWrapperStyle(),
          object.GetWrapperExtraText(), markup);
      handled = true;
    } else if (m_centerHorizontal && kind.Is(KindRole::SlideShow) && queries.GetFullScreenMode() != 0) {
      markup.Replace(L"$LEFT$px", L"0");
      markup.Replace(L"$WIDTH$px", L"100%");
      if (queries.GetFullScreenMode() == 1) {
        ReplaceNumber(markup, L"$TOP$", rect.y);
        ReplaceNumber(markup, L"$HEIGHT$", rect.height);
      } else {
        markup.Replace(L"$TOP$px", L"0");
        markup.Replace(L"$HEIGHT$px", L"100%");
      }
      if (atPageLevel) m_bodyTopHtml += markup + L"\r\n";
      handled = true;
    } else if (m_centerHorizontal && kind.Is(KindRole::Layer) && atPageLevel &&
               !(kind.Is(KindRole::FlexBoxContainer) && queries.GetContainerMode() == 5)) {
      const CLoomObject::ContainerRelations* relations = CLoomObject::RelationsOf(&object);
      const int mode = relations != nullptr
                           ? relations->GetRelationSetting(CLoomObject::ContainerRelations::kLayerMode)
                           : 0;
      if (queries.IsEdgeAnchored() || (mode >= 1 && mode <= 5)) {
        ReplaceNumber(markup, L"$WIDTH$", rect.width);
        ReplaceNumber(markup, L"$HEIGHT$", rect.height);
        ReplaceNumber(markup, L"$LEFT$", rect.x);
        ReplaceNumber(markup, L"$TOP$", rect.y);
        if (mode == 2 || queries.GetLayerZIndex() == 1)
          m_bodyTopHtml += markup + L"\r\n";
        else
          m_bodyEndHtml += markup + L"\r\n";
        handled = true;
      }
    }
    if (kind.Is(KindRole::MasterPage)) {
      handled = true;
      if (CLoomPage* master = ShownPage(object)) {
        if (master->m_activeBreakpoint != -1) {
          reselected.emplace_back(master, master->m_activeBreakpoint);
          master->SelectBreakPoint(-1);
        }
        queries.SetGenerating(true);
        m_bodyTopHtml += object.GetHTML(false, false);
        queries.SetGenerating(false);
        if (!masterSeen) {
          masterSeen = true;
          for (size_t i = 0; i < master->GetObjectCount(); ++i) {
            CLoomObject* candidate = master->GetObject(i);
            if (!IsMasterFooter(*candidate)) continue;
            appendedFooter = candidate;
            footerRect = candidate->m_rect;
            if (KindOf(*candidate).Is(KindRole::PageFooter))
              candidate->m_rect.y = m_pageSize.y - candidate->m_rect.height;
            objects.push_back(candidate);
            break;
          }
        }
      }
    }

    // 14.
    CollectYouTubeAndReveal(state, object);

    // 15. Wrapper attributes.
    wxString attributes = object.GetWrapperExtraText() + object.GetStyleAttributes();
    if (kind.Is(KindRole::Text) || kind.Is(KindRole::Card)) {
      const wxString commerce = object.GetEventAttributes();
      if (!commerce.empty()) attributes += L" " + commerce;
    }

    // 16, 17. A positioned element of the layout.
    ClearObjectIndex(&object);
    if (atPageLevel && object.m_hostObjectId == -1 && !handled)
      AddObject(&object, markup, rect, object.HasOuterWrapper(), object.IsVisible(), object.GetWrapperStyle(),
                attributes, object.GetWrapperClasses());

    // 18. Support files.
    if (publishing) {
      if (!queries.HasPublishedFiles()) {
        object.PublishFiles(state.outputFolder, m_generateMode == kGenerateChanged);
        if (m_generateMode != kGenerateChanged && lightboxLinks && !lightboxPublished) {
          PublishLightboxStyle(m_lightboxKind, state.outputFolder);
          lightboxPublished = true;
        }
      }
      if (!stylesPublished) PublishStyleImages(*this, state.outputFolder);
      stylesPublished = true;
    }
  }

  // The master-page footer leaves the list as it came, unchanged.
  if (appendedFooter != nullptr) {
    appendedFooter->m_rect = footerRect;
    auto it = std::find(objects.rbegin(), objects.rend(), appendedFooter);
    if (it != objects.rend()) objects.erase(std::next(it).base());
  }
  for (auto it = reselected.rbegin(); it != reselected.rend(); ++it) it->first->SelectBreakPoint(it->second);

  if (!m_noMediaQueries) state.responsiveCss = GetMediaCss(state.page, objects, state.outputFolder);
}
