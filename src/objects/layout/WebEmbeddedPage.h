#pragma once
// CWebEmbeddedPage: shows the objects of another page of the site in this one; the base of
// the master page object.

#include "core/LoomObject.h"

// The own fields of CWebEmbeddedPage: one assignment copies them all for a clone.
struct CWebEmbeddedPageFields {
  wxString m_pageRef;     // "smartlink://page%05d" or the name of a page; empty for none
  bool m_isLayer = true;  // the object has an element of its own around the shown objects
};

class CWebEmbeddedPage : public CLoomObject,
                         public CLoomObject::ContainerRelations,
                         public CWebEmbeddedPageFields {
 public:
  CWebEmbeddedPage();
  explicit CWebEmbeddedPage(const wxRect& rect);

  CLoomPage* GetShownPage() const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebEmbeddedPage);
};
