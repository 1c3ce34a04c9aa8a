/*
 * Shows plain-text message boxes, titled with ProgramTitle unless given a title, or in test mode
 * records each request and answers it from a queue. The queue and record persist across calls
 * until setTestMode or clearShown empties them.
 */
#include "app/message_box.h"

#include <QMessageBox>
#include <QQueue>
#include <QWidget>

const QString MessageBox::ProgramTitle = QStringLiteral("Quorvane");

namespace {
bool testMode = false;
QQueue<MsgAnswer> answers;
QList<ShownMessage> record;

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MsgAnswer MessageBox::show(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                           QWidget* parent, MsgAnswer defaultAnswer)
{
    const QString shownTitle = title.isEmpty() ? ProgramTitle : title;
    // An Ok-only box always answers Ok; a Yes/No box with no queued answer in test mode answers
    // defaultAnswer.
    const MsgAnswer fallback = buttons == MsgButtons::Ok ? MsgAnswer::Ok : defaultAnswer;
    // A minimised or hidden window can't carry a box: the box would be out of the player's sight.
    if (parent && (!parent->isVisible() || parent->isMinimized()))
        parent = nullptr;
    if (testMode) {
        // The record is taken after the visibility check, so shown() lists a null parent for an
        // off-screen window.
        record.append({text, shownTitle, icon, buttons, parent});
        return answers.isEmpty() ? fallback : answers.dequeue();
    }
    // A lone CR in a text breaks the line, as the texts are written.
    QString display = text;
    // CR LF becomes LF first, so it gives one break, not two.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(qtIcon(icon), shownTitle, display, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void MessageBox::setTestMode(bool on)
{
    // Switching either way empties the answer queue and the record.
    testMode = on;
    answers.clear();
    record.clear();
}
void MessageBox::setNextAnswer(MsgAnswer answer) { answers.enqueue(answer); }
const QList<ShownMessage>& MessageBox::shown() { return record; }
void MessageBox::clearShown() { record.clear(); }
