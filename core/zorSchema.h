#pragma once
// The completeness of a Tremola database: the row of SCHEMAT_WERSJA that
// the database tool writes as the very last step of making a database.
// A database without it (its making was stopped half-way, or it comes from
// an older tool) is never used: the program and the tool refuse it with a
// message that says how to make it anew.

#include <QString>

class TFbConnection;

namespace zorSchema {
// The version the scripts of this program make.
constexpr int Version = 1;

enum class TState {
    Complete,   // the row holds this version or a later one
    Incomplete, // no row, an older version, or no way to read it
    Unreadable, // the database could not be asked (the connection failed)
};

// Reads the version row (SCHEMAT_POBIERZ_WERSJE); never throws. found
// receives the version read (0 when there is none).
TState Check(TFbConnection &connection, int *found = nullptr);
// Writes the version row; throws TFbError.
void WriteVersion(TFbConnection &connection);

// The tool's command that makes the database anew.
QString RecreateCommand(bool local, const QString &host, const QString &database);
// The catalogue message: the database is incomplete, and that command; in
// the active language, or in the one given (1 Polish, 2 English).
QString IncompleteMessage(bool local, const QString &host, const QString &database, int language = 0);
} // namespace zorSchema
