#include "objects/ObjectHooks.h"

#include "core/CoreHooks.h"
#include "core/LinkStrings.h"
#include "objects/misc/WebBadge.h"

namespace {

// The text and table classes do not take the document's style sheet yet:
// nobody is told.
void IgnoreTextStyleSheet(CLoomObject&, wxRichTextStyleSheet*) {}

// The inline-frame class that knows its frame name is still to come: no
// frame target is added.
void NoFrameTargets(CLoomPageItem*, wxArrayString&) {}

}  // namespace

void InstallObjectHooks() {
  CCoreHooks& hooks = CoreHooks();
  hooks.badgeMarkupWriter = &WriteBadgeMarkup;
  hooks.textStyleSheetReceiver = &IgnoreTextStyleSheet;
  // No family lists anchors of its own yet: the page's and its master page's.
  hooks.anchorLister = &BuiltInAnchorLister;
  hooks.frameTargetLister = &NoFrameTargets;
  InstallDocObjectReaders(hooks.objectReaders);
}
