/*
 * Defines the one shared Module1 record, renders a Variant as text, and resets the record while
 * copying PairLabels and the simulator block out and back.
 */
#include "app/module1.h"

Module1Record Module1;

QString variantText(const Variant& v)
{
    if (const int* i = std::get_if<int>(&v))
        return QString::number(*i);
    return std::get<QString>(v);
}

void Module1Record::reset()
{
    const auto labels = PairLabels;
    const SimulatorBlock simulator = Simulator;
    *this = Module1Record{};
    PairLabels = labels;
    Simulator = simulator;
}
