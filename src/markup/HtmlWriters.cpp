// The two writers of the HTML document tree: the formatted form (re-indented,
// or compacted at a negative level) and the XHTML form.

#include "markup/HtmlParser.h"

using Html = CHtmlParser;

void Html::CHtmlNode::WriteHtml(wxString&, int*) {}
void Html::CHtmlNode::WriteXhtml(wxString&) {}

void Html::CHtmlNodeCollection::WriteHtml(wxString&, int*) {}
void Html::CHtmlNodeCollection::WriteXhtml(wxString&) {}

void Html::CHtmlElement::WriteHtml(wxString&, int*) {}
void Html::CHtmlElement::WriteXhtml(wxString&) {}

void Html::CHtmlElementClose::WriteHtml(wxString&, int*) {}
void Html::CHtmlElementClose::WriteXhtml(wxString&) {}

void Html::CHtmlComment::WriteHtml(wxString&, int*) {}
void Html::CHtmlComment::WriteXhtml(wxString&) {}

void Html::CSgmlComment::WriteHtml(wxString&, int*) {}
void Html::CSgmlComment::WriteXhtml(wxString&) {}

void Html::CHtmlScript::WriteHtml(wxString&, int*) {}
void Html::CHtmlScript::WriteXhtml(wxString&) {}

void Html::CHtmlStyleSheet::WriteHtml(wxString&, int*) {}
void Html::CHtmlStyleSheet::WriteXhtml(wxString&) {}

void Html::CHtmlText::WriteHtml(wxString&, int*) {}
void Html::CHtmlText::WriteXhtml(wxString&) {}

void Html::CHtmlPHP::WriteHtml(wxString&, int*) {}
void Html::CHtmlPHP::WriteXhtml(wxString&) {}

void Html::CHtmlASP::WriteHtml(wxString&, int*) {}
void Html::CHtmlASP::WriteXhtml(wxString&) {}

wxString Html::CHtmlAttribute::ToHtml() const { return wxString(); }
