#pragma once

#include <QString>
#include <vector>

#include "deck_renderer.h"

// The game's 52 faces in code order: hearts, diamonds, clubs, spades, each
// from the ace to the king; `code` runs from 1 to 52.
constexpr int kFaceCount = 52;

// The deck's element for the face of `code`, e.g. "1_heart" or "king_spade".
QString faceElement(int code);

// How to draw the face of `code`: the deck's own card, except the ace of
// spades, which gets a large spade in the middle as in most French packs.
std::vector<Layer> faceLayers(const DeckRenderer& deck, int code);
