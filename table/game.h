// The game: its state and every procedure that works on it. The window's
// event handlers are members too; the Qt window (or a test's scripted fake)
// calls them, and they only set fields, except where the game says otherwise.
// The flow draws, waits and asks through TableServices and never sees Qt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "audio/media_device.h"
#include "rules/random.h"
#include "table/game_state.h"
#include "table/places.h"
#include "table/table_services.h"

// Thrown by a wait when the program must end ("&Esci" answered Yes, the
// window closed): it unwinds the game flow out of `Main`.
struct ExitProgram {};
// Thrown by a wait when the running match must start afresh (the names
// dialog confirmed): `Main` catches it and begins a new match.
struct RestartMatch {};

// A width and a height in table units.
struct UnitSize {
    float width = 0, height = 0;
};

class Game : public GameState {
public:
    Game(TableServices& table, MediaDevice& music, MediaDevice& wave, std::string programFolder);

    // Seconds since midnight, with the fraction; the shuffles reseed from it.
    // Tests replace it to make every deck order reproducible.
    std::function<double()> clock;
    Rng rng;

    // --- Window lifecycle and geometry -------------------------------------
    void Form_Load();
    // Sizes in twips; the client size maps the table units onto the controls.
    void Form_Resize(bool minimized, double outerWidth, double outerHeight, double clientWidth,
                     double clientHeight);
    void Form_Activate();  // computes the geometry, then runs `Main`
    void computeTableGeometry();  // the centre, the scale factors and the card size
    void esci_Click();
    void Form_QueryUnload();
    void Form_Unload();

    // --- Game loop, delays, game menus --------------------------------------
    void Main();
    void ritardo(float tempo);
    void Timer1_Timer();
    void menu_NewGame_Click();
    void menu_continue_Click();
    void velocita_Click(int16_t Index);
    void Gioco_Imposta();
    static int durata_ms(float tempo, float velocita);  // the length of a delay

    // --- Mouse ----------------------------------------------------------------
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // --- Players' names ---------------------------------------------------------
    void Lettura_Players();
    void Registra_Players();
    void Posiziona_Players();
    std::string namesFilePath() const;

    // --- Cards, deck, dealer, deal -----------------------------------------------
    void Mescola();
    void Rimescola();
    void Scelta_Cartaro();
    void daicarte();
    void paintTitle();  // the table's title, the same at the choice of the dealer and every deal

    // --- Card sound and music ---------------------------------------------------
    void Apri_suono(const std::string& suono);
    void suona();
    void menu_card_rustle_yes_Click();
    void menu_card_rustle_no_Click();
    void MMC1_Done(int16_t& NotifyCode);
    void canzoni_Click(int16_t& Index);
    void nomusic_Click(int16_t& Index);

    // --- Waiting ---------------------------------------------------------------
    // Pumps window events until `done` holds; throws ExitProgram or
    // RestartMatch when a handler asked for it during the wait.
    void waitUntil(WaitKind kind, const std::function<bool()>& done);
    bool exitRequested() const { return exit_requested_; }

    // The controls' rectangles in twips, as the resizes left them.
    const ControlRect& controlRect(Control c) const { return controls_[std::size_t(c)]; }
    // A control moved to a position in table units, and its size in table
    // units, both converted with the client size of the last resize.
    void placeControlAt(Control c, float x, float y);
    UnitSize controlSize(Control c) const;

    TableServices& table() { return table_; }

    // Steps of `Main`, public so that tests can drive one step at a time.
    void startMatch();
    void playHand();
    void endOfHandMenus();
    bool awaitNextHand();  // true: "Nuova partita" was chosen, a new match begins

private:
    TableServices& table_;
    MediaDevice& MMC1;
    MediaDevice& MMCw;
    std::string programFolder_;

    void startMusic();
    void pushControl(Control c);

    bool loop_running_ = false;
    bool speed_set_ = false;  // the loop has given the speed its default once
    bool unloaded_ = false;   // the media devices are closed
    bool exit_requested_ = false;
    bool restart_requested_ = false;
    double client_width_ = place::designClientWidth;   // twips
    double client_height_ = place::designClientHeight;
    std::array<ControlRect, std::size_t(Control::count)> controls_{};
};
