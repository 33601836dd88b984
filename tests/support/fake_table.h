// A scripted stand-in for the window. It records what the game paints, which
// delays it asks for and which menus it enables, and answers every wait at
// once: a delay with a timer tick, any other wait with the next scripted step.
// With it a whole match runs headless in milliseconds.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/media_device.h"
#include "table/table_services.h"

class Game;

// Thrown by a wait that finds nothing left in the script: the way a test
// stops the game at the wait it wants to look at.
struct ScriptEnd {
    WaitKind waiting;
};

struct DrawOp {
    enum class Kind { Picture, Line, Box, FilledBox, Clear, Text, BackColor };
    Kind kind = Kind::Clear;
    Picture picture{};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a picture's x, y, w, h; a box's or a line's corners
    Rgb colour{};
    std::string text;  // a print: the text, with its font, size and line end
    std::string font;
    float size = 0;
    bool endLine = false;
};

struct ScriptStep {
    std::optional<WaitKind> when;  // the wait that takes it; empty: the very next pump, delays included
    std::function<void(Game&)> action;
};

class FakeTable : public TableServices {
public:
    Game* game = nullptr;

    // --- Script -----------------------------------------------------------------
    std::deque<ScriptStep> script;
    void then(std::optional<WaitKind> when, std::function<void(Game&)> action);
    void click(std::optional<WaitKind> when, int button, float x, float y);  // a button pressed on the table
    std::deque<bool> answers;  // answers of askYesNo, in order; No when none is left

    // --- Records ------------------------------------------------------------------
    std::vector<DrawOp> ops;
    std::vector<int> delays;                // every timer interval asked for
    std::vector<std::string> messages;      // message boxes and questions shown
    std::vector<WaitKind> waits;            // every pump, with what it waited for
    int beeps = 0;
    Pointer pointer = Pointer::Default;
    bool timerRunning = false;

    // Ops of one kind, and the pictures painted, in order.
    std::vector<DrawOp> opsOf(DrawOp::Kind kind) const;
    std::vector<DrawOp> texts() const { return opsOf(DrawOp::Kind::Text); }
    std::vector<DrawOp> pictures() const { return opsOf(DrawOp::Kind::Picture); }
    void forget();  // drop the records kept so far

    // Text metrics of the fake font: each character 0.5 x size units wide,
    // a line 1.5 x size units high.
    static float textWidth(const std::string& utf8, float size);
    static float lineHeight(float size) { return 1.5f * size; }

    // Current text state.
    std::string fontName = "MS Sans Serif";
    float fontSize = 7.8f;
    Rgb foreColor{};
    Rgb backColor{};
    float curX = 0, curY = 0;

    std::map<MenuItem, bool> enabled;  // missing: enabled
    std::map<MenuItem, bool> checked;  // missing: unchecked
    std::map<Control, ControlRect> rects;
    std::map<Control, bool> visible;
    std::map<Control, std::string> controlTexts;
    std::vector<Control> raised;

    // --- TableServices -------------------------------------------------------------
    void paintPicture(Picture picture, float x, float y, float w, float h) override;
    void line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void box(float x1, float y1, float x2, float y2, Rgb colour) override;
    void filledBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void clear() override;
    void setBackColor(Rgb colour) override;
    void setFontName(const std::string& name) override { fontName = name; }
    void setFontSize(float points) override { fontSize = points; }
    void setForeColor(Rgb colour) override { foreColor = colour; }
    void setCurrentX(float x) override { curX = x; }
    void setCurrentY(float y) override { curY = y; }
    float currentX() const override { return curX; }
    float currentY() const override { return curY; }
    void print(const std::string& utf8, bool endLine) override;
    void setPointer(Pointer shape) override { pointer = shape; }
    void setMenuEnabled(MenuItem item, bool on) override { enabled[item] = on; }
    bool menuEnabled(MenuItem item) const override;
    void setMenuChecked(MenuItem item, bool on) override { checked[item] = on; }
    bool menuChecked(MenuItem item) const override;
    void placeControl(Control control, const ControlRect& rect) override { rects[control] = rect; }
    void setControlVisible(Control control, bool on) override { visible[control] = on; }
    bool controlVisible(Control control) const override;
    void raiseControl(Control control) override { raised.push_back(control); }
    void setControlText(Control control, const std::string& utf8) override;
    std::string controlText(Control control) const override;
    void pumpEvents(WaitKind waiting) override;
    void startTimer(int milliseconds) override;
    void messageBox(const std::string& utf8) override { messages.push_back(utf8); }
    bool askYesNo(const std::string& utf8) override;
    void beep() override { ++beeps; }
};

// A media player that only records what it is told, as "name:Command file".
class FakeMedia : public MediaDevice {
public:
    FakeMedia(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void setFileName(const std::string& path) override { file = path; }
    void setWait(bool w) override { wait = w; }
    void setFrom(long position) override
    {
        from = position;
        log_.push_back(name_ + ":From " + std::to_string(position));
    }
    void command(const std::string& name) override;

    std::string file;
    bool wait = false;
    long from = 0;
    bool open = false;

private:
    std::string name_;
    std::vector<std::string>& log_;
};
