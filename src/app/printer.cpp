#include "app/printer.h"

#include "app/app_error.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cups/cups.h>

namespace {
std::optional<QString> testPdfFile;
QStringList operations;

QString cupsReason() { return QString::fromLocal8Bit(cupsLastErrorString()); }

// The name of the system's default printer; throws when there is none.
QString defaultPrinterName()
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        const QString reason = cupsReason();
        throw AppError(QStringLiteral("Cannot print: there is no default printer.\n%1")
                           .arg(reason.isEmpty() ? QStringLiteral("None is set up.") : reason));
    }
    const QString name = QString::fromLocal8Bit(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

AppError printerError(const QString& printer, const QString& reason)
{
    return AppError(QStringLiteral("Cannot print on the printer \"%1\".\n%2").arg(printer, reason));
}
} // namespace

Printer::Printer() : font_(startFont()) { operations.clear(); }

Printer::~Printer() = default; // an unfinished document is dropped with its spool file

QFont Printer::startFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(12);
    return f;
}

void Printer::setTestPdfFile(std::optional<QString> path) { testPdfFile = std::move(path); }
const QStringList& Printer::lastDocument() { return operations; }

// The document is laid out by Qt's print support into a PDF file and handed to the print
// system when it ends, so that a refused job is reported rather than lost.
void Printer::startDocument()
{
    QString file;
    if (testPdfFile) {
        printerName_ = *testPdfFile;
        file = *testPdfFile;
    } else {
        printerName_ = defaultPrinterName();
        spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quorvane-XXXXXX.pdf"));
        if (!spoolFile_->open())
            throw printerError(printerName_, spoolFile_->errorString());
        file = spoolFile_->fileName();
        spoolFile_->close();
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
    printer_->setDocName(QStringLiteral("Box picks"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get()))
        throw printerError(printerName_, QStringLiteral("The document could not be started."));
    y_ = 0;
}

void Printer::print(const QString& line)
{
    if (!painter_)
        startDocument();
    operations << QStringLiteral("line %1 %2|%3").arg(font_.family()).arg(font_.pointSizeF()).arg(line);
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    if (y_ > 0 && y_ + metrics.height() > printer_->pageLayout().paintRectPixels(printer_->resolution()).height()) {
        if (!printer_->newPage())
            throw printerError(printerName_, QStringLiteral("A new page could not be started."));
        y_ = 0;
    }
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), line);
    y_ += metrics.lineSpacing();
}

void Printer::setFontName(const QString& name)
{
    operations << QStringLiteral("font %1").arg(name);
    font_.setFamily(name);
}

void Printer::setFontSize(double points)
{
    operations << QStringLiteral("size %1").arg(points);
    font_.setPointSizeF(points);
}

void Printer::endDoc()
{
    operations << QStringLiteral("end");
    if (!painter_)
        return; // nothing was printed: there is no document
    const bool written = painter_->end();
    painter_.reset();
    if (!written || printer_->printerState() == QPrinter::Error)
        throw printerError(printerName_, QStringLiteral("The document could not be written."));
    printer_.reset();
    if (!spoolFile_)
        return;
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printerName_.toLocal8Bit().constData(),
                                   spoolFile_->fileName().toLocal8Bit().constData(), "Box picks", 0, nullptr);
    spoolFile_.reset();
    if (job <= 0)
        throw printerError(printerName_, cupsReason());
}
