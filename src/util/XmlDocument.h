#pragma once
// The program's own small XML document model, its forgiving parser and writer,
// the JSON reader that fills the same element tree, and wxXmlFile, a text file
// read whole into one converted string.
//
// The model is not namespace-aware and does not validate. Element values and
// attribute values keep the escaped form in which they were read or set:
// CXmlDocument::GetValue / GetChildValue decode entities, GetAttribute does
// not (GetAttributeDecoded does). Values that came from JSON hold the raw
// characters between the JSON delimiters; GetJsonValue / DecodeJsonString
// resolve their escapes.
//
// Navigation keeps its state in the element (the iteration index), so one
// element serves one walk at a time:
//
//   CXmlDocument doc;
//   if (doc.LoadFile(path) && doc.m_root.m_name == "gradients")
//     for (CXmlElement* e = doc.GetFirstChild(&doc.m_root); e; e = doc.GetNextChild(&doc.m_root))
//       ... e->m_name, e->GetAttribute("name"), doc.GetChildValue(e, "color") ...

#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/textfile.h>

#include <cstddef>
#include <string_view>
#include <vector>

class CXmlDocument;

// The parser reads elements nested at most this deep (the root is level 1).
// A deeper element ends the reading with a parse error: the tree keeps what
// came before it, and a hostile text cannot build a tree whose written form
// (one TAB per level on every line) grows with the square of its depth.
inline constexpr int kXmlMaxDepth = 512;

// One element of the tree. Its fields are public: callers read names, values,
// children and attributes directly and set the empty-element flag.
class CXmlElement : public wxObject {
 public:
  CXmlElement();
  ~CXmlElement() override;  // deletes the subtree (without recursion)
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;

  // Elements made with new while a CXmlElementBatch is open come from blocks
  // of slots (see there); others from the heap. Either kind is deleted alone
  // with delete, on any thread, and can be detached or moved to another tree.
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;

  // The value becomes CXmlDocument::Escape(text, false).
  void SetValue(const wxString& text);
  // Stored value of the first attribute whose name matches without regard to
  // case; entities are not decoded. Empty when absent.
  wxString GetAttribute(const wxString& name) const;
  // The same with character references and entities decoded.
  wxString GetAttributeDecoded(const wxString& name) const;
  // True when an attribute of that name (any case) exists.
  bool HasAttribute(const wxString& name) const;
  // Adds or replaces attributes from text such as «a="1" b="2"»; only double
  // quotes delimit values.
  void ParseAttributes(const wxString& text);
  // Gives the attribute the value, replacing the value of an attribute whose
  // name matches without regard to case (its spelling and place kept), else
  // appending. The value is stored escaped: a double quote, an angle bracket
  // or a bare ampersand becomes a reference, while references already in it
  // (a value escaped by the caller) stay as they are; GetAttributeDecoded
  // gives the text back. The raw attribute text is not changed.
  void SetAttribute(const wxString& name, const wxString& value);

  // Read-only conveniences over the public fields.
  const wxString& GetName() const { return m_name; }
  size_t GetChildCount() const { return m_children.size(); }
  CXmlElement* GetChild(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
  size_t GetAttributeCount() const { return m_attrNames.size(); }

  // Appends a child (owned from now on), growing the array by at least 16.
  void AddChildElement(CXmlElement* child);
  // Deletes every child with its subtree.
  void DeleteChildren();

  wxString m_name;                       // tag name
  wxString m_attributes;                 // attribute text as read or set (trimmed)
  bool m_emptyElement = false;           // write "<name/>" when there is no value and no child
  std::vector<CXmlElement*> m_children;  // owned, in document order
  wxArrayString m_attrNames;             // in order of first appearance
  wxArrayString m_attrValues;            // parallel to m_attrNames; escaped form
  CXmlElement* m_parent = nullptr;       // set by the parser only
  int m_index = 0;                       // position of the child last returned; -1 = ended
  wxString m_findName;                   // name sought by the last FindChild
  wxString m_value;                      // text content, escaped form
};

// While one is open on a thread (the parsers open one while they build a
// tree), elements made on that thread with new are carved in order from
// blocks of memory instead of asked of the heap one by one. A block is freed
// when the last element in it is deleted, so an element kept after the rest
// of its tree is gone keeps its block. Batches may nest.
class CXmlElementBatch {
 public:
  CXmlElementBatch();
  ~CXmlElementBatch();
  CXmlElementBatch(const CXmlElementBatch&) = delete;
  CXmlElementBatch& operator=(const CXmlElementBatch&) = delete;
};

// Results of CXmlDocument::ParseJSON / LoadJSONFile.
enum : int {
  kJsonOk = 0,
  kJsonInvalid = -2,     // bad bracket, bad escape, stray character
  kJsonIncomplete = -3,  // open object/array or string at the end; unreadable file
  kJsonTooDeep = -4,     // nested deeper than kJsonMaxDepth
};
// Objects and arrays nested deeper than this are refused with kJsonTooDeep, so
// hostile input cannot exhaust the stack of the converting walk.
inline constexpr int kJsonMaxDepth = 512;

// One token of the JSON tokenizer: positions are character indices into the
// text; kUnset marks a position not yet filled.
class CJsonToken : public wxObject {
 public:
  static constexpr size_t kUnset = static_cast<size_t>(-1);
  enum Type : int { kNone = 0, kObject = 1, kArray = 2, kString = 3, kPrimitive = 4 };

  CJsonToken() = default;
  ~CJsonToken() override = default;

  int m_type = kNone;
  size_t m_start = kUnset;  // "{" / "[" / after the opening quote / first character
  size_t m_end = kUnset;    // after the bracket / the closing quote / after the primitive
  int m_size = 0;           // keys, items, or 1 for a key
  int m_parent = -1;        // enclosing token, -1 for none
  int m_depth = 0;          // containers enclosing this token (for the nesting bound)
};
using CJsonTokenArray = std::vector<CJsonToken*>;  // owned by the ParseJSON call

// Appends a fresh token, growing the array by the larger of 16 and its count.
void AllocJsonToken(CJsonTokenArray& tokens);

class CXmlDocument {
 public:
  CXmlDocument();
  virtual ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // Deletes the tree; the root loses its name, value and attributes.
  void Clear();
  // Parses the text into the tree (forgiving; always true). GetParseError
  // then tells whether the text looked complete and well nested. Reading
  // stops at an element nested deeper than kXmlMaxDepth.
  bool Parse(const wxString& text);
  // False when the file does not exist. Otherwise reads it (encoding from its
  // byte-order mark or detected), removes LF, CR and TAB, parses, and returns
  // true; an unreadable or damaged file leaves an empty or partial tree, and
  // GetParseError says why.
  bool LoadFile(const wxString& path);
  // Empty after a text or file that parsed cleanly; otherwise why it did not
  // (unreadable file, no element, cut inside a tag, comment or CDATA section,
  // elements left open, mismatched closing tag, nested too deep). The tree is
  // built anyway, from the text read.
  const wxString& GetParseError() const { return m_parseError; }

  // The declaration line and the tree as indented text (CR LF line ends).
  wxString ToString();
  // Writes ToString() as UTF-8 to a temporary file beside the target and
  // renames it over the target (keeping the target's permissions). False on
  // any failure, leaving an existing target untouched.
  bool SaveFile(const wxString& path);
  void SetEncoding(const wxString& encoding) { m_encoding = encoding; }

  // Child iteration (state kept in the parent's m_index).
  static CXmlElement* GetFirstChild(CXmlElement* element);
  static CXmlElement* GetNextChild(CXmlElement* element);
  static CXmlElement* GetFirstElement(CXmlElement* element) { return GetFirstChild(element); }
  static CXmlElement* GetNextElement(CXmlElement* element) { return GetNextChild(element); }
  // First child named so (any case); FindNextChild continues from it.
  static CXmlElement* FindChild(CXmlElement* element, const wxString& name);
  static CXmlElement* FindNextChild(CXmlElement* element);

  // Creates a child (name trimmed; value escaped without quotes; attribute
  // text parsed) and appends it to the parent.
  static CXmlElement* AddChild(CXmlElement* parent, const wxString& name, const wxString& value = wxString(),
                               const wxString& attributes = wxString());
  // Sets the value (and, when given, attributes) of the first child of that
  // name, or adds the child.
  static void SetChildValue(CXmlElement* parent, const wxString& name, const wxString& value,
                            const wxString& attributes = wxString());
  // The element's value with entities decoded.
  static wxString GetValue(CXmlElement* element);
  // The decoded value of the first child of that name; empty when none.
  static wxString GetChildValue(CXmlElement* parent, const wxString& name);

  // Appends an element to the parent (which owns it from then on).
  static void AppendChild(CXmlElement* parent, CXmlElement* element);
  // Removes the element from the parent's children without deleting it.
  static void DetachChild(CXmlElement* parent, CXmlElement* element);
  // Finds the element below the parent (the root when null), removes it and
  // deletes it with its subtree.
  bool DeleteElement(CXmlElement* element, CXmlElement* parent = nullptr);

  // XmlEscape (util/Escaping.h): & < > always, " and ' when quote is set,
  // and every code above 127 as "&#code;". The hint sizes the first
  // reservation.
  static wxString EscapeText(const wxString& text, size_t lengthHint, bool quote);
  static wxString Escape(const wxString& text, bool quote);
  // Named HTML entities and numeric references decoded; unknown ones kept.
  static wxString DecodeEntities(const wxString& text);
  // The text with every character XML 1.0 cannot hold, not even as a
  // reference, replaced by a space: the controls below 32 other than TAB, LF
  // and CR, the surrogate codes, U+FFFE, U+FFFF and codes above U+10FFFF.
  // Readers of data files pass decoded names through it, so a file whose
  // references decode to such characters still saves as well-formed XML.
  static wxString ReplaceUnstorable(const wxString& text);
  // Classifies one tag "<...>": -1 declaration/comment/empty, 0 opening,
  // 1 closing, 2 self-closing, 3 "br"; tagText receives the tag's text.
  static int GetTagType(const wxString& tag, wxString& tagText);
  // The element and its subtree as text at the current depth (always true).
  bool WriteElement(CXmlElement* element, wxString& out);

  // JSON: fills the tree under a root named "JSON" (see kJson* results). On
  // failure the tree is empty (the root has no name).
  int ParseJSON(const wxString& json);
  // The same from UTF-8 bytes, decoded where a name or value is taken: the
  // tree and result are those of ParseJSON(wxString::FromUTF8(utf8)), except
  // that bytes that are not well-formed UTF-8 (encoded surrogates included)
  // give kJsonInvalid.
  int ParseJSONUtf8(std::string_view utf8);
  // Reads the file whole (encoding detected; UTF-8 is parsed as it stands)
  // and parses it; kJsonIncomplete when it does not exist or cannot be read.
  int LoadJSONFile(const wxString& path);
  // Converts token `index` and everything nested in it into `element` (may be
  // null); returns the number of tokens consumed. `count` is the number of
  // tokens from `index` to the end of the array.
  int JsonTokensToElements(const wxString& json, CJsonTokenArray& tokens, int index, int count,
                           CXmlElement* element);
  // Names and values from JSON are the raw text between the delimiters.
  // DecodeJsonString resolves \" \\ \/ \b \f \n \r \t and \uXXXX (surrogate
  // pairs joined; a lone surrogate becomes U+FFFD).
  static wxString DecodeJsonString(const wxString& raw);
  static wxString GetJsonValue(const CXmlElement* element);
  static wxString GetJsonChildValue(CXmlElement* parent, const wxString& name);

  bool m_keepWhiteSpace = false;  // parser mode used for extension definitions
  int m_depth = -1;               // writer's nesting depth
  wxString m_source;              // copy of the text last parsed
  wxString m_encoding;            // name written into the declaration
  CXmlElement m_root;
  CXmlElement* m_current = nullptr;  // parse cursor

 private:
  void ParseText(const wxString& text);
  wxString m_parseError;
};

// A text file read whole into one converted string (not split into lines).
// Use: wxXmlFile f(path); if (f.Open(wxConvAuto())) text = f.GetText();
class wxXmlFile : public wxTextFile {
 public:
  wxXmlFile() = default;
  explicit wxXmlFile(const wxString& path);

  const wxString& GetText() const { return m_text; }

 protected:
  bool OnExists() const override;
  bool OnOpen(const wxString& name, wxTextBufferOpenMode mode) override;
  bool OnClose() override;
  bool OnRead(const wxMBConv& conv) override;

 private:
  wxFile m_xmlFile;
  wxString m_text;
};
