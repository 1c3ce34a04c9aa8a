#pragma once
#include <QListView>

class QStringListModel;

// A read-only list of lines with a vertical scroll bar: the box of a kind's gap list. Only the
// lines in view are laid out, so a list of thousands of gaps shows at once.
class GapListBox : public QListView {
    Q_OBJECT
public:
    GapListBox(QWidget* parent, const QString& name, const QRect& place, uint32_t back, const QFont& font);

    // The text: lines each ended by CR LF.
    void setText(const QString& text);
    const QString& text() const { return text_; }

private:
    QStringListModel* lines_;
    QString text_;
};
