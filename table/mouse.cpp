#include "table/game.h"
#include "table/mouse_zones.h"

namespace {

// "PRIMA PESCARE" stands at the left of the hand strip's top.
constexpr float reminderX = 40;

TableGeometry geometryOf(const GameState& s)
{
    return {s.centro_x, s.centro_y, s.larg_carta, s.alt_carta};
}

}  // namespace

void Game::Form_MouseDown(int16_t Button, int16_t /*Shift*/, float X, float Y)
{
    // Any click closes the text overlays, whatever else it does.
    table_.setControlVisible(Control::TxtItaliano, false);
    table_.setControlVisible(Control::TxtHelp, false);
    table_.setControlVisible(Control::Text4, false);

    ClickState state{fase, giocatore_turno, pescato, num_carte(seat_human), geometryOf(*this)};
    ClickResult result = classifyClick(Button, X, Y, state);
    switch (result.kind) {
        case ClickResult::Kind::Nothing:
            break;
        case ClickResult::Kind::DealerCard:
            carta_scelta = uint8_t(mazzo(pos_scelta));
            break;
        case ClickResult::Kind::Action:
            // A code not yet taken is overwritten: the last click wins.
            if (result.storesX)
                x_click = X;
            fase = result.fase;
            break;
        case ClickResult::Kind::PrimaPescare:
            // In whatever font and colour the surface holds: the names' ones.
            table_.setCurrentX(reminderX);
            table_.setCurrentY(place::raisedRowY);
            table_.print("PRIMA PESCARE", true);
            break;
    }
}

void Game::Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float Y)
{
    // During the computer's turn the hourglass stays.
    if (giocatore_turno != seat_human)
        return;
    table_.setPointer(inMeldBand(X, Y, geometryOf(*this)) ? Pointer::UpArrow : Pointer::Default);
}
