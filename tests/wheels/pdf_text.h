#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// The words of a PDF file's lines in the order printed, one blank between two words, the final
// form feed and empty lines at the end dropped; "<pdftotext failed>" when it cannot be read.
inline QStringList pdfLines(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed>")};
    QStringList lines;
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        line.remove('\f');
        while (line.endsWith(' '))
            line.chop(1);
        lines << line;
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
