/*
 * Places a chip's mark and count, first for a large picture, then smaller once they are added to
 * an icon.
 */
#include "ui/icons/IPiece.h"

IPiece::IPiece() {
  m_pieceMark->setPosition({-39, -18});
  m_pieceMark->setScale(0.8f);
  m_pieceCount->setPosition({35, -25});
}

void IPiece::setPieceNum(int count) { m_pieceCount->setText(count == 0 ? "" : std::to_string(count)); }

void IPiece::setSmallPiece() {
  // Moves and shrinks the mark only; the count keeps its place.
  m_pieceMark->setPosition({-25, -25});
  m_pieceMark->setScale(0.5f);
}

void IPiece::addPieceTo(engine::Node* icon) {
  constexpr int kOverThePicture = 2;
  icon->addChild(m_pieceMark, kOverThePicture);
  icon->addChild(m_pieceCount, kOverThePicture);
  setSmallPiece();
}
