#pragma once

#include "ui/icons/IconLabels.h"
#include "ui/icons/IconParts.h"

/// Gives an icon the mark and the count of a chip. It is inherited after the widget, whose `init` adds the two.
class IPiece {
public:
  IPiece();

  void setPieceNum(int owned, int needed) { m_pieceCount->setNum(owned, needed); }
  /// 0 shows no count.
  void setPieceNum(int count);
  void setSmallPiece();

protected:
  /// Adds the count and the mark, at the size for an icon.
  void addPieceTo(engine::Node* icon);

  const engine::RefPtr<PieceIcon> m_pieceMark = PieceIcon::create();
  const engine::RefPtr<PieceNumTxt> m_pieceCount = PieceNumTxt::create();
};
