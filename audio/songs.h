// The songs of the music menu, in menu order. Each title is also the base
// name of its file in the music folder. All are Italian tunes in the public
// domain, written out by us as notation.
#pragma once

#include <array>

inline constexpr std::array<const char*, 17> song_titles{
    "O sole mio",
    "Funiculì funiculà",
    "Santa Lucia",
    "Torna a Surriento",
    "La donna è mobile",
    "Va pensiero",
    "Brindisi",
    "Marcia trionfale",
    "Mattinata",
    "Marechiare",
    "Te voglio bene assaje",
    "Fenesta vascia",
    "Quel mazzolin di fiori",
    "Il canto degli italiani",
    "Addio a Napoli",
    "Tarantella napoletana",
    "La campanella",
};
