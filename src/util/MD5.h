#pragma once
// MD5 digests (RFC 1321) of texts, streams and files, as 32 lower-case
// hexadecimal digits.

#include <wx/defs.h>
#include <wx/string.h>

#include <cstddef>

class wxInputStream;

// The RFC 1321 digest context.
struct MD5Context {
  wxUint32 state[4];
  wxUint32 count[2];  // message length in bits, low word first
  unsigned char buffer[64];
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const unsigned char* data, size_t length);
void MD5Final(unsigned char digest[16], MD5Context* context);
void MD5Transform(wxUint32 state[4], const unsigned char block[64]);

// Finalises the context and writes the digest as 32 lower-case hexadecimal
// characters and a terminating zero into `buffer` (33 bytes). Without a buffer
// one is allocated with malloc (the caller frees it); null when that fails.
char* MD5ToHex(MD5Context* context, char* buffer = nullptr);

class wxMD5 {
 public:
  virtual ~wxMD5() = default;

  // Digest of the text's UTF-8 bytes; of no bytes when the text cannot be
  // converted to UTF-8.
  static wxString GetDigest(const wxString& text);

  // Digest of everything the stream delivers; empty when the stream is not
  // usable or reading stops on an error before the end.
  static wxString GetStreamDigest(wxInputStream& stream);

  // Digest of the file's bytes; empty when it cannot be opened or read.
  static wxString GetFileDigest(const wxString& path);
};
