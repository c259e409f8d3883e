#pragma once
// CStyleSheetPage: what the Style Manager asks of a page it did not build
// itself. Pages beyond "General Styles" (link styles, gradients) are found by
// class name in the framework's class registry and created dynamically; a
// page joins the Style Manager when its class is a wxPanel that also
// implements this interface. The Style Manager creates the page with its
// notebook as parent, loads it from the document, and calls the write-back
// only after OK.

class CLoomDoc;

class CStyleSheetPage {
 public:
  // What a page shows; one class may serve several pages (the gradient
  // manager shows both the linear/radial gradients and the mesh gradients).
  enum Kind { kLinkStyles = 1, kGradientStyles = 2, kMeshGradients = 3 };

  virtual ~CStyleSheetPage() = default;
  // Copies what the page edits out of the document into its working copies.
  virtual void LoadSheetStyles(CLoomDoc& doc, int kind) = 0;
  // Writes the working copies back into the document (after OK only).
  virtual void StoreSheetStyles(CLoomDoc& doc) = 0;
};
