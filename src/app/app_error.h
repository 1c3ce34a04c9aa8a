#pragma once
#include <QString>
#include <stdexcept>

// The one exception type of the program: an unexpected error carrying the text shown to the user.
// A warning is an action that ended short of what the user wanted without failing outright
// (bets sent but left waiting at the printer); its box carries a warning sign, not an error's.
class AppError : public std::runtime_error {
public:
    enum class Kind { Error, Warning };
    explicit AppError(const QString& text, Kind kind = Kind::Error)
        : std::runtime_error(text.toStdString()), text_(text), kind_(kind)
    {
    }
    const QString& text() const { return text_; }
    Kind kind() const { return kind_; }

private:
    QString text_;
    Kind kind_;
};
