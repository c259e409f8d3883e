// The undo history: snapshots of a real record (page objects with their class
// names, written through the archive), the limit of 256 snapshots, undo and
// redo giving back byte-identical states, the redo list emptied by a change,
// and restores from damaged snapshots that leave the owner as it was.

#include "core/Undo.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes StreamBytes(const wxMemoryOutputStream& out) {
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

// A small owner with a real record: an object count, then each object's class
// name and its page-object record, the way a page lays down its objects.
class CTestPage : public CUndo {
 public:
  std::vector<std::unique_ptr<CLoomObject>> objects;
  int clears = 0;

  bool SerializeUndoState(wxSerialize& ar) override {
    if (ar.IsStoring()) {
      ar.WriteInt(static_cast<int>(objects.size()));
      for (auto& object : objects) {
        ar.WriteString(object->GetClassInfo()->GetClassName());
        if (!object->Serialize(ar)) return false;
      }
      return ar.IsOk();
    }
    int count = 0;
    if (!ar.ReadInt(count) || count < 0 || count > 10000) return false;
    for (int i = 0; i < count; ++i) {
      wxString className;
      if (!ar.ReadString(className)) return false;
      std::unique_ptr<wxObject> created(wxCreateDynamicObject(className));
      auto* object = dynamic_cast<CLoomObject*>(created.get());
      if (!object) return false;
      created.release();
      objects.emplace_back(object);
      if (!object->Serialize(ar)) return false;
    }
    return ar.IsOk();
  }

  void ClearUndoState() override {
    ++clears;
    objects.clear();
  }

  // Change number k: every 25th change adds an object, the others rename the
  // newest one, so every state differs from the one before.
  void Change(int k) {
    if (objects.empty() || k % 25 == 0) {
      auto object = std::make_unique<CLoomObject>(wxRect(k, 2 * k, 40 + k, 30));
      object->SetName(wxString::Format("object%d", k));
      objects.push_back(std::move(object));
    } else {
      objects.back()->SetName(wxString::Format("renamed%d", k));
    }
  }

  // The owner's state as bytes: a fresh snapshot that goes on no list.
  Bytes State() {
    wxMemoryOutputStream out;
    EXPECT_TRUE(WriteState(out));
    return StreamBytes(out);
  }

  void SetSuspend(int count) { m_undoSuspend = count; }
  void PushRedo(std::unique_ptr<wxMemoryOutputStream> snapshot) {
    m_redoList.insert(m_redoList.begin(), std::move(snapshot));
  }
};

struct UndoFixture : ::testing::Test {
  CLoomDoc doc;
  CTestPage page;
  // The view shows the page: document first, then the first snapshot.
  void Show() {
    page.SetUndoDocument(&doc);
    page.SaveUndoState();
  }
};

TEST_F(UndoFixture, ShownPageHoldsOneSnapshotOfItsRecord) {
  page.Change(0);
  page.Change(1);
  EXPECT_EQ(page.GetUndoCount(), 0u);
  EXPECT_EQ(page.GetUndoSizeHint(), 32768u);
  EXPECT_EQ(page.GetUndoLimit(), 255u);
  Show();
  ASSERT_EQ(page.GetUndoCount(), 1u);
  EXPECT_FALSE(page.CanUndo());
  EXPECT_FALSE(page.Undo());
  EXPECT_EQ(page.GetRedoCount(), 0u);
  EXPECT_EQ(page.clears, 0);

  // The snapshot is the archive head (empty header, version 1) and then the
  // owner's record exactly as a separate archive holds it.
  const Bytes snap = StreamBytes(*page.GetUndoSnapshot(0));
  const Bytes head = {0, 0, 0, 0, 0, 0, 0, 1};
  ASSERT_GT(snap.size(), 8u + 6u);
  EXPECT_EQ(Bytes(snap.begin(), snap.begin() + 8), head);
  // First item of the record: 'i', size 4, the object count 1 big-endian;
  // then the class name as 's', 11 UTF-16 units.
  EXPECT_EQ(Bytes(snap.begin() + 8, snap.begin() + 14), (Bytes{'i', 4, 0, 0, 0, 1}));
  EXPECT_EQ(Bytes(snap.begin() + 14, snap.begin() + 19), (Bytes{'s', 0, 0, 0, 11}));

  wxMemoryOutputStream plain;
  {
    wxSerialize ar(plain);
    ar.SetDocument(&doc);
    ASSERT_TRUE(page.SerializeUndoState(ar));
  }
  EXPECT_EQ(snap, StreamBytes(plain));
}

TEST_F(UndoFixture, KeepsTheNewest256AndUndoesAndRedoesThemExactly) {
  // States 0 (as shown) to 300; the list keeps 256 of them: 45 to 300.
  std::vector<Bytes> states;
  Show();
  states.push_back(page.State());
  for (int k = 1; k <= 300; ++k) {
    page.Change(k);
    page.SaveUndoState();
    states.push_back(page.State());
  }
  ASSERT_EQ(page.GetUndoCount(), 256u);
  for (size_t i = 0; i < 256; ++i) ASSERT_EQ(StreamBytes(*page.GetUndoSnapshot(i)), states[300 - i]) << i;

  std::vector<const wxMemoryOutputStream*> before;
  for (size_t i = 0; i < 256; ++i) before.push_back(page.GetUndoSnapshot(i));

  // One Undo and one Redo give back the same snapshots in the same order.
  ASSERT_TRUE(page.Undo());
  EXPECT_EQ(page.State(), states[299]);
  EXPECT_EQ(page.GetUndoCount(), 255u);
  EXPECT_EQ(page.GetRedoCount(), 1u);
  ASSERT_TRUE(page.Redo());
  EXPECT_EQ(page.State(), states[300]);
  for (size_t i = 0; i < 256; ++i) EXPECT_EQ(page.GetUndoSnapshot(i), before[i]) << i;
  EXPECT_EQ(page.GetRedoCount(), 0u);

  // 255 Undo steps reach the oldest kept state; a 256th does nothing.
  for (int step = 1; step <= 255; ++step) {
    ASSERT_TRUE(page.Undo()) << step;
    ASSERT_EQ(page.State(), states[300 - step]) << step;
  }
  EXPECT_EQ(page.GetUndoCount(), 1u);
  EXPECT_EQ(page.GetRedoCount(), 255u);
  EXPECT_FALSE(page.Undo());
  EXPECT_EQ(page.State(), states[45]);

  // Redo all the way back; the snapshots themselves never change.
  for (int step = 1; step <= 255; ++step) {
    ASSERT_TRUE(page.Redo()) << step;
    ASSERT_EQ(page.State(), states[45 + step]) << step;
  }
  EXPECT_FALSE(page.Redo());
  ASSERT_EQ(page.GetUndoCount(), 256u);
  for (size_t i = 0; i < 256; ++i) {
    EXPECT_EQ(page.GetUndoSnapshot(i), before[i]) << i;
    EXPECT_EQ(StreamBytes(*page.GetUndoSnapshot(i)), states[300 - i]) << i;
  }
}

TEST_F(UndoFixture, ANewSnapshotEmptiesRedo) {
  Show();
  for (int k = 1; k <= 4; ++k) {
    page.Change(k);
    page.SaveUndoState();
  }
  ASSERT_TRUE(page.Undo());
  ASSERT_TRUE(page.Undo());
  EXPECT_EQ(page.GetRedoCount(), 2u);
  page.Change(10);
  page.SaveUndoState();
  EXPECT_EQ(page.GetRedoCount(), 0u);
  EXPECT_FALSE(page.CanRedo());
  EXPECT_FALSE(page.Redo());
  EXPECT_EQ(page.GetUndoCount(), 4u);  // shown, 1, 2 and the new change
}

TEST_F(UndoFixture, NoSnapshotWithoutDocumentOrWhileSuspended) {
  page.Change(0);
  page.SaveUndoState();  // no document: nothing to restore from, so no push
  EXPECT_EQ(page.GetUndoCount(), 0u);
  wxMemoryOutputStream out;
  EXPECT_FALSE(page.WriteState(out));
  EXPECT_EQ(out.GetLength(), 0);

  Show();
  page.Change(1);
  page.SaveUndoState();
  ASSERT_TRUE(page.Undo());
  ASSERT_EQ(page.GetRedoCount(), 1u);
  page.SetSuspend(1);
  page.Change(2);
  page.SaveUndoState();
  EXPECT_EQ(page.GetUndoCount(), 1u);
  EXPECT_EQ(page.GetRedoCount(), 1u);  // a suspended call changes nothing
  page.SetSuspend(0);

  // Without a document a restore does nothing and the lists stay.
  page.SetUndoDocument(nullptr);
  const int clears = page.clears;
  EXPECT_FALSE(page.Redo());
  EXPECT_EQ(page.clears, clears);
  EXPECT_EQ(page.GetRedoCount(), 1u);
}

TEST_F(UndoFixture, RestoringLeavesTheSnapshotAndCanBeRepeated) {
  Show();
  const Bytes shown = page.State();
  page.Change(1);
  page.Change(2);
  const Bytes changed = page.State();
  const wxMemoryOutputStream* first = page.GetUndoSnapshot(0);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(page.ReadState(*first));
    EXPECT_EQ(page.State(), shown);
    EXPECT_EQ(StreamBytes(*first), shown);
  }
  EXPECT_NE(changed, shown);
  EXPECT_EQ(page.GetUndoCount(), 1u);  // restoring takes no snapshot
}

TEST_F(UndoFixture, DamagedSnapshotsLeaveTheOwnerAndListsAsTheyWere) {
  wxLogNull quiet;
  Show();
  page.Change(1);
  page.Change(3);
  page.SaveUndoState();
  const Bytes good = StreamBytes(*page.GetUndoSnapshot(0));
  const Bytes current = page.State();

  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes cut(good.begin(), good.begin() + good.size() / 2);
  Bytes wrongClass = good;
  // The first class name's first unit ('C' of "CLoomObject") becomes 'X'.
  wrongClass[8 + 6 + 5 + 1] = 'X';
  const std::vector<Case> cases = {
      {"empty", {}},
      {"head only", Bytes(good.begin(), good.begin() + 8)},
      {"wrong header", Bytes{0, 0, 0, 1, 0, 'x', 0, 0, 0, 1}},
      {"cut in the middle", cut},
      {"unknown class", wrongClass},
  };
  for (const auto& c : cases) {
    wxMemoryOutputStream bad;
    if (!c.bytes.empty()) bad.Write(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(page.ReadState(bad)) << c.what;
    EXPECT_EQ(page.State(), current) << c.what;

    // Through Redo: the owner and both lists stay as they were.
    page.ClearRedoList();
    auto damaged = std::make_unique<wxMemoryOutputStream>();
    if (!c.bytes.empty()) damaged->Write(c.bytes.data(), c.bytes.size());
    const wxMemoryOutputStream* damagedPtr = damaged.get();
    page.PushRedo(std::move(damaged));
    const size_t undoCount = page.GetUndoCount();
    EXPECT_FALSE(page.Redo()) << c.what;
    EXPECT_EQ(page.State(), current) << c.what;
    EXPECT_EQ(page.GetUndoCount(), undoCount) << c.what;
    ASSERT_EQ(page.GetRedoCount(), 1u) << c.what;
    EXPECT_EQ(page.GetRedoSnapshot(0), damagedPtr) << c.what;
  }
  page.ClearRedoList();

  // Undo onto a damaged snapshot: the owner and both lists stay as they were.
  auto bad = std::make_unique<wxMemoryOutputStream>();
  bad->Write(cut.data(), cut.size());
  page.PushUndoState(std::move(bad));
  page.Change(5);
  auto topSnapshot = std::make_unique<wxMemoryOutputStream>();
  ASSERT_TRUE(page.WriteState(*topSnapshot));
  page.PushUndoState(std::move(topSnapshot));
  const Bytes top = page.State();
  const size_t undoCount = page.GetUndoCount();
  const size_t redoCount = page.GetRedoCount();
  EXPECT_FALSE(page.Undo());
  EXPECT_EQ(page.State(), top);
  EXPECT_EQ(page.GetUndoCount(), undoCount);
  EXPECT_EQ(page.GetRedoCount(), redoCount);
}

}  // namespace
