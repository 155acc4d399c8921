#pragma once

#include "fbNumeric.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <memory>

class QIODevice;
class TFbQuery;
class TFbTransaction;

namespace Firebird {
class IMessageMetadata;
class IResultSet;
class IStatement;
class IBlob;
} // namespace Firebird

// One parameter or column of a prepared statement, as the server
// describes it (SQL_* type without the nullable bit, byte length, scale
// as a negative power of ten, character set, blob subtype).
struct TFbColumn {
    QString name;
    QByteArray name8;
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charSet = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// Setter for one named parameter; a name used several times in the SQL
// sets every occurrence. Values are converted to the type the server
// expects; a value that does not fit throws TFbError. Unset parameters are
// NULL; a value stays set for later executions until changed.
class TFbParam {
public:
    void SetInt(qint32 value) { SetBigInt(value); }
    void SetBigInt(qint64 value);
    void SetDouble(double value);
    // An empty (or null) QString is sent as an empty string, never NULL.
    void SetString(const QString &value);
    // An invalid date or date-time sends NULL.
    void SetDate(const QDate &value);
    void SetDateTime(const QDateTime &value); // stored as local time
    void SetTime(const QTime &value);
    void SetNumeric(const TFbNumeric &value);
    void SetBool(bool value);
    void SetNull();
    // Blob parameters: the contents are written to a new blob in chunks,
    // never held whole in memory. Returns the count of bytes written.
    qint64 SetBlobFrom(QIODevice *device);
    void SetBlobText(const QString &text);
    // Binary value of a blob or (VAR)CHAR parameter.
    void SetBytes(const QByteArray &bytes);

private:
    friend class TFbQuery;
    TFbParam(TFbQuery *query, const QList<int> *positions, int single)
        : Query_(query), Positions_(positions), Single_(single)
    {}
    template <class F>
    void ForEach(F &&f);

    TFbQuery *Query_;
    const QList<int> *Positions_;
    int Single_;
};

// Reader for one column of the current row (or of the outputs of an
// executed procedure). NULL reads as 0, an empty or null string, an invalid
// date; IsNull() tells them apart.
class TFbField {
public:
    bool IsNull() const;
    qint32 AsInt() const;
    qint64 AsBigInt() const;
    double AsDouble() const;
    // Text as stored; CHAR columns lose their padding blanks. Text blobs
    // are read whole.
    QString AsString() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const; // local time
    QTime AsTime() const;
    TFbNumeric AsNumeric() const;
    bool AsBool() const;
    // Raw bytes of a (VAR)CHAR column or a whole blob.
    QByteArray AsBytes() const;
    // Streams a blob to the device in chunks; returns the bytes written
    // (0 for NULL). Throws TFbError, also when the device refuses data.
    qint64 ReadBlobTo(QIODevice *device) const;
    QString AsBlobText() const;

    const TFbColumn &Column() const;
    const QString &Name() const { return Column().name; }

private:
    friend class TFbQuery;
    TFbField(const TFbQuery *query, int index) : Query_(query), Index_(index) {}
    const unsigned char *Data() const;

    const TFbQuery *Query_;
    int Index_;
};

// A statement on a transaction, with :NAME parameters. Prepare() parses
// the names (outside literals and comments), replaces them by '?' and
// prepares the statement, starting the transaction when it is not active.
//
//   Execute(): DML, EXECUTE PROCEDURE (outputs readable with FieldByName
//              afterwards), a select returning one row.
//   Open()/Next()/Close(): selects, including SELECT ... FROM PROC(...).
//
// Starting the transaction is implicit; ending it never is. After a
// reconnect the statement is prepared again on the new attachment.
class TFbQuery {
public:
    explicit TFbQuery(TFbTransaction &transaction);
    TFbQuery(TFbTransaction &transaction, const QString &sql);
    ~TFbQuery();
    TFbQuery(const TFbQuery &) = delete;
    TFbQuery &operator=(const TFbQuery &) = delete;

    // Sets the SQL to prepare at the first use (no server call).
    void SetSql(const QString &sql);
    // Sets the SQL and prepares it now. Throws TFbError.
    void Prepare(const QString &sql);
    const QString &Sql() const { return Sql_; }
    bool IsPrepared() const;

    // Names are matched as written, then upper-cased. Unknown names throw.
    TFbParam ParamByName(const QString &name);
    TFbParam Param(int index);
    int ParamCount();
    // Every parameter back to NULL.
    void ClearParams();

    void Execute();
    void Open();
    bool Next();
    // Never throws; also ends a cursor whose transaction is gone.
    void Close() noexcept;
    bool IsOpen() const { return Cursor_ != nullptr; }
    // Rows changed by the last Execute().
    qint64 RowsAffected();

    // Column lookup. The names are those the server reports (upper case);
    // a name that differs only in case is found too. FieldIndex gives -1
    // for an unknown name, FieldByName throws TFbError. For loops over many
    // rows, resolve FieldIndex once and read Field(i).
    int FieldCount();
    int FieldIndex(const char *name);
    int FieldIndex(const QString &name);
    TFbField FieldByName(const char *name);
    TFbField FieldByName(const QString &name);
    TFbField Field(int index) const { return TFbField(this, index); }

    TFbTransaction &Transaction() const { return *Transaction_; }

private:
    friend class TFbParam;
    friend class TFbField;
    struct TState;

    void EnsurePrepared();
    void ReleaseStatement() noexcept;
    void StartTransaction();
    unsigned char *InData();
    const TFbColumn &InColumn(int position) const;
    void WriteBlob(int position, QIODevice *device, qint64 *written);

    TFbTransaction *Transaction_;
    QString Sql_;
    std::unique_ptr<TState> State_;
    Firebird::IResultSet *Cursor_ = nullptr;
    quint64 CursorGeneration_ = 0;
};
