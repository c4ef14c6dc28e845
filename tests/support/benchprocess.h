// Starts a program for a start-up benchmark and times it up to a line it
// writes on its standard output, then waits for its end and takes its peak
// resident memory from the kernel (which QProcess cannot give).
#ifndef BENCHPROCESS_H
#define BENCHPROCESS_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct BenchRun {
    bool marked = false;     // the line was written
    bool exitedZero = false; // ended by itself with 0
    double ms = 0;           // start to the line
    double peakMiB = 0;      // peak resident memory over the whole run
    QString glLibraries;     // OpenGL libraries mapped when the line came: "none", names, or "?"
    QByteArray errors;       // what it wrote on its error output
};

BenchRun benchRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& workingFolder, const QByteArray& line, int timeoutMs = 60000);

#endif
