// The whole state of the game: every field that carries game state or a
// setting from one procedure to another. Widths and bounds are those of the
// data model; per-seat arrays are indexed by seat (1 the human, 2 the computer).
#pragma once

#include <cstdint>
#include <string>

#include "table/varray.h"

// Marks added to card codes in the tables.
inline constexpr int16_t segno_selezione = 1000;  // added to a selected card of the human's hand
inline constexpr int16_t fine_calata = 1000;      // stands alone after each meld in a meld list

inline constexpr int seat_human = 1;
inline constexpr int seat_computer = 2;

// The seat after `seat`: plus one, 3 becoming 1.
inline constexpr uint8_t otherSeat(uint8_t seat)
{
    return uint8_t(seat % 2 + 1);
}

// Action codes of a table click (`fase`).
inline constexpr uint8_t fase_nessuna = 0;
inline constexpr uint8_t fase_pozzo = 1;
inline constexpr uint8_t fase_tallone = 2;
inline constexpr uint8_t fase_seleziona = 3;
inline constexpr uint8_t fase_calata = 4;
inline constexpr uint8_t fase_scarto = 5;
inline constexpr uint8_t fase_scelta_cartaro = 7;
inline constexpr uint8_t fase_distribuzione = 15;

// Results of the computer's lay-down decision (`calata_decisa`).
inline constexpr uint8_t calata_da_pozzo = 1;
inline constexpr uint8_t calata_da_tallone = 2;

// The stock's next position once it is exhausted.
inline constexpr int16_t mazzo_esaurito = 105;

inline const std::string mappa_vuota(52, '_');

struct GameState {
    // Table geometry.
    float centro_x = 0, centro_y = 0;
    float larg_carta = 0, alt_carta = 0;
    float scala_x = 0, scala_y = 0;
    float larghezza_prec = 0, altezza_prec = 0;  // outer size in twips at the last resize

    // Hands.
    VArray2<int16_t, 0, 2, 0, 14> carte_mano;
    VArray<uint8_t, 0, 2> num_carte;

    // Meld lists.
    VArray2<int16_t, 0, 2, 0, 30> calate;
    VArray<uint8_t, 0, 2> lung_calate;
    VArray<uint8_t, 1, 2> volte_calato;

    // Deck, stock and shuffle pool.
    VArray<int16_t, 0, 104> mazzo;
    int16_t pos_mazzo = 0;
    VArray<int16_t, 0, 104> carte_libere;

    // Discard pile.
    VArray<int16_t, 1, 78> pozzo;
    int16_t num_pozzo = 0;

    // Hand maps.
    VArray<std::string, 0, 2> mappa_carte;
    std::string mappa_salvata;

    // Turn and phase.
    uint8_t giocatore_turno = 0;
    uint8_t cartaro = 0;
    uint8_t fase = 0;
    bool pescato = false;
    float x_click = 0;
    int16_t num_selezionate = 0;
    bool calata_valida = false;
    int16_t fine_gruppo = 0;
    uint8_t calata_decisa = 0;

    // Choice of the dealer.
    uint8_t carta_scelta = 0;
    int16_t pos_scelta = 0;
    VArray<uint8_t, 0, 2> valore_scelta;
    VArray<float, 0, 2> pos_x_giocatore;
    VArray<float, 0, 2> pos_y_giocatore;

    // Scores.
    VArray2<int16_t, 0, 2, 0, 20> punti_calate;
    VArray2<int16_t, 0, 2, 0, 20> punti_mano;
    VArray<int16_t, 0, 2> totale;
    uint8_t num_game = 0;

    // Settings and wait flags.
    float velocita_gioco = 0;
    bool flag_timer = false;
    bool flag_continua = false;
    bool flag_nuova_partita = false;

    // Players' names and music.
    VArray<std::string, 1, 2> nome_player;
    int16_t canzone_corrente = 0;
};
