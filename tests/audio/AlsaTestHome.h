#pragma once
// A temporary HOME whose .asoundrc makes ALSA's default device a file
// device (the samples land in a WAV file, no sound card needed) or a card
// that does not exist (no output device at all). Made before the sound
// library first starts, since ALSA reads its configuration once.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class AlsaTestHome {
public:
    enum Kind { FileDevice, NoDevice };

    explicit AlsaTestHome(Kind kind)
    {
        if (!m_dir.isValid())
            return;
        m_capture = QDir(m_dir.path()).filePath("capture.wav");
        QByteArray config;
        if (kind == FileDevice)
            config = "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" + m_capture.toUtf8()
                + "\"\n  format \"wav\"\n}\n";
        else
            config = "pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n";
        QFile rc(QDir(m_dir.path()).filePath(".asoundrc"));
        m_ok = rc.open(QIODevice::WriteOnly) && rc.write(config) == config.size();
        rc.close();
        if (m_ok) {
            qputenv("HOME", m_dir.path().toUtf8());
            qputenv("JACK_NO_START_SERVER", "1");
        }
    }

    bool ok() const { return m_ok; }
    QString capturePath() const { return m_capture; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_capture;
    bool m_ok = false;
};
