#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Everything the program logged into a Log folder: the current log slots in
// slot order.
QByteArray readProgramLog(const QString& logDir);

// True when every text occurs in log, each after the one before it; otherwise
// why names the first text not found in order.
bool containsInOrder(const QByteArray& log, const QList<QByteArray>& texts, QString* why);

// Number of non-overlapping occurrences of text in log.
int countOf(const QByteArray& log, const QByteArray& text);
