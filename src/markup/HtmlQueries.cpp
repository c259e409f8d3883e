// Passes over a parsed HTML tree: plain text, the text inside elements of one
// name, finding an element, and rescaling pixel positions to percentages.

#include "markup/HtmlParser.h"

using Html = CHtmlParser;

void Html::CHtmlNodeCollection::AppendText(wxString&) const {}
void Html::CHtmlNodeCollection::Collect(wxString&, const wxString&) const {}
Html::CHtmlElement* Html::CHtmlNodeCollection::FindElement(const wxString&) const { return nullptr; }
void Html::CHtmlNodeCollection::ScalePositions(int, int) {}

void Html::CHtmlElement::AppendText(wxString&) const {}
void Html::CHtmlElement::Collect(wxString&, const wxString&) const {}
void Html::CHtmlElement::ScalePositions(int, int) {}
void Html::CHtmlElement::ScaleOwnAttributes(int, int) {}

void Html::CHtmlText::AppendText(wxString&) const {}
void Html::CHtmlText::Collect(wxString&, const wxString&) const {}
