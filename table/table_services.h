// What the game flow needs from the window: a retained drawing surface in
// 1024 x 768 table units with its own text state, the menus' enabled and
// checked state, the pointer, the window's controls, event pumping, the one
// timer, modal message boxes and the beep. The Qt window implements it for
// real; tests implement it with a scripted fake. Nothing here includes Qt.
#pragma once

#include <cstdint>
#include <string>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace colore {
inline constexpr Rgb tavolo{0, 112, 0};     // the table green, also the eraser
inline constexpr Rgb banda{0, 105, 0};      // the meld bands
inline constexpr Rgb pannello{0, 192, 0};   // score panel, frames, names
inline constexpr Rgb bianco{255, 255, 255};
inline constexpr Rgb nero{0, 0, 0};
inline constexpr Rgb blu{0, 0, 255};
}  // namespace colore

// A card picture: face k (1..52, the holders `carta`) or back k (0 first pack,
// 1 second pack, the holders `dorsov`).
struct Picture {
    enum class Kind : uint8_t { Face, Back };
    Kind kind = Kind::Face;
    int index = 1;
    bool operator==(const Picture&) const = default;
};

enum class Pointer : uint8_t { Default, UpArrow, Hourglass };

// Every menu item whose state the game reads or writes. Song entries and
// speed entries are numbered from their first member.
enum class MenuItem : int {
    menu_NewGame,
    menu_continue,
    personalize_players,
    istruzioni,
    play_rate,
    velocita1,
    velocita2,
    velocita3,
    menu_card_rustle_yes,
    menu_card_rustle_no,
    nomusic,
    all,
    menu_about,
    menu_help,
    esci,
    canzoni1,  // canzoni1 .. canzoni1 + 16
};
inline MenuItem velocita(int index) { return MenuItem(int(MenuItem::velocita1) + index - 1); }
inline MenuItem canzoni(int index) { return MenuItem(int(MenuItem::canzoni1) + index - 1); }

// The controls placed on the window, apart from the hidden picture holders.
enum class Control : int {
    TxtHelp,
    TxtItaliano,
    Text4,
    TxtPlayer1,  // TxtPlayer1 .. TxtPlayer4
    TxtPlayer2,
    TxtPlayer3,
    TxtPlayer4,
    Shape1_0,
    Shape1_1,
    count
};
inline Control TxtPlayer(int index) { return Control(int(Control::TxtPlayer1) + index - 1); }
inline Control Shape1(int index) { return Control(int(Control::Shape1_0) + index); }

// A control's rectangle in twips on the client area, as the resize rescales it.
struct ControlRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlRect&) const = default;
};

// What a wait is waiting for: the Qt window ignores it, the scripted fake uses
// it to decide which scripted event belongs to which wait.
enum class WaitKind : uint8_t {
    Delay,        // `flag_timer`
    DealerCard,   // `carta_scelta`
    Turn,         // `fase`
    HandEnd,      // `flag_continua` / `flag_nuova_partita`
};

class TableServices {
public:
    virtual ~TableServices() = default;

    // Drawing, in table units. What is painted stays until painted over.
    virtual void paintPicture(Picture picture, float x, float y, float w, float h) = 0;
    virtual void line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    virtual void box(float x1, float y1, float x2, float y2, Rgb colour) = 0;        // outline
    virtual void filledBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;  // inside and border
    virtual void clear() = 0;  // fill with the back colour, text position to (0, 0)
    virtual void setBackColor(Rgb colour) = 0;

    // Text state of the surface: font name, size in points, colour, current
    // position. Every text is bold. A print either continues the line (the
    // position moves just right of the text) or ends it (x 0, one line lower).
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(float points) = 0;
    virtual void setForeColor(Rgb colour) = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;
    virtual float currentX() const = 0;
    virtual float currentY() const = 0;
    virtual void print(const std::string& utf8, bool endLine) = 0;

    virtual void setPointer(Pointer shape) = 0;

    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual bool menuEnabled(MenuItem item) const = 0;
    virtual void setMenuChecked(MenuItem item, bool checked) = 0;
    virtual bool menuChecked(MenuItem item) const = 0;

    // Controls: rectangle in twips, visibility, front-to-back order, text.
    // Setting a text box's text notifies its change like typing does.
    virtual void placeControl(Control control, const ControlRect& rect) = 0;
    virtual void setControlVisible(Control control, bool visible) = 0;
    virtual bool controlVisible(Control control) const = 0;
    virtual void raiseControl(Control control) = 0;
    virtual void setControlText(Control control, const std::string& utf8) = 0;
    virtual std::string controlText(Control control) const = 0;

    // Handles the pending window events, blocking until there is at least one.
    virtual void pumpEvents(WaitKind waiting) = 0;
    // Sets the timer's interval and starts a fresh countdown; its tick calls
    // the game's `Timer1_Timer`.
    virtual void startTimer(int milliseconds) = 0;

    // Modal boxes titled with the program's title.
    virtual void messageBox(const std::string& utf8) = 0;
    virtual bool askYesNo(const std::string& utf8) = 0;
    virtual void beep() = 0;
};
