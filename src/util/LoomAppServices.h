#pragma once
// What the foundation and the data model need of the application object,
// without depending on the GUI application class: the application and user
// folders, the screen resolution, the publish folder of a file type and the
// gradient catalogue. The application installs its object at start-up
// (CUtilHooks::appServices); tests set one up directly. Reached through LoomApp().

#include "util/GradientColor.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <vector>

// The preferences and catalogues the page generator reads. The application
// fills them from its settings file at start-up; the defaults are its own.
struct CGeneratorPreferences {
  bool previewRemovePhp = true;    // "PreviewRemovePHP": PHP pages previewed as HTML without PHP
  bool removePreviewFiles = true;  // "RemovePreviewFiles": empty the preview folder first
  int previewScope = 0;            // "PreviewScope": 0 the shown page, 1 the whole site
  bool localGoogleFonts = false;   // "LocalGoogleFonts": serve Google fonts from the site
  // "Command" of each "/Preview/Browser%d" group, in order.
  std::vector<wxString> browserCommands;
  // Where Google web-font style sheets come from (scheme and host, no path);
  // hosted fonts are downloaded only from this host, over https.
  wxString webFontsHost = "https://fonts.googleapis.com";
  // Where the font files those style sheets name may come from (the style
  // sheets' own host is allowed too).
  wxString webFontFilesHost = "https://fonts.gstatic.com";
  // Certificate authorities trusted for the font download instead of the
  // system's (tests name their own); empty: the system's.
  wxString webFontsCaFile;
  // Licence key of a page library that asks for one; empty by default.
  wxString fullPageLicenseKey;
  // Licence key written into the lightbox gallery's options; empty by default.
  wxString lightGalleryLicenseKey;
  // Outside services whose scripts generated pages load or call (scheme and
  // host, no path; the pages add the services' own paths and query keys).
  wxString youTubeApiHost = "https://www.youtube.com";
  wxString ecwidHost = "https://app.ecwid.com";
  wxString gumroadHost = "https://gumroad.com";
  wxString paddleHost = "https://cdn.paddle.com";
  wxString snipcartHost = "https://cdn.snipcart.com";
  wxString stripeJsHost = "https://js.stripe.com";
  wxString stripeApiHost = "https://api.stripe.com";
  wxString paypalHost = "https://www.paypal.com";  // the cart and the SDK
  wxString webMoneyHost = "https://merchant.webmoney.ru";
};

// One entry of the Google web-font catalogue: the family and its character
// subsets.
struct CGoogleFontInfo {
  wxString family;
  std::vector<wxString> subsets;
};

class CLoomAppServices {
 public:
  CLoomAppServices();
  virtual ~CLoomAppServices() = default;

  // The folder of the program's shipped data ("fontawesome", "materialicons",
  // "lightbox", "dividers"), and the user's data folder ("fonts", "themes",
  // "blocks", "templates", "iconlibraries").
  const wxString& GetAppFolder() const { return m_appFolder; }
  void SetAppFolder(const wxString& folder) { m_appFolder = folder; }
  const wxString& GetUserFolder() const { return m_userFolder; }
  void SetUserFolder(const wxString& folder) { m_userFolder = folder; }

  // Screen resolution in dots per inch; fonts drawn on the canvas are scaled
  // by 96 / dpi so they keep their size in page pixels.
  int GetScreenDpi() const { return m_dpi; }
  void SetScreenDpi(int dpi) { m_dpi = dpi > 0 ? dpi : 96; }
  int ScaleFontSize(int size) const;

  // Publishable file types, an ordered list of entries "key|folder" (a "\|"
  // inside a field is a literal "|"): the key is an extension without dot,
  // or, when it holds a dot, a file-name pattern with the wildcards "*" and
  // "?". The map form lists extension -> sub-folder (in the map's order).
  void SetFileTypes(const std::map<wxString, wxString>& types);
  std::map<wxString, wxString> GetFileTypes() const;
  void SetFileTypeList(const wxArrayString& entries) { m_fileTypes = entries; }
  const wxArrayString& GetFileTypeList() const { return m_fileTypes; }
  static std::map<wxString, wxString> DefaultFileTypes();

  // The folder (relative, no trailing slash) into which a file referenced by a
  // page object is published: the owner's asset folder when set, else the
  // folder of the first entry whose key is the file's extension or a pattern
  // its name matches (entries compared in lower case), else empty.
  wxString GetTargetFolder(const wxString& fileNameOrAddress,
                           const wxString& ownerAssetFolder = wxString()) const;

  // The gradient catalogue. FindGradient looks a name up ignoring case
  // (" [mesh]" names among the mesh gradients first; the mesh gradient found
  // is marked as one); an unknown name gives the first gradient, and null
  // comes back only when the catalogue is empty.
  std::vector<CGradientColor>& Gradients() { return m_gradients; }
  std::vector<CGradientColor>& MeshGradients() { return m_meshGradients; }
  const CGradientColor* FindGradient(const wxString& name) const;
  // Replaces the list with the catalogue file of its kind ("gradients.dat" or,
  // with mesh set, "gradients-mesh.dat"): the user folder's copy when it
  // exists, else the application folder's. A file that is missing or holds no
  // gradient gives the one default record, so the list is never empty. False
  // with the reason when the chosen file was missing or damaged (what could be
  // read is kept all the same).
  bool LoadGradients(std::vector<CGradientColor>& list, bool mesh, wxString* reason = nullptr);

  // The page generator's preferences, and the web-font catalogue with its
  // look-up by face name: the family in any letter case, also followed by one
  // weight word (" Bold", " Light", ...); null when not in the catalogue.
  CGeneratorPreferences& GeneratorPreferences() { return m_generatorPreferences; }
  std::vector<CGoogleFontInfo>& GoogleFonts() { return m_googleFonts; }
  const CGoogleFontInfo* FindGoogleFont(const wxString& family) const;

  // Options read by the page objects.
  bool IsDarkScheme() const { return m_darkScheme; }
  void SetDarkScheme(bool on) { m_darkScheme = on; }
  bool IsImageButtonOption() const { return m_imageButton; }
  void SetImageButtonOption(bool on) { m_imageButton = on; }

 private:
  wxString m_appFolder;
  wxString m_userFolder;
  int m_dpi = 96;
  wxArrayString m_fileTypes;
  std::vector<CGradientColor> m_gradients;
  std::vector<CGradientColor> m_meshGradients;
  CGeneratorPreferences m_generatorPreferences;
  std::vector<CGoogleFontInfo> m_googleFonts;
  bool m_darkScheme = false;
  bool m_imageButton = false;
};

// The one application-services object: the one installed in
// UtilHooks().appServices, or a default one while none is.
CLoomAppServices& LoomApp();
