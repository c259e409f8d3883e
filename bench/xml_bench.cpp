// XML throughput on one generated ~8 MB catalogue, in bytes of its UTF-8
// text per second: the document model's parser (from a wide string, and from
// UTF-8 bytes including the conversion), the writer, and expat on the same
// bytes, once only tokenizing and once building the same element tree. Also
// the parser on one tag with tens of thousands of attributes. Every case runs
// once untimed first, so that all are compared warm.

#include "util/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <string>
#include <vector>

#ifdef LOOM_HAVE_EXPAT
#include <expat.h>
#endif

namespace {

// A data catalogue of the kind the program reads: entries with attributes,
// short values, escaped text and some nesting.
const std::string& CatalogueUtf8() {
  static const std::string text = [] {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<catalogue version=\"2\" >\r\n";
    for (int i = 0; s.size() < 8u * 1024 * 1024; ++i) {
      const std::string n = std::to_string(i);
      s += "\t<entry name=\"Entry " + n + "\" kind=\"gradient\" id=\"e" + n + "\" >\r\n";
      s += "\t\t<title>Caf\xC3\xA9 &amp; Bar &#233; number " + n + "</title>\r\n";
      s += "\t\t<description>A longer text that describes the entry in a sentence or two, with "
           "&lt;markup&gt; escaped and a few more words to make it realistic.</description>\r\n";
      s += "\t\t<stops>\r\n";
      for (int k = 0; k < 4; ++k)
        s += "\t\t\t<stop offset=\"" + std::to_string(k * 25) + "\" color=\"#FF" + std::to_string(10 + k) +
             "A0\" />\r\n";
      s += "\t\t</stops>\r\n\t</entry>\r\n";
    }
    s += "</catalogue>\r\n";
    return s;
  }();
  return text;
}

const wxString& CatalogueWide() {
  static const wxString text = wxString::FromUTF8(CatalogueUtf8().data(), CatalogueUtf8().size());
  return text;
}

void BM_XmlParseWide(benchmark::State& state) {
  wxInitializer init;
  const wxString& text = CatalogueWide();
  CXmlDocument().Parse(text);  // warm-up
  for (auto _ : state) {
    CXmlDocument doc;
    doc.Parse(text);
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * CatalogueUtf8().size());
}
BENCHMARK(BM_XmlParseWide)->Unit(benchmark::kMillisecond);

void BM_XmlParseFromUtf8(benchmark::State& state) {
  wxInitializer init;
  const std::string& bytes = CatalogueUtf8();
  CXmlDocument().Parse(wxString::FromUTF8(bytes.data(), bytes.size()));  // warm-up
  for (auto _ : state) {
    CXmlDocument doc;
    doc.Parse(wxString::FromUTF8(bytes.data(), bytes.size()));
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_XmlParseFromUtf8)->Unit(benchmark::kMillisecond);

void BM_XmlWrite(benchmark::State& state) {
  wxInitializer init;
  CXmlDocument doc;
  doc.Parse(CatalogueWide());
  size_t bytes = doc.ToString().length();  // warm-up
  for (auto _ : state) {
    wxString out = doc.ToString();
    bytes = out.length();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_XmlWrite)->Unit(benchmark::kMillisecond);

// One element whose start tag holds the given number of attributes, every
// tenth name repeated in upper case (a replacement, not a new attribute).
void BM_XmlParseManyAttributes(benchmark::State& state) {
  wxInitializer init;
  const int count = static_cast<int>(state.range(0));
  wxString text = "<r><e ";
  for (int i = 0; i < count; ++i) {
    text += (i % 10 == 9 ? wxString::Format("A%d=\"x\" ", i - 9) : wxString::Format("a%d=\"%d\" ", i, i));
  }
  text += "/></r>";
  CXmlDocument().Parse(text);  // warm-up
  for (auto _ : state) {
    CXmlDocument doc;
    doc.Parse(text);
    benchmark::DoNotOptimize(doc.m_root.m_children[0]->m_attrNames.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_XmlParseManyAttributes)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

#ifdef LOOM_HAVE_EXPAT

// expat only tokenizing: handlers that count.
struct Counts {
  size_t elements = 0, text = 0;
};

void BM_ExpatTokenize(benchmark::State& state) {
  const std::string& bytes = CatalogueUtf8();
  bool warm = false;
  while (!warm || state.KeepRunning()) {  // the first pass is the warm-up
    warm = true;
    Counts counts;
    XML_Parser p = XML_ParserCreate("UTF-8");
    XML_SetUserData(p, &counts);
    XML_SetStartElementHandler(
        p, [](void* ud, const XML_Char*, const XML_Char**) { ++static_cast<Counts*>(ud)->elements; });
    XML_SetCharacterDataHandler(p, [](void* ud, const XML_Char*, int len) {
      static_cast<Counts*>(ud)->text += static_cast<size_t>(len);
    });
    if (XML_Parse(p, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK)
      state.SkipWithError("expat failed");
    XML_ParserFree(p);
    benchmark::DoNotOptimize(counts.elements);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ExpatTokenize)->Unit(benchmark::kMillisecond);

// expat building the same CXmlElement tree the document model builds.
struct Builder {
  CXmlDocument* doc;
  CXmlElement* cur;
};

void BM_ExpatBuildTree(benchmark::State& state) {
  wxInitializer init;
  const std::string& bytes = CatalogueUtf8();
  bool warm = false;
  while (!warm || state.KeepRunning()) {  // the first pass is the warm-up
    warm = true;
    CXmlDocument doc;
    Builder b{&doc, nullptr};
    XML_Parser p = XML_ParserCreate("UTF-8");
    XML_SetUserData(p, &b);
    XML_SetElementHandler(
        p,
        [](void* ud, const XML_Char* name, const XML_Char** atts) {
          auto* b = static_cast<Builder*>(ud);
          CXmlElement* e;
          if (!b->cur) {
            e = &b->doc->m_root;
          } else {
            e = new CXmlElement;
            e->m_parent = b->cur;
            b->cur->AddChildElement(e);
          }
          e->m_name = wxString::FromUTF8(name);
          for (int i = 0; atts[i]; i += 2)
            e->SetAttribute(wxString::FromUTF8(atts[i]), wxString::FromUTF8(atts[i + 1]));
          b->cur = e;
        },
        [](void* ud, const XML_Char*) {
          auto* b = static_cast<Builder*>(ud);
          if (b->cur->m_parent) b->cur = b->cur->m_parent;
        });
    XML_SetCharacterDataHandler(p, [](void* ud, const XML_Char* s, int len) {
      auto* b = static_cast<Builder*>(ud);
      if (b->cur) b->cur->m_value += wxString::FromUTF8(s, static_cast<size_t>(len));
    });
    if (XML_Parse(p, bytes.data(), static_cast<int>(bytes.size()), 1) != XML_STATUS_OK)
      state.SkipWithError("expat failed");
    XML_ParserFree(p);
    benchmark::DoNotOptimize(doc.m_root.m_children.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ExpatBuildTree)->Unit(benchmark::kMillisecond);

#endif  // LOOM_HAVE_EXPAT

}  // namespace
