// The page-object classes as the document sees them: created from their
// class names alone, the way a project file, a block or the clipboard
// recreates them, and described by the kinds they register. This file names
// none of the classes in code; the classes it expects come from
// tests/data/objects/classes.txt, so an object file that the linker dropped
// (its class never registered) fails here, and so does a registered class or
// kind that the list lacks.

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/object.h>

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/LoomObject.h"
#include "core/ObjectKind.h"
#include "support/TestHelpers.h"
#include "util/FormatVersion.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct ClassLine {
  std::string name;
  std::string base;
  int typeId = 0;
  std::string typeName;
  std::string traits;  // comma-separated, "-" for none
};

const std::vector<ClassLine>& ExpectedClasses() {
  static const std::vector<ClassLine> lines = [] {
    std::vector<ClassLine> result;
    std::istringstream text(loomtest::ReadText(loomtest::DataPath("objects/classes.txt")));
    std::string line;
    while (std::getline(text, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      ClassLine c;
      if (fields >> c.name >> c.base >> c.typeId >> c.typeName >> c.traits) result.push_back(c);
    }
    return result;
  }();
  return lines;
}

const ClassLine* FindLine(const std::string& name) {
  for (const ClassLine& c : ExpectedClasses())
    if (c.name == name) return &c;
  return nullptr;
}

// The class and its bases up to CLoomObject, by the list.
std::vector<std::string> ListedAncestors(const std::string& name) {
  std::vector<std::string> chain;
  std::string at = name;
  while (at != "CLoomObject" && chain.size() < 20) {
    chain.push_back(at);
    const ClassLine* line = FindLine(at);
    if (line == nullptr) break;
    at = line->base;
  }
  chain.push_back("CLoomObject");
  return chain;
}

// The traits by the names the list uses.
const std::map<std::string, KindTrait>& TraitNames() {
  static const std::map<std::string, KindTrait> names = {
      {"Container", KindTrait::Container},
      {"TextInput", KindTrait::TextInput},
      {"SizedInnerInput", KindTrait::SizedInnerInput},
      {"PlaysVideo", KindTrait::PlaysVideo},
      {"PageSection", KindTrait::PageSection},
      {"PanelContainer", KindTrait::PanelContainer},
      {"GridLayout", KindTrait::GridLayout},
      {"MakesImage", KindTrait::MakesImage},
      {"MemberForm", KindTrait::MemberForm},
      {"AnimatesOwnElement", KindTrait::AnimatesOwnElement},
      {"AnimatesOwnElementUnlessWrapped", KindTrait::AnimatesOwnElementUnlessWrapped},
      {"AnimatesWrapper", KindTrait::AnimatesWrapper},
      {"KeepsHostObjectId", KindTrait::KeepsHostObjectId},
  };
  return names;
}

// The traits a listed class registers itself.
std::bitset<kKindTraitCount> ListedTraits(const ClassLine& c) {
  std::bitset<kKindTraitCount> bits;
  if (c.traits == "-") return bits;
  std::istringstream names(c.traits);
  std::string name;
  while (std::getline(names, name, ',')) {
    const auto it = TraitNames().find(name);
    EXPECT_NE(it, TraitNames().end()) << c.name << ": unknown trait " << name;
    if (it != TraitNames().end()) bits.set(static_cast<size_t>(it->second));
  }
  return bits;
}

std::unique_ptr<CLoomObject> Create(const std::string& name) {
  wxObject* made = wxCreateDynamicObject(wxString(name));
  CLoomObject* object = wxDynamicCast(made, CLoomObject);
  if (object == nullptr) delete made;
  return std::unique_ptr<CLoomObject>(object);
}

Bytes Store(CLoomObject& object) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    ar.SetFormatVersion(kFormatVersionCurrent);
    EXPECT_TRUE(object.Serialize(ar));
    EXPECT_TRUE(ar.IsOk());
  }
  Bytes bytes(out.GetLength());
  if (!bytes.empty()) out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

bool Load(CLoomObject& object, const Bytes& bytes, size_t* used = nullptr) {
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxSerialize ar(in);
  ar.SetFormatVersion(kFormatVersionCurrent);
  const bool ok = object.Serialize(ar);
  if (used != nullptr) *used = static_cast<size_t>(in.TellI());
  return ok;
}

// Base fields that every record carries, set away from their defaults so a
// class part that lost step with the base shows.
void Dress(CLoomObject& object) {
  object.SetId(42);
  object.SetParentId(7);
  object.SetName("Object42");
  object.m_rect = wxRect(10, 20, 300, 200);
  object.m_className = "card-style";
  object.m_customStyle = "color:red;";
}

class EveryClass : public ::testing::TestWithParam<ClassLine> {};

std::string ParamName(const ::testing::TestParamInfo<ClassLine>& info) { return info.param.name; }

}  // namespace

TEST(ObjectRegistration, ListIsReadable) {
  // The list itself: a broken data file must not pass as an empty list.
  ASSERT_GE(ExpectedClasses().size(), 40u);
  std::set<std::string> names;
  for (const ClassLine& c : ExpectedClasses()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

TEST(ObjectRegistration, EveryRegisteredPageObjectClassIsListed) {
  const wxClassInfo* base = wxClassInfo::FindClass("CLoomObject");
  ASSERT_NE(base, nullptr);
  std::set<std::string> registered;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info != nullptr; info = info->GetNext()) {
    if (info == base || !info->IsKindOf(base)) continue;
    const std::string name = wxString(info->GetClassName()).utf8_string();
    registered.insert(name);
    EXPECT_NE(FindLine(name), nullptr) << name << " is registered but not listed";
  }
  for (const ClassLine& c : ExpectedClasses())
    EXPECT_EQ(registered.count(c.name), 1u)
        << c.name << " is listed but not registered (object file dropped?)";
}

TEST(ObjectRegistration, EveryPageObjectClassHasAKindAndEveryKindIsListed) {
  const wxClassInfo* base = wxCLASSINFO(CLoomObject);
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info != nullptr; info = info->GetNext()) {
    if (!info->IsKindOf(base)) continue;
    const wxString name = info->GetClassName();
    const CObjectKind* kind = FindKind(name);
    ASSERT_NE(kind, nullptr) << name << " is registered but has no kind";
    EXPECT_EQ(kind->classInfo, info) << name;
  }
  std::set<std::string> kinds;
  for (const CObjectKind* kind : AllKinds()) {
    ASSERT_NE(kind->classInfo, nullptr) << kind->className;
    EXPECT_EQ(wxString(kind->classInfo->GetClassName()), wxString(kind->className));
    EXPECT_TRUE(kinds.insert(kind->className).second) << kind->className << " registers two kinds";
    if (kind->classInfo != base) {
      EXPECT_NE(FindLine(kind->className), nullptr) << kind->className << " has a kind but is not listed";
    }
  }
  for (const ClassLine& c : ExpectedClasses())
    EXPECT_EQ(kinds.count(c.name), 1u) << c.name << " is listed but registers no kind";
  // The trait names the list uses cover every trait.
  EXPECT_EQ(TraitNames().size(), kKindTraitCount);
}

TEST(ObjectRegistration, TypeIdsAreUnique) {
  std::map<int, std::string> owners;
  for (const CObjectKind* kind : AllKinds()) {
    std::vector<int> ids = {kind->typeId};
    for (const CKindVariant& variant : kind->variants) ids.push_back(variant.typeId);
    for (int id : ids) {
      const auto [at, fresh] = owners.emplace(id, kind->className);
      EXPECT_TRUE(fresh) << "type id " << id << " of " << kind->className << " is also " << at->second
                         << "'s";
    }
  }
  EXPECT_GE(owners.size(), ExpectedClasses().size());
}

TEST_P(EveryClass, KindAnswersItsListedIdTraitsAndItsClassChain) {
  const ClassLine& c = GetParam();
  const CObjectKind* kind = FindKind(c.name);
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->typeId, c.typeId);
  EXPECT_EQ(wxString::FromUTF8(kind->typeName), wxString(c.typeName));
  // Its own traits as listed, and with its listed ancestors' all it answers.
  EXPECT_EQ(kind->ownTraits, ListedTraits(c));
  std::bitset<kKindTraitCount> inherited;
  for (const std::string& ancestor : ListedAncestors(c.name))
    if (const ClassLine* line = FindLine(ancestor)) inherited |= ListedTraits(*line);
  EXPECT_EQ(kind->traits, inherited);
  // Every role answers exactly as the class chain does.
  std::unique_ptr<CLoomObject> object = Create(c.name);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(&KindOf(*object), kind);
  for (const CObjectKind* other : AllKinds()) {
    if (other->role == KindRole::None) continue;
    EXPECT_EQ(KindOf(*object).Is(other->role), object->IsKindOf(other->classInfo)) << other->className;
  }
}

TEST_P(EveryClass, IsRegisteredUnderItsNameWithItsBase) {
  const ClassLine& c = GetParam();
  const wxClassInfo* info = wxClassInfo::FindClass(wxString(c.name));
  ASSERT_NE(info, nullptr) << "not registered";
  EXPECT_EQ(wxString(info->GetBaseClassName1()), wxString(c.base));
  EXPECT_EQ(info->GetBaseClassName2(), nullptr);
  EXPECT_TRUE(info->IsDynamic());
}

TEST_P(EveryClass, CreatedByNameAnswersItsIdentityAndKinds) {
  const ClassLine& c = GetParam();
  std::unique_ptr<CLoomObject> object = Create(c.name);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(wxString(object->GetClassInfo()->GetClassName()), wxString(c.name));
  EXPECT_EQ(object->GetType(), c.typeId);
  EXPECT_EQ(object->GetTypeName(), wxString(c.typeName));

  // Kinds: every listed ancestor yes; every family base outside the chain no.
  const std::vector<std::string> chain = ListedAncestors(c.name);
  for (const std::string& ancestor : chain) {
    const wxClassInfo* info = wxClassInfo::FindClass(wxString(ancestor));
    ASSERT_NE(info, nullptr) << ancestor;
    EXPECT_TRUE(object->IsKindOf(info)) << ancestor;
    EXPECT_TRUE(object->IsOfClass(wxString(ancestor))) << ancestor;
  }
  static const char* const kFamilyBases[] = {"CWebText",          "CWebEditbox",      "CWebForm",
                                             "CWebLayer",         "CWebjQueryTabs",   "CWebNavigationBar",
                                             "CWebMenuBar",       "CWebPhotoGallery", "CWebFlash",
                                             "CWebBootstrapCard", "CWebButton",       "CWebEmbeddedPage"};
  for (const char* family : kFamilyBases) {
    const bool inChain = std::find(chain.begin(), chain.end(), family) != chain.end();
    EXPECT_EQ(object->IsOfClass(family), inChain) << family;
  }
}

TEST_P(EveryClass, RecordReadsBackByteForByte) {
  const ClassLine& c = GetParam();
  std::unique_ptr<CLoomObject> object = Create(c.name);
  ASSERT_NE(object, nullptr);
  Dress(*object);
  const Bytes written = Store(*object);

  std::unique_ptr<CLoomObject> read = Create(c.name);
  ASSERT_NE(read, nullptr);
  size_t used = 0;
  ASSERT_TRUE(Load(*read, written, &used));
  EXPECT_EQ(used, written.size()) << "the reader left items unread";
  EXPECT_EQ(read->GetName(), object->GetName());
  EXPECT_EQ(read->GetRect(), object->GetRect());
  EXPECT_EQ(Store(*read), written);
}

TEST_P(EveryClass, CloneIsTheSameClassAndStoresTheSameBytes) {
  const ClassLine& c = GetParam();
  std::unique_ptr<CLoomObject> object = Create(c.name);
  ASSERT_NE(object, nullptr);
  Dress(*object);
  std::unique_ptr<CLoomObject> copy(object->Clone(nullptr, nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetClassInfo(), object->GetClassInfo());
  EXPECT_EQ(copy->GetType(), object->GetType());
  EXPECT_EQ(copy->GetTypeName(), object->GetTypeName());
  EXPECT_EQ(Store(*copy), Store(*object));
}

TEST_P(EveryClass, CutRecordFailsCleanlyAndLeavesTheObjectUsable) {
  const ClassLine& c = GetParam();
  std::unique_ptr<CLoomObject> object = Create(c.name);
  ASSERT_NE(object, nullptr);
  Dress(*object);
  const Bytes written = Store(*object);
  wxLogNull quiet;  // the archive logs every failed read
  // Every cut inside the record; the 8-byte archive preamble is kept whole.
  for (size_t length = 8; length < written.size(); ++length) {
    const Bytes cut(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(length));
    std::unique_ptr<CLoomObject> read = Create(c.name);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(Load(*read, cut)) << "cut at " << length;
    // Still usable: it stores and clones.
    EXPECT_FALSE(Store(*read).empty());
    std::unique_ptr<CLoomObject> copy(read->Clone(nullptr, nullptr));
    EXPECT_NE(copy, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, EveryClass, ::testing::ValuesIn(ExpectedClasses()), ParamName);
