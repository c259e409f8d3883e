#include "generator/HtmlGenerator.h"

void CHtmlGenerator::CollectScrollAndVideo(CPageWriteState& /*state*/, CLoomObject& /*object*/, const wxString& /*markup*/) {}

void CHtmlGenerator::CollectSkrollr(CPageWriteState& /*state*/, CLoomObject& /*object*/) {}

void CHtmlGenerator::CollectYouTubeAndReveal(CPageWriteState& /*state*/, CLoomObject& /*object*/) {}
