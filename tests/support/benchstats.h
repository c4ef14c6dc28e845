// Figures of a benchmark: the median of several samples and their spread,
// so one slow sample neither hides nor makes a result.
#ifndef BENCHSTATS_H
#define BENCHSTATS_H

#include <QString>
#include <QVector>

#include <algorithm>

struct BenchFigure {
    double median = 0;
    double low = 0;    // fastest sample
    double high = 0;   // slowest sample
    double q1 = 0;     // quartiles: half the samples lie between them
    double q3 = 0;
    int samples = 0;

    static BenchFigure of(QVector<double> values)
    {
        BenchFigure f;
        f.samples = values.size();
        if (values.isEmpty())
            return f;
        std::sort(values.begin(), values.end());
        const int n = values.size();
        f.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
        f.low = values.first();
        f.high = values.last();
        f.q1 = values.at((n - 1) / 4);
        f.q3 = values.at(n - 1 - (n - 1) / 4);
        return f;
    }

    // "12.3 ms (quartiles 12.0 .. 12.9, all 11.9 .. 14.0; 15 samples)"
    QString text(const char* unit, int decimals = 1) const
    {
        return QStringLiteral("%1 %2 (quartiles %3 .. %4, all %5 .. %6; %7 samples)")
            .arg(median, 0, 'f', decimals).arg(QLatin1String(unit))
            .arg(q1, 0, 'f', decimals).arg(q3, 0, 'f', decimals)
            .arg(low, 0, 'f', decimals).arg(high, 0, 'f', decimals).arg(samples);
    }
};

#endif
