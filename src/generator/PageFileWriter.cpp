#include "generator/PageFileWriter.h"

#include "generator/HtmlGenerator.h"

CPageFileWriter::CPageFileWriter() = default;

CPageFileWriter::~CPageFileWriter() {
  if (!m_thread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_one();
  m_thread.join();
}

void CPageFileWriter::Write(const wxString& path, std::string bytes) {
  CQueued file;
  file.path = path;
  file.bytes = std::move(bytes);
  Queue(std::move(file));
}

void CPageFileWriter::WriteText(const wxString& path, wxString& text, bool bom) {
  CQueued file;
  file.path = path;
  file.text = std::make_unique<wxString>();
  file.text->swap(text);
  file.bom = bom;
  Queue(std::move(file));
}

void CPageFileWriter::Queue(CQueued file) {
  if (m_first) {
    m_first = false;
    WriteQueued(file);
    return;
  }
  if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  // wxString shares nothing between copies, but the path is made a deep
  // copy here all the same: the writer thread owns what it is given.
  file.path = wxString(file.path.wc_str());
  size_t queued = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(file));
    queued = m_queue.size();
  }
  // The thread is woken for a few files at a time rather than for each (a
  // wake-up costs the system more than writing a page); Finish wakes it for
  // the rest.
  if (queued >= kWakeBatch) m_wake.notify_one();
}

void CPageFileWriter::WriteQueued(CQueued& file) {
  if (file.text != nullptr) {
    file.bytes.reserve(file.text->length() + file.text->length() / 16 + 16);
    if (file.bom) file.bytes = "\xEF\xBB\xBF";
    AppendUtf8WithCrLf(file.bytes, *file.text);
    file.text.reset();
  }
  wxString reason;
  if (WriteBytesToFile(file.path, file.bytes, reason)) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failures.Add(file.path + L": " + reason);
}

wxArrayString CPageFileWriter::Finish() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.notify_one();
  m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
  wxArrayString failures;
  failures.swap(m_failures);
  return failures;
}

void CPageFileWriter::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    if (m_queue.empty()) return;  // stopping, and nothing left
    CQueued file = std::move(m_queue.front());
    m_queue.pop_front();
    m_busy = true;
    lock.unlock();
    WriteQueued(file);
    lock.lock();
    m_busy = false;
    if (m_queue.empty()) m_idle.notify_all();
  }
}
