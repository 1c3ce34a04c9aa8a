/*
 * Lays out a wheel's bets for printing: betLines puts them four to a line, and printBets sends a
 * heading and those lines to the printer as one document.
 */
#include "wheels/bet_printout.h"

#include "app/printer.h"

QStringList betLines(const QStringList& bets)
{
    QStringList lines;
    for (qsizetype first = 0; first < bets.size(); first += 4)
        lines << bets.mid(first, 4).join(QStringLiteral("   "));
    return lines;
}

void printBets(Printer& printer, const QStringList& bets)
{
    printer.print(QString());
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontSize(14);
    printer.print(QStringLiteral("Box picks"));
    for (const QString& line : betLines(bets))
        printer.print(line);
    printer.endDoc();
}
