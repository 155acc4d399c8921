#pragma once
// TCP fixtures of the connection tests, listening on 127.0.0.1 at a free
// port. Both work through the event loop of the thread that made them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <memory>

class QTcpSocket;

// Takes every connection and never sends a byte: a server that hangs.
class TSilentListener {
public:
    TSilentListener();
    ~TSilentListener();
    bool IsListening() const { return FServer.isListening(); }
    quint16 Port() const { return FServer.serverPort(); }
    // "127.0.0.1/port", as the program names a server.
    QString Server() const;
    int Accepted() const { return FSockets.size(); }

private:
    QTcpServer FServer;
    QList<QTcpSocket *> FSockets;
};

// Passes connections on to a server, but holds every byte back until
// Release(): a server that answers late.
class THeldRelay {
public:
    THeldRelay(const QString &host, quint16 port);
    ~THeldRelay();
    bool IsListening() const { return FServer.isListening(); }
    quint16 Port() const { return FServer.serverPort(); }
    QString Server() const;
    void Release();
    int Links() const;              // client connections taken so far
    int OpenLinks() const;          // of those, still open at the client's side
    qint64 BytesFromServer() const; // passed back to the clients

private:
    struct TLink;
    void Connect(TLink *link);

    QTcpServer FServer;
    QString FHost;
    quint16 FPort;
    bool FReleased = false;
    QList<std::shared_ptr<TLink>> FLinks;
    qint64 FFromServer = 0;
};
