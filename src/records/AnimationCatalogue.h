#pragma once
// The animations data file "animations.dat" and the application's key-frame
// catalogue: the ordered list of CAnimationKeyFrames sets shared by every
// project, with the option to show sets by alias instead of name.
//
// The file is XML: a root "animations" (its name plays no part when reading)
// with one "animation" element per set ("name", "alias") and in each one
// "keyframe" element per frame ("position", "property", "value"). Layout in
// docs/file-format.md ("Animations data file").
//
// Start-up (the application, after the gradients and file types):
//   LoomKeyFrameSets().Load(LoomApp().GetUserFolder(), LoomApp().GetAppFolder());
//   LoomKeyFrameSets().SetDisplayAliases(config.ReadBool(kAnimationAliasKey, false));
// The animation manager works on a copy (GetSets) and after OK calls
// SaveAndReplace with its sets; its callers then store the alias option.

#include "records/AnimationKeyFrames.h"

#include <wx/string.h>

#include <vector>

class CXmlDocument;

using CAnimationKeyFramesList = std::vector<CAnimationKeyFrames>;

// The boolean settings key of the alias option, at the top level of the
// settings file.
extern const wxChar* const kAnimationAliasKey;  // "AnimationAlias"

class CAnimationCatalogue {
 public:
  static const wxChar* const kFileName;  // "animations.dat"

  CAnimationCatalogue() = default;
  CAnimationCatalogue(const CAnimationCatalogue&) = delete;
  CAnimationCatalogue& operator=(const CAnimationCatalogue&) = delete;

  // --- The file ----------------------------------------------------------------

  // The file to read: the user folder's when it exists, else the program
  // folder's (whether or not that exists).
  static wxString LocateFile(const wxString& userFolder, const wxString& appFolder);
  // Where the manager writes: always the user folder.
  static wxString UserFile(const wxString& userFolder);

  // Appends the sets of a parsed data file, in document order: every child of
  // the root named exactly "animation" becomes a set ("name", "alias"; a
  // missing attribute gives empty text), every child of it named exactly
  // "keyframe" a frame ("position" read with ReadWholeNumber, "property",
  // "value"). Other elements and attributes are skipped; names match
  // case-sensitively. Returns the number of sets appended.
  static size_t ReadDocument(const CXmlDocument& document, CAnimationKeyFramesList& sets);
  // Loads the file and appends its sets. False, with the reason in `why`,
  // when the file is missing, unreadable or damaged; a damaged file still
  // yields the sets the forgiving parser finds.
  static bool ReadFile(const wxString& path, CAnimationKeyFramesList& sets, wxString* why = nullptr);

  // The data file document (root "animations") and its text as written.
  static void BuildDocument(const CAnimationKeyFramesList& sets, CXmlDocument& document);
  static wxString ToXml(const CAnimationKeyFramesList& sets);
  // Replaces the file through a temporary file in the same folder; false when
  // it cannot be written, leaving any previous file untouched.
  static bool WriteFile(const wxString& path, const CAnimationKeyFramesList& sets);

  // Blanks become "-", then each of & ~ ! @ $ % ^ * ( ) = , . / ' ; " \ ? > <
  // [ ] | # becomes "_": key-frame set names double as CSS identifiers.
  static wxString CleanSetName(const wxString& name);
  // Index of the first set whose name equals `name` without regard to case,
  // or -1 (also for an empty name): the row the manager selects.
  static int FindSetIndexNoCase(const CAnimationKeyFramesList& sets, const wxString& name);

  // --- The application's list --------------------------------------------------

  // Start-up reading: empties the list, then reads the file by the location
  // rule. False (with the reason) when that file was missing, unreadable or
  // damaged; nothing is shown to the user, and what could be read is kept.
  bool Load(const wxString& userFolder, const wxString& appFolder, wxString* why = nullptr);
  // The manager's OK: writes the sets to the user folder's file and replaces
  // the list with copies of them, in order. The list is replaced even when
  // the file cannot be written (the result is then false), so the changes
  // last until the program ends.
  bool SaveAndReplace(const wxString& userFolder, const CAnimationKeyFramesList& sets);

  // The first set named exactly `name` (whole text, case-sensitive), or null.
  // A later set of the same name is never found. Pointers stay valid until the
  // list is replaced, cleared or reloaded.
  const CAnimationKeyFrames* Find(const wxString& name) const;
  bool Contains(const wxString& name) const { return Find(name) != nullptr; }
  // The name of the first set whose alias equals `alias` exactly, or "".
  // An empty alias gives the name of the first set without an alias.
  wxString GetNameFromAlias(const wxString& alias) const;

  size_t GetCount() const { return m_sets.size(); }
  const CAnimationKeyFrames& GetSet(size_t index) const { return m_sets[index]; }
  const CAnimationKeyFramesList& GetSets() const { return m_sets; }
  void Replace(const CAnimationKeyFramesList& sets) { m_sets = sets; }
  void Append(const CAnimationKeyFrames& set) { m_sets.push_back(set); }
  void Clear() { m_sets.clear(); }

  // "Display aliases in user interface": while on, dialogs offer sets by
  // alias, leave out sets without one, and store the name.
  bool IsDisplayAliases() const { return m_displayAliases; }
  void SetDisplayAliases(bool on) { m_displayAliases = on; }

 private:
  CAnimationKeyFramesList m_sets;
  bool m_displayAliases = false;
};

// The application's key-frame catalogue: the one installed in
// RecordsHooks().keyFrameSets, else an empty default one.
CAnimationCatalogue& LoomKeyFrameSets();

// The name of the application's first set whose alias is exactly `alias`,
// or "" (LoomKeyFrameSets().GetNameFromAlias).
wxString GetKeyFramesNameFromAlias(const wxString& alias);
