#include "table/game.h"

namespace {

// The controls' rectangles on the design client area, in twips. The three
// name boxes created at start-up copy box 1.
ControlRect designRect(Control c)
{
    switch (c) {
        case Control::TxtHelp:
            return {5280, 4200, 5472, 2652};
        case Control::TxtItaliano:
            return {2880, 1380, 5472, 2652};
        case Control::Text4:
            return {4380, 0, 2895, 1680};
        case Control::Shape1_0:
            return {1680, 300, 1152, 192};
        case Control::Shape1_1:
            return {1680, 60, 1152, 192};
        default:  // TxtPlayer 1 to 4
            return {1680, 540, 1152, 288};
    }
}

constexpr int controlCount = int(Control::count);

}  // namespace

void Game::pushControl(Control c)
{
    table_.placeControl(c, controls_[std::size_t(c)]);
}

void Game::placeControlAt(Control c, float x, float y)
{
    ControlRect& r = controls_[std::size_t(c)];
    r.left = double(x) * client_width_ / place::tableWidth;
    r.top = double(y) * client_height_ / place::tableHeight;
    pushControl(c);
}

UnitSize Game::controlSize(Control c) const
{
    const ControlRect& r = controls_[std::size_t(c)];
    return {float(r.width * place::tableWidth / client_width_),
            float(r.height * place::tableHeight / client_height_)};
}

void Game::Form_Load()
{
    // The window still has its design size; the maximising that follows is
    // the first resize measured against it.
    larghezza_prec = place::designOuterWidth;
    altezza_prec = place::designOuterHeight;

    // Every control starts hidden at its design place; this also creates the
    // name boxes 2 to 4 as copies of box 1.
    for (int i = 0; i < controlCount; ++i) {
        auto c = Control(i);
        controls_[std::size_t(i)] = designRect(c);
        pushControl(c);
        table_.setControlVisible(c, false);
    }

    placeControlAt(Control::TxtItaliano, 0, 0);
    placeControlAt(Control::TxtHelp, 0, 0);
    startMusic();
    placeControlAt(Control::Text4, 0, 0);
}

void Game::Form_Resize(bool minimized, double outerWidth, double outerHeight, double clientWidth,
                       double clientHeight)
{
    if (minimized)
        return;
    // Before the start-up has set a reference there is nothing to scale from.
    bool scalable = larghezza_prec > 0 && altezza_prec > 0;
    bool heightChanged = scalable && float(outerHeight) != altezza_prec;
    bool widthChanged = scalable && float(outerWidth) != larghezza_prec;
    double heightRatio = heightChanged ? outerHeight / altezza_prec : 1;
    double widthRatio = widthChanged ? outerWidth / larghezza_prec : 1;

    if (heightChanged || widthChanged) {
        for (int i = 0; i < controlCount; ++i) {
            ControlRect& r = controls_[std::size_t(i)];
            if (heightChanged) {
                r.height *= heightRatio;
                r.top *= heightRatio;
            }
            if (widthChanged) {
                r.width *= widthRatio;
                r.left *= widthRatio;
            }
            pushControl(Control(i));
        }
    }

    larghezza_prec = float(outerWidth);
    altezza_prec = float(outerHeight);
    scala_x = larghezza_prec / place::designOuterWidth;
    scala_y = altezza_prec / place::designOuterHeight;
    client_width_ = clientWidth;
    client_height_ = clientHeight;
}

void Game::computeTableGeometry()
{
    scala_x = larghezza_prec / place::designOuterWidth;
    scala_y = altezza_prec / place::designOuterHeight;
    centro_x = place::tableWidth / 2;
    centro_y = place::tableHeight / 2;
    // The card keeps its size in table units at every window size: 86 % of
    // the card holder on the design client area. Scaling it again by the
    // window's factors would grow the cards off the table on a large screen.
    larg_carta = float(double(place::cardHolderWidth) * place::tableWidth / place::designClientWidth * 0.86);
    alt_carta =
        float(double(place::cardHolderHeight) * place::tableHeight / place::designClientHeight * 0.86);
}

void Game::Form_Activate()
{
    computeTableGeometry();
    Main();
}

void Game::esci_Click()
{
    if (!table_.askYesNo("Uscire da Tarsolo?"))
        return;
    table_.clear();
    Form_Unload();
    exit_requested_ = true;  // the wait the game stands in ends the program
}

void Game::Form_QueryUnload()
{
    Form_Unload();
    exit_requested_ = true;
}

void Game::Form_Unload()
{
    // Closing the window after "&Esci" unloads it a second time.
    if (unloaded_)
        return;
    unloaded_ = true;
    MMC1.command("close");
    MMCw.command("close");
}
