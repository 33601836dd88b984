/*
 * Builds one Qt widget for each Control as a child of the table widget and applies the game's
 * placement, visibility, stacking and text to it. Every slot of widgets_ is filled in the
 * constructor and then hidden. place converts twips to pixels at a fixed 15 twips per pixel. The
 * name boxes are line edits, and every change to their text reports TxtPlayer_Change with the
 * box's 1-based number once events are set. This holds whether the change is typed or made through
 * setText. The other texts are plain-text editors, and the two shapes hold no text.
 */
#include "table/qt/window_controls.h"

#include <QLineEdit>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

#include "table/qt/fonts.h"
#include "table/qt/window_events.h"

namespace {

constexpr double twipsPerPixel = 15.0;
// QLineEdit cuts a name to seven characters both when it is typed and when it is set.
constexpr int nameLength = 7;

// A filled rectangle with a one-pixel outline.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, QColor outline, QColor fill)
        : QWidget(parent), outline_(outline), fill_(fill)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), fill_);
        painter.setPen(QPen(outline_, 0));
        // A zero-width pen draws a one-pixel cosmetic line. The outline ends at width-1 and
        // height-1 so that its right and bottom edges fall inside the widget.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    QColor outline_, fill_;
};

QTextEdit* makeText(QWidget* parent, double points, bool scrollBar)
{
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->setFont(widgetFont("MS Sans Serif", points));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return edit;
}

bool isNameBox(Control c)
{
    return c >= Control::TxtPlayer1 && c <= Control::TxtPlayer4;
}

}  // namespace

WindowControls::WindowControls(QWidget* table) : QObject(table)
{
    widgets_[std::size_t(Control::TxtHelp)] = makeText(table, 12, true);
    QTextEdit* rules = makeText(table, 12, true);
    rules->setReadOnly(true);
    widgets_[std::size_t(Control::TxtItaliano)] = rules;

    // The information text has no scroll bar, a grey base and no focus, so clicking it does not
    // take the keyboard.
    QTextEdit* info = makeText(table, 7.8, false);
    QPalette palette = info->palette();
    palette.setColor(QPalette::Base, QColor(224, 224, 224));
    palette.setColor(QPalette::Text, Qt::black);
    info->setPalette(palette);
    info->setFocusPolicy(Qt::NoFocus);
    widgets_[std::size_t(Control::Text4)] = info;

    for (int i = 1; i <= 4; ++i) {
        auto* box = new QLineEdit(table);
        box->setMaxLength(nameLength);
        box->setFont(widgetFont("MS Sans Serif", 7.8));
        // The capture of i fixes each box's number at 1 to 4, so the handler reports which box
        // changed.
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            if (events_)
                events_->TxtPlayer_Change(i);
        });
        widgets_[std::size_t(TxtPlayer(i))] = box;
    }

    widgets_[std::size_t(Control::Shape1_0)] = new ShapeWidget(table, Qt::black, QColor(128, 128, 0));
    widgets_[std::size_t(Control::Shape1_1)] =
        new ShapeWidget(table, QColor(192, 64, 0), QColor(192, 192, 0));

    // The nine Controls before count all have a widget by this point, so none of the pointers
    // hidden here is null.
    for (QWidget* w : widgets_)
        w->hide();
}

void WindowControls::place(Control control, const ControlRect& twips)
{
    // For example, 1500 twips become 100 pixels, and 1510 twips (100.67) round to 101.
    auto px = [](double t) { return int(std::lround(t / twipsPerPixel)); };
    widget(control)->setGeometry(px(twips.left), px(twips.top), px(twips.width), px(twips.height));
}

void WindowControls::setVisible(Control control, bool visible)
{
    widget(control)->setVisible(visible);
}

bool WindowControls::visible(Control control) const
{
    // isHidden checks only this widget's own flag, so a control counts as visible even before the
    // table widget itself is shown.
    return !widget(control)->isHidden();
}

void WindowControls::raise(Control control)
{
    widget(control)->raise();
}

void WindowControls::setText(Control control, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (isNameBox(control)) {
        // The cast relies on TxtPlayer1 to TxtPlayer4 holding the line edits made in the
        // constructor.
        static_cast<QLineEdit*>(widget(control))->setText(text);
        return;
    }
    auto* edit = qobject_cast<QTextEdit*>(widget(control));
    // The shapes are not text editors: qobject_cast yields null for them, so setting their text
    // does nothing.
    if (!edit)
        return;
    edit->setPlainText(text);
    if (control == Control::Text4) {
        // The information text's lines are centred.
        QTextCursor cursor(edit->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        // Merging the alignment into every block centres each line. It has to follow setPlainText,
        // which replaces all the blocks.
        cursor.mergeBlockFormat(centred);
    }
}

std::string WindowControls::text(Control control) const
{
    if (isNameBox(control))
        return static_cast<QLineEdit*>(widget(control))->text().toStdString();
    if (auto* edit = qobject_cast<QTextEdit*>(widget(control)))
        return edit->toPlainText().toStdString();
    // Shapes have no text and return an empty string.
    return {};
}
