#pragma once
// CHtmlParser: a forgiving HTML tokenizer and the small document tree it
// builds. Parse reads a text in one forward pass and never fails: whatever it
// cannot make sense of ends up as text, as an attribute or in the node it
// belongs to. An end tag moves the nodes that follow its open element inside
// that element, so every element still open sits in the document's top-level
// list. No character reference is decoded or encoded anywhere: texts and
// attribute values stay exactly as they stand in the source.
//
// The model classes are nested in the parser: documents, node lists, nodes,
// attributes and attribute lists. Node type ids (GetNodeType): element 1, end
// tag 2, comment 3, script 4, style sheet 5, text 6, declaration 7, PHP 8,
// server-script block 9; the bare base class answers 0.
//
// What the tokenizer decides, and what a writer of the tree relies on:
// - Separators: any HTML white space (blank, tab, line feed, form feed,
//   carriage return) separates a tag name, its attributes and values, so
//   "<div\n\tclass=x>" is the element "div" with the attribute class. Names
//   and unquoted values therefore never hold white space. GetName still takes
//   carriage returns and line feeds out of a name set by a caller.
// - Blocks opened by "<?": the tokenizer makes an element named "php" whose
//   only child is a CHtmlPHP node with the raw contents, and records on the
//   element what opened it (GetPhpOpener):
//     "<?php" as written ("<?PHP", "<?Php"...) for a real PHP block; the
//       contents are what follows the three letters (usually a blank first).
//       Write it as "<php>", the contents, "</php>" (the page generator turns
//       those into "<?php" and "?>").
//     "<?" for any other block ("<?=", "<?xml", "<?ph"...): the contents begin
//       with what followed "<?" ("= $x ", "xml version=..."). Write it back
//       verbatim as "<?", the contents, "?>", never through "<php>".
//     empty for an element written "<php>" in the source, an ordinary element.
//   A block that is never terminated takes the rest of the input as contents;
//   the element is closed all the same.
// - A "<?...?>" (or "<%...%>") written inside a start tag where an attribute
//   would stand becomes one attribute with an empty value whose name is the
//   whole text as written, from the first character of the would-be attribute
//   name to the closing "?>" ("<?php echo $a ?>", "<?= $x ?>", or
//   "data-<?= $x ?>"); so does a block glued to the tag name ("<div<?php
//   ...?>" is the element "div" with that attribute). Such a name holds "<?"
//   (or "<%"): write the name alone, never name="".
// - Text conservation: every character of text between tags ends up, unchanged
//   and in order, in a CHtmlText node; the characters of markup end up in the
//   node they make (names, values, comment, declaration and block contents).
//   Only these are dropped: the delimiters themselves ("<", ">", "=", quotes,
//   "<!--", "-->"), white space separating parts of a tag, end tags that match
//   no open element (the tree has no place for them), end tags matched inside
//   the tree, and everything from a NUL character on (NUL ends the input).
//   Where a lost character would have been text, it is kept: a declaration
//   "<!-x>" keeps its dash ("-x"); an unterminated comment keeps all of its
//   text; the letters "ph" of "<?ph" stay in the block's contents.
// - A "<" in text opens markup only before an ASCII letter (a start tag), "/"
//   (an end tag), "!", "?" or "%". Any other "<" (before white space, a digit,
//   "=", another "<", or at the end of the input) is text and stays in its
//   text node, as a browser shows it: "a < b, a<3" is one text, and
//   "<p>a < b\n</p>" is p holding "a < b\n". Reading such a "<" as a tag would
//   swallow the words after it up to the next ">", an end tag's among them.
// - Depth: a tree may be many thousands of levels deep. Deleting it, and the
//   passes AppendText, Collect and ScalePositions, use an explicit stack, never
//   a call per level; WalkNodes does the same for any other pass.

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CHtmlParser {
 public:
  class CHtmlNode;
  class CHtmlElement;
  class CHtmlNodeCollection;
  class CHtmlDocument;

  // Node type ids as GetNodeType answers them.
  enum NodeType {
    kNodeBase = 0,
    kNodeElement = 1,
    kNodeEndTag = 2,
    kNodeComment = 3,
    kNodeScript = 4,
    kNodeStyleSheet = 5,
    kNodeText = 6,
    kNodeDeclaration = 7,
    kNodePhp = 8,
    kNodeAsp = 9,
  };

  // One attribute of a start tag: its name as written and its value without
  // the quotes (empty when the attribute had no "=").
  class CHtmlAttribute {
   public:
    CHtmlAttribute(const wxString& name, const wxString& value) : m_name(name), m_value(value) {}
    virtual ~CHtmlAttribute() = default;
    CHtmlAttribute(const CHtmlAttribute&) = delete;
    CHtmlAttribute& operator=(const CHtmlAttribute&) = delete;

    wxString GetName() const { return m_name; }
    wxString GetValue() const { return m_value; }
    void SetName(const wxString& name) { m_name = name; }
    void SetValue(const wxString& value) { m_value = value; }

    // The text of this attribute inside a start tag, as both writers write it.
    wxString ToHtml() const;

   private:
    wxString m_name;
    wxString m_value;
  };

  // The attributes of one element in source order. The list only holds the
  // pointers: the element that owns the list deletes the attributes.
  class CHtmlAttributeCollection {
   public:
    CHtmlAttributeCollection() = default;
    virtual ~CHtmlAttributeCollection() = default;
    CHtmlAttributeCollection(const CHtmlAttributeCollection&) = delete;
    CHtmlAttributeCollection& operator=(const CHtmlAttributeCollection&) = delete;

    // Appends; the owning element deletes the attribute.
    void Add(CHtmlAttribute* attribute);
    // The first attribute whose name equals `name` ignoring case, or null.
    CHtmlAttribute* Find(const wxString& name) const;
    size_t GetCount() const { return m_items.size(); }
    CHtmlAttribute* Item(size_t index) const { return m_items[index]; }
    // Slots reserved: when an item is added to a full list the capacity
    // becomes the larger of count + 1 and capacity + max(16, count).
    size_t GetCapacity() const { return m_capacity; }
    // Empties the list and hands its attributes to the caller, who then owns
    // them (to rebuild an element's attributes).
    std::vector<CHtmlAttribute*> TakeAll();

   private:
    std::vector<CHtmlAttribute*> m_items;
    size_t m_capacity = 0;
  };

  // Base of every node: a back pointer to the element whose child list holds
  // it (null at the top level and before it is added anywhere). The passes
  // do nothing here; the subclasses override what concerns them.
  class CHtmlNode {
   public:
    CHtmlNode() = default;
    virtual ~CHtmlNode() = default;
    CHtmlNode(const CHtmlNode&) = delete;
    CHtmlNode& operator=(const CHtmlNode&) = delete;

    virtual int GetNodeType() const { return kNodeBase; }
    // Appends the node in formatted form; *level is the indentation level
    // (a negative level compacts). Writers leave *level as they found it.
    virtual void WriteHtml(wxString& text, int* level);
    // Appends the node in XHTML form.
    virtual void WriteXhtml(wxString& text);
    // Appends the plain text of the node's subtree.
    virtual void AppendText(wxString& text) const;
    // Appends the text of the subtree's text nodes that lie inside elements
    // named `filter`; "*" means the node itself is inside one.
    virtual void Collect(wxString& text, const wxString& filter) const;
    // Turns pixel positions and sizes into percentages of width x height.
    virtual void ScalePositions(int width, int height);

    CHtmlElement* GetParent() const { return m_parent; }
    void SetParent(CHtmlElement* parent) { m_parent = parent; }

   private:
    CHtmlElement* m_parent = nullptr;
  };

  // An ordered list of nodes that owns them. Its owner is the element whose
  // child list it is (null for a document's top-level list).
  class CHtmlNodeCollection {
   public:
    explicit CHtmlNodeCollection(CHtmlElement* owner = nullptr) : m_owner(owner) {}
    // Deletes every node below the list, without recursion.
    virtual ~CHtmlNodeCollection();
    CHtmlNodeCollection(const CHtmlNodeCollection&) = delete;
    CHtmlNodeCollection& operator=(const CHtmlNodeCollection&) = delete;

    // Sets the node's parent to the owner when there is one (a node added to
    // a top-level list keeps its parent), appends it and takes ownership.
    void Add(CHtmlNode* node);
    // Adds every node of `other` in order the same way. `other` keeps its
    // entries: call other.Release() before it is deleted.
    void Append(const CHtmlNodeCollection& other);
    // Forgets every entry without deleting it (after the nodes were moved).
    void Release() { m_items.clear(); }
    // Forgets the entries from `count` on without deleting them (the
    // tokenizer moves a tail of the top-level list into an element).
    void CutBack(size_t count);

    size_t GetCount() const { return m_items.size(); }
    CHtmlNode* Item(size_t index) const { return m_items[index]; }
    CHtmlElement* GetOwner() const { return m_owner; }
    // Same growth rule as the attribute list.
    size_t GetCapacity() const { return m_capacity; }

    // Writes every node in order, each at *level + 1; *level is unchanged.
    void WriteHtml(wxString& text, int* level);
    void WriteXhtml(wxString& text);
    // The plain text of every node in order, without separators.
    void AppendText(wxString& text) const;
    // The text inside elements whose GetName equals `tag` exactly.
    virtual void Collect(wxString& text, const wxString& tag) const;
    // The first node that is an element named `name` (ignoring case), or the
    // first element with a direct child element so named; null when none.
    CHtmlElement* FindElement(const wxString& name) const;
    // Rescales every top-level element to width x height and everything below
    // to 0 x 0 (that is, 100%).
    void ScalePositions(int width, int height);

   private:
    std::vector<CHtmlNode*> m_items;
    size_t m_capacity = 0;
    CHtmlElement* m_owner;
  };

  // An element: name as written (case kept), attributes, owned children and
  // three flags. The tokenizer also makes an element "php" for a "<?" block
  // (see GetPhpOpener).
  class CHtmlElement : public CHtmlNode {
   public:
    explicit CHtmlElement(const wxString& name);
    // noEndTag suppresses the end tag in formatted output when the element
    // has children; the tokenizer never sets it.
    CHtmlElement(const wxString& name, bool noEndTag);
    // Deletes the attributes, then the children (without recursion).
    ~CHtmlElement() override;

    int GetNodeType() const override { return kNodeElement; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
    void AppendText(wxString& text) const override;
    void Collect(wxString& text, const wxString& filter) const override;
    void ScalePositions(int width, int height) override;

    // The name without its carriage returns and line feeds.
    wxString GetName() const;
    // The name exactly as stored.
    const wxString& GetStoredName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    CHtmlNodeCollection& GetChildren() { return *m_children; }
    const CHtmlNodeCollection& GetChildren() const { return *m_children; }
    CHtmlAttributeCollection& GetAttributes() { return m_attributes; }
    const CHtmlAttributeCollection& GetAttributes() const { return m_attributes; }
    // The value of the first attribute named `name` ignoring case; empty when
    // there is none or it has no value.
    wxString GetAttribute(const wxString& name) const;

    bool IsSelfClosing() const { return m_selfClosing; }
    void SetSelfClosing(bool selfClosing) { m_selfClosing = selfClosing; }
    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed) { m_closed = closed; }
    bool HasNoEndTag() const { return m_noEndTag; }
    void SetNoEndTag(bool noEndTag) { m_noEndTag = noEndTag; }
    // True when the element has a child, is self-closing or is closed.
    bool HasEnd() const;
    // True for an element the tokenizer made from a start tag in the source
    // (false for one built by code); with IsClosed it tells whether the
    // source wrote its end tag.
    bool IsFromStartTag() const { return m_fromStartTag; }
    void SetFromStartTag(bool fromStartTag) { m_fromStartTag = fromStartTag; }

    // What opened a "<?" block: "<?php" as written (any case) for a real PHP
    // block, "<?" for any other "<?" block (its contents begin with what
    // followed, such as "=" or "xml"), empty for an element from a start tag.
    const wxString& GetPhpOpener() const { return m_phpOpener; }
    void SetPhpOpener(const wxString& opener) { m_phpOpener = opener; }
    // True for an element made from "<?php" (any case).
    bool IsPhpBlock() const;

    // Rewrites this element's own style, width and height attributes for a
    // reference box of width x height; the children are left alone.
    void ScaleOwnAttributes(int width, int height);

   private:
    CHtmlNodeCollection* m_children;
    CHtmlAttributeCollection m_attributes;
    wxString m_name;
    bool m_selfClosing = false;
    bool m_closed = false;
    bool m_noEndTag = false;
    bool m_fromStartTag = false;
    wxString m_phpOpener;
  };

  // The one text every leaf node keeps (an end tag's name, a comment's text,
  // raw contents, character data), with its accessors.
  class CHtmlLeafText {
   public:
    explicit CHtmlLeafText(const wxString& text) : m_text(text) {}
    wxString GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }

   protected:
    wxString m_text;
  };

  // An end tag, by its name as written. The default tokenizer consumes every
  // one while it builds the tree; none is left in a document.
  class CHtmlElementClose : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeEndTag; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // The text between "<!--" and "-->".
  class CHtmlComment : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeComment; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // A declaration: the text between "<!" and ">" (the document type, say).
  class CSgmlComment : public CHtmlComment {
   public:
    explicit CSgmlComment(const wxString& text) : CHtmlComment(text) {}
    int GetNodeType() const override { return kNodeDeclaration; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // The raw contents of a script element.
  class CHtmlScript : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeScript; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // The raw contents of a style element.
  class CHtmlStyleSheet : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeStyleSheet; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // Character data between tags, unchanged.
  class CHtmlText : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeText; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
    void AppendText(wxString& text) const override;
    void Collect(wxString& text, const wxString& filter) const override;
  };

  // The raw contents of a "<?" block, the only child of its "php" element
  // (whose GetPhpOpener tells how the block was opened).
  class CHtmlPHP : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodePhp; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // The text between "<%" and "%>".
  class CHtmlASP : public CHtmlNode, public CHtmlLeafText {
   public:
    using CHtmlLeafText::CHtmlLeafText;
    int GetNodeType() const override { return kNodeAsp; }
    void WriteHtml(wxString& text, int* level) override;
    void WriteXhtml(wxString& text) override;
  };

  // A parsed document: it owns its top-level nodes and with them the tree.
  class CHtmlDocument {
   public:
    CHtmlDocument() = default;
    virtual ~CHtmlDocument() = default;
    CHtmlDocument(const CHtmlDocument&) = delete;
    CHtmlDocument& operator=(const CHtmlDocument&) = delete;

    CHtmlNodeCollection& GetNodes() { return m_nodes; }
    const CHtmlNodeCollection& GetNodes() const { return m_nodes; }

   private:
    CHtmlNodeCollection m_nodes;
  };

  // Visits every node below `list` in document order with an explicit stack.
  // `enter` sees each node; for an element it returns true to visit the
  // element's children, after which `leave` (when given) sees the element.
  static void WalkNodes(const CHtmlNodeCollection& list, const std::function<bool(CHtmlNode&)>& enter,
                        const std::function<void(CHtmlElement&)>& leave = {});

  CHtmlParser() = default;
  virtual ~CHtmlParser() = default;
  CHtmlParser(const CHtmlParser&) = delete;
  CHtmlParser& operator=(const CHtmlParser&) = delete;

  // Reads the text into a new document that the caller owns; it stays valid
  // after the parser is gone. Never fails; may be called again.
  std::unique_ptr<CHtmlDocument> Parse(const wxString& text);

  // Name of the page being read, set by the caller before Parse; it only
  // names the page in the trace message about an unterminated block.
  wxString m_pageName;

 protected:
  // Where Parse hands each node it makes; the defaults append it to the
  // document's top-level list (OnEndTag closes the matching element and
  // deletes the end tag). Each hook takes ownership of the node.
  virtual void AddText(CHtmlDocument* document, CHtmlText* node);
  virtual void AddScript(CHtmlDocument* document, CHtmlScript* node);
  virtual void AddPHP(CHtmlDocument* document, CHtmlPHP* node);
  virtual void AddStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node);
  virtual void AddElement(CHtmlDocument* document, CHtmlElement* node);
  virtual void OnEndTag(CHtmlDocument* document, CHtmlElementClose* node);
  virtual void AddComment(CHtmlDocument* document, CHtmlComment* node);
  virtual void AddNode(CHtmlDocument* document, CHtmlNode* node);

  // Moves everything after the last open top-level element named `name`
  // (ignoring case) into it and marks it closed; nothing when none is open.
  void CloseElement(CHtmlDocument* document, const wxString& name);

 private:
  // Readers: each starts at a current character already taken from the input
  // and returns the character after what it consumed, 0 at the end.
  wchar_t Next();
  wchar_t Peek() const;
  wchar_t SkipSpace(wchar_t c);
  wchar_t ResumeAt(size_t index);
  wchar_t ReadText(wchar_t c, std::unique_ptr<CHtmlText>& node);
  wchar_t ReadTag(std::unique_ptr<CHtmlNode>& node);
  wchar_t ReadName(wchar_t c, wxString& name);
  wchar_t ReadValue(wchar_t c, wxString& value, bool& selfClosing);
  wchar_t ReadComment(wchar_t c, wxString& text);
  wchar_t ReadDeclaration(wchar_t c, wxString& text);
  wchar_t ReadRawUntil(const wchar_t* terminator, wchar_t c, wxString& contents);
  wchar_t ReadScript(wchar_t c, wxString& contents);
  wchar_t ReadPHP(wchar_t c, wxString& contents);
  wchar_t ReadStyleSheet(wchar_t c, wxString& contents);
  wchar_t ReadStartTag(wchar_t c, std::unique_ptr<CHtmlNode>& node);
  // Reads the raw contents of a php, script or style element just added.
  wchar_t ReadRawBlock(CHtmlDocument* document, CHtmlElement* element, wchar_t c);
  // Remembers a top-level element that an end tag may close.
  void IndexOpenElement(CHtmlDocument* document, CHtmlElement* element);
  // (index in the top-level list, element) of open top-level elements.
  using OpenEntryList = std::vector<std::pair<size_t, CHtmlElement*>>;
  // The entries for a name, matched ignoring ASCII case (an element's name
  // without its line ends); made when `create` is set, else null when none.
  OpenEntryList* OpenEntries(const wxString& name, bool isElementName, bool create);

  size_t m_position = 0;
  // The characters of the text being parsed, up to its first NUL, read in
  // place; set only while Parse runs.
  std::wstring_view m_chars;
  // Open top-level elements by name in ASCII lower case: (index in the top-level list,
  // element), in the order they were added. Entries that no longer describe
  // an open element at that index are dropped when they are met.
  std::unordered_map<std::wstring, OpenEntryList> m_openElements;
  // A buffer for the key being looked up, and the last key found with its
  // entries.
  std::wstring m_key;
  std::wstring m_lastKey;
  OpenEntryList* m_lastEntries = nullptr;
};
