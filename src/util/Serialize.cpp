#include "util/Serialize.h"

#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <string>

namespace {

// Payloads larger than this are read in chunks of this size when the stream
// cannot tell how much input is left.
constexpr size_t kChunk = 64 * 1024;

// File and vector archives write their items out in blocks of this size.
constexpr size_t kBlock = 1024 * 1024;

inline void PutBE16(unsigned char* p, wxUint16 v) {
  p[0] = static_cast<unsigned char>(v >> 8);
  p[1] = static_cast<unsigned char>(v);
}
inline void PutBE32(unsigned char* p, wxUint32 v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}
inline void PutBE64(unsigned char* p, wxUint64 v) {
  PutBE32(p, static_cast<wxUint32>(v >> 32));
  PutBE32(p + 4, static_cast<wxUint32>(v));
}
inline wxUint16 GetBE16(const unsigned char* p) { return static_cast<wxUint16>((p[0] << 8) | p[1]); }
inline wxUint32 GetBE32(const unsigned char* p) {
  return (wxUint32(p[0]) << 24) | (wxUint32(p[1]) << 16) | (wxUint32(p[2]) << 8) | wxUint32(p[3]);
}
inline wxUint64 GetBE64(const unsigned char* p) { return (wxUint64(GetBE32(p)) << 32) | GetBE32(p + 4); }

void AppendBE32(std::vector<unsigned char>& out, wxUint32 v) {
  unsigned char b[4];
  PutBE32(b, v);
  out.insert(out.end(), b, b + 4);
}

// A string as its unit count and big-endian UTF-16 units. Characters above
// U+FFFF become surrogate pairs, so the count is the number of units; values
// that are no Unicode character at all are written as U+FFFD.
// Writes one unit per character at q (a character beyond the basic plane as
// U+FFFD); true when a character needed a surrogate pair, so that the string
// must be written again through CountUnits and EncodeUnits. Eight characters
// at a time and without branches, so the compiler vectorises it.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("O3")))
#endif
bool EncodeBasicUnits(const wxStringCharType* s, size_t len, unsigned char* q) {
  bool pairs = false;
  size_t i = 0;
  for (; i + 8 <= len; i += 8) {
    for (size_t k = 0; k < 8; ++k) {
      wxUint32 c = static_cast<wxUint32>(s[i + k]);
      pairs |= c - 0x10000u <= 0xFFFFFu;
      c = c > 0xFFFF ? 0xFFFD : c;
      q[2 * (i + k)] = static_cast<unsigned char>(c >> 8);
      q[2 * (i + k) + 1] = static_cast<unsigned char>(c);
    }
  }
  for (; i < len; ++i) {
    wxUint32 c = static_cast<wxUint32>(s[i]);
    pairs |= c - 0x10000u <= 0xFFFFFu;
    c = c > 0xFFFF ? 0xFFFD : c;
    q[2 * i] = static_cast<unsigned char>(c >> 8);
    q[2 * i + 1] = static_cast<unsigned char>(c);
  }
  return pairs;
}

size_t CountUnits(const wxStringCharType* s, size_t len) {
  size_t units = len;
  for (size_t i = 0; i < len; ++i) {
    const wxUint32 c = static_cast<wxUint32>(s[i]);
    if (c > 0xFFFF && c <= 0x10FFFF) ++units;
  }
  return units;
}

// Writes the units of `len` characters, `units` of them (CountUnits), at p.
void EncodeUnits(const wxStringCharType* s, size_t len, size_t units, unsigned char* p) {
  if (units == len) {
    // No surrogate pairs: one unit per character.
    for (size_t i = 0; i < len; ++i) {
      wxUint32 c = static_cast<wxUint32>(s[i]);
      if (c > 0xFFFF) c = 0xFFFD;
      p[0] = static_cast<unsigned char>(c >> 8);
      p[1] = static_cast<unsigned char>(c);
      p += 2;
    }
    return;
  }
  for (size_t i = 0; i < len; ++i) {
    wxUint32 c = static_cast<wxUint32>(s[i]);
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c > 0xFFFF) {
      c -= 0x10000;
      PutBE16(p, static_cast<wxUint16>(0xD800 + (c >> 10)));
      PutBE16(p + 2, static_cast<wxUint16>(0xDC00 + (c & 0x3FF)));
      p += 4;
    } else {
      PutBE16(p, static_cast<wxUint16>(c));
      p += 2;
    }
  }
}

void EncodeString(std::vector<unsigned char>& out, const wxString& value) {
  const wxStringCharType* s = value.wx_str();
  const size_t len = value.length();
  const size_t units = CountUnits(s, len);
  AppendBE32(out, static_cast<wxUint32>(units));
  const size_t start = out.size();
  out.resize(start + units * 2);
  EncodeUnits(s, len, units, out.data() + start);
}

// Units back to characters in `w` (grown as needed, never shrunk, so a
// reused buffer is not filled anew for every string); the count of characters.
// A high surrogate followed by a low one joins into one character, any other
// unit stands for the character of its code.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("O3")))  // vectorises the surrogate-free loop at every build level
#endif
size_t DecodeUnits(const unsigned char* p, size_t units, std::wstring& w) {
  if (w.size() < units) w.resize(units);
  wchar_t* out = w.data();
  // Text without surrogates, nearly all there is, is one character a unit;
  // this loop has no branch, so the compiler runs it over many units at once.
  unsigned surrogates = 0;
  size_t i = 0;
  for (; i + 8 <= units; i += 8) {
    for (size_t k = 0; k < 8; ++k) {
      const wxUint32 u = (wxUint32(p[2 * (i + k)]) << 8) | p[2 * (i + k) + 1];
      surrogates |= (u & 0xF800) == 0xD800;
      out[i + k] = static_cast<wchar_t>(u);
    }
  }
  for (; i < units; ++i) {
    const wxUint32 u = (wxUint32(p[2 * i]) << 8) | p[2 * i + 1];
    surrogates |= (u & 0xF800) == 0xD800;
    out[i] = static_cast<wchar_t>(u);
  }
  if (!surrogates) return units;
  size_t n = 0;
  for (size_t i = 0; i < units; ++i) {
    wxUint32 u = (wxUint32(p[2 * i]) << 8) | p[2 * i + 1];
    if ((u & 0xFC00) == 0xD800 && i + 1 < units) {
      const wxUint32 lo = GetBE16(p + 2 * (i + 1));
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      }
    }
    out[n++] = static_cast<wchar_t>(u);
  }
  return n;
}

// 80-bit extended precision, most significant byte first: sign and 15-bit
// exponent (bias 16383), then the 64-bit significand with its integer bit.
void EncodeExtended(double value, unsigned char* out) {
  if (value == 0) {
    std::memset(out, 0, 10);
    return;
  }
  wxUint16 word = std::signbit(value) ? 0x8000 : 0;
  wxUint32 hi = 0, lo = 0;
  int e = 0;
  double f = std::frexp(std::fabs(value), &e);
  if (!std::isfinite(value) || e > 16384 || !(f < 1)) {
    word |= 0x7FFF;  // infinity; NaN has no form of its own here
  } else {
    int expon = e + 16382;
    if (expon < 0) {
      f = std::ldexp(f, expon);
      expon = 0;
    }
    word |= static_cast<wxUint16>(expon);
    double t = std::ldexp(f, 32);
    const double h = std::floor(t);
    hi = static_cast<wxUint32>(h);
    t = std::ldexp(t - h, 32);
    lo = static_cast<wxUint32>(std::floor(t));
  }
  PutBE16(out, word);
  PutBE32(out + 2, hi);
  PutBE32(out + 6, lo);
}

double DecodeExtended(const unsigned char* in) {
  const wxUint16 word = GetBE16(in);
  const wxUint32 hi = GetBE32(in + 2);
  const wxUint32 lo = GetBE32(in + 6);
  const bool negative = (word & 0x8000) != 0;
  const int expon = word & 0x7FFF;
  double v;
  if (expon == 0 && hi == 0 && lo == 0) {
    v = 0.0;
  } else if (expon == 0x7FFF) {
    v = std::numeric_limits<double>::infinity();
  } else {
    v = std::ldexp(static_cast<double>(hi), expon - 16383 - 31) +
        std::ldexp(static_cast<double>(lo), expon - 16383 - 63);
  }
  return negative ? -v : v;
}

// Day, month (0-based), year (low 16 bits), hour, minute, second, millisecond,
// in local time. An invalid date is nine zero bytes.
void EncodeDateTime(const wxDateTime& value, unsigned char* out) {
  std::memset(out, 0, 9);
  if (!value.IsValid()) return;
  const wxDateTime::Tm tm = value.GetTm(wxDateTime::Local);
  out[0] = static_cast<unsigned char>(tm.mday);
  out[1] = static_cast<unsigned char>(tm.mon);
  PutBE16(out + 2, static_cast<wxUint16>(tm.year));
  out[4] = static_cast<unsigned char>(tm.hour);
  out[5] = static_cast<unsigned char>(tm.min);
  out[6] = static_cast<unsigned char>(tm.sec);
  PutBE16(out + 7, static_cast<wxUint16>(tm.msec));
}

wxDateTime DecodeDateTime(const unsigned char* in) {
  const int day = in[0];
  const int month = in[1];
  const int year = GetBE16(in + 2);
  const int hour = in[4];
  const int minute = in[5];
  const int second = in[6];
  const int msec = GetBE16(in + 7);
  // Fields out of range (the zero bytes of an invalid date among them) give
  // the invalid date rather than tripping the framework's checks.
  if (month > 11 || day < 1 || hour > 23 || minute > 59 || second > 59 || msec > 999) return wxDateTime();
  const auto mon = static_cast<wxDateTime::Month>(month);
  if (day > wxDateTime::GetNumberOfDays(mon, year)) return wxDateTime();
  return wxDateTime(
      static_cast<wxDateTime::wxDateTime_t>(day), mon, year, static_cast<wxDateTime::wxDateTime_t>(hour),
      static_cast<wxDateTime::wxDateTime_t>(minute), static_cast<wxDateTime::wxDateTime_t>(second),
      static_cast<wxDateTime::wxDateTime_t>(msec));
}

wxString FormatUnsigned(size_t v) { return wxString::Format("%lu", static_cast<unsigned long>(v)); }

}  // namespace

// ---------------------------------------------------------------------------
// Construction

// The start every writer shares: a target that cannot take bytes is an error
// at once; otherwise the header text and version go first.
void wxSerialize::BeginWriting(bool targetOk, size_t version, const wxString& header) {
  InitState();
  m_header = header;
  m_version = version;
  if (!targetOk) {
    LogError(-2, kErrBadOutputStream);
    return;
  }
  m_opened = true;
  m_status = 0;
  RefreshFastRead();
  SaveString(header);
  SaveUint32(static_cast<wxUint32>(version));
  m_streamVersion = version;
  m_streamHeader = header;
  if (HasError() || (m_out && !m_out->IsOk())) LogError(-2, kErrCannotWriteHeader);
}

wxSerialize::wxSerialize(wxOutputStream& stream, size_t version, const wxString& header)
    : m_writing(true), m_out(&stream) {
  BeginWriting(m_out->IsOk(), version, header);
}

wxSerialize::wxSerialize(wxInputStream& stream, size_t version, const wxString& header)
    : m_writing(false), m_in(&stream) {
  InitState();
  m_version = version;
  if (!m_in->IsOk()) {
    LogError(-2, kErrBadInputStream);
    return;
  }
  if (m_in->IsSeekable()) m_inLength = m_in->GetLength();
  m_opened = true;
  m_status = 0;
  RefreshFastRead();
  const wxString found = LoadString();
  if (HasError() || !m_in->IsOk()) {
    LogError(-2, kErrNoHeader, header);
    return;
  }
  if (!header.empty() && header != found) {
    LogError(-2, kErrWrongHeader, header, found);
    return;
  }
  m_header = header;
  const wxUint32 streamVersion = LoadUint32();
  if (HasError() || !m_in->IsOk()) {
    LogError(-2, kErrNoVersion);
    return;
  }
  if (version != 0 && version < streamVersion) {
    LogError(-2, kErrBadVersion, FormatUnsigned(version), FormatUnsigned(streamVersion));
    return;
  }
  m_version = streamVersion;
  m_streamVersion = streamVersion;
  m_streamHeader = m_header;
}

wxSerialize::wxSerialize(wxFile& file, size_t version, const wxString& header)
    : m_writing(true), m_outFile(&file) {
  BeginWriting(file.IsOpened(), version, header);
}

wxSerialize::wxSerialize(std::vector<unsigned char>& bytes, size_t version, const wxString& header)
    : m_writing(true), m_outBytes(&bytes) {
  BeginWriting(true, version, header);
}

wxSerialize::wxSerialize(std::ostream& stream, size_t version, const wxString& header)
    : m_writing(true), m_outStd(&stream) {
  BeginWriting(static_cast<bool>(stream), version, header);
}

wxSerialize::wxSerialize(const void* data, size_t size, size_t version, const wxString& header)
    : m_writing(false), m_data(static_cast<const unsigned char*>(data)), m_dataSize(data ? size : 0) {
  InitState();
  m_version = version;
  m_inLength = static_cast<wxFileOffset>(m_dataSize);
  m_opened = true;
  m_status = 0;
  RefreshFastRead();
  const wxString found = LoadString();
  if (HasError() || !InputOk()) {
    LogError(-2, kErrNoHeader, header);
    return;
  }
  if (!header.empty() && header != found) {
    LogError(-2, kErrWrongHeader, header, found);
    return;
  }
  m_header = header;
  const wxUint32 streamVersion = LoadUint32();
  if (HasError() || !InputOk()) {
    LogError(-2, kErrNoVersion);
    return;
  }
  if (version != 0 && version < streamVersion) {
    LogError(-2, kErrBadVersion, FormatUnsigned(version), FormatUnsigned(streamVersion));
    return;
  }
  m_version = streamVersion;
  m_streamVersion = streamVersion;
  m_streamHeader = m_header;
}

wxSerialize::~wxSerialize() {
  // What was written before an error goes out too, as it would have gone to
  // a stream; only a target that refused bytes gets no more.
  if (m_blockSize > 0 && !m_blockRefused) FlushBlock();
}

bool wxSerialize::Flush() {
  if (m_writing && !m_out && m_blockSize > 0 && !m_blockRefused) FlushBlock();
  // A standard stream passes on what its own buffer holds too.
  if (m_outStd && !m_blockRefused && !m_outStd->flush()) {
    m_blockRefused = true;
    LogError(-2, kErrBadOutputStream);
  }
  return IsOk();
}

bool wxSerialize::FlushBlock() {
  const size_t size = m_blockSize;
  m_blockSize = 0;
  if (m_outBytes) {
    try {
      m_outBytes->insert(m_outBytes->end(), m_block.get(), m_block.get() + size);
    } catch (const std::bad_alloc&) {
      m_blockRefused = true;
      LogError(-2, kErrAllocation, FormatUnsigned(size));
      return false;
    }
    return true;
  }
  if (m_outStd) {
    m_outStd->write(reinterpret_cast<const char*>(m_block.get()), static_cast<std::streamsize>(size));
    if (*m_outStd) return true;
  } else if (m_outFile && m_outFile->Write(m_block.get(), size) == size) {
    return true;
  }
  m_blockRefused = true;
  LogError(-2, kErrBadOutputStream);
  return false;
}

unsigned char* wxSerialize::Extend(size_t size) {
  if (m_blockCapacity - m_blockSize < size) {
    if (m_blockSize > 0 && !FlushBlock()) return nullptr;
    if (m_blockCapacity < size) {
      // An item larger than a block gets a block of its own size.
      const size_t capacity = std::max(kBlock, size);
      unsigned char* block = new (std::nothrow) unsigned char[capacity];
      if (!block) {
        LogError(-2, kErrAllocation, FormatUnsigned(capacity));
        return nullptr;
      }
      m_block.reset(block);
      m_blockCapacity = capacity;
    }
  }
  unsigned char* p = m_block.get() + m_blockSize;
  m_blockSize += size;
  return p;
}

void wxSerialize::InitState() {
  m_opened = false;
  m_status = -2;
  m_level = 0;
  m_markerPending = false;
  m_pendingMarker = 0;
  m_dataSkipped = false;
  m_streamVersion = 0;
  m_streamHeader.clear();
  RefreshFastRead();
}

void wxSerialize::ResetState() {
  InitState();
  m_errorCode = -1;
  m_errMsg.clear();
  RefreshFastRead();
}

// ---------------------------------------------------------------------------
// State

bool wxSerialize::IsOk() const {
  if (HasError()) return false;
  return m_writing ? OutputOk() : InputOk();
}

bool wxSerialize::OutputOk() const { return m_out ? m_out->IsOk() : true; }

bool wxSerialize::InputOk() const { return m_in ? m_in->IsOk() : !m_dataEnded; }

bool wxSerialize::Eof() const {
  if (m_writing) return false;
  return m_in ? m_in->Eof() : m_dataEnded;
}

wxString wxSerialize::GetVersionString() {
  return wxString::Format("wxSerialize v%d.%d", GetVersionMajor(), GetVersionMinor());
}

wxString wxSerialize::GetTagName(wxUint8 tag) {
  switch (tag) {
    case kTagBool:
      return "bool";
    case kTagUint8:
      return "8bits uint";
    case kTagUint16:
      return "16bits uint";
    case kTagUint32:
      return "32bits uint";
    case kTagUint64:
      return "64bits uint";
    case kTagDouble:
      return "double";
    case kTagString:
      return "string";
    case kTagRecord:
      return "data record";
    default:
      break;
  }
  if (tag >= 0x30 && tag <= 0x7F) return wxString::Format("%c", static_cast<char>(tag));
  return wxString::Format("0x%02X", static_cast<unsigned>(tag));
}

void wxSerialize::LogError(int status, int code, const wxString& s1, const wxString& s2) {
  if (HasError() || status == 0) return;
  m_opened = false;
  m_status = status;
  m_errorCode = code;
  RefreshFastRead();
  switch (code) {
    case kErrWrongHeader:
      m_errMsg = "Wrong header in start of stream, expected header '" + s1 + " and got '" + s2 + "'";
      break;
    case kErrBadVersion:
      m_errMsg = "Invalid version in stream, got v" + s1 + " but expected v" + s2 + " or higher";
      break;
    case kErrBadInputStream:
      m_errMsg = "Bad input stream";
      break;
    case kErrBadOutputStream:
      m_errMsg = "Bad output stream";
      break;
    case kErrCannotWriteHeader:
      m_errMsg = "Cannot write version and/or header information to stream";
      break;
    case kErrNoHeader:
      m_errMsg = "No valid header found in stream but expected header '" + s1 + "'";
      break;
    case kErrNoVersion:
      m_errMsg = "No version information found in stream";
      break;
    case kErrWriteInReadMode:
      m_errMsg = "Cannot write while in read mode!";
      break;
    case kErrReadInWriteMode:
      m_errMsg = "Cannot read while in write mode!";
      break;
    case kErrEndOfStream:
      m_errMsg = "End of stream error while reading!";
      break;
    case kErrWrongTag:
      m_errMsg = "Expected chunk item of type '" + s1 + "' but got type '" + s2 + "'";
      break;
    case kErrAllocation:
      m_errMsg = "Memory allocation error. Cannot allocate " + s1 + " bytes";
      break;
    case kErrCountTooLarge:
      m_errMsg = "Record to read is 0 bytes or larger then expected (does not fit maxcount)";
      break;
    case kErrIntSizeRead:
      m_errMsg = "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)";
      break;
    case kErrIntSizeWrite:
      m_errMsg = "Cannot save 'int' value because it's of unknown size (need 1, 2, 4 or 8)";
      break;
    case kErrIllegalLeave:
      m_errMsg = "Sync Error: Illegal LeaveObject() header encountered, expected EnterObject()";
      break;
    case kErrUnknownTag:
      m_errMsg = "Unknown '" + s1 + "' header in stream";
      break;
    case kErrLevelBelowZero:
      m_errMsg = "Sync Error: Level dropped below 0, too much LeaveObject() calls ?";
      break;
    default:
      m_errMsg = "Unknown error error (aint that something ...)";
      break;
  }
  wxLogTrace("lw-archive", "error %d: %s", code, m_errMsg);
  wxLogError("%s", m_errMsg);
}

bool wxSerialize::CanWrite() {
  if (!m_writing) {
    LogError(-2, kErrWriteInReadMode);
    return false;
  }
  return m_opened && !HasError();
}

bool wxSerialize::CanRead() {
  if (m_writing) {
    LogError(-2, kErrReadInWriteMode);
    return false;
  }
  if (!m_opened) return false;
  if (m_in ? m_in->Eof() : m_dataEnded) {
    LogError(-1, kErrEndOfStream);
    return false;
  }
  return !HasError();
}

bool wxSerialize::ReadyToStore() const { return !HasError() && InputOk(); }

// ---------------------------------------------------------------------------
// Raw bytes

void wxSerialize::PutBytes(const void* data, size_t size) {
  if (!m_out && m_opened && m_errorCode < 0 && m_blockCapacity - m_blockSize >= size) {
    std::memcpy(m_block.get() + m_blockSize, data, size);
    m_blockSize += size;
    return;
  }
  if (!size || !CanWrite()) return;
  if (m_out) {
    m_out->Write(data, size);
  } else if (unsigned char* p = Extend(size)) {
    std::memcpy(p, data, size);
  }
}

bool wxSerialize::GetBytes(void* data, size_t size) {
  if (size <= FastLeft()) {
    std::memcpy(data, m_data + m_dataPos, size);
    m_dataPos += size;
    return true;
  }
  if (!CanRead()) {
    std::memset(data, 0, size);
    return false;
  }
  if (!m_in) {
    if (size <= m_dataSize - m_dataPos) {
      std::memcpy(data, m_data + m_dataPos, size);
      m_dataPos += size;
      return true;
    }
    // A short read takes what is left and ends the input, as a stream does.
    m_dataPos = m_dataSize;
    m_dataEnded = true;
    RefreshFastRead();
    std::memset(data, 0, size);
    return false;
  }
  m_in->Read(data, size);
  const size_t got = m_in->LastRead();
  if (got != size) {
    // Some streams (memory streams among them) report a short read as
    // success; the input has ended either way, so say so on the stream.
    if (m_in->IsOk()) m_in->Reset(wxSTREAM_EOF);
    std::memset(data, 0, size);
    return false;
  }
  return true;
}

wxFileOffset wxSerialize::RemainingInput() const {
  if (!m_in) return static_cast<wxFileOffset>(m_dataSize - m_dataPos);
  if (m_inLength == wxInvalidOffset) return -1;
  const wxFileOffset pos = m_in->TellI();
  if (pos == wxInvalidOffset) return -1;
  return pos < m_inLength ? m_inLength - pos : 0;
}

bool wxSerialize::CheckAvailable(wxUint64 bytes) {
  const wxFileOffset remaining = RemainingInput();
  if (remaining < 0 || bytes <= static_cast<wxUint64>(remaining)) return true;
  wxLogTrace("lw-archive", "count of %llu bytes, only %lld left", static_cast<unsigned long long>(bytes),
             static_cast<long long>(remaining));
  LogError(-2, kErrCountTooLarge);
  return false;
}

bool wxSerialize::GetCounted(wxUint64 bytes, std::vector<unsigned char>& out) {
  out.clear();
  if (bytes == 0) return CanRead();
  if (!CanRead()) return false;
  if (!CheckAvailable(bytes)) return false;
  try {
    if (RemainingInput() >= 0) {
      // The input is known to hold these bytes: one allocation, one read.
      out.resize(static_cast<size_t>(bytes));
      return GetBytes(out.data(), out.size());
    }
    // Unknown length: grow only as the bytes arrive.
    wxUint64 done = 0;
    while (done < bytes) {
      const size_t n = static_cast<size_t>(std::min<wxUint64>(kChunk, bytes - done));
      out.resize(static_cast<size_t>(done) + n);
      if (!GetBytes(out.data() + done, n)) {
        out.clear();
        return false;
      }
      done += n;
    }
    return true;
  } catch (const std::bad_alloc&) {
    out.clear();
    out.shrink_to_fit();
    LogError(-2, kErrAllocation, wxString::Format("%llu", static_cast<unsigned long long>(bytes)));
    return false;
  }
}

void wxSerialize::SkipBytes(wxUint64 bytes) {
  if (bytes == 0 || !CanRead() || !CheckAvailable(bytes)) return;
  if (!m_in) {
    m_dataPos += static_cast<size_t>(bytes);  // checked against the bytes left
    return;
  }
  unsigned char buf[4096];
  while (bytes > 0) {
    const size_t n = static_cast<size_t>(std::min<wxUint64>(sizeof buf, bytes));
    if (!GetBytes(buf, n)) return;
    bytes -= n;
  }
}

// ---------------------------------------------------------------------------
// Untagged writers

void wxSerialize::SaveChar(wxUint8 value) { PutBytes(&value, 1); }

void wxSerialize::SaveUint16(wxUint16 value) {
  unsigned char b[2];
  PutBE16(b, value);
  PutFixed(b);
}

void wxSerialize::SaveUint32(wxUint32 value) {
  unsigned char b[4];
  PutBE32(b, value);
  PutFixed(b);
}

void wxSerialize::SaveUint64(wxUint64 value) {
  unsigned char b[8];
  PutBE64(b, value);
  PutFixed(b);
}

void wxSerialize::SaveInt(int value) {
  unsigned char b[5] = {4};
  PutBE32(b + 1, static_cast<wxUint32>(value));
  PutFixed(b);
}

void wxSerialize::SaveIntInt(int value1, int value2) {
  unsigned char b[9] = {4};
  PutBE32(b + 1, static_cast<wxUint32>(value1));
  PutBE32(b + 5, static_cast<wxUint32>(value2));
  PutFixed(b);
}

void wxSerialize::SaveDouble(double value) {
  unsigned char b[10];
  EncodeExtended(value, b);
  PutFixed(b);
}

void wxSerialize::SaveString(const wxString& value) {
  m_scratch.clear();
  EncodeString(m_scratch, value);
  PutBytes(m_scratch.data(), m_scratch.size());
}

void wxSerialize::SaveArrayString(const wxArrayString& value) {
  m_scratch.clear();
  AppendBE32(m_scratch, static_cast<wxUint32>(value.GetCount()));
  for (const wxString& s : value) EncodeString(m_scratch, s);
  PutBytes(m_scratch.data(), m_scratch.size());
}

void wxSerialize::SaveRecord(const wxMemoryBuffer& buffer) {
  SaveUint32(static_cast<wxUint32>(buffer.GetDataLen()));
  PutBytes(buffer.GetData(), buffer.GetDataLen());
}

void wxSerialize::SaveDateTime(const wxDateTime& value) {
  unsigned char b[9];
  EncodeDateTime(value, b);
  PutFixed(b);
}

// ---------------------------------------------------------------------------
// Untagged readers

wxUint8 wxSerialize::LoadChar() {
  wxUint8 b = 0;
  GetBytes(&b, 1);
  return b;
}

wxUint16 wxSerialize::LoadUint16() {
  unsigned char b[2];
  GetBytes(b, 2);
  return GetBE16(b);
}

wxUint32 wxSerialize::LoadUint32() {
  unsigned char b[4];
  GetBytes(b, 4);
  return GetBE32(b);
}

wxUint64 wxSerialize::LoadUint64() {
  unsigned char b[8];
  GetBytes(b, 8);
  return GetBE64(b);
}

wxUint32 wxSerialize::LoadSized(wxUint8 size) {
  switch (size) {
    case 1:
      return LoadChar();
    case 2:
      return LoadUint16();
    case 4:
      return LoadUint32();
    case 8:
      return static_cast<wxUint32>(LoadUint64());
    default:
      LogError(-2, kErrIntSizeRead);
      return 0;
  }
}

int wxSerialize::LoadInt() {
  const wxUint8 size = LoadChar();
  if (!ReadyToStore()) return 0;
  return static_cast<int>(LoadSized(size));
}

void wxSerialize::LoadIntInt(int& value1, int& value2) {
  value1 = value2 = 0;
  const wxUint8 size = LoadChar();
  if (!ReadyToStore()) return;
  value1 = static_cast<int>(LoadSized(size));
  if (HasError()) {
    value1 = 0;
    return;
  }
  value2 = static_cast<int>(LoadSized(size));
}

double wxSerialize::LoadDouble() {
  unsigned char b[10];
  if (!GetBytes(b, 10)) return 0.0;
  return DecodeExtended(b);
}

wxString wxSerialize::DecodeString(const unsigned char* p, size_t units) {
  const size_t n = DecodeUnits(p, units, m_wide);
  return wxString(m_wide.data(), n);
}

void wxSerialize::DecodeStringInto(const unsigned char* p, size_t units, wxString& value) {
  // The characters go straight into the target, which keeps its storage when
  // it is large enough; no string is made in between.
  const size_t n = DecodeUnits(p, units, m_wide);
  value.assign(m_wide.data(), n);
}

const wxColour& wxSerialize::SharedColour(wxUint8 red, wxUint8 green, wxUint8 blue) {
  // A small table indexed by a hash of the value; a slot taken by another
  // value is made anew (the colours handed out before keep their data).
  constexpr size_t kSlots = 64;
  if (!m_colours) m_colours = std::make_unique<wxColour[]>(kSlots);
  wxColour& slot = m_colours[(red * 7u + green * 31u + blue * 131u) % kSlots];
  if (!(slot.IsOk() && slot.Red() == red && slot.Green() == green && slot.Blue() == blue))
    slot.Set(red, green, blue, wxALPHA_OPAQUE);
  return slot;
}

wxString wxSerialize::LoadString() {
  const wxUint32 count = LoadUint32();
  if (!ReadyToStore() || count == 0) return wxString();
  if (!m_in) {
    // The units are decoded where they lie.
    const wxUint64 bytes = wxUint64(count) * 2;
    if (!CanRead() || !CheckAvailable(bytes)) return wxString();
    const unsigned char* p = m_data + m_dataPos;
    m_dataPos += static_cast<size_t>(bytes);
    return DecodeString(p, count);
  }
  if (!GetCounted(wxUint64(count) * 2, m_scratch)) return wxString();
  return DecodeString(m_scratch.data(), count);
}

wxArrayString wxSerialize::LoadArrayString() {
  wxArrayString list;
  const wxUint32 count = LoadUint32();
  if (!ReadyToStore()) return list;
  // Every string holds at least its 4-byte count.
  if (!CheckAvailable(wxUint64(count) * 4)) return list;
  for (wxUint32 i = 0; i < count; ++i) {
    wxString s = LoadString();
    if (!ReadyToStore()) return wxArrayString();
    list.Add(s);
  }
  return list;
}

bool wxSerialize::LoadRecord(wxMemoryBuffer& buffer) {
  const wxUint32 length = LoadUint32();
  if (!ReadyToStore()) return false;
  if (length == 0) return true;
  if (!m_in) {
    if (!CanRead() || !CheckAvailable(length)) return false;
    std::memcpy(buffer.GetWriteBuf(length), m_data + m_dataPos, length);
    buffer.UngetWriteBuf(length);
    m_dataPos += length;
    return true;
  }
  std::vector<unsigned char> data;
  if (!GetCounted(length, data) || !ReadyToStore()) return false;
  void* target = buffer.GetWriteBuf(length);
  std::memcpy(target, data.data(), length);
  buffer.UngetWriteBuf(length);
  return true;
}

wxDateTime wxSerialize::LoadDateTime() {
  unsigned char b[9];
  if (!GetBytes(b, 9)) return wxDateTime();
  return DecodeDateTime(b);
}

// ---------------------------------------------------------------------------
// Tags, skipping and objects

bool wxSerialize::ReadTag(wxUint8 expected) {
  if (FastLeft() > 0 && m_data[m_dataPos] == expected) {
    ++m_dataPos;
    return true;
  }
  if (!CanRead() || m_markerPending) return false;
  const wxUint8 tag = LoadChar();
  if (tag == kEnterObject || tag == kLeaveObject) {
    m_markerPending = true;
    m_pendingMarker = tag;
    RefreshFastRead();
    return false;
  }
  if (tag == expected) return true;
  LogError(-2, kErrWrongTag, GetTagName(expected), GetTagName(tag));
  return false;
}

void wxSerialize::SkipItem(wxUint8 tag) {
  switch (tag) {
    case kEnterObject:
    case kLeaveObject:
      return;
    case kTagBool:
    case kTagUint8:
      SkipBytes(1);
      return;
    case kTagUint16:
      SkipBytes(2);
      return;
    case kTagUint32:
      SkipBytes(4);
      return;
    case kTagUint64:
      SkipBytes(8);
      return;
    case kTagDateTime:
      SkipBytes(9);
      return;
    case kTagDouble:
      SkipBytes(10);
      return;
    case kTagInt:
    case kTagIntInt: {
      const wxUint8 size = LoadChar();
      if (!ReadyToStore()) return;
      if (size != 1 && size != 2 && size != 4 && size != 8) {
        LogError(-2, kErrIntSizeRead);
        return;
      }
      SkipBytes(tag == kTagInt ? size : 2u * size);
      return;
    }
    case kTagString: {
      const wxUint32 count = LoadUint32();
      if (ReadyToStore()) SkipBytes(wxUint64(count) * 2);
      return;
    }
    case kTagArrayString: {
      const wxUint32 count = LoadUint32();
      if (!ReadyToStore() || !CheckAvailable(wxUint64(count) * 4)) return;
      for (wxUint32 i = 0; i < count && ReadyToStore(); ++i) {
        const wxUint32 units = LoadUint32();
        if (ReadyToStore()) SkipBytes(wxUint64(units) * 2);
      }
      return;
    }
    case kTagRecord: {
      const wxUint32 length = LoadUint32();
      if (ReadyToStore()) SkipBytes(length);
      return;
    }
    default:
      LogError(-2, kErrUnknownTag, GetTagName(tag));
      return;
  }
}

bool wxSerialize::EnterObject() {
  if (m_writing) {
    if (!HasError() && OutputOk() && CanWrite()) {
      ++m_level;
      SaveChar(kEnterObject);
    }
    return IsOk();
  }
  if (HasError() || !InputOk() || !CanRead()) return IsOk();
  ++m_level;
  if (m_markerPending) {
    if (m_pendingMarker == kEnterObject) {
      m_markerPending = false;
      RefreshFastRead();
    } else {
      // The end of an object where the start of one was wanted; the marker
      // stays pending.
      m_dataSkipped = true;
      LogError(-2, kErrIllegalLeave);
    }
    return IsOk();
  }
  while (ReadyToStore()) {
    wxUint8 b = 0;
    if (!GetBytes(&b, 1)) break;
    if (b == kEnterObject) break;
    m_dataSkipped = true;
    if (b == kLeaveObject) {
      LogError(-2, kErrIllegalLeave);
      break;
    }
    SkipItem(b);
  }
  return IsOk();
}

bool wxSerialize::LeaveObject() {
  if (m_writing) {
    if (!HasError() && OutputOk() && CanWrite()) {
      if (--m_level < 0) {
        LogError(-2, kErrLevelBelowZero);
      } else {
        SaveChar(kLeaveObject);
      }
    }
    return IsOk();
  }
  if (HasError() || !InputOk() || !CanRead()) return IsOk();
  if (--m_level < 0) {
    LogError(-2, kErrLevelBelowZero);
    return IsOk();
  }
  long long depth = 1;
  if (m_markerPending) {
    m_markerPending = false;
    RefreshFastRead();
    if (m_pendingMarker == kLeaveObject) return IsOk();  // the object's end was already read
    depth = 2;
    m_dataSkipped = true;
  }
  while (depth > 0 && ReadyToStore()) {
    wxUint8 b = 0;
    if (!GetBytes(&b, 1)) break;
    if (b == kLeaveObject) {
      if (--depth > 0) m_dataSkipped = true;
      continue;
    }
    m_dataSkipped = true;
    if (b == kEnterObject) {
      ++depth;
    } else {
      SkipItem(b);
    }
  }
  return IsOk();
}

// ---------------------------------------------------------------------------
// Typed writes

bool wxSerialize::WriteBool(bool value) {
  PutFilled<2>([value](unsigned char* p) {
    p[0] = kTagBool;
    p[1] = value ? 1 : 0;
  });
  return IsOk();
}

bool wxSerialize::WriteUint8(wxUint8 value) {
  PutFilled<2>([value](unsigned char* p) {
    p[0] = kTagUint8;
    p[1] = value;
  });
  return IsOk();
}

bool wxSerialize::WriteUint16(wxUint16 value) {
  unsigned char b[3] = {kTagUint16};
  PutBE16(b + 1, value);
  PutFixed(b);
  return IsOk();
}

bool wxSerialize::WriteUint32(wxUint32 value) {
  PutFilled<5>([value](unsigned char* p) {
    p[0] = kTagUint32;
    PutBE32(p + 1, value);
  });
  return IsOk();
}

bool wxSerialize::WriteUint64(wxUint64 value) {
  unsigned char b[9] = {kTagUint64};
  PutBE64(b + 1, value);
  PutFixed(b);
  return IsOk();
}

bool wxSerialize::WriteInt(int value) {
  PutFilled<6>([value](unsigned char* p) {
    p[0] = kTagInt;
    p[1] = 4;
    PutBE32(p + 2, static_cast<wxUint32>(value));
  });
  return IsOk();
}

bool wxSerialize::WriteIntInt(int value1, int value2) {
  PutFilled<10>([value1, value2](unsigned char* p) {
    p[0] = kTagIntInt;
    p[1] = 4;
    PutBE32(p + 2, static_cast<wxUint32>(value1));
    PutBE32(p + 6, static_cast<wxUint32>(value2));
  });
  return IsOk();
}

bool wxSerialize::WriteDouble(double value) {
  unsigned char b[11] = {kTagDouble};
  EncodeExtended(value, b + 1);
  PutFixed(b);
  return IsOk();
}

bool wxSerialize::WriteString(const wxString& value) {
  if (!m_out) {
    // Encoded straight into the output block.
    if (!CanWrite()) return IsOk();
    const wxStringCharType* s = value.wx_str();
    const size_t len = value.length();
    // One pass for the usual string, one unit per character; a character
    // that needs a surrogate pair sends it back to be counted first.
    if (unsigned char* p = Extend(5 + 2 * len)) {
      p[0] = kTagString;
      PutBE32(p + 1, static_cast<wxUint32>(len));
      if (!EncodeBasicUnits(s, len, p + 5)) return IsOk();
      m_blockSize -= 5 + 2 * len;  // the bytes just added, written again below
    } else {
      return IsOk();
    }
    const size_t units = CountUnits(s, len);
    if (unsigned char* p = Extend(5 + 2 * units)) {
      p[0] = kTagString;
      PutBE32(p + 1, static_cast<wxUint32>(units));
      EncodeUnits(s, len, units, p + 5);
    }
    return IsOk();
  }
  m_scratch.assign(1, kTagString);
  EncodeString(m_scratch, value);
  PutBytes(m_scratch.data(), m_scratch.size());
  return IsOk();
}

bool wxSerialize::WriteArrayString(const wxArrayString& value) {
  m_scratch.assign(1, kTagArrayString);
  AppendBE32(m_scratch, static_cast<wxUint32>(value.GetCount()));
  for (const wxString& s : value) EncodeString(m_scratch, s);
  PutBytes(m_scratch.data(), m_scratch.size());
  return IsOk();
}

bool wxSerialize::WriteRecord(const wxMemoryBuffer& buffer) {
  unsigned char b[5] = {kTagRecord};
  PutBE32(b + 1, static_cast<wxUint32>(buffer.GetDataLen()));
  PutFixed(b);
  PutBytes(buffer.GetData(), buffer.GetDataLen());
  return IsOk();
}

bool wxSerialize::WriteDateTime(const wxDateTime& value) {
  unsigned char b[10] = {kTagDateTime};
  EncodeDateTime(value, b + 1);
  PutFixed(b);
  return IsOk();
}

// ---------------------------------------------------------------------------
// Typed reads

// The typed reads below first try a whole item lying in memory input with
// the expected tag (and, for sized integers, size 4, as written); anything
// else takes the general path, which gives the same result for such an item.

bool wxSerialize::ReadBool(bool& value) {
  if (FastLeft() >= 2 && m_data[m_dataPos] == kTagBool) {
    value = m_data[m_dataPos + 1] != 0;
    m_dataPos += 2;
    return true;
  }
  if (!ReadTag(kTagBool)) return false;
  const wxUint8 b = LoadChar();
  if (!ReadyToStore()) return false;
  value = b != 0;
  return true;
}

bool wxSerialize::ReadUint8(wxUint8& value) {
  if (FastLeft() >= 2 && m_data[m_dataPos] == kTagUint8) {
    value = m_data[m_dataPos + 1];
    m_dataPos += 2;
    return true;
  }
  if (!ReadTag(kTagUint8)) return false;
  const wxUint8 v = LoadChar();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadUint16(wxUint16& value) {
  if (!ReadTag(kTagUint16)) return false;
  const wxUint16 v = LoadUint16();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadUint32(wxUint32& value) {
  if (FastLeft() >= 5 && m_data[m_dataPos] == kTagUint32) {
    value = GetBE32(m_data + m_dataPos + 1);
    m_dataPos += 5;
    return true;
  }
  if (!ReadTag(kTagUint32)) return false;
  const wxUint32 v = LoadUint32();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadUint64(wxUint64& value) {
  if (!ReadTag(kTagUint64)) return false;
  const wxUint64 v = LoadUint64();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadInt(int& value) {
  if (FastLeft() >= 6 && m_data[m_dataPos] == kTagInt && m_data[m_dataPos + 1] == 4) {
    value = static_cast<int>(GetBE32(m_data + m_dataPos + 2));
    m_dataPos += 6;
    return true;
  }
  if (!ReadTag(kTagInt)) return false;
  const int v = LoadInt();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadIntInt(int& value1, int& value2) {
  if (FastLeft() >= 10 && m_data[m_dataPos] == kTagIntInt && m_data[m_dataPos + 1] == 4) {
    value1 = static_cast<int>(GetBE32(m_data + m_dataPos + 2));
    value2 = static_cast<int>(GetBE32(m_data + m_dataPos + 6));
    m_dataPos += 10;
    return true;
  }
  if (!ReadTag(kTagIntInt)) return false;
  int v1 = 0, v2 = 0;
  LoadIntInt(v1, v2);
  if (!ReadyToStore()) return false;
  value1 = v1;
  value2 = v2;
  return true;
}

bool wxSerialize::ReadDouble(double& value) {
  if (!ReadTag(kTagDouble)) return false;
  const double v = LoadDouble();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadString(wxString& value) {
  if (const size_t left = FastLeft(); left >= 5 && m_data[m_dataPos] == kTagString) {
    const size_t units = GetBE32(m_data + m_dataPos + 1);
    if (2 * units <= left - 5) {
      const unsigned char* p = m_data + m_dataPos + 5;
      m_dataPos += 5 + 2 * units;
      if (units == 0) {
        value.clear();
      } else {
        DecodeStringInto(p, units, value);
      }
      return true;
    }
  }
  if (!ReadTag(kTagString)) return false;
  wxString v = LoadString();
  if (!ReadyToStore()) return false;
  value = std::move(v);
  return true;
}

bool wxSerialize::ReadArrayString(wxArrayString& value) {
  if (!ReadTag(kTagArrayString)) return false;
  wxArrayString v = LoadArrayString();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

bool wxSerialize::ReadRecord(wxMemoryBuffer& buffer) {
  if (!ReadTag(kTagRecord)) return false;
  return LoadRecord(buffer);
}

bool wxSerialize::ReadDateTime(wxDateTime& value) {
  if (!ReadTag(kTagDateTime)) return false;
  const wxDateTime v = LoadDateTime();
  if (!ReadyToStore()) return false;
  value = v;
  return true;
}

// ---------------------------------------------------------------------------
// Operators

wxSerialize& wxSerialize::operator<<(wxUint8 value) {
  WriteUint8(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(wxUint16 value) {
  WriteUint16(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(wxUint32 value) {
  WriteUint32(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(wxUint64 value) {
  WriteUint64(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(int value) {
  WriteInt(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxString& value) {
  WriteString(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxArrayString& value) {
  WriteArrayString(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxChar* value) {
  WriteString(value ? wxString(value) : wxString());
  return *this;
}
wxSerialize& wxSerialize::operator<<(bool value) {
  WriteBool(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(double value) {
  WriteDouble(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxDateTime& value) {
  WriteDateTime(value);
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxSize& value) {
  WriteIntInt(value.GetWidth(), value.GetHeight());
  return *this;
}
wxSerialize& wxSerialize::operator<<(const wxPoint& value) {
  WriteIntInt(value.x, value.y);
  return *this;
}

wxSerialize& wxSerialize::operator>>(wxUint8& value) {
  ReadUint8(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxUint16& value) {
  ReadUint16(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxUint32& value) {
  ReadUint32(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxUint64& value) {
  ReadUint64(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(int& value) {
  ReadInt(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxString& value) {
  ReadString(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxArrayString& value) {
  ReadArrayString(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(bool& value) {
  ReadBool(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(double& value) {
  ReadDouble(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxDateTime& value) {
  ReadDateTime(value);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxSize& value) {
  int w = 0, h = 0;
  if (ReadIntInt(w, h)) value.Set(w, h);
  return *this;
}
wxSerialize& wxSerialize::operator>>(wxPoint& value) {
  int x = 0, y = 0;
  if (ReadIntInt(x, y)) value = wxPoint(x, y);
  return *this;
}

// ---------------------------------------------------------------------------
// Shared records

bool SerializeColour(wxSerialize& archive, wxColour& colour) {
  if (archive.IsStoring()) {
    const bool valid = colour.IsOk();
    archive.WriteBool(valid);
    archive.WriteUint8(valid ? colour.Red() : 0);
    archive.WriteUint8(valid ? colour.Green() : 0);
    archive.WriteUint8(valid ? colour.Blue() : 0);
    return archive.IsOk();
  }
  bool valid = false;
  const bool haveFlag = archive.ReadBool(valid);
  wxUint8 r = 0, g = 0, b = 0;
  // All three are read even after a failure, to stay in step with the writer.
  bool haveRgb = archive.ReadUint8(r);
  haveRgb = archive.ReadUint8(g) && haveRgb;
  haveRgb = archive.ReadUint8(b) && haveRgb;
  if (haveFlag && valid && haveRgb) {
    colour.Set(r, g, b, wxALPHA_OPAQUE);
  } else {
    colour = wxNullColour;
  }
  return archive.IsOk();
}

bool SerializeArrayString(wxSerialize& archive, wxArrayString& list) {
  if (archive.IsStoring()) {
    archive.WriteInt(static_cast<int>(list.GetCount()));
    for (const wxString& s : list) archive.WriteString(s);
    return archive.IsOk();
  }
  list.Clear();
  int count = 0;
  if (!archive.ReadInt(count)) count = 0;
  // A failed read fails every later one too, so the list stops there rather
  // than growing by a count the damaged stream may have made up.
  for (int i = 0; i < count; ++i) {
    wxString s;
    if (!archive.ReadString(s)) break;
    list.Add(s);
  }
  return archive.IsOk();
}
