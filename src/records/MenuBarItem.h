#pragma once
// CMenuBarItem: one item of every tree-structured menu (menu bar, CSS menu,
// mega menu, slide menu, table of contents, the menus of extension objects
// and cards). An item owns its events and its sub-items; no item is shared
// between two trees, and every copy is a separate deep copy.
//
// Besides the record live the helpers the menu objects share: the PHP access
// guard of a protected item, the collection of item images for publishing,
// the choice list of hamburger-icon animations and the "|"-joined item string
// of the flat menus (MenuItemString). The archive layout is described in
// docs/file-format.md ("Menu item record").

#include "records/EventEx.h"
#include "util/FormatVersion.h"
#include "util/Links.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;
class wxPGChoices;
class CMenuBarItem;

// The format versions at which the menu item record grew are in
// util/FormatVersions.h (kVerMenuItem...).
constexpr int kVerMenuItemCurrent = kFormatVersionCurrent;

// Items nested deeper than this (the top-level item is depth 1) are read
// through and dropped with a logged warning: the format bounds nothing, and
// every walk of a tree (copying, deleting, writing, generating) recurses.
constexpr int kMaxMenuItemDepth = 256;

// Access modes of accessMode.
enum {
  kAccessAll = 0,
  kAccessLoggedIn = 1,
  kAccessLoggedOut = 2,
  kAccessRoles = 3,
};

// The text of a separator item.
inline constexpr const wxChar* kMenuSeparatorText = wxT("----------");

// The owning array of menu items: count, capacity and the pointers. Items are
// never null and stand in menu order. When an append finds the array full,
// the capacity grows by the larger of 16 and the current count (and at least
// to what is needed). Clearing or destroying deletes every item with its
// subtree; copying appends a deep copy of every item.
class CMenuBarItemArray {
 public:
  CMenuBarItemArray() = default;
  CMenuBarItemArray(const CMenuBarItemArray& other);
  CMenuBarItemArray& operator=(const CMenuBarItemArray& other);
  CMenuBarItemArray(CMenuBarItemArray&& other) noexcept;
  CMenuBarItemArray& operator=(CMenuBarItemArray&& other) noexcept;
  ~CMenuBarItemArray();

  size_t GetCount() const { return m_count; }
  size_t GetCapacity() const { return m_capacity; }
  bool IsEmpty() const { return m_count == 0; }
  CMenuBarItem* Item(size_t index) const { return m_items[index]; }
  CMenuBarItem* operator[](size_t index) const { return m_items[index]; }
  CMenuBarItem** begin() const { return m_items; }
  CMenuBarItem** end() const { return m_items + m_count; }

  // Takes ownership of the item (a null pointer is ignored).
  void Add(CMenuBarItem* item);
  // Inserts before index (appends when index is past the end); takes ownership.
  void Insert(CMenuBarItem* item, size_t index);
  // Makes room for at least that list's count, then appends a deep copy of
  // each of its items in order.
  void AppendCopies(const CMenuBarItemArray& other);
  // Removes the item at index and returns it; the caller owns it then.
  CMenuBarItem* Detach(size_t index);
  // Deletes the item at index with its subtree.
  void RemoveAt(size_t index);
  // Deletes every item with its subtree; count and capacity become 0.
  void Clear();

 private:
  void Reserve(size_t needed);

  size_t m_count = 0;
  size_t m_capacity = 0;
  CMenuBarItem** m_items = nullptr;
};

class CMenuBarItem : public wxObject {
 public:
  CMenuBarItem();
  CMenuBarItem(const CMenuBarItem& other);
  CMenuBarItem& operator=(const CMenuBarItem& other);
  ~CMenuBarItem() override;

  // Writes or reads the record in the newest layout, as an archive that
  // carries a document does (project files, blocks, clipboard, undo).
  virtual bool Serialize(wxSerialize& ar);
  // The same for the layout of a project of the given format version. Without
  // a document the record ends after its events, in both directions (a record
  // written that way reads back that way). Writing always writes the newest
  // layout otherwise. Reading replaces the children and, from
  // kVerMenuItemEvents on, the events. The result is false when a read failed
  // (the archive broke, or met an object marker): reading stops there, what
  // was read stays in the item, and the item stays usable. An owner stops
  // reading its list at the first false.
  bool Serialize(wxSerialize& ar, int formatVersion, bool withDocument = true);

  // The PHP line that opens (open true) or closes (open false) the guard that
  // shows the item only to the visitors its access settings allow; empty for
  // access mode 0, unknown modes, and mode 3 without roles.
  wxString GetAccessPhp(bool open) const;

  bool IsSeparator() const { return m_text == kMenuSeparatorText; }

  // Field-by-field comparison, events and whole subtrees included.
  bool operator==(const CMenuBarItem& other) const;
  bool operator!=(const CMenuBarItem& other) const { return !(*this == other); }

  wxString m_text;    // label; "----------" makes a separator
  wxString m_link;    // URL, "smartlink://..." link, popup/lightbox script, mailto:, tel:
  wxString m_target;  // "_self", "_blank", a frame name, or empty
  wxString m_image;   // image file, or the icon name in icon menus
  wxString m_title;   // tooltip text ("title^aria label" in the flat menus)
  int m_relFlags;     // kRel... bits of util/Links.h
  int m_accessMode;   // kAccess...
  wxString m_roles;   // role names joined by "|" (access mode 3)
  CEventExList m_events;
  CMenuBarItemArray m_children;

 private:
  bool ReadTree(wxSerialize& ar, int formatVersion, bool withDocument);
  void WriteTree(wxSerialize& ar, bool withDocument);

  wxDECLARE_DYNAMIC_CLASS(CMenuBarItem);
};

// Adds a reference to the image field of every item of the tree that has an
// image: depth first, each item before its children, siblings in order.
void CollectMenuItemImages(CFileReferenceList& list, const CMenuBarItemArray& items);

// Appends the 23 hamburger-icon animations, "(none)" (0) to "sling" (22),
// translated, each with its position as its value.
void AddHamburgerAnimationChoices(wxPGChoices& choices);

// --- The item string of the flat menus ------------------------------------
//
// text|link|target|image-or-icon|title|rel and, with protected content,
// |access|roles, where the roles' own "|" are written "~". There is no
// escaping, so no field may hold "|" and no role name "~": build item strings
// only through MenuItemString, which keeps them out.

constexpr int kMenuItemStringFields = 6;           // without protected content
constexpr int kMenuItemStringProtectedFields = 8;  // with it

// A field value made safe for an item string: a "|" in a link becomes "%7C"
// (which addresses treat alike), anywhere else U+00A6 BROKEN BAR.
wxString CleanItemStringField(const wxString& value, bool isLink = false);
// Role names made safe for the roles field: a "~" inside a name becomes
// U+00A6 BROKEN BAR, so that it cannot split one role into two.
wxString CleanItemStringRoles(const wxString& roles);

// The item string of the item (its events and children are not part of it).
wxString MenuItemString(const CMenuBarItem& item, bool protectedContent);
// Fills text, link, target, image, title and relFlags from the fields (and,
// with protected content, accessMode and roles, "~" turned back into "|").
// Missing fields are empty, numbers read as strtol reads them (0 when there
// are no digits); fields past the last are ignored. Events and children are
// left alone.
void ParseMenuItemString(const wxString& itemString, bool protectedContent, CMenuBarItem& item);
