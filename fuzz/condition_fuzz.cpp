// Fuzz target of the condition lists of form fields: the input is an archive
// stream (header included) holding a condition list, read as a project file
// holds it. Whatever it holds, what was read must write, read back equal and
// write the same bytes again; the values' own parsers (range and choices)
// must take whatever text was read.

#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "records/Condition.h"
#include "util/Serialize.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Write(CConditionList& list) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    if (!SerializeConditionList(ar, list)) std::abort();
  }
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)loomfuzz::RunFolder();
  CConditionList list;
  {
    wxMemoryInputStream in(data, size);
    wxSerialize ar(in);
    if (ar.IsOk()) (void)SerializeConditionList(ar, list);
  }
  for (const CCondition& c : list) {
    wxString minimum, maximum;
    SplitConditionRange(c.m_value, minimum, maximum);
    (void)ParseConditionChoices(c.m_expression);
    (void)c.GetActionText();
  }
  const Bytes first = Write(list);
  CConditionList again;
  wxMemoryInputStream in(first.data(), first.size());
  wxSerialize ar(in);
  if (!SerializeConditionList(ar, again) || again != list) std::abort();
  if (Write(again) != first) std::abort();
  return 0;
}
