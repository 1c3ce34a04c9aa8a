#pragma once
#include <QString>
#include <optional>

class QWidget;

// Asks the desktop to open a web address in the default browser. The result follows the old
// shell convention: below 32 is failure.
class Shell {
public:
    static int open(QWidget* owner, const QString& url);

    // Test hook: the result of every following open (none: use the desktop), and the last address.
    static void setTestResult(std::optional<int> result);
    static QString lastUrl();
};

// The maker's home page, the one setting of the program.
extern const QString HomePageUrl;

// Opens the home page for `window`; reports a failure in a message box.
void OpenHomePage(QWidget* window);
