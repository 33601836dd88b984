#include "table/game.h"

namespace {

constexpr int16_t punteggio_vittoria = 1500;  // a total of this much ends the match
constexpr uint8_t carte_per_mano = 13;
constexpr int16_t speedEntries = 3;
constexpr int16_t speedBassa = 1;

// Clears `flag` when the scope ends, however it ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

void Game::Main()
{
    if (loop_running_) {
        // The names dialog confirmed: the running loop leaves the wait it
        // stands in and begins a new match. A second loop never starts.
        restart_requested_ = true;
        return;
    }
    RunningFlag running(loop_running_);
    restart_requested_ = false;
    if (!speed_set_) {
        velocita_Click(speedBassa);  // "Bassa", only at the first start: later matches keep the user's choice
        speed_set_ = true;
    }
    for (;;) {
        try {
            startMatch();
            do {
                playHand();
                endOfHandMenus();
            } while (!awaitNextHand());
        } catch (const RestartMatch&) {
        }
    }
}

void Game::startMatch()
{
    flag_nuova_partita = false;
    table_.setMenuEnabled(MenuItem::personalize_players, true);
    table_.setMenuEnabled(MenuItem::menu_continue, false);
    table_.setMenuEnabled(MenuItem::menu_NewGame, false);
    num_game = 1;
    punti_calate.fill(0);
    totale.fill(0);
    table_.clear();
    Mescola();
    Scelta_Cartaro();
}

void Game::playHand()
{
    ritardo(0.01f);
    Gioco_Imposta();
    daicarte();
    for (;;) {
        Posiziona_Players();
        // The turns (the computer's `Gioco2`, the human's `Gioco1`) are not
        // played yet: the dealt table waits here.
        waitUntil(WaitKind::Turn, [] { return false; });
        if (num_carte(giocatore_turno) == 0)
            return;
        giocatore_turno = otherSeat(giocatore_turno);
    }
}

void Game::endOfHandMenus()
{
    bool matchGoesOn = totale(seat_human) < punteggio_vittoria && totale(seat_computer) < punteggio_vittoria;
    table_.setMenuEnabled(MenuItem::menu_NewGame, true);
    table_.setMenuEnabled(MenuItem::menu_continue, matchGoesOn);
}

bool Game::awaitNextHand()
{
    table_.setPointer(Pointer::Default);
    flag_continua = false;
    flag_nuova_partita = false;
    waitUntil(WaitKind::HandEnd, [this] { return flag_continua || flag_nuova_partita; });
    if (flag_nuova_partita)  // wins when both were chosen
        return true;
    table_.setMenuEnabled(MenuItem::menu_continue, false);
    table_.setMenuEnabled(MenuItem::menu_NewGame, false);
    ++num_game;
    cartaro = otherSeat(cartaro);
    giocatore_turno = otherSeat(cartaro);  // the non-dealer plays first
    table_.clear();
    return false;
}

void Game::Gioco_Imposta()
{
    calate.fill(0);
    carte_mano.fill(0);
    valore_scelta.fill(0);
    lung_calate.fill(0);
    pozzo.fill(0);
    num_carte.fill(0);
    carte_libere.fill(0);
    mazzo.fill(0);
    volte_calato.fill(0);
    Lettura_Players();
    for (int p = seat_human; p <= seat_computer; ++p) {
        num_carte(p) = carte_per_mano;
        lung_calate(p) = 0;
        mappa_carte(p) = mappa_vuota;
    }
    table_.clear();
    Mescola();
}

void Game::menu_NewGame_Click()
{
    flag_nuova_partita = true;
}

void Game::menu_continue_Click()
{
    flag_continua = true;
}

void Game::velocita_Click(int16_t Index)
{
    for (int i = 1; i <= speedEntries; ++i)
        table_.setMenuChecked(velocita(i), false);
    velocita_gioco = float(Index) * 0.5f;
    table_.setMenuChecked(velocita(Index), true);
}
