// The HTML document model and the tokenizer that builds it.

#include "markup/HtmlParser.h"

using Html = CHtmlParser;

void Html::CHtmlNode::AppendText(wxString&) const {}
void Html::CHtmlNode::Collect(wxString&, const wxString&) const {}
void Html::CHtmlNode::ScalePositions(int, int) {}

void Html::CHtmlAttributeCollection::Add(CHtmlAttribute* attribute) { m_items.push_back(attribute); }
Html::CHtmlAttribute* Html::CHtmlAttributeCollection::Find(const wxString&) const { return nullptr; }
std::vector<Html::CHtmlAttribute*> Html::CHtmlAttributeCollection::TakeAll() {
  std::vector<CHtmlAttribute*> out;
  out.swap(m_items);
  return out;
}

Html::CHtmlNodeCollection::~CHtmlNodeCollection() {
  for (CHtmlNode* node : m_items) delete node;
}
void Html::CHtmlNodeCollection::Add(CHtmlNode* node) { m_items.push_back(node); }
void Html::CHtmlNodeCollection::Append(const CHtmlNodeCollection& other) {
  for (CHtmlNode* node : other.m_items) Add(node);
}
void Html::CHtmlNodeCollection::CutBack(size_t count) { m_items.resize(count); }

Html::CHtmlElement::CHtmlElement(const wxString& name) : CHtmlElement(name, false) {}
Html::CHtmlElement::CHtmlElement(const wxString& name, bool noEndTag)
    : m_children(new CHtmlNodeCollection(this)), m_name(name), m_noEndTag(noEndTag) {}
Html::CHtmlElement::~CHtmlElement() {
  for (CHtmlAttribute* attribute : m_attributes.TakeAll()) delete attribute;
  delete m_children;
}
wxString Html::CHtmlElement::GetName() const { return m_name; }
wxString Html::CHtmlElement::GetAttribute(const wxString&) const { return wxString(); }
bool Html::CHtmlElement::HasEnd() const { return m_children->GetCount() > 0 || m_selfClosing || m_closed; }
bool Html::CHtmlElement::IsPhpBlock() const { return m_phpOpener.Lower() == "<?php"; }

void Html::WalkNodes(const CHtmlNodeCollection&, const std::function<bool(CHtmlNode&)>&,
                     const std::function<void(CHtmlElement&)>&) {}

std::unique_ptr<Html::CHtmlDocument> Html::Parse(const wxString& text) {
  m_input = text;
  m_position = 0;
  return std::make_unique<CHtmlDocument>();
}

void Html::AddText(CHtmlDocument* document, CHtmlText* node) { document->GetNodes().Add(node); }
void Html::AddScript(CHtmlDocument* document, CHtmlScript* node) { document->GetNodes().Add(node); }
void Html::AddPHP(CHtmlDocument* document, CHtmlPHP* node) { document->GetNodes().Add(node); }
void Html::AddStyleSheet(CHtmlDocument* document, CHtmlStyleSheet* node) { document->GetNodes().Add(node); }
void Html::AddElement(CHtmlDocument* document, CHtmlElement* node) { document->GetNodes().Add(node); }
void Html::OnEndTag(CHtmlDocument* document, CHtmlElementClose* node) {
  CloseElement(document, node->GetText());
  delete node;
}
void Html::AddComment(CHtmlDocument* document, CHtmlComment* node) { document->GetNodes().Add(node); }
void Html::AddNode(CHtmlDocument* document, CHtmlNode* node) { document->GetNodes().Add(node); }
void Html::CloseElement(CHtmlDocument*, const wxString&) {}
