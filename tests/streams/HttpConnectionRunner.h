#pragma once
// Test-side watcher of one HttpConnection: gathers every request's end, the
// status of each response and the body bytes, read as the streams read them
// (on dataReadProgress), per request and in order.

#include "media/http/HttpConnection.h"

#include <QHash>
#include <QList>
#include <QTest>

struct Finished {
    int id;
    bool error;
};

struct Runner {
    HttpConnection& http;
    QByteArray body;                // every body byte, in order
    QHash<int, QByteArray> bodies;  // per request id
    QHash<int, int> reads;          // progress notifications per request id
    QHash<int, HttpResponseHeader> headers;
    QList<Finished> finished;
    QList<int> statuses;
    QByteArray spare;

    explicit Runner(HttpConnection& connection) : http(connection)
    {
        // Taken as the live stream takes them: into the array of the last
        // read, handed back each time (and still shared with body at times).
        QObject::connect(&http, &HttpConnection::dataReadProgress, [this](int, int) {
            http.takeBody(spare);
            body += spare;
            bodies[http.currentId()] += spare;
            ++reads[http.currentId()];
        });
        QObject::connect(&http, &HttpConnection::requestFinished, [this](int id, bool error) {
            finished.append({id, error});
        });
        QObject::connect(&http, &HttpConnection::responseHeaderReceived, [this](const HttpResponseHeader& h) {
            statuses.append(h.statusCode());
            headers.insert(http.currentId(), h);
        });
    }
    bool waitFor(int id, int ms = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                for (const Finished& f : finished)
                    if (f.id == id)
                        return true;
                return false;
            },
            ms);
    }
    bool errorOf(int id) const
    {
        for (const Finished& f : finished)
            if (f.id == id)
                return f.error;
        return true;
    }
};
