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
  if (m_first) {
    m_first = false;
    wxString reason;
    if (!WriteBytesToFile(path, bytes, reason)) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_failures.Add(path + L": " + reason);
    }
    return;
  }
  if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // wxString shares nothing between copies, but the path is made a deep
    // copy here all the same: the writer thread owns what it is given.
    m_queue.emplace_back(wxString(path.wc_str()), std::move(bytes));
  }
  m_wake.notify_one();
}

wxArrayString CPageFileWriter::Finish() {
  std::unique_lock<std::mutex> lock(m_mutex);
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
    std::pair<wxString, std::string> file = std::move(m_queue.front());
    m_queue.pop_front();
    m_busy = true;
    lock.unlock();
    wxString reason;
    const bool written = WriteBytesToFile(file.first, file.second, reason);
    lock.lock();
    if (!written) m_failures.Add(file.first + L": " + reason);
    m_busy = false;
    if (m_queue.empty()) m_idle.notify_all();
  }
}
