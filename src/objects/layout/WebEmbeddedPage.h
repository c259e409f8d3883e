#pragma once
// CWebEmbeddedPage: shows the objects of another page of the site in this one; the base of
// the master page object.

#include "core/LoomObject.h"

class CWebEmbeddedPage : public CLoomObject, public CLoomObject::ContainerRelations {
 public:
  CWebEmbeddedPage();
  explicit CWebEmbeddedPage(const wxRect& rect);

  CLoomPage* GetShownPage() const override;
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

  wxString m_pageRef;     // "smartlink://page%05d" or the name of a page; empty for none
  bool m_isLayer = true;  // the object has an element of its own around the shown objects

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebEmbeddedPage);
};
