#pragma once
// CUndo: the undo and redo history of a page as whole-page snapshots.
//
// After every change the owner takes a snapshot: its complete record, written
// through the archive into a memory stream, goes first on the undo list. The
// first snapshot of the undo list is always the owner as it is now, so Undo
// moves that one to the redo list and restores the owner from the next one;
// Redo moves the first redo snapshot back and restores from it. Restoring
// never takes a snapshot. Nothing of the history is stored in project files.
//
// The page class inherits CUndo next to wxObject and implements the two pure
// operations with its record and its clear-contents operation. Its own
// SaveUndoState override stamps the page's last-modified time, copies the
// page's document into the undo document when that is still null, and then
// calls CUndo::SaveUndoState.
//
// A snapshot is one archive: the empty header and version 1, then the owner's
// record exactly as a project file holds it, written in the newest layout.
// Snapshots are not compressed and carry no label or time of their own.

#include <cstddef>
#include <memory>
#include <vector>

class CLoomDoc;
class wxMemoryOutputStream;
class wxOutputStream;
class wxSerialize;

class CUndo {
 public:
  // Defaults of a page: empty lists, size hint 32768 bytes, limit 255 (so at
  // most 256 snapshots on the undo list), suspend count 0, no document.
  static constexpr size_t kDefaultSizeHint = 32768;
  static constexpr size_t kDefaultLimit = 255;

  CUndo();
  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;

  // ---- What the owner implements -----------------------------------------
  // Writes or reads the owner's complete state in the archive's direction;
  // false when a read or write failed.
  virtual bool SerializeUndoState(wxSerialize& ar) = 0;
  // Deletes the owner's contents before a snapshot is read back.
  virtual void ClearUndoState() = 0;

  // Takes a snapshot of the owner as it is now and empties the redo list;
  // does nothing while the suspend count is above zero. A snapshot that
  // cannot be written (no document, a failed write) is not pushed, since
  // restoring it would empty the owner; the redo list is emptied all the same,
  // as after every change.
  virtual void SaveUndoState();

  // ---- Snapshots ------------------------------------------------------------
  // Puts the snapshot first on the undo list and takes ownership. When the list
  // already holds more than the limit, its oldest snapshot is deleted first
  // (at most one per push). A null stream is ignored.
  void PushUndoState(wxMemoryOutputStream* stream);
  void PushUndoState(std::unique_ptr<wxMemoryOutputStream> stream);

  // Writes the snapshot archive (empty header, version 1, the document as
  // context, the newest format version) into the stream. Without a document
  // nothing is written and the result is false; false also when the record
  // could not be written.
  bool WriteState(wxOutputStream& stream);

  // Restores the owner from a copy of the snapshot's bytes; the snapshot stays
  // as it is. Without a document it does nothing and gives false. A snapshot
  // whose archive head cannot be read leaves the owner untouched; a record that
  // fails part-way is undone by restoring the state the owner had before the
  // call, so a failed restore never leaves a half-read page. False on failure.
  bool ReadState(const wxMemoryOutputStream& snapshot);

  // ---- Undo and redo ----------------------------------------------------------
  // Undo is possible while the undo list holds more than one snapshot, redo
  // while the redo list is not empty.
  bool CanUndo() const { return m_undoList.size() > 1; }
  bool CanRedo() const { return !m_redoList.empty(); }
  // Moves the first undo snapshot to the front of the redo list and restores
  // the owner from the snapshot now first on the undo list. False, with the
  // lists and the owner as they were, when there is nothing to undo or the
  // restore failed.
  bool Undo();
  // Moves the first redo snapshot onto the undo list (PushUndoState) and
  // restores the owner from it. False, with the lists and the owner as they
  // were, when there is nothing to redo or the restore failed.
  bool Redo();

  // Deletes every snapshot of the redo list.
  void ClearRedoList();

  // ---- Inspection and settings --------------------------------------------
  size_t GetUndoCount() const { return m_undoList.size(); }
  size_t GetRedoCount() const { return m_redoList.size(); }
  // The snapshot at that place of its list (0 is the newest); null past the end.
  const wxMemoryOutputStream* GetUndoSnapshot(size_t index) const;
  const wxMemoryOutputStream* GetRedoSnapshot(size_t index) const;

  // The document snapshots are written and read against; not owned.
  CLoomDoc* GetUndoDocument() const { return m_undoDocument; }
  void SetUndoDocument(CLoomDoc* doc) { m_undoDocument = doc; }

  size_t GetUndoLimit() const { return m_undoLimit; }
  size_t GetUndoSizeHint() const { return m_undoSizeHint; }

 protected:
  // Not virtual: the owner destroys its CUndo part as a base, never through a
  // CUndo pointer (which the protected destructor rules out). Deletes every
  // undo snapshot, then every redo snapshot.
  ~CUndo();

  using SnapshotList = std::vector<std::unique_ptr<wxMemoryOutputStream>>;

  SnapshotList m_undoList;  // newest first; the first is the current state
  SnapshotList m_redoList;  // the most recently undone first; no limit
  // Handed to every new snapshot stream when it is created. The framework's
  // memory stream starts empty and grows as the record is written whatever
  // the hint (it cannot reserve capacity without reporting it as length).
  size_t m_undoSizeHint = kDefaultSizeHint;
  size_t m_undoLimit = kDefaultLimit;  // a push trims a list longer than this
  int m_undoSuspend = 0;               // above zero: SaveUndoState takes nothing
  CLoomDoc* m_undoDocument = nullptr;  // not owned
};
