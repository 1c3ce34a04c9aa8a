#pragma once
#include <QStringList>

class Printer;

// The bets of a wheel, four to a line with three blanks between two bets of a line.
QStringList betLines(const QStringList& bets);

// Prints the bets as one document: an empty line in the printer's current font, then
// "Box picks" and the bet lines in Arial 14.
void printBets(Printer& printer, const QStringList& bets);
