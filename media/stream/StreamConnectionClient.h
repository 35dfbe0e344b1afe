#pragma once
// What a stream does with the events of its connections (StreamConnections
// keeps the bookkeeping and calls these after it).

class HttpResponseHeader;

class StreamConnectionClient {
public:
    // The response header of a command request; its status is in the
    // command connection's replyStatus already.
    virtual void commandHeaderReceived(const HttpResponseHeader& header) = 0;
    // A data request refused by the recorder: its body carries no frames.
    virtual void dataRefused(const HttpResponseHeader&) {}
    // The stream's request on the command connection has finished.
    virtual void commandFinished(int id, bool error) = 0;
    // The stream's request on data connection index has finished.
    virtual void dataFinished(int index, bool error) = 0;

protected:
    ~StreamConnectionClient() = default;
};
