#pragma once
// Painting a gradient record (util/GradientColor.h) on a graphics context:
// the previews of the gradient editors, the gradient preview box and the
// canvas. The record itself stays free of drawing code so that the
// foundation without a display can hold it.

#include "util/GradientColor.h"

#include <wx/gdicmn.h>

class wxGraphicsContext;
class wxMemoryDC;

// Paints the record into the rectangle of the memory device context through
// a graphics context made on it (nothing when none can be made): with `mesh`
// set as a mesh gradient (DrawMeshGradient), otherwise as a horizontal linear
// gradient from stop 0's colour at the left edge to the last stop's colour
// at the right edge, with the stops between at their positions. The flag is
// the caller's, not the record's mesh flag. A plain record without stops
// paints nothing; one with a single stop fills the rectangle with it.
void DrawGradient(const CGradientColor& gradient, wxMemoryDC& dc, const wxRect& rect, bool mesh);

// Paints the record as a mesh gradient: the rectangle filled with stop 0's
// colour, then every further stop of positive size as a radial spot that
// fades from its colour at its centre to nothing at its radius, clipped to
// the rectangle. The context's state is saved and restored around it.
void DrawMeshGradient(const CGradientColor& gradient, wxGraphicsContext& gc, const wxRect& rect);
