#include "objects/forms/WebFileUpload.h"

#include "core/ObjectKind.h"
#include "util/RecordWalker.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFileUpload, CLoomObject);
LOOM_REGISTER_KIND(CWebFileUpload, 14, "FileUpload", KindRole::FileUpload, {KindTrait::SizedInnerInput});

CWebFileUpload::CWebFileUpload() = default;
CWebFileUpload::CWebFileUpload(const wxRect& rect) : CLoomObject(rect) {}

bool CWebFileUpload::AutoSizesWithFont() const { return true; }

int CWebFileUpload::GetEventTargetSetting(CLoomObject::EventTargetSettings::Setting setting) const {
  return setting == kFileUploadButton && m_fileButton ? 1 : 0;
}

CLoomObject* CWebFileUpload::Clone(CLoomDoc* doc, CLoomPage* page) const {
  CLoomObject* copy = CLoomObject::Clone(doc, page);
  if (auto* same = wxDynamicCast(copy, CWebFileUpload)) {
    static_cast<CWebFileUploadFields&>(*same) = *this;
  }
  return copy;
}

bool CWebFileUpload::Serialize(wxSerialize& ar) {
  if (!CLoomObject::Serialize(ar)) return false;
  const bool ok = CRecordWalker::Part(ar, [this](CRecordWalker& io) { io.Bool(m_fileButton); });
  return ok;
}
