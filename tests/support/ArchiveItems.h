#pragma once
// Archive items as byte strings, built from the byte layout alone (tag byte,
// big-endian payload), for record tests that spell out a record item by item:
// Cat({kHead, S(u"name"), I(3), B(true)}). ArchiveEncoder.h offers the same
// as an appending builder.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace loomtest::items {

using Bytes = std::vector<unsigned char>;

// The archive head: empty header string, version 1.
inline const Bytes kHead = {0, 0, 0, 0, 0, 0, 0, 1};

inline void PutBe(Bytes& out, uint64_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
inline Bytes S(const std::u16string& text) {
  Bytes out{'s'};
  PutBe(out, text.size(), 4);
  for (char16_t c : text) PutBe(out, c, 2);
  return out;
}
inline Bytes I(int32_t value) {
  Bytes out{'i', 4};
  PutBe(out, static_cast<uint32_t>(value), 4);
  return out;
}
inline Bytes B(bool flag) { return Bytes{'b', static_cast<unsigned char>(flag ? 1 : 0)}; }
// A date and time; `month` counts from 1 here and is stored from 0.
inline Bytes T(int year, int month, int day, int hour, int minute, int second, int ms) {
  Bytes out{'t', static_cast<unsigned char>(day), static_cast<unsigned char>(month - 1)};
  PutBe(out, year, 2);
  out.push_back(static_cast<unsigned char>(hour));
  out.push_back(static_cast<unsigned char>(minute));
  out.push_back(static_cast<unsigned char>(second));
  PutBe(out, ms, 2);
  return out;
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace loomtest::items
