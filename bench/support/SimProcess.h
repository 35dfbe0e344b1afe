#pragma once
// The recorder simulator as a child process on loopback, so that the
// figures a benchmark reads from its own process are the client's alone:
// some channels of one H.264 stream each, no sound.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

class SimProcess {
public:
    struct Setup {
        int channels = 16;
        int width = 1280;
        int height = 720;
        int fps = 30;
        QString user;
        QString password;
    };

    // The scenario file's text for setup: channels of one H.264 stream each
    // and no sound (also loaded into a simulator run in the bench's own
    // process).
    static QString scenario(const Setup& setup)
    {
        QString channels;
        for (int ch = 0; ch < setup.channels; ++ch)
            channels += QStringLiteral("%1{\"streams\":[{\"id\":0,\"resolution\":%2,\"fcc\":\"Z264\",\"width\":%3,"
                                       "\"height\":%4,\"fps\":%5}]}")
                            .arg(ch ? "," : "")
                            .arg(setup.width > 640 ? 4 : 2)
                            .arg(setup.width)
                            .arg(setup.height)
                            .arg(setup.fps);
        return QStringLiteral("{\"channels\":%1,\"channel\":[%2],\"media\":{\"audio\":false}}")
            .arg(setup.channels)
            .arg(channels);
    }

    // program: the simulator's executable; folder: where its scenario file goes.
    SimProcess(const QString& program, const QString& folder, const Setup& setup)
    {
        const QString file = folder + QStringLiteral("/scenario-%1.json").arg(setup.width);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(scenario(setup).toUtf8()) < 0)
            return;
        out.close();
        m_process.start(program,
                        {"--port", "0", "--user", setup.user, "--password", setup.password, "--channels",
                         QString::number(setup.channels), "--scenario", file});
        QElapsedTimer clock;
        clock.start();
        static const QRegularExpression listening(QStringLiteral("listening on [0-9.]+:(\\d+)"));
        // A loaded machine may take seconds to start it.
        QByteArray output;
        while (m_port == 0 && clock.elapsed() < 30000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(1000);
            output += m_process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch())
                m_port = match.captured(1).toInt();
        }
    }
    ~SimProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // 0 when the simulator did not start listening.
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};
