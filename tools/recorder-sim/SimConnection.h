#pragma once

// One accepted TCP connection: reads request heads, writes replies (with
// faults), holds notify connections and pumps streams.

#include "HttpRequest.h"
#include "Reply.h"
#include "StreamProducer.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace recsim {

class SimCore;
class SimServer;

class SimConnection : public QObject {
    Q_OBJECT
public:
    SimConnection(SimCore& core, SimServer& server, QTcpSocket* socket, quint64 id);
    ~SimConnection() override;

    quint64 id() const { return m_id; }
    Endpoint endpoint() const { return m_endpoint; }
    bool isHolding() const { return m_mode == Mode::Holding; }

    // Writes a reply, applying a fault when given.
    void sendReply(Reply reply, const Fault* fault = nullptr);
    // After the header block of a streaming reply: pump `producer` until it ends.
    void startStream(std::unique_ptr<StreamProducer> producer, int pieceSize = 0, bool randomPieces = false);
    // Stops writing but keeps the connection (stream stays silent).
    void silence();
    void write(const QByteArray& bytes);
    void closeWith(CloseMode mode);
    // Whether a reply waits for releaseHeldReply(), and its release.
    bool holdsReply() const { return m_heldReply.has_value(); }
    void releaseHeldReply();

signals:
    void finished(SimConnection* connection);

private:
    enum class Mode { ReadingHead, Replying, Holding, Streaming, Closing };

    void onReadyRead();
    void handleHead(const QByteArray& head);
    void writePieces(QList<QByteArray> pieces, int gapMs, Reply::After after);
    void afterReply(Reply::After after);
    void pump();
    void pumpSteps();

    SimCore& m_core;
    SimServer& m_server;
    QTcpSocket* m_socket;
    quint64 m_id;
    Mode m_mode = Mode::ReadingHead;
    Endpoint m_endpoint = Endpoint::Unknown;
    QByteArray m_buffer;
    std::unique_ptr<StreamProducer> m_producer;
    QTimer m_pumpTimer;
    int m_pieceSize = 0;
    bool m_randomPieces = false;
    bool m_done = false;
    bool m_pumping = false;
    bool m_replyPending = false;
    // A reply held until released, with its fault less the hold.
    std::optional<std::pair<Reply, Fault>> m_heldReply;
};

}  // namespace recsim
