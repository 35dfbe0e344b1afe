#pragma once
// The rule that enables the export dialog's OK button: storage figures, a
// camera, a range of at most three calendar days that runs forwards (to a
// later minute when it stays within one day) and a file name. A pure
// function of the dialog's values, tested on its own.

#include <QDate>
#include <QString>
#include <QTime>

struct ExportOkInputs {
    int totalFigure = 0;
    int freeFigure = 0;
    int camera = -1;  // channel index of the current row; -1: none
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    QString fileName;
};

// The first condition that fails, in the order they are tested.
enum class ExportOkVerdict {
    Allowed,
    NoStorage,      // a storage figure is 0
    NoCamera,       // no camera row is current
    StartAfterEnd,  // the start date lies after the end date
    NotForwards,    // same day: the end is not a later minute than the start
    TooLong,        // the end lies beyond the second day after the start
    NoFileName,     // no file chosen
};

ExportOkVerdict evaluateExportOkRule(const ExportOkInputs& in);
