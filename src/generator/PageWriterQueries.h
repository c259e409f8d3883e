#pragma once
// What the page writer's collection pass and the object-order fix-up ask of
// particular object kinds beyond the page-object interface: a few settings of
// carousels, slide shows, layers, page sections, YouTube players and script
// objects. An object class that has such a setting implements this interface
// beside CLoomObject; every other object gets the default answers, which
// treat it as an ordinary positioned element.

#include "core/LoomObject.h"

// Where a layout grid, flexbox container or flex grid sits on the page.
enum SectionPosition {
  kSectionInFlow = 0,
  kSectionHeaderFixed = 1,
  kSectionFooterFixed = 2,
  kSectionFooterFloating = 3,
  kSectionSticky = 4,
};

class CPageWriterQueries {
 public:
  virtual ~CPageWriterQueries() = default;

  // A script object: its markup is only a script block, written after the
  // layout container when it has no outer wrapper.
  virtual bool IsScriptObject() const { return false; }
  // The animation of the object's box shadow: 0 none, 1 rotate, 2 pulse,
  // 3 flash, 4 heartbeat, 5 vanish.
  virtual int GetShadowAnimation() const { return 0; }
  // A carousel whose "Layout" is "full width" or "full width and floating".
  virtual bool IsFullWidthCarousel() const { return false; }
  // A slide show's "Full Screen Mode": 0 "(none)", 1 "full width", higher
  // values the modes that fill the whole window.
  virtual int GetFullScreenMode() const { return 0; }
  // A slide show's "Type" (5 "Background").
  virtual int GetSlideShowType() const { return 0; }
  // A layer placed by its "Right" or "Bottom" edge, or sized relative to
  // the window horizontally or vertically.
  virtual bool IsEdgeAnchored() const { return false; }
  // A layer's "z-index" setting.
  virtual int GetLayerZIndex() const { return 0; }
  // A flexbox container's layout mode (mode 5 stays inside the container).
  virtual int GetContainerMode() const { return 0; }
  // A page footer's "Mode" (0 fixed at the bottom of the page).
  virtual int GetFooterMode() const { return 0; }
  // A layout grid's, flexbox container's or flex grid's "Position"
  // (SectionPosition).
  virtual int GetSectionPosition() const { return kSectionInFlow; }
  // A YouTube player whose "Enable JS API" is set.
  virtual bool IsJsApiEnabled() const { return false; }
  // The object keeps its support files published already (the page writer
  // then does not ask it to publish them again).
  virtual bool HasPublishedFiles() const { return false; }
  // Embedded and master pages: marks that the page they show is being
  // generated, while their markup is asked for.
  virtual void SetGenerating(bool /*generating*/) {}
};

// The object's answers: its own implementation, or the defaults.
CPageWriterQueries& PageWriterQueriesOf(CLoomObject& object);
const CPageWriterQueries& PageWriterQueriesOf(const CLoomObject& object);
