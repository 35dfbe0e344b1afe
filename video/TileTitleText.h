#pragma once
// The texts of a tile's title bar: the playback title (channel name, frame
// date and time in UTC, speed) and the debug title of a live tile (name,
// video area, codec, picture size, frame rate).

#include <QString>

namespace TileTitleText {
constexpr int ChannelNameBytes = 24;  // the frame header's name field

// "MJPG", "Z264", ... or "none".
const char* codecName(unsigned codecId);
// "(+2X)", "(-16X)", ...; empty for level 0 or below.
QString speedText(int level, bool backward);
// "MM/DD/YYYY hh:mm:ss" of the time stamp (ms since 1970) in UTC; empty below 1.
QString frameDateTime(long long timeStamp);
// "name date speed"; name is read up to 24 bytes in the code page of the
// interface language, without a character the recorder cut in two, and may
// be null.
QString playbackTitle(const char* name, long long timeStamp, int speedLevel, bool backward);
// "name-472x407-Z264,1280x720,25.0fps"; a rate of 0 or below shows 0.0.
QString debugTitle(const QString& channelName, int videoWidth, int videoHeight, unsigned codecId, int pictureWidth,
                   int pictureHeight, float framesPerSecond);
}
