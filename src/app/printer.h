#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFile;
class QPainter;
class QPdfWriter;
class PrintQueue;

// One printed document on the default printer. The first printed line starts the document;
// ending it sends the document to the printer and follows the job for a moment. Any failure (a
// print server that cannot be reached, does not answer or is no print server, no default
// printer, a stopped printer, a printer that refuses the job, a driver that fails at once)
// throws the program's error naming the server or the printer and the reason; so does a job the
// printer keeps waiting (a stopped printer, a held job), and one whose document went in full but
// whose answer never came, as sent but not confirmed. A document abandoned before it is sent is
// never sent. The document is laid out as PDF without the print server; every request to the
// server is sent once over one connection, each wait is bounded and shows the hourglass.
class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void print(const QString& line);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void endDoc();

    // The font a new document starts with.
    static QFont startFont();

    // Test hook: print into this PDF file instead of on the default printer (none: the printer).
    static void setTestPdfFile(std::optional<QString> path);
    // Every operation of the last document, as "line <family> <points>|<text>", "font <name>",
    // "size <points>" and "end".
    static const QStringList& lastDocument();

private:
    void startDocument();

    QFont font_;
    QString printerName_;
    std::unique_ptr<PrintQueue> queue_; // the default printer; none when printing into a PDF file
    std::unique_ptr<QFile> file_; // the PDF file: the spool file, or the test's
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0; // top of the next line, in device pixels
};
