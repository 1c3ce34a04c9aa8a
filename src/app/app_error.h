#pragma once
#include <QString>
#include <stdexcept>

// The one exception type of the program: an unexpected error carrying the text shown to the user.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};
