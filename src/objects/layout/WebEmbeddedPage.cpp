#include "objects/layout/WebEmbeddedPage.h"

#include "core/LoomDoc.h"
#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

namespace {
// The first page item of that name, depth first.
CLoomPageItem* FindPageNamed(const std::vector<std::unique_ptr<CLoomPageItem>>& items, const wxString& name) {
  for (const auto& item : items) {
    if (item->GetKind() == CLoomPageItem::kPage && item->GetName() == name) return item.get();
    if (CLoomPageItem* found = FindPageNamed(item->GetChildren(), name)) return found;
  }
  return nullptr;
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CWebEmbeddedPage, CLoomObject);
LOOM_REGISTER_KIND(CWebEmbeddedPage, 35, "EmbeddedPage", KindRole::EmbeddedPage, {});

CWebEmbeddedPage::CWebEmbeddedPage() = default;
CWebEmbeddedPage::CWebEmbeddedPage(const wxRect& rect) : CLoomObject(rect) {}

// A page reference names the page id as a smart link, or the page by name.
CLoomPage* CWebEmbeddedPage::GetShownPage() const {
  if (m_document == nullptr || m_pageRef.empty()) return nullptr;
  CLoomPageItem* item = m_document->FindPageBySmartLink(m_pageRef);
  if (item == nullptr) item = FindPageNamed(m_document->GetItems(), m_pageRef);
  return item != nullptr ? item->GetPage() : nullptr;
}

CLoomObject* CWebEmbeddedPage::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebEmbeddedPage)) {
    static_cast<CWebEmbeddedPageFields&>(*same) = *this;
  }
  return copy;
}

bool CWebEmbeddedPage::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) {
    io.String(m_pageRef);
    io.Bool(m_isLayer);
  });
  return ok;
}
