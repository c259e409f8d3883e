#pragma once
// CGuideLine: a ruler guide of a page, a horizontal or vertical line that
// lines objects up on the canvas and is never published. A page owns the
// guides it shows; every breakpoint of the page, and the page's record of its
// default layout, owns copies of its own. The record layout is in
// docs/file-format.md ("Guide line record").

#include <wx/object.h>

#include <vector>

class wxSerialize;

class CGuideLine : public wxObject {
 public:
  CGuideLine();
  CGuideLine(const CGuideLine& other);
  CGuideLine& operator=(const CGuideLine& other);
  ~CGuideLine() override;

  // A new heap copy, owned by the caller.
  CGuideLine* Clone() const;

  // The record, both directions: horizontal, position, locked. True when
  // every item was read or written; a failed read stops there and leaves the
  // fields not reached as they were.
  virtual bool Serialize(wxSerialize& archive);

  bool horizontal;  // true: a y position across the page; false: an x position
  int position;     // page pixels at 100 % zoom; -1 not placed
  bool locked;      // a locked guide cannot be dragged

 private:
  wxDECLARE_DYNAMIC_CLASS(CGuideLine);
};

using CGuideLineList = std::vector<CGuideLine>;

// A list of guides: an `i` count, then that many guide records. Reading
// appends to the list (the caller empties it first where it means to
// replace it); a negative count or a record that fails ends the read with
// false, keeping the guides read completely so far. The list only grows with
// records that are really there, so a damaged count costs nothing.
bool SerializeGuideLineList(wxSerialize& archive, CGuideLineList& guides);
