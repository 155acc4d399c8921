#pragma once
// The options of the load program, for the parent run and for the client
// processes it starts (the same executable with --client).
//
//   tremola-load [--clients N] [--seconds S] [--customers C] [--port P]
//                [--no-kill] [--keep] [--seed N] [--folder DIR]
//   tremola-load --verify --folder DIR --database PATH
//   tremola-load --icu-recipe [--without-icu-fix] [--port P]
//
// Bounded: 1 to 8 clients, 1 to 120 s, only the server at 127.0.0.1.
// The SYSDBA password comes from TREMOLA_TEST_SYSDBA_PASSWORD (never from
// the command line, where other users of the machine could read it).

#include <QString>
#include <QStringList>

struct TLoadOptions {
    static constexpr int MaxClients = 8;
    static constexpr int MaxSeconds = 120;
    static constexpr const char *Host = "127.0.0.1";
    static constexpr int DefaultPort = 3050;

    int Clients = 2;
    int Seconds = 30;
    int Customers = 100; // demo customers of the database made for the run
    int Port = DefaultPort;
    bool KillOne = true; // SIGKILL one client half-way through the run
    bool Keep = false;   // keep the database and the journals afterwards
    quint32 Seed = 1;
    QString Folder;      // journals; empty: a temporary folder
    bool Verify = false; // check a kept run again
    bool IcuRecipe = false;
    bool IcuWithoutFix = false; // the recipe on a server left as installed
    QString SysdbaPassword;
    // The server user the clients connect as (made for the run, with the
    // program's rights only) and its password (TREMOLA_LOAD_SERVER_PASSWORD
    // for a client); no user: SYSDBA.
    QString ServerUser;
    QString ServerPassword;

    // Client mode: one client of a run.
    bool Client = false;
    int ClientIndex = 0; // 1..Clients
    QString Database;    // the path on the server
    QString Login;
    QString Password;
    QString Journal; // the file the client writes its operations to
    QList<qint32> CityIds;
    QList<qint32> SharedCustomerIds; // demo customers every client may change and assign

    // "127.0.0.1" or "127.0.0.1/PORT": the server of the run.
    QString Server() const;
    // The arguments that start a client with these options.
    QStringList ClientArguments() const;
};

// Reads the command line (without the program name). False with the reason
// in error for an unknown option or a value out of bounds.
bool ParseLoadOptions(const QStringList &args, TLoadOptions &options, QString &error);
// The usage text.
QString LoadUsage();
