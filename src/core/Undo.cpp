#include "core/Undo.h"

#include <wx/mstream.h>

#include <utility>

#include "util/FormatVersion.h"
#include "util/Serialize.h"

CUndo::CUndo() = default;

CUndo::~CUndo() {
  m_undoList.clear();
  m_redoList.clear();
}

void CUndo::SaveUndoState() {
  if (m_undoSuspend > 0) return;
  // The framework's memory stream ignores a length without a buffer of its
  // own; the hint is passed for the record's sake and the stream grows.
  auto snapshot = std::make_unique<wxMemoryOutputStream>(nullptr, m_undoSizeHint);
  if (WriteState(*snapshot)) PushUndoState(std::move(snapshot));
  ClearRedoList();
}

void CUndo::PushUndoState(wxMemoryOutputStream* stream) {
  PushUndoState(std::unique_ptr<wxMemoryOutputStream>(stream));
}

void CUndo::PushUndoState(std::unique_ptr<wxMemoryOutputStream> stream) {
  if (!stream) return;
  if (m_undoList.size() > m_undoLimit) m_undoList.pop_back();
  m_undoList.insert(m_undoList.begin(), std::move(stream));
}

bool CUndo::WriteState(wxOutputStream& stream) {
  if (!m_undoDocument) return false;
  wxSerialize ar(stream, 1, wxEmptyString);
  ar.SetDocument(m_undoDocument);
  // Snapshots are always written in the newest layout, whatever version the
  // document's file was read from.
  ar.SetFormatVersion(kFormatVersionCurrent);
  const bool written = SerializeUndoState(ar);
  return written && ar.IsOk();
}

bool CUndo::ReadState(const wxMemoryOutputStream& snapshot) {
  // An empty snapshot holds nothing to restore (and the framework cannot copy
  // an empty memory stream).
  if (!m_undoDocument || snapshot.GetLength() <= 0) return false;
  wxMemoryInputStream in(snapshot);
  wxSerialize ar(in, 0, wxEmptyString);
  if (!ar.IsOk()) return false;  // empty or not an archive: leave the owner alone
  ar.SetDocument(m_undoDocument);
  ar.SetFormatVersion(kFormatVersionCurrent);

  // The state as it is now, to fall back on when the snapshot fails part-way.
  wxMemoryOutputStream current;
  const bool haveCurrent = WriteState(current);

  ClearUndoState();
  const bool read = SerializeUndoState(ar);
  if (read && ar.IsOk()) return true;

  ClearUndoState();
  if (haveCurrent) {
    wxMemoryInputStream backIn(current);
    wxSerialize back(backIn, 0, wxEmptyString);
    back.SetDocument(m_undoDocument);
    back.SetFormatVersion(kFormatVersionCurrent);
    if (!back.IsOk() || !SerializeUndoState(back) || !back.IsOk()) ClearUndoState();
  }
  return false;
}

bool CUndo::Undo() {
  if (!CanUndo()) return false;
  std::unique_ptr<wxMemoryOutputStream> undone = std::move(m_undoList.front());
  m_undoList.erase(m_undoList.begin());
  if (!ReadState(*m_undoList.front())) {
    m_undoList.insert(m_undoList.begin(), std::move(undone));
    return false;
  }
  m_redoList.insert(m_redoList.begin(), std::move(undone));
  return true;
}

bool CUndo::Redo() {
  if (!CanRedo()) return false;
  std::unique_ptr<wxMemoryOutputStream> redone = std::move(m_redoList.front());
  m_redoList.erase(m_redoList.begin());
  if (!ReadState(*redone)) {
    m_redoList.insert(m_redoList.begin(), std::move(redone));
    return false;
  }
  PushUndoState(std::move(redone));
  return true;
}

void CUndo::ClearRedoList() { m_redoList.clear(); }

const wxMemoryOutputStream* CUndo::GetUndoSnapshot(size_t index) const {
  return index < m_undoList.size() ? m_undoList[index].get() : nullptr;
}

const wxMemoryOutputStream* CUndo::GetRedoSnapshot(size_t index) const {
  return index < m_redoList.size() ? m_redoList[index].get() : nullptr;
}
