// The class table of docs/file-format.md ("Page-object class parts") against
// the program: every registered page-object class has a row, its chain is the
// class chain the registry knows, and the parts the row lists are the parts
// the class really writes after its base part, counted from the bytes.

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/object.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/LoomObject.h"
#include "support/TestHelpers.h"
#include "util/Serialize.h"

namespace {

struct DocRow {
  std::vector<std::string> chain;
  std::vector<std::string> parts;
};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> result;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    result.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return result;
    start = at + separator.size();
  }
}

// Rows "| `CName` | CLoomObject → ... | parts |" of the document.
std::map<std::string, DocRow> DocumentedChains() {
  std::map<std::string, DocRow> rows;
  std::istringstream text(loomtest::ReadText(wxString(LOOM_SOURCE_DIR) + "/docs/file-format.md"));
  std::string line;
  while (std::getline(text, line)) {
    if (line.rfind("| `C", 0) != 0) continue;
    const std::vector<std::string> cells = Split(line.substr(2, line.size() - 4), " | ");
    if (cells.size() != 3 || cells[1].rfind("CLoomObject", 0) != 0) continue;
    DocRow row;
    row.chain = Split(cells[1], " \u2192 ");
    if (cells[2] != "none") row.parts = Split(cells[2], ", ");
    rows[cells[0].substr(1, cells[0].size() - 2)] = row;
  }
  return rows;
}

// The objects opened at the top level of an archive's items: an independent
// walk over the item tags of docs/file-format.md ("Binary archive").
int TopLevelObjects(const std::vector<unsigned char>& d) {
  size_t p = 0;
  auto u32 = [&d, &p]() {
    const size_t v =
        (size_t(d.at(p)) << 24) | (size_t(d.at(p + 1)) << 16) | (size_t(d.at(p + 2)) << 8) | d.at(p + 3);
    p += 4;
    return v;
  };
  p += 2 * u32();  // header
  p += 4;          // version
  int depth = 0, objects = 0;
  while (p < d.size()) {
    const char tag = static_cast<char>(d[p++]);
    switch (tag) {
      case 'b':
      case 'c':
        p += 1;
        break;
      case 'w':
        p += 2;
        break;
      case 'l':
        p += 4;
        break;
      case 'q':
        p += 8;
        break;
      case 'i':
        p += 1 + d.at(p);
        break;
      case 'I':
        p += 1 + 2 * d.at(p);
        break;
      case 'd':
        p += 10;
        break;
      case 't':
        p += 9;
        break;
      case 's':
        p += 2 * u32();
        break;
      case 'r':
        p += u32();
        break;
      case 'a':
        for (size_t n = u32(); n > 0; --n) p += 2 * u32();
        break;
      case '<':
        if (depth++ == 0) ++objects;
        break;
      case '>':
        --depth;
        break;
      default:
        ADD_FAILURE() << "unknown tag " << int(tag) << " at " << p - 1;
        return -1;
    }
  }
  EXPECT_EQ(depth, 0);
  return objects;
}

}  // namespace

TEST(ClassChainsDoc, EveryClassHasItsChainAndParts) {
  const std::map<std::string, DocRow> rows = DocumentedChains();
  int classes = 0;
  for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext()) {
    if (!info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CLoomObject)) || info == wxCLASSINFO(CLoomObject))
      continue;
    const std::string name = wxString(info->GetClassName()).ToStdString();
    if (name.rfind("CWeb", 0) != 0) continue;  // the test programs' own stand-ins
    ++classes;
    const auto row = rows.find(name);
    ASSERT_NE(row, rows.end()) << name << " has no row";
    std::vector<std::string> chain;
    for (const wxClassInfo* c = info; c && c != wxCLASSINFO(CLoomObject)->GetBaseClass1();
         c = c->GetBaseClass1())
      chain.insert(chain.begin(), wxString(c->GetClassName()).ToStdString());
    EXPECT_EQ(row->second.chain, chain) << name;

    std::unique_ptr<wxObject> made(info->CreateObject());
    auto* object = dynamic_cast<CLoomObject*>(made.get());
    ASSERT_NE(object, nullptr) << name;
    wxMemoryOutputStream out;
    {
      wxSerialize ar(out);
      ASSERT_TRUE(object->Serialize(ar)) << name;
    }
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    EXPECT_EQ(TopLevelObjects(bytes), 1 + static_cast<int>(row->second.parts.size())) << name;
    for (const std::string& part : row->second.parts) {
      const wxClassInfo* partClass = wxClassInfo::FindClass(part);
      EXPECT_TRUE(partClass && info->IsKindOf(partClass)) << name << ": " << part;
    }
  }
  EXPECT_EQ(classes, static_cast<int>(rows.size())) << "rows for classes that are not registered";
}
