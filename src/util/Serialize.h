#pragma once
// wxSerialize: the binary tagged archive in which projects, templates, blocks,
// the private clipboard format and undo snapshots are stored.
//
// An archive works in one direction for its whole life. A write archive lays
// values onto an output stream, or gathers them in a block of memory that goes
// to a file or a byte vector in large pieces; a read archive takes them back
// from an input stream or straight from a block of memory. Every value is one
// item: a tag byte naming its type, then a big-endian payload. Reading checks
// each tag against the type asked for, so a reader that has lost step with the
// stream stops at the first mismatch.
//
// The first error is recorded, logged once, and makes every later read and
// write a no-op; record functions check IsOk() at their end. A typed read
// stores into its target only when the whole item was read, so a failed read
// leaves the target as it was. The byte layout is described in
// docs/file-format.md ("Binary archive").

#include <wx/arrstr.h>
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "util/FormatVersion.h"

class CLoomDoc;
class wxFile;

class wxSerialize {
 public:
  // Item tags and object markers as they appear in the stream.
  enum : wxUint8 {
    kTagBool = 'b',
    kTagUint8 = 'c',
    kTagUint16 = 'w',
    kTagUint32 = 'l',
    kTagUint64 = 'q',
    kTagInt = 'i',
    kTagIntInt = 'I',
    kTagDouble = 'd',
    kTagString = 's',
    kTagArrayString = 'a',
    kTagRecord = 'r',
    kTagDateTime = 't',
    kEnterObject = '<',
    kLeaveObject = '>',
  };

  // Error codes of GetErrorCode(); -1 while none is recorded.
  enum {
    kErrWrongHeader = 0,
    kErrBadVersion = 1,
    kErrBadInputStream = 2,
    kErrBadOutputStream = 3,
    kErrCannotWriteHeader = 4,
    kErrNoHeader = 5,
    kErrNoVersion = 6,
    kErrWriteInReadMode = 7,
    kErrReadInWriteMode = 8,
    kErrEndOfStream = 9,
    kErrWrongTag = 10,
    kErrAllocation = 11,
    kErrCountTooLarge = 12,
    kErrIntSizeRead = 13,
    kErrIntSizeWrite = 14,
    kErrIllegalLeave = 15,
    kErrUnknownTag = 16,
    kErrLevelBelowZero = 17,
  };

  // Write archive: writes the header (untagged string) and the version
  // (untagged 32-bit) at once. The program uses version 1 and the empty header.
  wxSerialize(wxOutputStream& stream, size_t version = 1, const wxString& header = wxEmptyString);
  // Read archive: reads and checks the header and the version. A highest
  // version of 0 accepts any version; an empty expected header any header.
  wxSerialize(wxInputStream& stream, size_t version = 0, const wxString& header = wxEmptyString);
  // Write archive onto a file open for writing, from its current position. The
  // items gather in memory and are written out in blocks of about a megabyte;
  // Flush() writes the rest and says whether the file took every byte.
  wxSerialize(wxFile& file, size_t version = 1, const wxString& header = wxEmptyString);
  // Write archive appending to a byte vector, in blocks as for a file; the
  // vector holds every byte after Flush() or once the archive is gone.
  wxSerialize(std::vector<unsigned char>& bytes, size_t version = 1, const wxString& header = wxEmptyString);
  // Write archive onto a standard output stream, in blocks as for a file.
  wxSerialize(std::ostream& stream, size_t version = 1, const wxString& header = wxEmptyString);
  // Read archive over `size` bytes at `data`, which stay alive and unchanged
  // for the archive's life. Reads as the stream archive does over a memory
  // stream of the same bytes: the same values, limits and error codes.
  wxSerialize(const void* data, size_t size, size_t version = 0, const wxString& header = wxEmptyString);
  // Writes out what a file, vector or standard-stream archive still holds (logging a failure
  // to write); the caller owns the stream or file.
  virtual ~wxSerialize();

  wxSerialize(const wxSerialize&) = delete;
  wxSerialize& operator=(const wxSerialize&) = delete;

  // Chaining operators; they drop the result of the method they call.
  virtual wxSerialize& operator<<(wxUint8 value);
  virtual wxSerialize& operator<<(wxUint16 value);
  virtual wxSerialize& operator<<(wxUint32 value);
  virtual wxSerialize& operator<<(wxUint64 value);
  virtual wxSerialize& operator<<(int value);
  virtual wxSerialize& operator<<(const wxString& value);
  virtual wxSerialize& operator<<(const wxArrayString& value);
  virtual wxSerialize& operator<<(const wxChar* value);  // null writes the empty string
  virtual wxSerialize& operator<<(bool value);
  virtual wxSerialize& operator<<(double value);
  virtual wxSerialize& operator<<(const wxDateTime& value);
  virtual wxSerialize& operator<<(const wxSize& value);
  virtual wxSerialize& operator<<(const wxPoint& value);
  // A narrow literal would otherwise silently pick the bool overload.
  wxSerialize& operator<<(const char* value) = delete;

  virtual wxSerialize& operator>>(wxUint8& value);
  virtual wxSerialize& operator>>(wxUint16& value);
  virtual wxSerialize& operator>>(wxUint32& value);
  virtual wxSerialize& operator>>(wxUint64& value);
  virtual wxSerialize& operator>>(int& value);
  virtual wxSerialize& operator>>(wxString& value);
  virtual wxSerialize& operator>>(wxArrayString& value);
  virtual wxSerialize& operator>>(bool& value);
  virtual wxSerialize& operator>>(double& value);
  virtual wxSerialize& operator>>(wxDateTime& value);
  virtual wxSerialize& operator>>(wxSize& value);
  virtual wxSerialize& operator>>(wxPoint& value);

  bool IsStoring() const { return m_writing; }

  // The context records read against: the project format version (the file's
  // version while a project, template, block or snapshot is read; the current
  // version otherwise) and the document the records belong to (may be null).
  // Whoever opens the archive for a document sets both.
  int GetFormatVersion() const { return m_formatVersion; }
  void SetFormatVersion(int version) { m_formatVersion = version; }
  CLoomDoc* GetDocument() const { return m_document; }
  void SetDocument(CLoomDoc* document) { m_document = document; }
  // No error recorded and the stream of this direction usable.
  bool IsOk() const;

  // Typed writes: one item each; the result is IsOk() afterwards.
  bool WriteBool(bool value);
  bool WriteUint8(wxUint8 value);
  bool WriteUint16(wxUint16 value);
  bool WriteUint32(wxUint32 value);
  bool WriteUint64(wxUint64 value);
  bool WriteInt(int value);
  bool WriteIntInt(int value1, int value2);
  bool WriteDouble(double value);
  bool WriteString(const wxString& value);
  bool WriteArrayString(const wxArrayString& value);
  bool WriteRecord(const wxMemoryBuffer& buffer);
  bool WriteDateTime(const wxDateTime& value);

  // Typed reads: true, and the target set, only when the whole item was read
  // with no error; otherwise the target keeps its value.
  bool ReadBool(bool& value);
  bool ReadUint8(wxUint8& value);
  bool ReadUint16(wxUint16& value);
  bool ReadUint32(wxUint32& value);
  bool ReadUint64(wxUint64& value);
  bool ReadInt(int& value);
  bool ReadIntInt(int& value1, int& value2);
  bool ReadDouble(double& value);
  bool ReadString(wxString& value);
  bool ReadArrayString(wxArrayString& value);
  // The buffer's data becomes the record; a record of length 0 leaves it as it
  // was. False on a wrong tag or a record cut off or larger than the input.
  bool ReadRecord(wxMemoryBuffer& buffer);
  bool ReadDateTime(wxDateTime& value);

  // An opaque colour of the given value for a reader to store. The colours
  // one archive hands out for the same value share their data, so a record
  // read many times over does not allocate a colour for every value it holds.
  const wxColour& SharedColour(wxUint8 red, wxUint8 green, wxUint8 blue);

  // Object nesting. Reading skips what lies before the enter marker, and what
  // lies before the matching leave marker, so an older reader passes over
  // fields a newer writer added inside an object.
  bool EnterObject();
  bool LeaveObject();

  // Writes what a file, vector or standard-stream archive holds in memory out
  // to its target; false, with error kErrBadOutputStream, when the file or
  // stream does not take every byte. A stream archive writes through at once: IsOk() only.
  bool Flush();

  // State.
  bool Eof() const;
  void ResetState();
  int GetStatus() const { return m_status; }
  int GetErrorCode() const { return m_errorCode; }
  const wxString& GetErrMsg() const { return m_errMsg; }
  const wxString& GetHeaderStr() const { return m_header; }
  size_t GetVersion() const { return m_version; }
  size_t GetStreamVersion() const { return m_streamVersion; }
  const wxString& GetStreamHeaderStr() const { return m_streamHeader; }
  int GetLevel() const { return m_level; }
  bool IsDataSkipped() const { return m_dataSkipped; }

  // Self-description.
  static int GetVersionMajor() { return 1; }
  static int GetVersionMinor() { return 2; }
  static wxString GetVersionString();

  // The type name messages give for a tag byte.
  static wxString GetTagName(wxUint8 tag);

 protected:
  bool CanWrite();
  bool CanRead();

  // Untagged writers, used for the header, the version and inside payloads.
  void SaveChar(wxUint8 value);
  void SaveUint16(wxUint16 value);
  void SaveUint32(wxUint32 value);
  void SaveUint64(wxUint64 value);
  void SaveInt(int value);  // size byte 4, then the value
  void SaveIntInt(int value1, int value2);
  void SaveDouble(double value);
  void SaveString(const wxString& value);
  void SaveArrayString(const wxArrayString& value);
  void SaveRecord(const wxMemoryBuffer& buffer);
  void SaveDateTime(const wxDateTime& value);

  // Untagged readers: 0, the empty string, an empty list or the invalid date
  // when they cannot read.
  wxUint8 LoadChar();
  wxUint16 LoadUint16();
  wxUint32 LoadUint32();
  wxUint64 LoadUint64();
  int LoadInt();
  void LoadIntInt(int& value1, int& value2);
  double LoadDouble();
  wxString LoadString();
  wxArrayString LoadArrayString();
  bool LoadRecord(wxMemoryBuffer& buffer);
  wxDateTime LoadDateTime();

  // Tag of the next item; a marker is held as pending and fails silently.
  bool ReadTag(wxUint8 expected);
  void SkipItem(wxUint8 tag);
  void LogError(int status, int code, const wxString& s1 = wxEmptyString, const wxString& s2 = wxEmptyString);

 private:
  int m_formatVersion = kFormatVersionCurrent;
  CLoomDoc* m_document = nullptr;
  void InitState();
  void BeginWriting(bool targetOk, size_t version, const wxString& header);
  bool ReadyToStore() const;  // no error recorded and the input usable
  void PutBytes(const void* data, size_t size);
  // PutBytes of a whole small array: the copy of a known size is inlined
  // where there is room in the output block.
  template <size_t N>
  void PutFixed(const unsigned char (&bytes)[N]) {
    if (!m_out && m_opened && m_errorCode < 0 && m_blockCapacity - m_blockSize >= N) {
      std::memcpy(m_block.get() + m_blockSize, bytes, N);
      m_blockSize += N;
      return;
    }
    PutBytes(bytes, N);
  }
  // N bytes that `fill` writes at the pointer it is given: straight into the
  // output block where there is room (no copy through a small array on the
  // stack, whose reading back stalls on the stores just made), else through
  // PutBytes.
  template <size_t N, typename Fill>
  void PutFilled(Fill fill) {
    if (!m_out && m_opened && m_errorCode < 0 && m_blockCapacity - m_blockSize >= N) {
      fill(m_block.get() + m_blockSize);
      m_blockSize += N;
      return;
    }
    unsigned char bytes[N];
    fill(bytes);
    PutBytes(bytes, N);
  }
  // Room for `size` more bytes at the end of the output block (which is
  // written out first when full), or null after an error.
  unsigned char* Extend(size_t size);
  bool FlushBlock();
  bool OutputOk() const;
  bool InputOk() const;
  bool GetBytes(void* data, size_t size);
  // Bytes of a memory input that the next item may take without the general
  // checks (no error, no pending marker, input not ended); 0 otherwise, and
  // always 0 for stream input.
  size_t FastLeft() const { return m_fastRead ? m_dataSize - m_dataPos : 0; }
  // Recomputes m_fastRead; called wherever one of the conditions changes.
  void RefreshFastRead() {
    m_fastRead = !m_in && !m_writing && m_opened && !m_markerPending && m_errorCode < 0 && !m_dataEnded;
  }
  // Units at `p` as a string, through the reused wide buffer.
  wxString DecodeString(const unsigned char* p, size_t units);
  // The same characters assigned to `value`.
  void DecodeStringInto(const unsigned char* p, size_t units, wxString& value);
  // Bytes still to come, or -1 when the stream cannot tell.
  wxFileOffset RemainingInput() const;
  // Fails (error 12) when the input is known to hold fewer than `bytes` bytes.
  bool CheckAvailable(wxUint64 bytes);
  // Reads `bytes` bytes into out. Checked against the input still to come when
  // the stream knows its length; otherwise read in bounded chunks so memory
  // only follows the bytes that actually arrive.
  bool GetCounted(wxUint64 bytes, std::vector<unsigned char>& out);
  void SkipBytes(wxUint64 bytes);
  wxUint32 LoadSized(wxUint8 size);
  bool HasError() const { return m_errorCode >= 0; }

  bool m_writing;
  wxOutputStream* m_out = nullptr;
  wxInputStream* m_in = nullptr;
  bool m_opened = false;
  int m_status = -2;
  int m_errorCode = -1;
  wxString m_errMsg;
  wxString m_header;
  size_t m_version = 0;
  int m_level = 0;
  bool m_markerPending = false;
  wxUint8 m_pendingMarker = 0;
  size_t m_streamVersion = 0;
  wxString m_streamHeader;
  bool m_dataSkipped = false;
  wxFileOffset m_inLength = wxInvalidOffset;  // total length of a seekable input
  std::vector<unsigned char> m_scratch;       // reused payload buffer
  std::wstring m_wide;                        // reused characters of decoded strings
  std::unique_ptr<wxColour[]> m_colours;      // SharedColour's table, made on first use

  // Memory input (m_in null in a read archive): the bytes, the read position,
  // and whether a read ran past the end (what Eof() of a stream reports).
  const unsigned char* m_data = nullptr;
  size_t m_dataSize = 0;
  size_t m_dataPos = 0;
  bool m_dataEnded = false;
  bool m_fastRead = false;  // what FastLeft needs holds: memory input, opened, no error, marker or end

  // Block output (m_out null in a write archive): the bytes not yet written
  // out and where they go.
  std::unique_ptr<unsigned char[]> m_block;
  size_t m_blockSize = 0;
  size_t m_blockCapacity = 0;
  wxFile* m_outFile = nullptr;
  std::vector<unsigned char>* m_outBytes = nullptr;
  std::ostream* m_outStd = nullptr;
  bool m_blockRefused = false;  // the target failed to take a block
};

// Colour record: 'b' whether the colour is valid, then 'c' red, green and
// blue (0 each for an invalid colour). Alpha is not stored: a valid colour
// reads back opaque; a false flag or a failed read gives the null colour.
bool SerializeColour(wxSerialize& archive, wxColour& colour);

// String-list record: an 'i' count, then one 's' item per string. Reading
// empties the list first; a failed read leaves it empty or partly filled.
bool SerializeArrayString(wxSerialize& archive, wxArrayString& list);
