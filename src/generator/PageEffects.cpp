// The lightbox launcher displaylightbox(url, options) that links and events
// call, written for the page's lightbox script, and the page-wide effects of
// the DOMContentLoaded script: mouse tracking, the stored dark theme and the
// 3D tilt start.

#include "generator/HtmlGenerator.h"

#include "util/Escaping.h"
#include "util/Files.h"
#include "util/LoomAppServices.h"

#include <initializer_list>

namespace {

void Lines(wxString& out, std::initializer_list<const char*> lines) {
  for (const char* line : lines) out << line << "\r\n";
}

const char* const kImageExtensions =
    "   const imageExtensions = ['.jpg', '.jpeg', '.png', '.gif', '.avif', '.webp', '.svg'];";

void SpotlightBody(wxString& out) {
  Lines(out, {kImageExtensions,
              "   const lowerCaseUrl = url.toLowerCase();",
              "   if (imageExtensions.some(function(ext) { return lowerCaseUrl.endsWith(ext); }))",
              "   {",
              "      Spotlight.show([{src : url}], options);",
              "   }",
              "   else",
              "   if (lowerCaseUrl.endsWith('.mp4'))",
              "   {",
              "      Spotlight.show([{ autoplay: true, media: 'video', src: url }], options);",
              "   }",
              "   else",
              "   {",
              "      Spotlight.show([{",
              "      media: 'node',",
              "      src: (function()",
              "      {",
              "         var frame = document.createElement('iframe');",
              "         frame.src = url;",
              "         frame.setAttribute('style', 'height:100%;width:100%');",
              "         return frame;",
              "      })()",
              "      }], options);",
              "   }"});
}

void LightGalleryBody(wxString& out, const wxString& licenseKey) {
  Lines(out, {kImageExtensions,
              "   const lowerCaseUrl = (url || '').toLowerCase();",
              "   const autoplay = !!options.autoplay;",
              "   var dynamicEl;",
              "   if (imageExtensions.some(function(ext) { return lowerCaseUrl.endsWith(ext); }))",
              "   {",
              "      dynamicEl = [{ src: url }];",
              "   }",
              "   else",
              "   if (lowerCaseUrl.endsWith('.mp4'))",
              "   {",
              "      dynamicEl = [{ video: { source: [{ src: url, type: 'video/mp4' }], attributes: { "
              "controls: true, "
              "playsinline: true, preload: 'metadata', autoplay: autoplay } } }];",
              "   }",
              "   else",
              "   {",
              "      dynamicEl = [{ src: url, iframe: true }];",
              "   }",
              "   var container = document.getElementById('lg-temp-container');",
              "   if (!container)",
              "   {",
              "      container = document.createElement('div');",
              "      container.id = 'lg-temp-container';",
              "      container.style.display = 'none';",
              "      document.body.appendChild(container);",
              "   }",
              "   if (container._lgInstance)",
              "   {",
              "      try { container._lgInstance.destroy(); } catch (e) {}",
              "   }",
              "   var plugins = [];",
              "   if (typeof window.lgVideo !== 'undefined') plugins.push(window.lgVideo);"});
  out << "   const lgOptions = Object.assign({ dynamic: true, dynamicEl: dynamicEl, plugins: plugins, speed: "
         "400, "
         "closable: true, showMaximizeIcon: true, licenseKey: '"
      << JsStringEscape(licenseKey) << "' }, options);\r\n";
  Lines(out, {"   const instance = window.lightGallery(container, lgOptions);",
              "   container._lgInstance = instance;", "   instance.openGallery(0);"});
}

void LauncherBody(wxString& out, const wxString& kind) {
  if (kind == "magnificpopup") {
    Lines(out, {"   options.items = { src: url };", "   options.type = 'iframe';",
                "   $.magnificPopup.open(options);"});
  } else if (kind == "prettyphoto") {
    Lines(out, {"   options.theme = 'facebook';", "   options.social_tools = false;",
                "   $(\"a[rel^='prettyPhoto']\").prettyPhoto(options);",
                "   $.prettyPhoto.open(url+'?iframe=true');"});
  } else if (kind == "colorbox") {
    Lines(out, {"   options.href = url;", "   options.open = true;", "   options.iframe = true;",
                "   $.colorbox(options);"});
  } else if (kind == "tosrus") {
    Lines(out,
          {"   var $content = $('<div style=\"display:none\"><div id=\"lightbox-content\"><iframe src=\"' + "
           "url + "
           "'\"></iframe></div></div>');",
           "   $('body').append($content);", "   if (options.width != null)",
           "      $('#lightbox-content iframe').css('width', options.width + 'px');",
           "   if (options.height != null)",
           "      $('#lightbox-content iframe').css('height', options.height + 'px');",
           "   var $trigger = $('<a href=\"#lightbox-content\"></a>');",
           "   var $tos = $trigger.tosrus(options);", "   $tos.trigger('open');", "   $content.remove();"});
  } else if (kind == "venobox") {
    Lines(out, {"   var $trigger = $('<a data-vbtype=\"iframe\" href=\"' + url + '\"></a>');",
                "   $trigger.venobox(options).trigger('click');"});
  } else if (kind == "swipebox") {
    Lines(out, {"   url += '?swipeboxvideo=1';",
                "   $.swipebox([{ href: url, title: options.title }], options);"});
  } else if (kind == "lightcase") {
    Lines(out, {"   options.href = url;", "   lightcase.start(options);"});
  } else if (kind == "spotlight") {
    SpotlightBody(out);
  } else if (kind == "glightbox") {
    Lines(out, {"   var glightbox = GLightbox(options);", "   if (url.toLowerCase().endsWith('.mp4'))",
                "   {", "      glightbox.setElements([{href: url, 'type': 'video'}]);", "   }", "   else",
                "   {", "      glightbox.setElements([{href: url}]);", "   }", "   glightbox.open();"});
  } else if (kind == "lightgallery") {
    LightGalleryBody(out, LoomApp().GeneratorPreferences().lightGalleryLicenseKey);
  } else if (HasFancyboxScript()) {
    Lines(out, {"   options.src = url;", "   var ext = url.split('.').pop();",
                "   if (ext == 'html' || ext == 'htm' || ext == 'php')", "      options.type = 'iframe';",
                "   $.fancybox.open(options);"});
  } else {
    Lines(out, {"   options.padding = 0;", "   options.autoScale = true;", "   options.href = url;",
                "   options.type = 'iframe';", "   $.fancybox(options);"});
  }
}

}  // namespace

void CHtmlGenerator::WriteLightboxAndEffects(CPageWriteState& /*state*/, wxString& out) {
  // The script name is compared in lower case; the generator keeps that form.
  m_lightboxKind.MakeLower();
  if (!m_usesLightboxLinks) return;
  out << "<script type=\"text/javascript\">\r\n"
      << "function displaylightbox(url, options)\r\n"
      << "{\r\n";
  LauncherBody(out, m_lightboxKind);
  out << "}\r\n"
      << "</script>\r\n";
}

void CHtmlGenerator::AppendPageEffects(CPageWriteState& state) {
  wxString& out = state.plainScript;
  if (m_usesMouseTrack) {
    Lines(out, {"   var mouseTrackX = 0;", "   var mouseTrackY = 0;",
                "   document.addEventListener('mousemove', function(e)", "   {",
                "      if (mouseTrackX == 0) mouseTrackX = e.pageX;",
                "      if (mouseTrackY == 0) mouseTrackY = e.pageY;", "      var dx = e.pageX - mouseTrackX;",
                "      var dy = e.pageY - mouseTrackY;",
                "      var elements = document.querySelectorAll('[data-mousetrack]');",
                "      elements.forEach(function(el)", "      {",
                "         var x = el.dataset.mousetrack * dx * 0.0025;",
                "         var y = el.dataset.mousetrack * dy * 0.0025;",
                "         el.style.transform = \"translate(\" + x + \"px,\" + y + \"px)\";", "      });",
                "   });"});
  }
  if (m_actToggleDarkScheme) {
    Lines(out, {"   if (hasCookie('darktheme'))", "   {",
                "      document.documentElement.classList.add('darktheme');", "   }"});
  }
  if (m_uses3dTilt) Lines(out, {"   VanillaTilt.init(document.querySelectorAll('[data-3dtilt]'));"});
}
