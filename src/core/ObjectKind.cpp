// The kind registry: registrations collected during static initialisation,
// indexed by class information at the first question.

#include "core/ObjectKind.h"

#include "core/LoomObject.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct Registry {
  std::vector<std::unique_ptr<CObjectKind>> kinds;
  bool indexed = false;
  // Every class derived from CLoomObject, registered or not, to the kind it
  // answers with.
  std::unordered_map<const wxClassInfo*, const CObjectKind*> byClass;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The kind that ends every chain when CLoomObject's own registration is
// missing (it never is in the program).
const CObjectKind& UnknownKind() {
  static const CObjectKind kind;
  return kind;
}

const CObjectKind* OwnKind(const Registry& registry, const wxClassInfo* info) {
  for (const auto& kind : registry.kinds)
    if (kind->classInfo == info) return kind.get();
  return nullptr;
}

// The registered kind of the class or of its nearest registered base.
const CObjectKind* NearestKind(const Registry& registry, const wxClassInfo* info) {
  for (int depth = 0; info != nullptr && depth < 64; ++depth) {
    if (const CObjectKind* kind = OwnKind(registry, info)) return kind;
    info = info->GetBaseClass1();
  }
  return nullptr;
}

const Registry& Indexed() {
  static std::once_flag once;
  std::call_once(once, [] {
    Registry& registry = TheRegistry();
    for (const auto& kind : registry.kinds) {
      const wxClassInfo* baseInfo = kind->classInfo ? kind->classInfo->GetBaseClass1() : nullptr;
      kind->base = NearestKind(registry, baseInfo);
    }
    for (const auto& kind : registry.kinds) {
      kind->roles.reset();
      kind->traits.reset();
      for (const CObjectKind* k = kind.get(); k != nullptr; k = k->base) {
        if (k->role != KindRole::None) kind->roles.set(static_cast<std::size_t>(k->role));
        kind->traits |= k->ownTraits;
      }
    }
    const wxClassInfo* root = wxCLASSINFO(CLoomObject);
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info != nullptr; info = info->GetNext()) {
      if (!info->IsKindOf(root)) continue;
      if (const CObjectKind* kind = NearestKind(registry, info)) registry.byClass.emplace(info, kind);
    }
    registry.indexed = true;
  });
  return TheRegistry();
}

}  // namespace

int CObjectKind::TypeIdOf(std::size_t index) const {
  return index > 0 && index <= variants.size() ? variants[index - 1].typeId : typeId;
}

wxString CObjectKind::TypeNameOf(std::size_t index) const {
  return wxString::FromUTF8(index > 0 && index <= variants.size() ? variants[index - 1].typeName : typeName);
}

CObjectKindRegistration::CObjectKindRegistration(const wxClassInfo* classInfo, const char* className,
                                                 int typeId, const char* typeName, KindRole role,
                                                 std::initializer_list<KindTrait> traits,
                                                 std::initializer_list<CKindVariant> variants) {
  Registry& registry = TheRegistry();
  // Kinds register before main; one registered later would miss the index.
  wxASSERT_MSG(!registry.indexed, "object kinds must be registered during static initialisation");
  auto kind = std::make_unique<CObjectKind>();
  kind->classInfo = classInfo;
  kind->className = className;
  kind->typeId = typeId;
  kind->typeName = typeName;
  kind->role = role;
  for (KindTrait t : traits) kind->ownTraits.set(static_cast<std::size_t>(t));
  kind->variants.assign(variants.begin(), variants.end());
  registry.kinds.push_back(std::move(kind));
}

const CObjectKind& KindOf(const CLoomObject& object) {
  const Registry& registry = Indexed();
  const auto it = registry.byClass.find(object.GetClassInfo());
  return it != registry.byClass.end() ? *it->second : UnknownKind();
}

bool IsKind(const CLoomObject* object, KindRole role) {
  return object != nullptr && KindOf(*object).Is(role);
}

bool HasTrait(const CLoomObject* object, KindTrait trait) {
  return object != nullptr && KindOf(*object).Has(trait);
}

bool IsExactlyKind(const CLoomObject* object, KindRole role) {
  if (object == nullptr) return false;
  const CObjectKind& kind = KindOf(*object);
  return kind.classInfo == object->GetClassInfo() && kind.role == role;
}

const CObjectKind* FindKind(const wxString& className) {
  for (const auto& kind : Indexed().kinds)
    if (className == kind->className) return kind.get();
  return nullptr;
}

const CObjectKind* FindKindWithRole(KindRole role) {
  if (role == KindRole::None) return nullptr;
  for (const auto& kind : Indexed().kinds)
    if (kind->role == role) return kind.get();
  return nullptr;
}

std::vector<const CObjectKind*> AllKinds() {
  std::vector<const CObjectKind*> result;
  for (const auto& kind : Indexed().kinds) result.push_back(kind.get());
  return result;
}
