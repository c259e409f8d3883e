#pragma once
// CHeadLine: one news headline of the RSS feed and news viewer objects: a
// subject, a description, a link, an enclosure file and a date. The record
// checks nothing; its owners keep headlines in a CHeadLineArray and hand deep
// copies of it to their property and dialogs. The archive layout is described
// in docs/file-format.md ("Headline record").

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

// The number the record starts with. Readers ignore its value.
constexpr int kHeadLineRecordMark = 100;

class CHeadLine : public wxObject {
 public:
  // Empty subject, description and enclosure, link "http://", the date the
  // current local time to the whole second.
  CHeadLine();
  CHeadLine(const CHeadLine& other);
  CHeadLine& operator=(const CHeadLine& other);
  ~CHeadLine() override;

  // Writes or reads 'i' 100, the four strings and the 't' date. The first
  // failed read (a broken archive, or an object marker) ends the record,
  // leaving the fields not yet read as they were; the result is false then.
  virtual bool Serialize(wxSerialize& ar);

  bool operator==(const CHeadLine& other) const;
  bool operator!=(const CHeadLine& other) const { return !(*this == other); }

  wxString m_subject;      // item title
  wxString m_description;  // item text; may hold line breaks
  wxString m_link;         // URL, or "smartlink://page" + five digits (resolved only on output)
  wxString m_enclosure;    // full local path of an attached file (a file reference)
  wxDateTime m_date;       // publication date, local calendar fields

 private:
  wxDECLARE_DYNAMIC_CLASS(CHeadLine);
};

// Owning array: Add(const CHeadLine&) stores a copy, Add(CHeadLine*) adopts;
// copying copies every element; Clear and the destructor delete them.
WX_DECLARE_OBJARRAY(CHeadLine, CHeadLineArray);

// An owner's list: an 'i' count, then each headline's record. Reading first
// empties the list and ends at the first headline that cannot be read whole
// (the list keeps those before it); a negative count reads none. False when
// a read failed.
bool SerializeHeadLineArray(wxSerialize& ar, CHeadLineArray& headlines);
