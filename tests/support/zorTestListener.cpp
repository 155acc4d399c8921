#include "zorTestListener.h"

#include <QHostAddress>
#include <QTcpSocket>

TSilentListener::TSilentListener()
{
    // Port 0 lets the system choose a free port; Port() reads the chosen one back.
    FServer.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *s = FServer.nextPendingConnection())
            FSockets.append(s); // kept open, never answered
    });
}

TSilentListener::~TSilentListener()
{
    for (QTcpSocket *s : std::as_const(FSockets)) {
        s->abort();
        delete s;
    }
}

QString TSilentListener::Server() const
{
    return QStringLiteral("127.0.0.1/%1").arg(Port());
}

struct THeldRelay::TLink {
    QTcpSocket *Client = nullptr;
    QTcpSocket *Upstream = nullptr;
    QByteArray Pending;
    bool ClientOpen = true;
};

THeldRelay::THeldRelay(const QString &host, quint16 port) : FHost(host), FPort(port)
{
    FServer.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *client = FServer.nextPendingConnection()) {
            auto link = std::make_shared<TLink>();
            link->Client = client;
            FLinks.append(link);
            TLink *l = link.get();
            QObject::connect(client, &QTcpSocket::readyRead, [l] {
                const QByteArray data = l->Client->readAll();
                if (l->Upstream && l->Upstream->state() == QAbstractSocket::ConnectedState)
                    l->Upstream->write(data);
                else
                    l->Pending += data;
            });
            QObject::connect(client, &QTcpSocket::disconnected, [l] {
                l->ClientOpen = false;
                if (l->Upstream)
                    l->Upstream->disconnectFromHost();
            });
            // A client that arrives after Release() is connected upstream at once; earlier clients
            // wait in FLinks until Release().
            if (FReleased)
                Connect(l);
        }
    });
}

THeldRelay::~THeldRelay()
{
    for (const auto &l : std::as_const(FLinks)) {
        if (l->Upstream) {
            l->Upstream->abort();
            delete l->Upstream;
        }
        l->Client->abort();
        delete l->Client;
    }
}

QString THeldRelay::Server() const
{
    return QStringLiteral("127.0.0.1/%1").arg(Port());
}

void THeldRelay::Connect(TLink *l)
{
    // Prevents a second upstream socket when Release() runs more than once, and skips clients that
    // have already gone.
    if (l->Upstream || !l->ClientOpen)
        return;
    l->Upstream = new QTcpSocket;
    QObject::connect(l->Upstream, &QTcpSocket::connected, [l] {
        // Client bytes that arrived before the upstream connected are sent here, ahead of anything
        // the readyRead handler writes later.
        l->Upstream->write(l->Pending);
        l->Pending.clear();
    });
    QObject::connect(l->Upstream, &QTcpSocket::readyRead, [this, l] {
        const QByteArray data = l->Upstream->readAll();
        // Counts only bytes passed back to the client, so BytesFromServer() stays 0 until
        // Release() lets the server answer.
        FFromServer += data.size();
        l->Client->write(data);
    });
    QObject::connect(l->Upstream, &QTcpSocket::disconnected, [l] { l->Client->disconnectFromHost(); });
    l->Upstream->connectToHost(FHost, FPort);
}

void THeldRelay::Release()
{
    FReleased = true;
    for (const auto &l : std::as_const(FLinks))
        Connect(l.get());
}

int THeldRelay::Links() const
{
    return FLinks.size();
}

int THeldRelay::OpenLinks() const
{
    int open = 0;
    for (const auto &l : FLinks)
        open += l->ClientOpen ? 1 : 0;
    return open;
}

qint64 THeldRelay::BytesFromServer() const
{
    return FFromServer;
}
