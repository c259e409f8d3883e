#include "records/PopupWindowInfo.h"

#include "util/Serialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowInfo, wxObject);

CPopupWindowInfo::CPopupWindowInfo()
    : m_bResizable(false),
      m_bLocationBar(false),
      m_bMenuBar(false),
      m_bScrollbars(false),
      m_bStatusBar(false),
      m_bToolBar(false) {}

CPopupWindowInfo::CPopupWindowInfo(const CPopupWindowInfo& other)
    : wxObject(),
      m_strLeft(other.m_strLeft),
      m_strTop(other.m_strTop),
      m_strWidth(other.m_strWidth),
      m_strHeight(other.m_strHeight),
      m_bResizable(other.m_bResizable),
      m_bLocationBar(other.m_bLocationBar),
      m_bMenuBar(other.m_bMenuBar),
      m_bScrollbars(other.m_bScrollbars),
      m_bStatusBar(other.m_bStatusBar),
      m_bToolBar(other.m_bToolBar) {}

CPopupWindowInfo& CPopupWindowInfo::operator=(const CPopupWindowInfo& other) {
  if (this == &other) return *this;
  m_strLeft = other.m_strLeft;
  m_strTop = other.m_strTop;
  m_strWidth = other.m_strWidth;
  m_strHeight = other.m_strHeight;
  m_bResizable = other.m_bResizable;
  m_bLocationBar = other.m_bLocationBar;
  m_bMenuBar = other.m_bMenuBar;
  m_bScrollbars = other.m_bScrollbars;
  m_bStatusBar = other.m_bStatusBar;
  m_bToolBar = other.m_bToolBar;
  return *this;
}

CPopupWindowInfo::~CPopupWindowInfo() = default;

bool CPopupWindowInfo::operator==(const CPopupWindowInfo& o) const {
  return m_strLeft == o.m_strLeft && m_strTop == o.m_strTop && m_strWidth == o.m_strWidth &&
         m_strHeight == o.m_strHeight && m_bResizable == o.m_bResizable &&
         m_bLocationBar == o.m_bLocationBar && m_bMenuBar == o.m_bMenuBar &&
         m_bScrollbars == o.m_bScrollbars && m_bStatusBar == o.m_bStatusBar && m_bToolBar == o.m_bToolBar;
}

bool CPopupWindowInfo::Serialize(wxSerialize& ar) {
  // A read that meets an object marker fails without an archive error, so the
  // result follows every item, not only the archive's state.
  if (ar.IsStoring()) {
    return ar.WriteString(m_strLeft) && ar.WriteString(m_strTop) && ar.WriteString(m_strWidth) &&
           ar.WriteString(m_strHeight) && ar.WriteBool(m_bResizable) && ar.WriteBool(m_bLocationBar) &&
           ar.WriteBool(m_bMenuBar) && ar.WriteBool(m_bScrollbars) && ar.WriteBool(m_bStatusBar) &&
           ar.WriteBool(m_bToolBar);
  }
  return ar.ReadString(m_strLeft) && ar.ReadString(m_strTop) && ar.ReadString(m_strWidth) &&
         ar.ReadString(m_strHeight) && ar.ReadBool(m_bResizable) && ar.ReadBool(m_bLocationBar) &&
         ar.ReadBool(m_bMenuBar) && ar.ReadBool(m_bScrollbars) && ar.ReadBool(m_bStatusBar) &&
         ar.ReadBool(m_bToolBar) && ar.IsOk();
}
