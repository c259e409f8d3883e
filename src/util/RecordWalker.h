#pragma once
// CRecordWalker: the item steps of a record, one call for both directions.
//
// A record's serialiser lists its fields once; each step writes the field
// when the archive is storing and reads it back otherwise. After the first
// step that fails (end of input, a wrong tag, or an object marker, which fails
// a read without recording an archive error) every later step does nothing,
// so a damaged record stops where it broke and the fields not reached keep
// their values.
//
// Colours have three forms in the archive, each with its own step:
//   StrictColour    'b' set, 'c' red, green, blue; every item required.
//   LenientColour   the same items through SerializeColour: a colour that is
//                   not set, or that a marker cuts short, reads as the null
//                   colour and the walk goes on.
//   ColourWithAlpha 'b' set, 'c' red, green, blue, alpha; every item required.
// Writing lays down the same bytes for the first two; a record keeps the form
// it has always used.
//
// File references have steps of their own (Link, JoinedLinks, CountedLinks).
// In an archive that carries a document they go through the document's
// converter (SetLinkConverter): a local path is stored relative to the
// project's folder and resolved again on reading; without a document, or
// before any document installed its converter, they are plain strings.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "util/Serialize.h"

class CLoomDoc;

// The document's two directions of a file reference: the text written for a
// path, and the path for a text read. Each passes the values that are not
// file paths unchanged.
struct CLinkConverter {
  wxString (*toStored)(const CLoomDoc& doc, const wxString& link) = nullptr;
  wxString (*fromStored)(const CLoomDoc& doc, const wxString& stored) = nullptr;
};

class CRecordWalker {
 public:
  using LinkConverter = CLinkConverter;
  // Installed by the document class (each document sets the same pair), so
  // that records below it can store file references without knowing it.
  static void SetLinkConverter(const LinkConverter& converter) { s_linkConverter = converter; }

  // The largest id list a record may hold; a longer count is damage.
  static constexpr wxUint32 kMaxIdListCount = 100000;

  explicit CRecordWalker(wxSerialize& ar) : m_ar(ar), m_storing(ar.IsStoring()) {}

  bool IsStoring() const { return m_storing; }
  // No step has failed so far and the archive is in order.
  bool Ok() const { return m_good && m_ar.IsOk(); }
  wxSerialize& Archive() const { return m_ar; }
  // Fields a later format version added are read only from files that have
  // them; writing always lays down the newest layout.
  bool Has(int version) const { return m_storing || m_ar.GetFormatVersion() >= version; }
  // Stops the walk: a check of the record's own found damage.
  CRecordWalker& Fail() { return Step(false); }

  CRecordWalker& Int(int& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteInt(v) : m_ar.ReadInt(v));
  }
  CRecordWalker& Bool(bool& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteBool(v) : m_ar.ReadBool(v));
  }
  // A 'c' item.
  CRecordWalker& Byte(unsigned char& v) {
    if (!m_good) return *this;
    wxUint8 b = v;
    if (m_storing) return Step(m_ar.WriteUint8(b));
    if (!m_ar.ReadUint8(b)) return Step(false);
    v = b;
    return *this;
  }
  // An 'l' item.
  CRecordWalker& Uint32(wxUint32& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteUint32(v) : m_ar.ReadUint32(v));
  }
  // An unsigned value stored as an 'i' item.
  CRecordWalker& Unsigned(unsigned int& v) {
    int i = static_cast<int>(v);
    Int(i);
    if (m_good) v = static_cast<unsigned int>(i);
    return *this;
  }
  CRecordWalker& String(wxString& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteString(v) : m_ar.ReadString(v));
  }
  // One file reference as an 's' item (see above).
  CRecordWalker& Link(wxString& v) {
    if (!m_good) return *this;
    const CLoomDoc* doc = LinkDocument();
    if (!doc) return String(v);
    if (m_storing) return Step(m_ar.WriteString(s_linkConverter.toStored(*doc, v)));
    wxString stored;
    if (!m_ar.ReadString(stored)) return Step(false);
    v = s_linkConverter.fromStored(*doc, stored);
    return *this;
  }
  // An 's' item of "|"-joined fields whose fields from `firstLink` on are
  // file references (an empty field stays empty).
  CRecordWalker& JoinedLinks(wxString& v, size_t firstLink = 0) {
    if (!m_good) return *this;
    const CLoomDoc* doc = LinkDocument();
    if (!doc) return String(v);
    if (m_storing) {
      wxString stored = ConvertJoined(*doc, v, firstLink, s_linkConverter.toStored);
      return Step(m_ar.WriteString(stored));
    }
    wxString stored;
    if (!m_ar.ReadString(stored)) return Step(false);
    v = ConvertJoined(*doc, stored, firstLink, s_linkConverter.fromStored);
    return *this;
  }
  // CountedStrings whose strings are each JoinedLinks texts.
  CRecordWalker& CountedLinks(wxArrayString& v, size_t firstLink = 0) {
    if (!m_good) return *this;
    const CLoomDoc* doc = LinkDocument();
    if (!doc) return CountedStrings(v);
    if (m_storing) {
      wxArrayString stored;
      for (const wxString& entry : v)
        stored.Add(ConvertJoined(*doc, entry, firstLink, s_linkConverter.toStored));
      return Step(SerializeArrayString(m_ar, stored));
    }
    const bool ok = SerializeArrayString(m_ar, v);
    for (wxString& entry : v) entry = ConvertJoined(*doc, entry, firstLink, s_linkConverter.fromStored);
    return Step(ok);
  }
  CRecordWalker& DateTime(wxDateTime& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteDateTime(v) : m_ar.ReadDateTime(v));
  }
  // An 'I' item.
  CRecordWalker& IntPair(int& first, int& second) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteIntInt(first, second) : m_ar.ReadIntInt(first, second));
  }
  // An 'a' item.
  CRecordWalker& ArrayString(wxArrayString& v) {
    if (!m_good) return *this;
    return Step(m_storing ? m_ar.WriteArrayString(v) : m_ar.ReadArrayString(v));
  }
  // A string list through SerializeArrayString: an 'i' count, then one 's'
  // item per string. Reading empties the list first.
  CRecordWalker& CountedStrings(wxArrayString& v) {
    if (!m_good) return *this;
    return Step(SerializeArrayString(m_ar, v));
  }
  // A count item: writing writes `n`; reading reads it (0 until read), and a
  // negative count is damage.
  CRecordWalker& Count(int& n) {
    if (!m_good) return *this;
    if (!m_storing) n = 0;
    Int(n);
    if (m_good && n < 0) Step(false);
    return *this;
  }

  CRecordWalker& StrictColour(wxColour& v) {
    if (!m_good) return *this;
    if (m_storing) return Step(SerializeColour(m_ar, v));
    // Each item required: a colour cut short or met by an object marker fails
    // instead of turning into the null colour.
    bool set = false;
    wxUint8 r = 0, g = 0, b = 0;
    if (!(m_ar.ReadBool(set) && m_ar.ReadUint8(r) && m_ar.ReadUint8(g) && m_ar.ReadUint8(b)))
      return Step(false);
    // A colour that already holds the value read (a default the record
    // repeats) is kept; another shares the data of the archive's colour of
    // that value.
    if (!set) {
      if (v.IsOk()) v = wxNullColour;
    } else if (!(v.IsOk() && v.Red() == r && v.Green() == g && v.Blue() == b && v.Alpha() == wxALPHA_OPAQUE)) {
      v = m_ar.SharedColour(r, g, b);
    }
    return *this;
  }
  // SerializeColour's reading: a failed archive stops the walk and keeps the
  // colour; otherwise the colour becomes what was read, the null colour when
  // it is not set or was cut short by a marker.
  CRecordWalker& LenientColour(wxColour& v) {
    if (!m_good) return *this;
    if (m_storing) return Step(SerializeColour(m_ar, v));
    wxColour read = v;
    if (!SerializeColour(m_ar, read)) return Step(false);
    v = read;
    return *this;
  }
  // The colour keeps its alpha; all four channels are 0 for a colour that is
  // not set, which reads back not set.
  CRecordWalker& ColourWithAlpha(wxColour& v) {
    if (!m_good) return *this;
    if (m_storing) {
      const bool set = v.IsOk();
      return Step(m_ar.WriteBool(set) && m_ar.WriteUint8(set ? v.Red() : 0) &&
                  m_ar.WriteUint8(set ? v.Green() : 0) && m_ar.WriteUint8(set ? v.Blue() : 0) &&
                  m_ar.WriteUint8(set ? v.Alpha() : 0));
    }
    bool set = false;
    wxUint8 r = 0, g = 0, b = 0, a = 0;
    if (!(m_ar.ReadBool(set) && m_ar.ReadUint8(r) && m_ar.ReadUint8(g) && m_ar.ReadUint8(b) &&
          m_ar.ReadUint8(a)))
      return Step(false);
    if (set) {
      v.Set(r, g, b, a);
    } else {
      v = wxNullColour;
    }
    return *this;
  }
  // A colour's alpha as an 'i' item beside a colour of one of the opaque
  // forms: writing first sets `alpha` to the colour's alpha (0 for a colour
  // that is not set); reading puts it back into a set colour.
  CRecordWalker& AlphaOf(wxColour& colour, int& alpha) {
    if (!m_good) return *this;
    if (m_storing) {
      alpha = colour.IsOk() ? colour.Alpha() : 0;
      return Int(alpha);
    }
    Int(alpha);
    if (m_good && colour.IsOk() && colour.Alpha() != std::clamp(alpha, 0, 255)) {
      colour.Set(colour.Red(), colour.Green(), colour.Blue(),
                 static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
    }
    return *this;
  }

  // An id list: an 'l' count, then one 'i' item per id. Reading replaces the
  // list only when the whole list was read.
  CRecordWalker& IdList(std::vector<int>& ids) {
    if (!m_good) return *this;
    if (m_storing) {
      wxUint32 count = static_cast<wxUint32>(ids.size());
      Uint32(count);
      for (int& id : ids) Int(id);
      return *this;
    }
    wxUint32 count = 0;
    Uint32(count);
    if (m_good && count > kMaxIdListCount) return Step(false);
    std::vector<int> read;
    for (wxUint32 i = 0; m_good && i < count; ++i) {
      int id = 0;
      Int(id);
      if (m_good) read.push_back(id);
    }
    if (m_good) ids = std::move(read);
    return *this;
  }

  // An embedded record or list, through its own serialiser (a callable taking
  // the archive and returning whether it went through).
  template <typename F>
  CRecordWalker& Record(F serialise) {
    if (!m_good) return *this;
    return Step(serialise(m_ar));
  }

  // A list of records: an 'i' count, then each entry through `serialise`
  // (a callable taking the entry and the archive). Reading appends to the
  // list (a caller whose record replaces the list empties it first); each
  // entry is read in place, and one whose record fails is dropped and ends
  // the walk. A negative count is damage; the list grows only with records
  // really there, whatever the count says.
  template <typename List, typename F>
  CRecordWalker& RecordList(List& list, F serialise) {
    if (!m_good) return *this;
    int count = static_cast<int>(list.size());
    Count(count);
    if (m_storing) {
      for (auto& entry : list) Record([&](wxSerialize& a) { return serialise(entry, a); });
      return *this;
    }
    for (int i = 0; i < count && m_good; ++i) {
      auto& entry = list.emplace_back();
      Record([&](wxSerialize& a) { return serialise(entry, a); });
      if (!m_good) list.pop_back();
    }
    return *this;
  }
  // The same through each entry's own Serialize(wxSerialize&).
  template <typename List>
  CRecordWalker& RecordList(List& list) {
    return RecordList(list, [](auto& entry, wxSerialize& a) { return entry.Serialize(a); });
  }

  // One object part: "<", the fields the callable walks, ">". An older reader
  // passes over fields a newer writer added inside the part. False when any
  // of it failed.
  template <typename F>
  static bool Part(wxSerialize& ar, F fields) {
    if (!ar.EnterObject()) return false;
    CRecordWalker io(ar);
    fields(io);
    if (!io.Ok()) return false;
    return ar.LeaveObject() && ar.IsOk();
  }

 private:
  // The document whose converter file references go through, or null.
  const CLoomDoc* LinkDocument() const {
    return s_linkConverter.toStored && s_linkConverter.fromStored ? m_ar.GetDocument() : nullptr;
  }
  static wxString ConvertJoined(const CLoomDoc& doc, const wxString& text, size_t firstLink,
                                wxString (*convert)(const CLoomDoc&, const wxString&)) {
    wxString result;
    size_t index = 0, start = 0;
    while (true) {
      const size_t bar = text.find('|', start);
      const wxString field = text.substr(start, bar == wxString::npos ? wxString::npos : bar - start);
      if (index > 0) result += '|';
      result += index >= firstLink && !field.empty() ? convert(doc, field) : field;
      if (bar == wxString::npos) break;
      start = bar + 1;
      ++index;
    }
    return result;
  }

  static inline LinkConverter s_linkConverter;

  CRecordWalker& Step(bool ok) {
    if (!ok) m_good = false;
    return *this;
  }

  wxSerialize& m_ar;
  bool m_storing;
  bool m_good = true;
};
