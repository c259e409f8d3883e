#include "records/PopupWindowInfo.h"

#include "util/RecordWalker.h"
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
  CRecordWalker io(ar);
  io.String(m_strLeft).String(m_strTop).String(m_strWidth).String(m_strHeight);
  io.Bool(m_bResizable).Bool(m_bLocationBar).Bool(m_bMenuBar).Bool(m_bScrollbars).Bool(m_bStatusBar);
  io.Bool(m_bToolBar);
  return io.Ok();
}
