#include "util/MD5.h"

#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

inline wxUint32 RotateLeft(wxUint32 x, int n) { return (x << n) | (x >> (32 - n)); }

inline wxUint32 F(wxUint32 x, wxUint32 y, wxUint32 z) { return (x & y) | (~x & z); }
inline wxUint32 G(wxUint32 x, wxUint32 y, wxUint32 z) { return (x & z) | (y & ~z); }
inline wxUint32 H(wxUint32 x, wxUint32 y, wxUint32 z) { return x ^ y ^ z; }
inline wxUint32 I(wxUint32 x, wxUint32 y, wxUint32 z) { return y ^ (x | ~z); }

template <wxUint32 (*Fn)(wxUint32, wxUint32, wxUint32)>
inline void Step(wxUint32& a, wxUint32 b, wxUint32 c, wxUint32 d, wxUint32 x, int s, wxUint32 t) {
  a = b + RotateLeft(a + Fn(b, c, d) + x + t, s);
}

wxUint32 LoadLE(const unsigned char* p) {
  return static_cast<wxUint32>(p[0]) | (static_cast<wxUint32>(p[1]) << 8) |
         (static_cast<wxUint32>(p[2]) << 16) | (static_cast<wxUint32>(p[3]) << 24);
}

void StoreLE(unsigned char* p, wxUint32 v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

wxString HexOf(MD5Context& context) {
  char hex[33];
  MD5ToHex(&context, hex);
  return wxString::FromAscii(hex, 32);
}

}  // namespace

void MD5Init(MD5Context* context) {
  context->state[0] = 0x67452301;
  context->state[1] = 0xefcdab89;
  context->state[2] = 0x98badcfe;
  context->state[3] = 0x10325476;
  context->count[0] = context->count[1] = 0;
  std::memset(context->buffer, 0, sizeof context->buffer);
}

void MD5Transform(wxUint32 state[4], const unsigned char block[64]) {
  wxUint32 x[16];
  for (int i = 0; i < 16; ++i) x[i] = LoadLE(block + 4 * i);
  wxUint32 a = state[0], b = state[1], c = state[2], d = state[3];

  // Round 1
  Step<F>(a, b, c, d, x[0], 7, 0xd76aa478);
  Step<F>(d, a, b, c, x[1], 12, 0xe8c7b756);
  Step<F>(c, d, a, b, x[2], 17, 0x242070db);
  Step<F>(b, c, d, a, x[3], 22, 0xc1bdceee);
  Step<F>(a, b, c, d, x[4], 7, 0xf57c0faf);
  Step<F>(d, a, b, c, x[5], 12, 0x4787c62a);
  Step<F>(c, d, a, b, x[6], 17, 0xa8304613);
  Step<F>(b, c, d, a, x[7], 22, 0xfd469501);
  Step<F>(a, b, c, d, x[8], 7, 0x698098d8);
  Step<F>(d, a, b, c, x[9], 12, 0x8b44f7af);
  Step<F>(c, d, a, b, x[10], 17, 0xffff5bb1);
  Step<F>(b, c, d, a, x[11], 22, 0x895cd7be);
  Step<F>(a, b, c, d, x[12], 7, 0x6b901122);
  Step<F>(d, a, b, c, x[13], 12, 0xfd987193);
  Step<F>(c, d, a, b, x[14], 17, 0xa679438e);
  Step<F>(b, c, d, a, x[15], 22, 0x49b40821);

  // Round 2
  Step<G>(a, b, c, d, x[1], 5, 0xf61e2562);
  Step<G>(d, a, b, c, x[6], 9, 0xc040b340);
  Step<G>(c, d, a, b, x[11], 14, 0x265e5a51);
  Step<G>(b, c, d, a, x[0], 20, 0xe9b6c7aa);
  Step<G>(a, b, c, d, x[5], 5, 0xd62f105d);
  Step<G>(d, a, b, c, x[10], 9, 0x02441453);
  Step<G>(c, d, a, b, x[15], 14, 0xd8a1e681);
  Step<G>(b, c, d, a, x[4], 20, 0xe7d3fbc8);
  Step<G>(a, b, c, d, x[9], 5, 0x21e1cde6);
  Step<G>(d, a, b, c, x[14], 9, 0xc33707d6);
  Step<G>(c, d, a, b, x[3], 14, 0xf4d50d87);
  Step<G>(b, c, d, a, x[8], 20, 0x455a14ed);
  Step<G>(a, b, c, d, x[13], 5, 0xa9e3e905);
  Step<G>(d, a, b, c, x[2], 9, 0xfcefa3f8);
  Step<G>(c, d, a, b, x[7], 14, 0x676f02d9);
  Step<G>(b, c, d, a, x[12], 20, 0x8d2a4c8a);

  // Round 3
  Step<H>(a, b, c, d, x[5], 4, 0xfffa3942);
  Step<H>(d, a, b, c, x[8], 11, 0x8771f681);
  Step<H>(c, d, a, b, x[11], 16, 0x6d9d6122);
  Step<H>(b, c, d, a, x[14], 23, 0xfde5380c);
  Step<H>(a, b, c, d, x[1], 4, 0xa4beea44);
  Step<H>(d, a, b, c, x[4], 11, 0x4bdecfa9);
  Step<H>(c, d, a, b, x[7], 16, 0xf6bb4b60);
  Step<H>(b, c, d, a, x[10], 23, 0xbebfbc70);
  Step<H>(a, b, c, d, x[13], 4, 0x289b7ec6);
  Step<H>(d, a, b, c, x[0], 11, 0xeaa127fa);
  Step<H>(c, d, a, b, x[3], 16, 0xd4ef3085);
  Step<H>(b, c, d, a, x[6], 23, 0x04881d05);
  Step<H>(a, b, c, d, x[9], 4, 0xd9d4d039);
  Step<H>(d, a, b, c, x[12], 11, 0xe6db99e5);
  Step<H>(c, d, a, b, x[15], 16, 0x1fa27cf8);
  Step<H>(b, c, d, a, x[2], 23, 0xc4ac5665);

  // Round 4
  Step<I>(a, b, c, d, x[0], 6, 0xf4292244);
  Step<I>(d, a, b, c, x[7], 10, 0x432aff97);
  Step<I>(c, d, a, b, x[14], 15, 0xab9423a7);
  Step<I>(b, c, d, a, x[5], 21, 0xfc93a039);
  Step<I>(a, b, c, d, x[12], 6, 0x655b59c3);
  Step<I>(d, a, b, c, x[3], 10, 0x8f0ccc92);
  Step<I>(c, d, a, b, x[10], 15, 0xffeff47d);
  Step<I>(b, c, d, a, x[1], 21, 0x85845dd1);
  Step<I>(a, b, c, d, x[8], 6, 0x6fa87e4f);
  Step<I>(d, a, b, c, x[15], 10, 0xfe2ce6e0);
  Step<I>(c, d, a, b, x[6], 15, 0xa3014314);
  Step<I>(b, c, d, a, x[13], 21, 0x4e0811a1);
  Step<I>(a, b, c, d, x[4], 6, 0xf7537e82);
  Step<I>(d, a, b, c, x[11], 10, 0xbd3af235);
  Step<I>(c, d, a, b, x[2], 15, 0x2ad7d2bb);
  Step<I>(b, c, d, a, x[9], 21, 0xeb86d391);

  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void MD5Update(MD5Context* context, const unsigned char* data, size_t length) {
  if (length == 0) return;
  size_t used = (context->count[0] >> 3) & 0x3f;

  // The bit count is a 64-bit number kept in two words, low first.
  const unsigned long long bits =
      ((static_cast<unsigned long long>(context->count[1]) << 32) | context->count[0]) +
      (static_cast<unsigned long long>(length) << 3);
  context->count[0] = static_cast<wxUint32>(bits);
  context->count[1] = static_cast<wxUint32>(bits >> 32);

  size_t offset = 0;
  if (used > 0) {
    const size_t take = std::min<size_t>(64 - used, length);
    std::memcpy(context->buffer + used, data, take);
    used += take;
    offset = take;
    if (used < 64) return;
    MD5Transform(context->state, context->buffer);
  }
  for (; offset + 64 <= length; offset += 64) MD5Transform(context->state, data + offset);
  if (offset < length) std::memcpy(context->buffer, data + offset, length - offset);
}

void MD5Final(unsigned char digest[16], MD5Context* context) {
  unsigned char lengthBytes[8];
  StoreLE(lengthBytes, context->count[0]);
  StoreLE(lengthBytes + 4, context->count[1]);

  // A 0x80 byte, zeros up to 56 bytes modulo 64, then the bit length.
  static const unsigned char kPadding[64] = {0x80};
  const size_t used = (context->count[0] >> 3) & 0x3f;
  const size_t padLength = used < 56 ? 56 - used : 120 - used;
  MD5Update(context, kPadding, padLength);
  MD5Update(context, lengthBytes, 8);

  for (int i = 0; i < 4; ++i) StoreLE(digest + 4 * i, context->state[i]);
  // Leave nothing of the message behind.
  std::memset(context, 0, sizeof *context);
}

char* MD5ToHex(MD5Context* context, char* buffer) {
  if (buffer == nullptr) {
    buffer = static_cast<char*>(std::malloc(33));
    if (buffer == nullptr) return nullptr;
  }
  unsigned char digest[16];
  MD5Final(digest, context);
  static const char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 16; ++i) {
    buffer[2 * i] = kHex[digest[i] >> 4];
    buffer[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  buffer[32] = '\0';
  return buffer;
}

wxString wxMD5::GetDigest(const wxString& text) {
  MD5Context context;
  MD5Init(&context);
  // A code beyond U+10FFFF has no UTF-8 form: such a text digests as no
  // bytes. It is caught here because the framework's converter asserts on it.
  for (wxUniChar c : text) {
    if (c.GetValue() > 0x10FFFF) return HexOf(context);
  }
  // The length-aware conversion keeps embedded zero characters.
  size_t byteCount = 0;
  const wxCharBuffer utf8 = wxConvUTF8.cWC2MB(text.wc_str(), text.length(), &byteCount);
  if (utf8.data() != nullptr && byteCount != wxCONV_FAILED) {
    MD5Update(&context, reinterpret_cast<const unsigned char*>(utf8.data()), byteCount);
  }
  return HexOf(context);
}

wxString wxMD5::GetStreamDigest(wxInputStream& stream) {
  if (!stream.IsOk()) return wxString();
  MD5Context context;
  MD5Init(&context);
  unsigned char block[1024];
  for (;;) {
    stream.Read(block, sizeof block);
    const size_t got = stream.LastRead();
    if (got == 0) break;
    MD5Update(&context, block, got);
  }
  if (!stream.Eof()) return wxString();
  return HexOf(context);
}

wxString wxMD5::GetFileDigest(const wxString& path) {
  // The empty result tells the caller; the framework's own messages about a
  // missing or unreadable file would reach the user as error pop-ups.
  wxLogNull quiet;
  wxFileInputStream stream(path);
  if (!stream.IsOk()) return wxString();
  return GetStreamDigest(stream);
}
