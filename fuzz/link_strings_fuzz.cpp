// Fuzz target of the link strings: the input is a stored link, a target name
// and rel flags (the first byte gives the flags, the text after it is split at
// the first line feed into link and target). The link is taken apart as the
// hyperlink dialog does, against a site with pages and a current page, and
// put together again. Nothing may crash, and every address without a "%"
// must read back unchanged from its wrapped form. (util/Links.h, which declares the same rel
// flags, has a target of its own: links_fuzz.)

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "core/LinkStrings.h"
#include "core/LoomDoc.h"
#include "core/LoomPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)loomfuzz::RunFolder();
  if (size == 0) return 0;
  const int relFlags = data[0] & 31;
  wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data + 1), size - 1);
  if (text.empty() && size > 1)
    text = wxString::From8BitData(reinterpret_cast<const char*>(data + 1), size - 1);
  const wxString link = text.BeforeFirst('\n');
  const wxString target = text.AfterFirst('\n');

  CLoomDoc doc;
  doc.m_detached = true;
  CLoomPageItem* index = doc.AddItem(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "index", 0));
  auto folder = std::make_unique<CLoomPageItem>(CLoomPageItem::kFolder, "news", 1);
  folder->AddChild(std::make_unique<CLoomPageItem>(CLoomPageItem::kPage, "today", 12));
  doc.AddItem(std::move(folder));

  CLinkParts parts;
  parts.SetLink(link, target, relFlags, &doc, index);
  (void)parts.GetBookmark();
  wxString made, madeTarget;
  int madeFlags = 0;
  parts.GetLink(made, madeTarget, madeFlags);
  CLinkParts again;
  again.SetLink(made, madeTarget, madeFlags, &doc, index);
  again.GetLink(made, madeTarget, madeFlags);

  // A "%" is written as it is, so an address already holding one of the
  // escapes ("%27") reads back decoded; any other address reads back whole.
  if (!link.Contains("%") && DecodeWrappedAddress(EncodeWrappedAddress(link)) != link) std::abort();
  (void)MakePopupLink(link, parts.m_popup);
  (void)MakeLightboxLink(link, target);
  (void)GetRelFlags(target);
  (void)doc.FindPageItemByLink(link);
  (void)doc.FindPageBySmartLink(link);

  return 0;
}
