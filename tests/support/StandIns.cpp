#include "StandIns.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace loomtest {
namespace {

// The private name is "<name>|<file>"; the real name is the same buffer cut at
// the bar, so the class keeps one name pointer while its name changes.
struct StandIn {
  std::unique_ptr<wxChar[]> name;
  size_t bar = 0;
  std::string file;
  bool real = false;
};

std::vector<StandIn>& StandIns() {
  static std::vector<StandIn> list;
  return list;
}

// wx enters a class in its table when the class information is made, and
// takes it out when it goes; a stand-in renamed later is taken out under its
// old name and entered again under the new one.
struct ClassTable : wxClassInfo {
  static void Enter(wxClassInfo* info) { (info->*(&ClassTable::Register))(); }
  static void Leave(wxClassInfo* info) { (info->*(&ClassTable::Unregister))(); }
};

wxClassInfo* ClassNamed(const wxChar* name) {
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    if (info->GetClassName() == name) return const_cast<wxClassInfo*>(info);
  return nullptr;
}

void Rename(StandIn& s, bool real) {
  if (s.real == real) return;
  wxClassInfo* info = ClassNamed(s.name.get());
  if (info) ClassTable::Leave(info);
  s.name[s.bar] = real ? wxT('\0') : wxT('|');
  s.real = real;
  if (info) ClassTable::Enter(info);
}

}  // namespace

const wxChar* StandInName(const wchar_t* name, const char* file) {
  const std::wstring full = std::wstring(name) + L"|" + wxString::FromUTF8(file).ToStdWstring();
  StandIn s;
  s.name.reset(new wxChar[full.size() + 1]);
  std::wcscpy(s.name.get(), full.c_str());
  s.bar = std::wcslen(name);
  s.file = file;
  StandIns().push_back(std::move(s));
  return StandIns().back().name.get();
}

void UseStandInsOf(const char* file) {
  const std::string current = file ? file : "";
  // Out first, so no real name is ever taken twice.
  for (StandIn& s : StandIns())
    if (s.file != current) Rename(s, false);
  for (StandIn& s : StandIns())
    if (s.file == current) Rename(s, true);
}

wxString DuplicateClassNames() {
  // Stand-ins may share a real name with each other (only one file's are
  // entered under it at a time), never with a class entered for good.
  std::set<wxString> standIns;
  for (const StandIn& s : StandIns()) standIns.insert(wxString(s.name.get(), s.bar));
  std::set<wxString> seen;
  std::set<wxString> twice;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext()) {
    const bool standIn = std::any_of(StandIns().begin(), StandIns().end(),
                                     [&](const StandIn& s) { return s.name.get() == info->GetClassName(); });
    if (standIn) continue;
    const wxString name = info->GetClassName();
    if (!seen.insert(name).second || standIns.count(name)) twice.insert(name);
  }
  wxString text;
  for (const wxString& name : twice) text += name + "\n";
  return text;
}

}  // namespace loomtest
