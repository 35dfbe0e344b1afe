#pragma once
// One HTTP connection of a stream: the connection itself, the stream's
// request in flight on it, its setHost/setUser requests and whether they are
// in, the body bytes of the current request and, on a command connection,
// the reply gathered until the request ends.

#include "media/http/HttpConnection.h"
#include "media/stream/CommandReplyBuffer.h"

struct StreamConnection {
    HttpConnection* http = nullptr;
    // The stream's request on this connection, -1 once it has finished.
    int requestId = -1;
    // From the stream's get until that request has finished.
    bool busy = false;
    long long bytes = 0;
    int hostId = -1;
    int userId = -1;
    bool hostSet = false;
    bool userSet = false;
    // The reply of the command in flight and its status code.
    CommandReplyBuffer reply;
    int replyStatus = 0;

    bool isReady() const { return hostSet && userSet; }
    // A request in flight or waiting in the connection's queue.
    bool hasWork() const { return http && (http->currentId() != 0 || http->hasPendingRequests()); }
};
