#pragma once
// CWebFloatingText: wrapping text: a layer whose plain text flows around its child objects.
// The text is cut into measured pieces while the canvas lays it out; the
// pieces are a cache, never stored or copied.

#include "objects/layout/WebLayer.h"

#include <vector>

class CWebFloatingText : public CWebLayer {
 public:
  CWebFloatingText();
  explicit CWebFloatingText(const wxRect& rect);

  // One measured run of the text and where the layout put it.
  struct TextPiece {
    wxString text;
    wxRect rect;
  };

  int GetRelationSetting(CLoomObject::ContainerRelations::Setting setting) const override;
  void ResetTextPieces() override;

  std::vector<TextPiece> m_textPieces;  // the cached text pieces of the layout
  int m_pieceCount = 0;                 // pieces in use
  int m_currentPiece = -1;              // the piece being measured (-1 none)

 private:
  wxDECLARE_DYNAMIC_CLASS(CWebFloatingText);
};
