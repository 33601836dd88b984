// Fixed places on the 1024 x 768 table, in table units. Places that depend
// on the centre or the card size are computed from the game state where used.
#pragma once

namespace place {
inline constexpr float tableWidth = 1024;
inline constexpr float tableHeight = 768;

inline constexpr float humanRowY = 645;      // the human's hand, face up
inline constexpr float raisedRowY = 620;     // a selected card, and the top of the hand strip
inline constexpr float computerRowY = 20;    // the computer's hand, face down
inline constexpr int handSlots = 14;         // the hand strips are 14 cards wide

inline constexpr float titleX = 880;         // the title column, first line at centre y - 20
inline constexpr float promptX = 5, promptY = 5;

// The design size of the window in twips (15 to a pixel): its outer size is
// the divisor of the scale factors.
inline constexpr float designOuterWidth = 15432;
inline constexpr float designOuterHeight = 12360;
inline constexpr float designClientWidth = 15360;
inline constexpr float designClientHeight = 11688;

// The painted card: 86 % of the card holder (1152 x 1836 twips) at the design size.
inline constexpr float cardHolderWidth = 1152;
inline constexpr float cardHolderHeight = 1836;
}  // namespace place
