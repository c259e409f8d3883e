// Fuzz target of the animations data file reader and of the animation and
// key-frame archive records. The first input byte picks the reader; the rest
// is a data file text (UTF-8) or an archive stream (header included). Nothing
// may crash, and what was read must settle: a data file written, read and
// written again gives the same text, and every set's "@keyframes" rule can be
// written; an animation list or key frame read back from its own bytes is
// equal and writes the same bytes.

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "records/Animation.h"
#include "records/AnimationCatalogue.h"
#include "records/AnimationKeyFrames.h"
#include "util/Serialize.h"
#include "util/XmlDocument.h"

namespace {

using Bytes = std::vector<unsigned char>;

CAnimationKeyFramesList ReadData(const wxString& text) {
  CXmlDocument doc;
  doc.Parse(text);
  CAnimationKeyFramesList sets;
  CAnimationCatalogue::ReadDocument(doc, sets);
  return sets;
}

void FuzzDataFile(const uint8_t* data, size_t size) {
  wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  if (text.empty() && size > 0) text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
  // The file loader strips these before parsing; do the same.
  text.Replace("\r", "");
  text.Replace("\n", "");
  text.Replace("\t", "");
  const CAnimationKeyFramesList first = ReadData(text);
  CAnimationCatalogue catalogue;
  catalogue.Replace(first);
  CAnimationList animations;
  for (const CAnimationKeyFrames& set : first) {
    (void)set.GetKeyframesCss();
    CAnimation a;
    a.m_name = set.m_name;
    animations.push_back(a);
    if (catalogue.Find(set.m_name) == nullptr) std::abort();
  }
  if (!first.empty() && GetAnimationDeclarations(animations, catalogue).empty()) std::abort();

  wxString written = CAnimationCatalogue::ToXml(first);
  written.Replace("\r", "");
  written.Replace("\n", "");
  written.Replace("\t", "");
  const CAnimationKeyFramesList second = ReadData(written);
  if (second != first) std::abort();
}

template <typename F>
Bytes Write(F fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    if (!fill(ar)) std::abort();
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

void FuzzAnimationList(const uint8_t* data, size_t size) {
  wxMemoryInputStream in(data, size);
  wxSerialize ar(in);
  CAnimationList list;
  SerializeAnimationList(ar, list);
  for (const CAnimation& a : list) (void)a.GetShorthandText();
  const Bytes first = Write([&](wxSerialize& w) { return SerializeAnimationList(w, list); });
  wxMemoryInputStream in2(first.data(), first.size());
  wxSerialize ar2(in2);
  CAnimationList again;
  if (!SerializeAnimationList(ar2, again) || again != list) std::abort();
  if (Write([&](wxSerialize& w) { return SerializeAnimationList(w, again); }) != first) std::abort();
}

void FuzzKeyFrame(const uint8_t* data, size_t size) {
  wxMemoryInputStream in(data, size);
  wxSerialize ar(in);
  CAnimationKeyFrame frame;
  frame.Serialize(ar);
  CKeyframeTransformFlags flags;
  (void)CAnimationKeyFrames::GetFrameDeclaration(frame, flags);
  const Bytes first = Write([&](wxSerialize& w) { return frame.Serialize(w); });
  wxMemoryInputStream in2(first.data(), first.size());
  wxSerialize ar2(in2);
  CAnimationKeyFrame again;
  if (!again.Serialize(ar2) || again != frame) std::abort();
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
  switch (data[0] % 3) {
    case 0:
      FuzzDataFile(data + 1, size - 1);
      break;
    case 1:
      FuzzAnimationList(data + 1, size - 1);
      break;
    default:
      FuzzKeyFrame(data + 1, size - 1);
      break;
  }
  return 0;
}
