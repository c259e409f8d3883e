#pragma once
// What the generation driver asks of particular page objects beyond the
// page-object interface: their custom code for a page position, whether they
// need the page's jQuery UI theme, their link class names, the built-in form
// processor of a form and the avatar folder of the user administration. An
// object class that has any of these implements this interface beside
// CLoomObject; the driver finds it with dynamic_cast, and an object without it
// gives the default answers below.

#include <wx/arrstr.h>
#include <wx/string.h>

class CGeneratorObjectInfo {
 public:
  virtual ~CGeneratorObjectInfo() = default;

  // Custom code the object adds to a page position: 2 start of page, 3 head,
  // 4 inside the body tag, 5 after the body tag, 6 before the body end, 7 end
  // of page, 8 inside the html tag.
  virtual wxString GetPositionedCode(int /*position*/) const { return wxString(); }
  // The object is drawn with the page's jQuery UI theme.
  virtual bool UsesJQueryUiTheme() const { return false; }
  // Hyperlink style names the object's links use.
  virtual void CollectLinkClassNames(wxArrayString& /*names*/) const {}
  // A form with the built-in form processor on, and the link of its error
  // page (resolved by the caller).
  virtual bool UsesBuiltinFormProcessor() const { return false; }
  virtual wxString GetFormErrorPageLink() const { return wxString(); }
  // The user administration object, and its avatar folder setting.
  virtual bool IsUserAdministration() const { return false; }
  virtual wxString GetAvatarFolder() const { return wxString(); }
};
