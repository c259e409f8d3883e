#include "generator/PageWriterQueries.h"

namespace {

// The answers of an object that implements nothing of its own.
CPageWriterQueries& DefaultQueries() {
  static CPageWriterQueries defaults;
  return defaults;
}

}  // namespace

CPageWriterQueries& PageWriterQueriesOf(CLoomObject& object) {
  if (auto* own = dynamic_cast<CPageWriterQueries*>(&object)) return *own;
  return DefaultQueries();
}

const CPageWriterQueries& PageWriterQueriesOf(const CLoomObject& object) {
  if (const auto* own = dynamic_cast<const CPageWriterQueries*>(&object)) return *own;
  return DefaultQueries();
}
