#pragma once
// Writes the page files of a generation run on a thread of its own, so that
// the next page is written into its text while the last one goes to disk.
// The generation driver makes one for a run, hands it to each page's
// generator and waits for it at the end; a file that could not be written
// is reported then, with its path and the reason, and fails the run.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CPageFileWriter {
 public:
  CPageFileWriter();
  ~CPageFileWriter();  // waits for the files still queued
  CPageFileWriter(const CPageFileWriter&) = delete;
  CPageFileWriter& operator=(const CPageFileWriter&) = delete;

  // Queues the bytes for the file (created or replaced, permissions 0666
  // before the creation mask; a file already holding them is kept). The
  // first file of a run is written at once: a run of one page needs no
  // thread; the thread starts with the second.
  void Write(const wxString& path, std::string bytes);
  // Queues a page text for the file the same way. The writer takes the text
  // (it is left empty) and turns it into the file's bytes on its own thread:
  // line ends as CR LF, UTF-8, a byte order mark in front with bom.
  void WriteText(const wxString& path, wxString& text, bool bom);
  // Waits until every queued file is written and answers the failures so
  // far, each "path: reason", taking them out of the writer.
  wxArrayString Finish();

 private:
  // A file to write: its bytes, or the page text they are made of (held
  // apart, since a wxString is copied where it is moved).
  struct CQueued {
    wxString path;
    std::string bytes;
    std::unique_ptr<wxString> text;
    bool bom = false;
  };
  void Queue(CQueued file);
  void Run();
  // Writes the file (making its bytes first when it comes as text); a
  // failure is recorded.
  void WriteQueued(CQueued& file);

  static constexpr size_t kWakeBatch = 4;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<CQueued> m_queue;
  wxArrayString m_failures;
  bool m_busy = false;
  bool m_stop = false;
  bool m_first = true;
  std::thread m_thread;
};
