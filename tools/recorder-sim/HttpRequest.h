#pragma once

// One request head as the simulator received it.

#include "SimTypes.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace recsim {

struct HttpRequest {
    QByteArray raw;
    QByteArray method;
    QByteArray target;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> query;    // in order, values as sent
    QList<QPair<QByteArray, QByteArray>> headers;  // names as sent
    Endpoint endpoint = Endpoint::Unknown;

    // Splits the head (everything up to and including the empty line).
    static HttpRequest parse(const QByteArray& head);

    QByteArray queryValue(const QByteArray& key) const;
    bool hasQuery(const QByteArray& key) const;
    int queryInt(const QByteArray& key, int fallback) const;
    QByteArray header(const QByteArray& name) const;  // case-insensitive
    bool hasHeader(const QByteArray& name) const;
    // The Basic token, or a null array when none was sent.
    QByteArray basicToken() const;
    // Channel [0] the request is about, or -1 (rec_file uses [1] and is mapped).
    int channel() const;
    // Which library requests come from the client's HTTP connections.
    bool isLibraryEndpoint() const;
};

// Finds the end of a request head ("\r\n\r\n"); returns its length or -1.
int requestHeadLength(const QByteArray& buffer);

}  // namespace recsim
