// Fuzz target of the archive reader. The input is one control byte, then as
// many operation bytes as the control byte's low 7 bits say, then the stream.
// The operations (read each item kind, the colour and string-list records,
// EnterObject, LeaveObject) run in turn over the stream; the control byte's
// high bit puts the stream behind a wrapper that cannot tell its length, so
// both ways of bounding counts are exercised. A failed read must leave its
// target as it was.

#include "util/Serialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class UnsizedInputStream : public wxInputStream {
 public:
  UnsizedInputStream(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    const size_t n = size < m_size - m_pos ? size : m_size - m_pos;
    if (n == 0) {
      m_lasterror = wxSTREAM_EOF;
      return 0;
    }
    std::memcpy(buffer, m_data + m_pos, n);
    m_pos += n;
    return n;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

template <typename T>
void Check(bool ok, const T& value, const T& sentinel) {
  if (!ok && !(value == sentinel)) std::abort();  // a failed read changed its target
}

void RunOps(wxSerialize& ar, const uint8_t* ops, size_t opCount) {
  constexpr size_t kMaxSteps = 512;
  const size_t steps = opCount == 0 ? 0 : (opCount > kMaxSteps ? opCount : kMaxSteps);
  for (size_t step = 0; step < steps; ++step) {
    if (ar.GetErrorCode() >= 0) return;
    switch (ops[step % opCount] % 16) {
      case 0: {
        bool v = true;
        Check(ar.ReadBool(v), v, true);
        break;
      }
      case 1: {
        wxUint8 v = 0x5A;
        Check(ar.ReadUint8(v), v, wxUint8(0x5A));
        break;
      }
      case 2: {
        wxUint16 v = 0x5A5A;
        Check(ar.ReadUint16(v), v, wxUint16(0x5A5A));
        break;
      }
      case 3: {
        wxUint32 v = 0x5A5A5A5A;
        Check(ar.ReadUint32(v), v, wxUint32(0x5A5A5A5A));
        break;
      }
      case 4: {
        wxUint64 v = 0x5A;
        Check(ar.ReadUint64(v), v, wxUint64(0x5A));
        break;
      }
      case 5: {
        int v = -5;
        Check(ar.ReadInt(v), v, -5);
        break;
      }
      case 6: {
        wxPoint v(-5, -6);
        ar >> v;
        break;
      }
      case 7: {
        double v = 0.125;
        Check(ar.ReadDouble(v), v, 0.125);
        break;
      }
      case 8: {
        wxString v = "sentinel";
        Check(ar.ReadString(v), v, wxString("sentinel"));
        break;
      }
      case 9: {
        wxArrayString v;
        v.Add("sentinel");
        wxArrayString before = v;
        Check(ar.ReadArrayString(v), v, before);
        break;
      }
      case 10: {
        wxMemoryBuffer v;
        v.AppendData("sentinel", 8);
        const bool ok = ar.ReadRecord(v);
        if (!ok && (v.GetDataLen() != 8 || std::memcmp(v.GetData(), "sentinel", 8) != 0)) std::abort();
        break;
      }
      case 11: {
        wxDateTime v(1, wxDateTime::Jan, 2000);
        const wxDateTime before = v;
        const bool ok = ar.ReadDateTime(v);
        if (!ok && !v.IsEqualTo(before)) std::abort();
        break;
      }
      case 12:
        ar.EnterObject();
        break;
      case 13:
        ar.LeaveObject();
        break;
      case 14: {
        wxColour c(1, 2, 3);
        SerializeColour(ar, c);
        break;
      }
      case 15: {
        wxArrayString list;
        SerializeArrayString(ar, list);
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    wxInitialize();
    wxLog::EnableLogging(false);
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const bool unsized = (data[0] & 0x80) != 0;
  size_t opCount = data[0] & 0x7F;
  if (opCount > size - 1) opCount = size - 1;
  const uint8_t* ops = data + 1;
  const uint8_t* stream = ops + opCount;
  const size_t streamSize = size - 1 - opCount;

  if (unsized) {
    UnsizedInputStream in(stream, streamSize);
    wxSerialize ar(in);
    RunOps(ar, ops, opCount);
  } else {
    wxMemoryInputStream in(stream, streamSize);
    wxSerialize ar(in);
    RunOps(ar, ops, opCount);
  }
  return 0;
}
