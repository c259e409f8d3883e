// Fitting a page's content into the content container of its master page,
// on the stored breakpoint states of the merged result.

#include "core/BreakPoint.h"
#include "core/LoomDoc.h"
#include "core/LoomObject.h"
#include "core/LoomStyle.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kFirstMasterId = 25000;  // master-page objects: their id + 25000
constexpr int kTransparentBackground = 2;
}  // namespace

CContentFitInfo CContentFitInfo::FromObject(const CLoomObject& container) {
  CContentFitInfo info;
  info.objectId = container.GetId();
  info.borderWidth = container.GetBorderWidth(0);
  const CLoomStyle& style = container.GetStyle();
  info.backgroundMode = style.backgroundMode[0];
  info.backgroundImage = style.backgroundImage[0];
  info.shadowOffsetX = style.shadowOffsetX;
  info.shadowOffsetY = style.shadowOffsetY;
  info.shadowBlur = style.shadowBlur;
  if (const auto* relations = dynamic_cast<const CLoomObject::ContainerRelations*>(&container))
    info.layerMode = relations->GetRelationSetting(CLoomObject::ContainerRelations::kLayerLayout);
  info.alignment = container.GetAlignment();
  return info;
}

void FitMergedContent(const CLoomObject& container, std::vector<CBreakPoint>& breakpoints) {
  FitMergedContent(CContentFitInfo::FromObject(container), breakpoints);
}

void FitMergedContent(const CContentFitInfo& c, std::vector<CBreakPoint>& breakpoints) {
  for (CBreakPoint& breakpoint : breakpoints) {
    if (breakpoint.states.empty()) continue;

    // The container's rectangle (the last state of its id counts) and the
    // extent of the page's visible content.
    int x0 = 0, y0 = 0, w0 = 0, h0 = 0;
    long long maxRight = 0, maxBottom = 0;
    for (const CBreakPointState& state : breakpoint.states) {
      if (state.objectId == c.objectId) {
        x0 = state.rect.x;
        y0 = state.rect.y;
        w0 = state.rect.width;
        h0 = state.rect.height;
      }
      if (state.objectId < kFirstMasterId && state.visible) {
        maxRight = std::max(maxRight, static_cast<long long>(state.rect.x) + state.rect.width - 1);
        maxBottom = std::max(maxBottom, static_cast<long long>(state.rect.y) + state.rect.height - 1);
      }
    }

    // A container that draws nothing of its own lets the content sit at
    // its position; otherwise the content keeps page coordinates.
    long long dx = 0, dy = 0;
    if (c.borderWidth == 0 && c.backgroundMode == kTransparentBackground && c.backgroundImage.empty() &&
        c.shadowOffsetX == 0 && c.shadowOffsetY == 0 && c.shadowBlur == 0 && c.layerMode != 1 &&
        c.layerMode != 2) {
      dx = x0;
      dy = y0;
    }

    // Growth, or alignment of content narrower than the container.
    const long long iw = static_cast<long long>(w0) - 2LL * c.borderWidth;
    const long long ih = static_cast<long long>(h0) - 2LL * c.borderWidth;
    long long growW = 0, growH = 0;
    if (iw < maxRight) {
      growW = maxRight - iw;
    } else if (c.alignment == 1) {
      dx += iw / 2 - maxRight / 2;
    } else if (c.alignment == 2) {
      dx += iw - maxRight;
    }
    if (ih < maxBottom) growH = maxBottom - ih;
    if (c.layerMode == 3) growW = growH = 0;

    auto clampInt = [](long long v) {
      return static_cast<int>(
          std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };

    // Apply, comparing against the rectangle before it grew.
    const long long bottomEdge = static_cast<long long>(y0) + h0 - 1;
    const long long rightEdge = static_cast<long long>(x0) + w0 - 1;
    for (CBreakPointState& state : breakpoint.states) {
      wxRect& r = state.rect;
      if (state.objectId == c.objectId) {
        r.width = clampInt(r.width + growW);
        r.height = clampInt(r.height + growH);
      }
      if (state.objectId >= kFirstMasterId) {
        if (r.y >= bottomEdge && static_cast<long long>(r.x) + r.width > x0 &&
            r.x < static_cast<long long>(x0) + w0)
          r.y = clampInt(r.y + growH);
        if (r.x >= rightEdge && r.y >= y0) r.x = clampInt(r.x + growW);
      } else {
        r.x = clampInt(r.x + dx);
        r.y = clampInt(r.y + dy);
      }
    }
  }
}
