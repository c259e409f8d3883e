#pragma once
// What every layer's hook struct shares. A hook is a function or an object
// that a higher layer (in the end the application's InstallHooks) hands to a
// lower one, which cannot call up. Each layer keeps its hooks in one struct
// reached through one function (UtilHooks(), ImagingHooks(), ...), and each
// struct names its members through
//     template <class Visit> void ForEachHook(Visit&& visit) const
// calling visit(name, isSet) once per member, so a start-up check can list the
// hooks nobody installed.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

template <class T>
bool IsHookSet(T* const& pointer) {
  return pointer != nullptr;
}
template <class Signature>
bool IsHookSet(const std::function<Signature>& function) {
  return static_cast<bool>(function);
}
template <class T>
bool IsHookSet(const std::atomic<T>& value) {
  return value.load() != nullptr;
}

// The names of the struct's hooks that are not set, in member order.
template <class Hooks>
std::vector<std::string> MissingHooks(const Hooks& hooks) {
  std::vector<std::string> missing;
  hooks.ForEachHook([&](const char* name, bool isSet) {
    if (!isSet) missing.emplace_back(name);
  });
  return missing;
}
