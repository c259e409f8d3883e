#pragma once
// CClipArt: a clip-art symbol carried by page objects and editors: its
// category ("Font Awesome", "Material Icons", an icon library's folder name,
// "Blobs", "Shapes"), its position in that category's list, and for icon-font
// glyphs the outline as typed points in a 1000 x 1000 box (x to the right,
// y downwards). The record is embedded in the records of its holders.
//
// Point types: 0 move to, 1 line to, 2 quadratic Bézier (control, end: two
// entries of type 2), 3 cubic Bézier (two controls, end: three entries of
// type 3), any other value closes the current sub-path.

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

class CClipArt : public wxObject {
 public:
  // More points than this in a stored record are refused as damage; outlines
  // of glyphs hold a few hundred.
  static constexpr int kMaxPoints = 1 << 20;

  // Category "Wingdings", code 0, no points, name empty.
  CClipArt();
  CClipArt(const CClipArt& other);
  CClipArt& operator=(const CClipArt& other);
  ~CClipArt() override;

  bool operator==(const CClipArt& other) const;
  bool operator!=(const CClipArt& other) const { return !(*this == other); }

  // Takes category, code, the points with their types (fresh copies) and name.
  void Copy(const CClipArt& other);
  // Frees the outline (count 0); category, code and name stay.
  void Clear();

  // The record: category (s), code (i), count (i), per point the point (I)
  // and its type (i), name (s). Reading frees the outline first. Returns the
  // archive's state after the last item; false also for a count that is
  // negative or above kMaxPoints (no points are read then) and for an outline
  // that could not be read whole, which leaves the record without points.
  virtual bool Serialize(wxSerialize& archive);

  // Replaces the outline; the two lists must be equally long (false and no
  // change otherwise, or when longer than kMaxPoints).
  bool SetOutline(const std::vector<wxPoint>& points, const std::vector<int>& types);
  // Appends one point of the given type.
  void AddPoint(const wxPoint& point, int type);

  int GetCount() const { return m_count; }
  const wxPoint& GetPoint(int index) const { return m_points[static_cast<size_t>(index)]; }
  int GetType(int index) const { return m_types[static_cast<size_t>(index)]; }
  void SetPoint(int index, const wxPoint& point) { m_points[static_cast<size_t>(index)] = point; }
  void SetType(int index, int type) { m_types[static_cast<size_t>(index)] = type; }
  const std::vector<wxPoint>& GetPoints() const { return m_points; }
  const std::vector<int>& GetTypes() const { return m_types; }

  const wxString& GetCategory() const { return m_category; }
  void SetCategory(const wxString& category) { m_category = category; }
  int GetCode() const { return m_code; }
  void SetCode(int code) { m_code = code; }
  const wxString& GetName() const { return m_name; }
  void SetName(const wxString& name) { m_name = name; }

  // Number of entries a point of this type consumes when the outline is
  // replayed: 2 for type 2, 3 for type 3, 1 otherwise.
  static int EntriesOfType(int type);

 private:
  // Invariant: m_points and m_types both hold exactly m_count entries.
  int m_count = 0;
  std::vector<wxPoint> m_points;
  std::vector<int> m_types;
  wxString m_category;
  int m_code = 0;
  wxString m_name;

  wxDECLARE_DYNAMIC_CLASS(CClipArt);
};
