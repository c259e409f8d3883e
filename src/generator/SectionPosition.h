#pragma once
// Where a layout grid or a flexbox container sits on the page: in the flow,
// as a fixed header, as a fixed or floating footer, or sticky. The classes
// that have this setting implement CSectionPositionSource beside CLoomObject;
// any other object answers kSectionInFlow.

class CLoomObject;

enum SectionPosition {
  kSectionInFlow = 0,
  kSectionHeaderFixed = 1,
  kSectionFooterFixed = 2,
  kSectionFooterFloating = 3,
  kSectionSticky = 4,
};

class CSectionPositionSource {
 public:
  virtual ~CSectionPositionSource() = default;
  virtual int GetSectionPosition() const { return kSectionInFlow; }
};

// The object's position setting; kSectionInFlow for a null object or one
// without the setting.
int SectionPositionOf(const CLoomObject* object);
