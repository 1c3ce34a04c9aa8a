#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

// A top-level window of the program: loaded (its load() run) before it is first shown,
// deleted when closed. A window that closes itself during load() never appears.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(const QString& formName);

    const QString& formName() const { return formName_; }

    // Runs once, before the window is first shown.
    virtual void load() {}

    // The design look every window shares: caption, icon, client size in twips, blue background.
    void setUpForm(const QString& caption, int widthTwips, int heightTwips);

    // Puts the client area (not the frame) at a place of the screen given in twips, so a window
    // manager's title bar does not shift the design position.
    void placeAt(int leftTwips, int topTwips);

    // Closes the window; during load() it only marks it, and the registry drops it afterwards.
    void closeForm();
    bool closedDuringLoad() const { return closedInLoad_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowRegistry;
    QString formName_;
    bool loading_ = false;
    bool closedInLoad_ = false;
};

// At most one instance of each window, created and loaded on first show.
class WindowRegistry {
public:
    using Factory = std::function<AppWindow*()>;

    static void registerWindow(const QString& formName, Factory factory);
    static bool isRegistered(const QString& formName);

    // Whether the shown window takes the keyboard or leaves it where it is.
    enum class Focus { Take, Keep };

    // Loaded window: raised and activated. Otherwise created, loaded and shown; nullptr when
    // its load closed it. With Focus::Keep it is shown without being activated.
    static AppWindow* show(const QString& formName, Focus focus = Focus::Take);
    static AppWindow* find(const QString& formName);
    static void close(const QString& formName);
    static void closeAll();

    template <typename T>
    static T* find() { return qobject_cast<T*>(find(T::FormName)); }
    template <typename T>
    static T* show() { return qobject_cast<T*>(show(T::FormName)); }

private:
    friend class AppWindow;
    static void forget(AppWindow* window);
};

// Registers every window of the program with the registry.
void registerAllWindows();
