#pragma once
#include <QList>
#include <QString>

class QWidget;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Yes, No };

struct ShownMessage {
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
    QWidget* parent; // the window the box stands over; none when the asking window is off screen
};

// Message boxes. Tests switch on the test mode: nothing is shown, answers come from a queue
// (the default button when it is empty) and every box is recorded.
class MessageBox {
public:
    static const QString ProgramTitle; // "Quorvane", the title of boxes without one of their own

    // Yes/No boxes have Yes as the default button unless `defaultAnswer` says No.
    static MsgAnswer show(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                          const QString& title = {}, QWidget* parent = nullptr,
                          MsgAnswer defaultAnswer = MsgAnswer::Yes);

    static void setTestMode(bool on);
    static void setNextAnswer(MsgAnswer answer);
    static const QList<ShownMessage>& shown();
    static void clearShown();
};
