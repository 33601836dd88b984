// The players' names: read from and written to the file `Players` beside the
// program, and printed beside the two hands with the player to move in white.
#include <fstream>
#include <istream>

#include "table/cp1252.h"
#include "table/game.h"

namespace {

constexpr float nameSize = 8;

// One line of the file without its line end; CR LF, LF and a lone CR all end
// a line. False when there is no line left or the file cannot be read.
bool readLine(std::istream& in, std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        const auto c = in.get();
        if (c == std::char_traits<char>::eof())
            return any && !in.bad();
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (in.peek() == '\n')
                in.get();
            return !in.bad();
        }
        line += char(c);
    }
}

}  // namespace

std::string Game::namesFilePath() const
{
    return programFolder_ + "/Players";
}

void Game::Lettura_Players()
{
    nome_player(seat_human) = "Player1";
    nome_player(seat_computer) = "Player2";
    std::ifstream in(namesFilePath(), std::ios::binary);
    std::string line;
    for (int seat = seat_human; seat <= seat_computer; ++seat) {
        if (!in || !readLine(in, line))
            return;  // a missing file or line keeps the defaults
        nome_player(seat) = cp1252ToUtf8(line);
    }
}

void Game::Registra_Players()
{
    // A file that cannot be written is passed over: the names stay as typed
    // until the next reading, and the game goes on.
    std::ofstream out(namesFilePath(), std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    for (int seat = seat_human; seat <= seat_computer; ++seat)
        out << utf8ToCp1252(nome_player(seat)) << "\r\n";
}

void Game::Posiziona_Players()
{
    const float x = centro_x - larg_carta / 2;
    const float y[] = {0, 2 * centro_y - 1.2f * alt_carta - 22, alt_carta + 24};

    table_.setFontSize(nameSize);
    for (int seat = seat_human; seat <= seat_computer; ++seat) {
        const bool toMove = fase != fase_scelta_cartaro && giocatore_turno == seat;
        table_.setForeColor(toMove ? colore::bianco : colore::pannello);
        table_.setCurrentX(x);
        table_.setCurrentY(y[seat]);
        table_.print(nome_player(seat), true);
    }
}
