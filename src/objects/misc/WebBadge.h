#pragma once
// CWebBadge: a badge shown on another object of the page (its target) or on its
// own. The target writes the badge's markup into its wrapper.

#include "core/LoomObject.h"

// The own fields of CWebBadge: one assignment copies them all for a clone.
struct CWebBadgeFields {
  wxString m_targetName;  // name of the target object on the same page; empty for none
};

class CWebBadge : public CLoomObject, public CLoomObject::BadgeTarget, public CWebBadgeFields {
 public:
  CWebBadge();
  explicit CWebBadge(const wxRect& rect);

  wxString GetBadgeTargetName() const override;
  void SetBadgeTargetName(const wxString& name) override;
  // The badge's markup; unless bare, with its custom code around and inside
  // its element.
  wxString GetMarkup(bool bare);
  CLoomObject* Clone(CLoomDoc* doc, CLoomPage* page) const override;
  bool Serialize(wxSerialize& ar) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebBadge);
};

// The markup of a badge object (empty for any other object): the object
// base's badge markup writer (InstallObjectHooks).
wxString WriteBadgeMarkup(CLoomObject& badge);
