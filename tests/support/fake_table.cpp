/*
 * Implements the recording window services. Each paint call appends a DrawOp to ops, and printing
 * moves a cursor by the fixed font metrics. Menu and control state lives in maps, each with a
 * default for missing keys. pumpEvents answers each wait from the front of the script deque: a
 * step whose when is empty or matches runs first; a delay with no such step gets a Timer1_Timer
 * tick; any other wait throws logic_error while steps remain, or ScriptEnd once the script is
 * empty. game must be set before the first pump, because actions and ticks call through it.
 */
#include "support/fake_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "table/game.h"

// Appends, so a step added here runs after the steps already queued; a step that must run first is
// pushed to the front directly.
void FakeTable::then(std::optional<WaitKind> when, std::function<void(Game&)> action)
{
    script.push_back({when, std::move(action)});
}

void FakeTable::click(std::optional<WaitKind> when, int button, float x, float y)
{
    // Button and position are captured by value, so the click replays later with the values given
    // now; the shift argument is always 0.
    then(when, [=](Game& g) { g.Form_MouseDown(int16_t(button), 0, x, y); });
}

std::vector<DrawOp> FakeTable::opsOf(DrawOp::Kind kind) const
{
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [kind](const DrawOp& op) { return op.kind == kind; });
    return out;
}

// Clears only the records: the script, the answers, the menu and control maps, the text state and
// timerRunning all keep their values.
void FakeTable::forget()
{
    ops.clear();
    delays.clear();
    messages.clear();
    waits.clear();
    beeps = 0;
}

float FakeTable::textWidth(const std::string& utf8, float size)
{
    // Count characters, not UTF-8 continuation bytes.
    auto chars = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // A byte of the form 10xxxxxx continues a character, so the two-byte "à" counts once; at size
    // 8 a four-character text is 0.5 × 8 × 4 = 16 units wide.
    return 0.5f * size * float(chars);
}

void FakeTable::paintPicture(Picture picture, float x, float y, float w, float h)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.picture = picture;
    // A picture keeps its width and height in x2 and y2, not a second corner as lines and boxes
    // do.
    op.x1 = x, op.y1 = y, op.x2 = w, op.y2 = h;
    ops.push_back(op);
}

void FakeTable::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    // The aggregate fills kind, picture, corners, colour, text, font, size and endLine in
    // declaration order.
    ops.push_back({DrawOp::Kind::Line, {}, x1, y1, x2, y2, colour, {}, {}, 0, false});
}

void FakeTable::box(float x1, float y1, float x2, float y2, Rgb colour)
{
    ops.push_back({DrawOp::Kind::Box, {}, x1, y1, x2, y2, colour, {}, {}, 0, false});
}

void FakeTable::filledBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    ops.push_back({DrawOp::Kind::FilledBox, {}, x1, y1, x2, y2, colour, {}, {}, 0, false});
}

void FakeTable::clear()
{
    // The Clear op carries the background colour then in force, and the cursor goes back to 0,0
    // for the next print.
    ops.push_back({DrawOp::Kind::Clear, {}, 0, 0, 0, 0, backColor, {}, {}, 0, false});
    curX = curY = 0;
}

void FakeTable::setBackColor(Rgb colour)
{
    // The colour is stored before it is recorded, so a later clear carries it.
    backColor = colour;
    ops.push_back({DrawOp::Kind::BackColor, {}, 0, 0, 0, 0, colour, {}, {}, 0, false});
}

void FakeTable::print(const std::string& utf8, bool endLine)
{
    // The op takes the cursor before it moves, so it marks where the text starts.
    ops.push_back({DrawOp::Kind::Text, {}, curX, curY, 0, 0, foreColor, utf8, fontName, fontSize, endLine});
    if (endLine) {
        curX = 0;
        // Ending a line returns to x 0 and drops by 1.5 × size: at size 8 the next line starts 12
        // units lower.
        curY += lineHeight(fontSize);
    } else {
        curX += textWidth(utf8, fontSize);
    }
}

bool FakeTable::menuEnabled(MenuItem item) const
{
    auto it = enabled.find(item);
    // A menu item never set counts as enabled, whereas menuChecked and controlVisible default to
    // false.
    return it == enabled.end() || it->second;
}

bool FakeTable::menuChecked(MenuItem item) const
{
    auto it = checked.find(item);
    return it != checked.end() && it->second;
}

bool FakeTable::controlVisible(Control control) const
{
    auto it = visible.find(control);
    return it != visible.end() && it->second;
}

void FakeTable::setControlText(Control control, const std::string& utf8)
{
    controlTexts[control] = utf8;
}

std::string FakeTable::controlText(Control control) const
{
    auto it = controlTexts.find(control);
    // A control never given text reads as an empty string.
    return it == controlTexts.end() ? std::string() : it->second;
}

void FakeTable::pumpEvents(WaitKind waiting)
{
    // Every pump is logged before anything runs, so an action can read waits.back() to learn which
    // wait it answers.
    waits.push_back(waiting);
    if (!script.empty()) {
        const ScriptStep& step = script.front();
        // A step for another kind of wait stays at the front and holds back every step behind it.
        if (!step.when || *step.when == waiting) {
            // The step is taken out before the action runs, so an action that pushes a new step to
            // the front does not have that step popped in its place.
            auto action = std::move(script.front().action);
            script.pop_front();
            action(*game);
            return;
        }
    }
    if (waiting == WaitKind::Delay) {
        // An unscripted delay gets its tick only once startTimer has run.
        if (!timerRunning)
            throw std::logic_error("a delay waits with no timer running");
        game->Timer1_Timer();
        return;
    }
    // Steps still queued for another wait mean the script is out of step; an empty script ends the
    // run with the kind of wait it stopped at.
    if (!script.empty())
        throw std::logic_error("the next scripted step is for another kind of wait");
    throw ScriptEnd{waiting};
}

void FakeTable::startTimer(int milliseconds)
{
    delays.push_back(milliseconds);
    timerRunning = true;
}

bool FakeTable::askYesNo(const std::string& utf8)
{
    messages.push_back(utf8);
    // With no answers queued every question gets No; the question is logged either way.
    if (answers.empty())
        return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeMedia::command(const std::string& name)
{
    std::string lower = name;
    // Commands match without regard to case, so "Open" and "open" both set open, while the log
    // keeps the name as given.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "open")
        open = true;
    else if (lower == "close")
        open = false;
    // Only an open adds the file, giving entries such as "MMCw:Open" followed by the path, or just
    // "MMCw:Close".
    log_.push_back(name_ + ":" + name + (lower == "open" ? " " + file : std::string()));
}
