#pragma once
// CLoomDoc: the open site, and CLoomPageItem, one node of its site tree (a
// page, a folder or an external file). This is the part of the document that
// the page-object base reads: the site tree with its look-ups and relative
// paths, the theme style of a class name, site options and the site address.
// Loading and saving project files grows here with the project document.

#include <wx/docview.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CLoomObject;
class CLoomPage;
class CLoomStyle;
class CStyle;

class CLoomPageItem {
 public:
  enum Kind { kPage, kFolder, kExternalFile };

  CLoomPageItem(Kind kind, const wxString& name, int pageId);
  ~CLoomPageItem();
  CLoomPageItem(const CLoomPageItem&) = delete;
  CLoomPageItem& operator=(const CLoomPageItem&) = delete;

  Kind GetKind() const { return m_kind; }
  bool IsExternalFile() const { return m_kind == kExternalFile; }
  bool IsFolder() const { return m_kind == kFolder; }
  int GetPageId() const { return m_pageId; }
  // The file name without extension (an external file: the whole file name).
  const wxString& GetName() const { return m_name; }
  // The extension of the item's page file ("html", "htm" or "php").
  wxString GetExtension() const;

  CLoomPage* GetPage() const { return m_page.get(); }
  // The width of the item's page, from its master page when it uses one.
  int GetPageWidth() const;

  const std::vector<std::unique_ptr<CLoomPageItem>>& GetChildren() const { return m_children; }
  CLoomPageItem* AddChild(std::unique_ptr<CLoomPageItem> child);

 private:
  Kind m_kind;
  wxString m_name;
  int m_pageId;
  std::unique_ptr<CLoomPage> m_page;  // pages only
  std::vector<std::unique_ptr<CLoomPageItem>> m_children;
};

class CLoomDoc : public wxDocument {
 public:
  CLoomDoc();
  ~CLoomDoc() override;
  CLoomDoc(const CLoomDoc&) = delete;
  CLoomDoc& operator=(const CLoomDoc&) = delete;

  // The top-level items of the site tree, in order.
  const std::vector<std::unique_ptr<CLoomPageItem>>& GetItems() const { return m_items; }
  CLoomPageItem* AddItem(std::unique_ptr<CLoomPageItem> item);

  // The object with that id on the page; null without a page.
  CLoomObject* FindObjectById(CLoomPage* page, int id) const;
  // The page item whose page id is the five digits after "smartlink://page".
  CLoomPageItem* FindPageBySmartLink(const wxString& text) const;
  // The item with that page id, depth first; null when none.
  CLoomPageItem* FindPageItemById(int pageId) const;
  // The first item, depth first, whose name equals the name ignoring case;
  // null when none. (Link editors.)
  CLoomPageItem* FindPageItemByName(const wxString& name) const {
    // An explicit stack, as the other look-ups: no recursion on deep trees.
    std::vector<std::pair<const std::vector<std::unique_ptr<CLoomPageItem>>*, size_t>> stack{{&m_items, 0}};
    while (!stack.empty()) {
      auto& [list, index] = stack.back();
      if (index >= list->size()) {
        stack.pop_back();
        continue;
      }
      CLoomPageItem* item = (*list)[index++].get();
      if (item->GetName().IsSameAs(name, false)) return item;
      if (!item->GetChildren().empty()) stack.push_back({&item->GetChildren(), 0});
    }
    return nullptr;
  }
  // A page link ("smartlink://page" + the id of a page of the document) as
  // the page's address relative to the folder of `from`'s page (folder path,
  // name, ".", extension; what followed the id is dropped); any other link,
  // or no document, gives the link unchanged. (Link editors.)
  static wxString ResolveSmartLink(const wxString& link, const CLoomDoc* doc, const CLoomPageItem* from) {
    const CLoomPageItem* target = doc ? doc->FindPageBySmartLink(link) : nullptr;
    if (!target) return link;
    return doc->GetRelativePath(target, from) + target->GetName() + "." + target->GetExtension();
  }
  // The item whose children hold the item; the item itself at the top; null
  // when the item is not in the tree.
  CLoomPageItem* FindParentItem(const CLoomPageItem* item) const;
  // The relative folder path from the folder of `from` to the folder of
  // `target`, "/"-separated and ending in "/"; empty for the same item. With
  // no `from`, the folder path of the target within the site.
  wxString GetRelativePath(const CLoomPageItem* target, const CLoomPageItem* from) const;
  // The item that holds the page, or null.
  CLoomPageItem* FindItemOfPage(const CLoomPage* page) const;

  // Marks the document and the page modified.
  void SetPageModified(CLoomPageItem* item);

  // The style a class name stands for: with the use-theme flag and a page,
  // the theme's style; otherwise the named style of that name, or null.
  // (Named styles and themes join with the style records.)
  virtual CStyle* GetTheme(const wxString& className, CLoomPage* page, int stateIndex, bool useTheme);

  // Site settings read by the page objects.
  CLoomPage* m_masterPage = nullptr;  // the current master page, not owned
  int m_defaultPageWidth = -1;
  bool m_hideWithDisplay = false;
  bool m_imageSizeAttributes = false;
  bool m_microdata = false;
  bool m_semanticTags = false;
  bool m_iconFontsDisabled = false;
  bool m_layoutChanged = false;
  wxString m_siteAddress;
  wxString m_ecommerceAccounts;  // "|"-separated: [1] Paddle vendor id, [2] PayPal account

 private:
  std::vector<std::unique_ptr<CLoomPageItem>> m_items;

  wxDECLARE_DYNAMIC_CLASS(CLoomDoc);
};
