#pragma once
// The texts of the disk-error warning box for a recorder event: a main text
// and a note. Recorder text is shown as plain text.

#include <QString>

struct DiskErrorText {
    // The recorder's disk-error events.
    static constexpr int kWriteFailedEvent = 8192;
    static constexpr int kStorageFullEvent = 8193;
    static constexpr int kOperatingTimeEvent = 8195;
    // getIntByLanguageName's value for Japanese.
    static constexpr int kJapaneseLanguage = 2;

    QString mainText;
    QString note;

    // The texts for an event's text and id in the interface language given.
    static DiskErrorText forEvent(const QString& text, int eventId, int language);
    // The hours and the disk number of an operating-time text; a number
    // that cannot be read is 0.
    static void parseOperatingTime(const QString& text, int& hours, int& disk);
};
