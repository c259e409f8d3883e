#include "records/MenuBarItem.h"

#include "util/FormatVersions.h"
#include "util/RecordWalker.h"
#include "util/Serialize.h"
#include "util/TextHelpers.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/property.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <new>
#include <string>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CMenuBarItem, wxObject);

// --- CMenuBarItemArray ---------------------------------------------------------

CMenuBarItemArray::CMenuBarItemArray(const CMenuBarItemArray& other) { AppendCopies(other); }

CMenuBarItemArray& CMenuBarItemArray::operator=(const CMenuBarItemArray& other) {
  if (this != &other) {
    // Copy first, so that assigning a subtree of this array's own items works.
    CMenuBarItemArray copy(other);
    *this = std::move(copy);
  }
  return *this;
}

CMenuBarItemArray::CMenuBarItemArray(CMenuBarItemArray&& other) noexcept
    : m_count(other.m_count), m_capacity(other.m_capacity), m_items(other.m_items) {
  other.m_count = 0;
  other.m_capacity = 0;
  other.m_items = nullptr;
}

CMenuBarItemArray& CMenuBarItemArray::operator=(CMenuBarItemArray&& other) noexcept {
  if (this != &other) {
    Clear();
    std::swap(m_count, other.m_count);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_items, other.m_items);
  }
  return *this;
}

CMenuBarItemArray::~CMenuBarItemArray() { Clear(); }

void CMenuBarItemArray::Reserve(size_t needed) {
  if (needed <= m_capacity) return;
  size_t capacity = m_capacity + std::max<size_t>(16, m_count);
  if (capacity < needed) capacity = needed;
  CMenuBarItem** items = new CMenuBarItem*[capacity];
  std::copy(m_items, m_items + m_count, items);
  delete[] m_items;
  m_items = items;
  m_capacity = capacity;
}

void CMenuBarItemArray::Add(CMenuBarItem* item) { Insert(item, m_count); }

void CMenuBarItemArray::Insert(CMenuBarItem* item, size_t index) {
  if (item == nullptr) return;
  if (index > m_count) index = m_count;
  Reserve(m_count + 1);
  std::copy_backward(m_items + index, m_items + m_count, m_items + m_count + 1);
  m_items[index] = item;
  ++m_count;
}

void CMenuBarItemArray::AppendCopies(const CMenuBarItemArray& other) {
  const size_t count = other.m_count;  // other may be this array
  Reserve(m_count + count);
  for (size_t i = 0; i < count; ++i) m_items[m_count++] = new CMenuBarItem(*other.m_items[i]);
}

CMenuBarItem* CMenuBarItemArray::Detach(size_t index) {
  if (index >= m_count) return nullptr;
  CMenuBarItem* item = m_items[index];
  std::copy(m_items + index + 1, m_items + m_count, m_items + index);
  --m_count;
  return item;
}

void CMenuBarItemArray::RemoveAt(size_t index) { delete Detach(index); }

void CMenuBarItemArray::Clear() {
  // Detach the storage before deleting, so an item's destructor never sees a
  // half-emptied array.
  CMenuBarItem** items = m_items;
  const size_t count = m_count;
  m_items = nullptr;
  m_count = 0;
  m_capacity = 0;
  for (size_t i = 0; i < count; ++i) delete items[i];
  delete[] items;
}

// --- CMenuBarItem ----------------------------------------------------------------

CMenuBarItem::CMenuBarItem() : m_relFlags(0), m_accessMode(kAccessAll) {}

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other)
    : wxObject(),
      m_text(other.m_text),
      m_link(other.m_link),
      m_target(other.m_target),
      m_image(other.m_image),
      m_title(other.m_title),
      m_relFlags(other.m_relFlags),
      m_accessMode(other.m_accessMode),
      m_roles(other.m_roles),
      m_events(other.m_events),
      m_children(other.m_children) {}

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) {
  if (this == &other) return *this;
  // other may lie inside this item's subtree, which the assignment deletes:
  // take the copy first.
  CMenuBarItem copy(other);
  m_text = std::move(copy.m_text);
  m_link = std::move(copy.m_link);
  m_target = std::move(copy.m_target);
  m_image = std::move(copy.m_image);
  m_title = std::move(copy.m_title);
  m_relFlags = copy.m_relFlags;
  m_accessMode = copy.m_accessMode;
  m_roles = std::move(copy.m_roles);
  m_children = std::move(copy.m_children);
  m_events = std::move(copy.m_events);
  return *this;
}

CMenuBarItem::~CMenuBarItem() = default;

bool CMenuBarItem::operator==(const CMenuBarItem& other) const {
  if (m_text != other.m_text || m_link != other.m_link || m_target != other.m_target ||
      m_image != other.m_image || m_title != other.m_title || m_relFlags != other.m_relFlags ||
      m_accessMode != other.m_accessMode || m_roles != other.m_roles || m_events != other.m_events ||
      m_children.GetCount() != other.m_children.GetCount())
    return false;
  for (size_t i = 0; i < m_children.GetCount(); ++i) {
    if (!(*m_children[i] == *other.m_children[i])) return false;
  }
  return true;
}

bool CMenuBarItem::Serialize(wxSerialize& ar) { return Serialize(ar, ar.GetFormatVersion(), true); }

bool CMenuBarItem::Serialize(wxSerialize& ar, int formatVersion, bool withDocument) {
  if (ar.IsStoring()) {
    WriteTree(ar, withDocument);
    return ar.IsOk();
  }
  return ReadTree(ar, formatVersion, withDocument);
}

namespace {

// The fields that stand before an item's children, and the child count: the
// one to write, or the one read (0 for any count below 0). False when an item
// failed: the archive broke, or a read met an object marker, which fails a
// read without recording an error.
bool WalkItemHead(wxSerialize& ar, CMenuBarItem& item, int& count) {
  CRecordWalker io(ar);
  io.String(item.m_text).Link(item.m_link).String(item.m_target).Link(item.m_image).String(item.m_title);
  if (!io.IsStoring()) count = 0;
  io.Int(count);
  if (!io.IsStoring() && (!io.Ok() || count < 0)) count = 0;
  return io.Ok();
}

// The fields that stand after an item's children; false when an item failed.
// Reading follows the format version given; writing lays down every field.
bool WalkItemTail(wxSerialize& ar, CMenuBarItem& item, int formatVersion, bool withDocument) {
  CRecordWalker io(ar);
  const bool storing = io.IsStoring();
  if (storing || formatVersion >= kVerMenuItemEvents) {
    // A negative count reads no event; the fields after it are still read.
    // The list grows only with events really read.
    int count = static_cast<int>(item.m_events.size());
    if (!storing) item.m_events.clear();
    io.Int(count);
    if (storing) {
      for (CEventEx& event : item.m_events)
        io.Record([&event](wxSerialize& a) { return event.Serialize(a); });
    } else {
      for (int i = 0; i < count && io.Ok(); ++i) {
        CEventEx event;
        io.Record([&event, formatVersion](wxSerialize& a) { return event.Serialize(a, formatVersion); });
        if (io.Ok()) item.m_events.push_back(event);
      }
    }
  }
  if (!withDocument) return io.Ok();
  if (storing || formatVersion >= kVerMenuItemRel) io.Int(item.m_relFlags);
  if (storing || formatVersion >= kVerMenuItemAccess) io.String(item.m_roles).Int(item.m_accessMode);
  return io.Ok();
}

}  // namespace

void CMenuBarItem::WriteTree(wxSerialize& ar, bool withDocument) {
  int count = static_cast<int>(m_children.GetCount());
  WalkItemHead(ar, *this, count);
  for (CMenuBarItem* child : m_children) child->WriteTree(ar, withDocument);
  WalkItemTail(ar, *this, kFormatVersionCurrent, withDocument);
}

// The tree is read with an explicit stack rather than by recursion, so that a
// hostile nesting depth costs a little heap, not stack. Items below the depth
// limit are still read, to keep the archive in step, but all into one scratch
// item whose contents are thrown away, with a warning. The first failed read ends the record:
// no further item is made, so a damaged count cannot make the tree grow.
bool CMenuBarItem::ReadTree(wxSerialize& ar, int formatVersion, bool withDocument) {
  struct Frame {
    CMenuBarItem* item;
    int remaining;
  };
  CMenuBarItem scratch;
  bool dropped = false;
  std::vector<Frame> stack;

  m_children.Clear();
  int count = 0;
  bool good = WalkItemHead(ar, *this, count);
  stack.push_back({this, count});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (good && top.remaining > 0) {
      --top.remaining;
      CMenuBarItem* child = &scratch;
      if (static_cast<int>(stack.size()) < kMaxMenuItemDepth) {
        child = new CMenuBarItem;
        top.item->m_children.Add(child);
      } else {
        dropped = true;
      }
      good = WalkItemHead(ar, *child, count);
      stack.push_back({child, count});  // `top` is stale from here on
      continue;
    }
    if (good) good = WalkItemTail(ar, *top.item, formatVersion, withDocument);
    stack.pop_back();
  }
  if (dropped) {
    wxLogWarning(_("Menu items nested deeper than %d levels were left out."), kMaxMenuItemDepth);
  }
  return good && ar.IsOk();
}

wxString CMenuBarItem::GetAccessPhp(bool open) const {
  const wxString close = wxT("<?php } ?>\r\n");
  switch (m_accessMode) {
    case kAccessLoggedIn:
      return open ? wxString(wxT("<?php if (isset($_SESSION['username'])) { ?>\r\n")) : close;
    case kAccessLoggedOut:
      return open ? wxString(wxT("<?php if (!isset($_SESSION['username'])) { ?>\r\n")) : close;
    case kAccessRoles: {
      if (m_roles.empty()) return wxString();
      if (!open) return close;
      // SplitTrimmed removes every single quote, so no name can end the PHP
      // literal; doubling the backslashes keeps a trailing one from escaping
      // the closing quote.
      wxArrayString names;
      SplitTrimmed(m_roles, wxT("|"), names);
      wxString php = wxT("<?php if (");
      for (size_t i = 0; i < names.size(); ++i) {
        wxString name = names[i];
        name.Replace(wxT("\\"), wxT("\\\\"));
        if (i > 0) php += wxT(" || ");
        php += wxT("$_SESSION['role'] == '") + name + wxT("'");
      }
      php += wxT(") { ?>\r\n");
      return php;
    }
    default:
      return wxString();
  }
}

// --- Shared helpers --------------------------------------------------------------

void CollectMenuItemImages(CFileReferenceList& list, const CMenuBarItemArray& items) {
  for (CMenuBarItem* item : items) {
    AddFileReference(item->m_image, list, false);
    CollectMenuItemImages(list, item->m_children);
  }
}

void AddHamburgerAnimationChoices(wxPGChoices& choices) {
  static const char* const kLabels[] = {
      "(none)",   "transform",  "one bar", "spinner", "rotate",  "90 degrees", "arrow left", "arrow right",
      "arrow up", "arrow down", "minus",   "plus",    "times",   "multiply",   "split",      "divide",
      "slide",    "circle",     "snake",   "smooth",  "elegant", "morph",      "sling",
  };
  int value = 0;
  for (const char* label : kLabels) choices.Add(wxGetTranslation(label), value++);
}

// --- Item strings ----------------------------------------------------------------

namespace {

const wxUniChar kBrokenBar(0x00A6);

// The number at the start of a field, as strtol reads it: white space skipped,
// an optional sign, the digits up to the first other character; 0 without
// digits. Values beyond int saturate.
int ParseLeadingInt(const wxString& text) {
  size_t i = 0;
  while (i < text.length() && wxIsspace(text[i])) ++i;
  bool negative = false;
  if (i < text.length() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i].GetValue() - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

wxString CleanItemStringField(const wxString& value, bool isLink) {
  if (value.Find('|') == wxNOT_FOUND) return value;
  wxString clean = value;
  clean.Replace(wxT("|"), isLink ? wxString(wxT("%7C")) : wxString(kBrokenBar));
  return clean;
}

wxString CleanItemStringRoles(const wxString& roles) {
  wxString clean = roles;
  clean.Replace(wxT("~"), wxString(kBrokenBar));
  return clean;
}

wxString MenuItemString(const CMenuBarItem& item, bool protectedContent) {
  wxString text = CleanItemStringField(item.m_text) + wxT("|") + CleanItemStringField(item.m_link, true) +
                  wxT("|") + CleanItemStringField(item.m_target) + wxT("|") +
                  CleanItemStringField(item.m_image) + wxT("|") + CleanItemStringField(item.m_title) +
                  wxT("|") + IntToString(item.m_relFlags);
  if (protectedContent) {
    wxString roles = CleanItemStringRoles(item.m_roles);
    roles.Replace(wxT("|"), wxT("~"));
    text += wxT("|") + IntToString(item.m_accessMode) + wxT("|") + roles;
  }
  return text;
}

void ParseMenuItemString(const wxString& itemString, bool protectedContent, CMenuBarItem& item) {
  item.m_text = GetDelimitedField(itemString, 0);
  item.m_link = GetDelimitedField(itemString, 1);
  item.m_target = GetDelimitedField(itemString, 2);
  item.m_image = GetDelimitedField(itemString, 3);
  item.m_title = GetDelimitedField(itemString, 4);
  item.m_relFlags = ParseLeadingInt(GetDelimitedField(itemString, 5));
  if (protectedContent) {
    item.m_accessMode = ParseLeadingInt(GetDelimitedField(itemString, 6));
    item.m_roles = GetDelimitedField(itemString, 7);
    item.m_roles.Replace(wxT("~"), wxT("|"));
  }
}
